#include "ui/shell/project_autosave.h"

#include "document/project.h"
#include "ui/framework/file_dialogs.h"
#include "ui/framework/interface_wording.h"
#include "ui/framework/message_box.h"
#include "ui/shell/project_document.h"

#include <QCoreApplication>
#include <QCryptographicHash>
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
#include <vector>

namespace {

// Each autosave has an entry of its own under this group, keyed by a digest of its path:
// the autosave, the project file it belongs to ("" for a new project) and the stamp of the
// file's version its edits started from. Entries of their own, because windows of other
// processes add and remove theirs at the same time, and the settings merge by key.
constexpr const char* kGroup = "autosave";
// What an earlier version kept: one list of "autosave\nproject" for every window.
constexpr const char* kLegacyKey = "autosaves";

struct Entry {
    QString autosave;
    QString project;
    std::optional<FileStamp> version;
};

std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString LockPath(const QString& autosave)
{
    return autosave + QStringLiteral(".lock");
}

QString EntryKey(const QString& autosave)
{
    return QString::fromLatin1(kGroup) + QLatin1Char('/')
        + QString::fromLatin1(
            QCryptographicHash::hash(autosave.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString StampText(const std::optional<FileStamp>& stamp)
{
    if (!stamp)
        return {};
    return QStringLiteral("%1 %2 %3 %4")
        .arg(stamp->device)
        .arg(stamp->inode)
        .arg(stamp->size)
        .arg(stamp->modified);
}

std::optional<FileStamp> StampFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 4)
        return std::nullopt;
    bool ok[4] = {};
    FileStamp stamp { parts[0].toULongLong(&ok[0]), parts[1].toULongLong(&ok[1]),
        parts[2].toLongLong(&ok[2]), parts[3].toLongLong(&ok[3]) };
    return ok[0] && ok[1] && ok[2] && ok[3] ? std::optional(stamp) : std::nullopt;
}

void Remember(const Entry& entry)
{
    QSettings().setValue(EntryKey(entry.autosave),
        QStringList { entry.autosave, entry.project, StampText(entry.version) });
}

void Forget(const QString& autosave)
{
    QSettings().remove(EntryKey(autosave));
}

std::vector<Entry> Entries()
{
    QSettings settings;
    // An earlier version's list becomes one entry per autosave.
    const QStringList legacy = settings.value(QString::fromLatin1(kLegacyKey)).toStringList();
    for (const QString& line : legacy) {
        const QString autosave = line.section(QLatin1Char('\n'), 0, 0);
        settings.setValue(EntryKey(autosave),
            QStringList { autosave, line.section(QLatin1Char('\n'), 1), QString() });
    }
    settings.remove(QString::fromLatin1(kLegacyKey));
    std::vector<Entry> entries;
    settings.beginGroup(QString::fromLatin1(kGroup));
    for (const QString& key : settings.childKeys()) {
        const QStringList fields = settings.value(key).toStringList();
        if (fields.size() >= 2)
            entries.push_back({ fields[0], fields[1], StampFromText(fields.value(2)) });
    }
    return entries;
}

void ShowStatus(QWidget* window, const QString& text)
{
    if (auto* frame = qobject_cast<QMainWindow*>(window))
        frame->statusBar()->showMessage(text);
}

enum class Offer { Recover, Discard, Later };

//! The question about an autosave a window left; Enter recovers, Escape puts it off.
Offer AskAboutAutosave(QWidget* window, const Entry& entry)
{
    const QString name = entry.project.isEmpty()
        ? QCoreApplication::translate("CProjectAutosave", "无标题")
        : QFileInfo(entry.project).completeBaseName();
    const QString when
        = QFileInfo(entry.autosave).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString question = QCoreApplication::translate("CProjectAutosave",
        "工程“%1”有未保存的修改，于 %2 自动保存，程序未能正常退出。是否恢复这些修改？\n\n"
        "丢弃：删除这些修改。以后再说：保留它们，下次启动时再问。")
                                 .arg(name, when);
    switch (AskChoice(window, question,
        { QCoreApplication::translate("CProjectAutosave", "恢复"),
            QCoreApplication::translate("CProjectAutosave", "丢弃"),
            QCoreApplication::translate("CProjectAutosave", "以后再说") },
        2)) {
    case 0:
        return Offer::Recover;
    case 1:
        return Offer::Discard;
    default:
        return Offer::Later;
    }
}

} // namespace

CProjectAutosave::CProjectAutosave(CProjectDocument& document, QWidget* window)
    : QObject(window)
    , m_document(document)
    , m_window(window)
{
    // Once, a few seconds after the first edit since the last write: the edits that follow
    // within that time go with it.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kAutosaveDelay);
    connect(&m_timer, &QTimer::timeout, this, &CProjectAutosave::WriteNow);
    connect(&m_document.UndoStack(), &QUndoStack::indexChanged, this, &CProjectAutosave::OnEdited);
    connect(&m_document, &CProjectDocument::stateChanged, this, &CProjectAutosave::OnStateChanged);
}

CProjectAutosave::~CProjectAutosave()
{
    if (!m_document.IsModified() || m_bDiscarded) {
        Remove();
        return;
    }
    // No window to show a failure in any more: what was written last stays.
    const QString path = AutosavePath();
    std::string error;
    if (m_bPending && !path.isEmpty()
        && WriteProjectFile(NativePath(path), m_document.GetProject(), error, InterfaceWording()))
        Remember({ path, m_document.FilePath(), m_document.FileVersion() });
    m_lock.reset(); // the file and its entry stay for the next start
}

CProjectAutosave::Hold CProjectAutosave::HoldNameIn(const QString& folder, const QString& base)
{
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? base + QStringLiteral(".autosave")
                                    : base + QStringLiteral(".%1.autosave").arg(n);
        const QString path = QDir(folder).filePath(name);
        auto lock = std::make_unique<QLockFile>(LockPath(path));
        lock->setStaleLockTime(0); // held for as long as this window runs
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue; // another window's
            return Hold::NoLock; // a folder that takes no lock file takes no autosave either
        }
        if (QFileInfo::exists(path))
            continue; // left by a window that ended: the next start offers it
        m_lock = std::move(lock);
        m_strPath = path;
        return Hold::Held;
    }
    return Hold::AllTaken;
}

bool CProjectAutosave::ChoosePath()
{
    Remove();
    const QString project = m_document.FilePath();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(data);
    m_strFor = project;
    if (project.isEmpty())
        return HoldNameIn(data, QStringLiteral("untitled.kelmora")) == Hold::Held;
    const QFileInfo file(project);
    const Hold beside = HoldNameIn(file.absolutePath(), QLatin1Char('.') + file.fileName());
    if (beside != Hold::NoLock)
        return beside == Hold::Held;
    // The project's folder takes no lock file (a name too long for the autosave's, a folder
    // this user cannot write): the edits are kept in the data folder, under a digest of the
    // project's path; the entry in the settings names the project they belong to.
    const QByteArray digest
        = QCryptographicHash::hash(file.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
              .toHex();
    return HoldNameIn(data, QString::fromLatin1(digest) + QStringLiteral(".kelmora")) == Hold::Held;
}

QString CProjectAutosave::AutosavePath()
{
    if (m_strPath.isEmpty() || m_strFor != m_document.FilePath())
        ChoosePath();
    return m_strPath;
}

void CProjectAutosave::OnEdited()
{
    m_bPending = m_document.IsModified();
    if (!m_bPending)
        return;
    m_bDiscarded = false;
    if (!m_timer.isActive())
        m_timer.start();
}

void CProjectAutosave::OnStateChanged()
{
    // Saved, or a whole project replaced this one: the autosave of what was there goes. A
    // recovered project has unsaved edits, which the next autosave keeps.
    if (m_strFor != m_document.FilePath() || !m_document.IsModified())
        Remove();
    OnEdited();
}

bool CProjectAutosave::WriteNow()
{
    m_timer.stop();
    if (!m_bPending)
        return true;
    const QString path = AutosavePath();
    std::string error;
    if (path.isEmpty()) {
        ShowStatus(m_window, tr("无法自动保存工程：其文件夹中不能建立锁文件"));
        return false;
    }
    if (!WriteProjectFile(NativePath(path), m_document.GetProject(), error, InterfaceWording())) {
        ShowStatus(m_window,
            tr("无法自动保存工程到“%1”：%2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(error)));
        return false;
    }
    m_bWritten = true;
    m_bPending = false;
    Remember({ path, m_document.FilePath(), m_document.FileVersion() });
    ShowStatus(m_window,
        tr("已自动保存（%1）").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    return true;
}

void CProjectAutosave::Discard()
{
    Remove();
    m_bDiscarded = true;
    m_bPending = false;
    m_timer.stop();
}

void CProjectAutosave::Remove()
{
    if (m_bWritten) {
        QFile::remove(m_strPath);
        Forget(m_strPath);
    }
    m_lock.reset(); // unlocks and removes the lock file
    m_strPath.clear();
    m_bWritten = false;
}

bool CProjectAutosave::OfferRecovery()
{
    for (const Entry& entry : Entries()) {
        if (!QFileInfo::exists(entry.autosave)) {
            Forget(entry.autosave);
            continue;
        }
        if (entry.autosave == m_strPath)
            continue;
        auto lock = std::make_unique<QLockFile>(LockPath(entry.autosave));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue; // a window that runs writes it
        const Offer offer = AskAboutAutosave(m_window, entry);
        if (offer == Offer::Later)
            continue;
        if (offer == Offer::Discard) {
            QFile::remove(entry.autosave);
            Forget(entry.autosave);
            continue;
        }
        Project recovered;
        std::string error;
        if (!LoadProject(NativePath(entry.autosave), recovered, error, InterfaceWording())) {
            Forget(entry.autosave);
            ShowKelmoraMessage(m_window,
                tr("无法恢复自动保存的工程“%1”：%2。该文件留在原处。")
                    .arg(QDir::toNativeSeparators(entry.autosave), QString::fromStdString(error)));
            continue;
        }
        m_document.Reset(std::move(recovered), entry.project, true, entry.version);
        // The autosave recovered is this window's from now on, under the lock just taken.
        Remove();
        m_lock = std::move(lock);
        m_strPath = entry.autosave;
        m_strFor = entry.project;
        m_bWritten = true;
        m_bPending = true;
        WriteNow();
        return true;
    }
    return false;
}
