#include "ui/shell/project_autosave.h"

#include "document/project.h"
#include "ui/framework/file_dialogs.h"
#include "ui/framework/interface_wording.h"
#include "ui/framework/message_box.h"
#include "ui/shell/project_document.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUndoStack>

namespace {

// Each entry: the autosave file and the project file it belongs to ("" for a new project).
constexpr const char* kAutosavesKey = "autosaves";

std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString LockPath(const QString& autosave)
{
    return autosave + QStringLiteral(".lock");
}

QStringList Entries()
{
    return QSettings().value(QString::fromLatin1(kAutosavesKey)).toStringList();
}

void SetEntries(const QStringList& entries)
{
    QSettings().setValue(QString::fromLatin1(kAutosavesKey), entries);
}

//! Entries are "autosave\nproject"; a path holds no line break on the systems the program runs.
QString Entry(const QString& autosave, const QString& project)
{
    return autosave + QLatin1Char('\n') + project;
}

void Forget(const QString& autosave)
{
    QStringList entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                      [&](const QString& entry) {
                          return entry.section(QLatin1Char('\n'), 0, 0) == autosave;
                      }),
        entries.end());
    SetEntries(entries);
}

void Remember(const QString& autosave, const QString& project)
{
    Forget(autosave);
    QStringList entries = Entries();
    entries.append(Entry(autosave, project));
    SetEntries(entries);
}

void ShowStatus(QWidget* window, const QString& text)
{
    if (auto* frame = qobject_cast<QMainWindow*>(window))
        frame->statusBar()->showMessage(text);
}

} // namespace

CProjectAutosave::CProjectAutosave(CProjectDocument& document, QWidget* window)
    : QObject(window)
    , m_document(document)
    , m_window(window)
{
    m_timer.setInterval(kAutosaveInterval);
    connect(&m_timer, &QTimer::timeout, this, &CProjectAutosave::WriteNow);
    connect(&m_document.UndoStack(), &QUndoStack::indexChanged, this, &CProjectAutosave::OnEdited);
    connect(&m_document, &CProjectDocument::stateChanged, this, &CProjectAutosave::OnStateChanged);
    m_timer.start();
}

// A clean exit leaves no autosave: the engineer saved or chose not to.
CProjectAutosave::~CProjectAutosave()
{
    Discard();
}

QString CProjectAutosave::AutosavePath() const
{
    const QString project = m_document.FilePath();
    if (!project.isEmpty()) {
        const QFileInfo file(project);
        return file.dir().filePath(
            QLatin1Char('.') + file.fileName() + QStringLiteral(".autosave"));
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(folder).filePath(
        QStringLiteral("untitled-%1.kelmora.autosave").arg(QCoreApplication::applicationPid()));
}

void CProjectAutosave::OnEdited()
{
    m_bPending = m_document.IsModified();
}

void CProjectAutosave::OnStateChanged()
{
    // Saved, or a whole project replaced this one: the autosave of what was there goes. A
    // recovered project has unsaved edits, which the next autosave keeps.
    if (m_strWritten != AutosavePath() || !m_document.IsModified())
        Discard();
    m_bPending = m_document.IsModified();
}

bool CProjectAutosave::WriteNow()
{
    if (!m_bPending)
        return true;
    const QString path = AutosavePath();
    if (m_strWritten != path) {
        Discard();
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_lock = std::make_unique<QLockFile>(LockPath(path));
        m_lock->setStaleLockTime(0); // held for as long as this instance runs
        m_lock->tryLock(0);
    }
    std::string error;
    if (!WriteProjectFile(NativePath(path), m_document.GetProject(), error, InterfaceWording())) {
        ShowStatus(m_window,
            tr("无法自动保存工程到“%1”：%2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(error)));
        return false;
    }
    m_strWritten = path;
    m_bPending = false;
    Remember(path, m_document.FilePath());
    ShowStatus(m_window,
        tr("已自动保存（%1）").arg(QTime::currentTime().toString(QStringLiteral("HH:mm"))));
    return true;
}

void CProjectAutosave::Discard()
{
    if (m_strWritten.isEmpty())
        return;
    QFile::remove(m_strWritten);
    Forget(m_strWritten);
    m_lock.reset(); // unlocks and removes the lock file
    m_strWritten.clear();
}

bool CProjectAutosave::OfferRecovery()
{
    for (const QString& entry : Entries()) {
        const QString autosave = entry.section(QLatin1Char('\n'), 0, 0);
        const QString project = entry.section(QLatin1Char('\n'), 1);
        if (!QFileInfo::exists(autosave)) {
            Forget(autosave);
            continue;
        }
        QLockFile lock(LockPath(autosave));
        if (autosave == m_strWritten || !lock.tryLock(0))
            continue; // an instance that writes it is still running
        const QString name
            = project.isEmpty() ? QObject::tr("无标题") : QFileInfo(project).completeBaseName();
        const QString when
            = QFileInfo(autosave).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString question = QObject::tr(
            "工程“%1”有未保存的修改，于 %2 自动保存，程序未能正常退出。是否恢复这些修改？")
                                     .arg(name, when);
        Project recovered;
        std::string error;
        const bool recover = AskYesNo(m_window, question);
        lock.unlock(); // this instance's own lock takes its place when it writes there
        if (recover) {
            if (LoadProject(NativePath(autosave), recovered, error, InterfaceWording())) {
                m_document.Reset(std::move(recovered), project, true);
                // The edits are in this instance's autosave before the old one goes.
                if (WriteNow() && m_strWritten != autosave) {
                    QFile::remove(autosave);
                    Forget(autosave);
                }
                return true;
            }
            ShowKelmoraMessage(m_window,
                QObject::tr("无法恢复自动保存的工程“%1”：%2")
                    .arg(QDir::toNativeSeparators(autosave), QString::fromStdString(error)));
        }
        QFile::remove(autosave);
        Forget(autosave);
    }
    return false;
}
