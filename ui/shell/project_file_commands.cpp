#include "ui/shell/project_file_commands.h"

#include "document/cap_schedule.h"
#include "document/project.h"
#include "ui/framework/file_dialogs.h"
#include "ui/framework/interface_wording.h"
#include "ui/framework/message_box.h"
#include "ui/shell/project_document.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QWidget>

namespace {

constexpr const char* kRecentKey = "recentProjects";

std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

CProjectFileCommands::CProjectFileCommands(CProjectDocument& document, QWidget* window)
    : QObject(window)
    , m_document(document)
    , m_window(window)
{
    connect(&m_document, &CProjectDocument::stateChanged, this, &CProjectFileCommands::UpdateTitle);
    UpdateTitle();
}

bool CProjectFileCommands::OnCommand(int id)
{
    if (id >= kIdRecentProjectFirst && id < kIdRecentProjectFirst + kRecentProjectCount) {
        OnRecentProject(id - kIdRecentProjectFirst);
        return true;
    }
    switch (id) {
    case kIdProjectNew:
        OnProjectNew();
        return true;
    case kIdProjectOpen:
        OnProjectOpen();
        return true;
    case kIdProjectSave:
        OnProjectSave();
        return true;
    case kIdProjectSaveAs:
        OnProjectSaveAs();
        return true;
    default:
        return false;
    }
}

QString CProjectFileCommands::WindowTitle() const
{
    const QString mark = m_document.IsModified() ? QStringLiteral("*") : QString();
    const QString readOnly = m_bReadOnly ? tr("（只读）") : QString();
    return m_document.DisplayName() + readOnly + mark + QStringLiteral(" - ") + KelmoraTitle();
}

void CProjectFileCommands::UpdateTitle()
{
    m_window->setWindowTitle(WindowTitle());
}

void CProjectFileCommands::ShowStatus(const QString& text) const
{
    if (auto* frame = qobject_cast<QMainWindow*>(m_window))
        frame->statusBar()->showMessage(text);
}

bool CProjectFileCommands::MaybeSave()
{
    if (!m_document.IsModified())
        return true;
    const QString question
        = tr("工程“%1”有未保存的修改。是否先保存？").arg(m_document.DisplayName());
    switch (AskSaveChanges(m_window, question)) {
    case SaveAnswer::Save:
        return OnProjectSave();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void CProjectFileCommands::OnProjectNew()
{
    if (!MaybeSave())
        return;
    m_openLock.Release();
    m_bReadOnly = false;
    m_strCopyOf.clear();
    m_document.Reset({}, {}, false);
}

void CProjectFileCommands::OnProjectOpen()
{
    if (!MaybeSave())
        return;
    const std::optional<QString> path
        = ChooseOpenPath(m_window, tr("打开工程"), { tr(kProjectFileFilter), tr("所有文件 (*)") });
    if (path)
        OpenProject(*path);
}

void CProjectFileCommands::OnRecentProject(int index)
{
    const QStringList recent = RecentProjects();
    if (index < recent.size() && MaybeSave())
        OpenProject(recent[index]);
}

namespace {

enum class OpenAs { Own, ReadOnly, Copy, Cancel };

//! The question when another window has the project open; Escape cancels.
OpenAs AskHowToOpen(QWidget* window, const QString& name, const QString& holder)
{
    const QString question = QCoreApplication::translate("CProjectFileCommands",
        "工程“%1”已在另一个窗口（%2）中打开。两个窗口各自保存同一个文件，会互相覆盖对方的修改。\n\n"
        "只读打开：可以查看和修改，但只能另存为其他文件。\n打开副本：作为未命名的新工程打开。")
                                 .arg(name, holder);
    switch (AskChoice(window, question,
        { QCoreApplication::translate("CProjectFileCommands", "只读打开"),
            QCoreApplication::translate("CProjectFileCommands", "打开副本"),
            QCoreApplication::translate("CProjectFileCommands", "取消") },
        2)) {
    case 0:
        return OpenAs::ReadOnly;
    case 1:
        return OpenAs::Copy;
    default:
        return OpenAs::Cancel;
    }
}

} // namespace

bool CProjectFileCommands::OpenProject(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // This window's own project opened again keeps its mark.
    CProjectOpenLock lock;
    QString holder;
    OpenAs openAs = OpenAs::Own;
    if (absolute != m_openLock.Path() && !lock.Take(absolute, holder))
        openAs = AskHowToOpen(m_window, QFileInfo(absolute).completeBaseName(), holder);
    if (openAs == OpenAs::Cancel)
        return false;
    Project project;
    std::string error;
    FileStamp version;
    if (!LoadProject(NativePath(path), project, error, InterfaceWording(), &version)) {
        ShowKelmoraMessage(m_window,
            tr("无法打开工程文件“%1”：%2").arg(Shown(path), QString::fromStdString(error)));
        return false;
    }
    if (absolute != m_openLock.Path())
        m_openLock = std::move(lock);
    m_bReadOnly = openAs == OpenAs::ReadOnly;
    m_strCopyOf = openAs == OpenAs::Copy ? absolute : QString();
    if (openAs == OpenAs::Copy) {
        m_openLock.Release();
        m_document.Reset(std::move(project), {}, true);
        ReportRefusedCaps();
        return true;
    }
    m_document.Reset(std::move(project), absolute, false, version);
    RememberRecent(m_document.FilePath());
    ReportRefusedCaps();
    return true;
}

void CProjectFileCommands::ReportRefusedCaps()
{
    // Kept as the file holds them, for the engineer to correct: say which and why, once.
    const std::vector<RefusedCap> refused = FindRefusedCaps(m_document.GetProject());
    if (refused.empty())
        return;
    QStringList lines;
    for (const RefusedCap& cap : refused)
        lines << QString::fromStdString(RefusedCapText(cap));
    ShowKelmoraMessage(m_window,
        tr("工程中下列承台超出了能建造的承台的限制，不予计算；请选中这些承台逐一修改：\n%1")
            .arg(lines.join(QLatin1Char('\n'))));
}

void CProjectFileCommands::AdoptRecovered()
{
    const QString path = m_document.FilePath();
    QString holder;
    m_bReadOnly = !path.isEmpty() && path != m_openLock.Path() && !m_openLock.Take(path, holder);
    UpdateTitle();
    if (m_bReadOnly)
        ShowKelmoraMessage(m_window,
            tr("工程“%1”已在另一个窗口（%2）中打开。恢复的修改以只读方式打开："
               "请用“工程另存为...”保存到另一个文件。")
                .arg(m_document.DisplayName(), holder));
}

bool CProjectFileCommands::OnProjectSave()
{
    if (m_document.FilePath().isEmpty() || m_bReadOnly)
        return OnProjectSaveAs();
    return SaveTo(m_document.FilePath());
}

bool CProjectFileCommands::OnProjectSaveAs()
{
    QString name = m_document.FilePath().isEmpty() ? tr(kProjectFileName) : m_document.FilePath();
    if (!m_strCopyOf.isEmpty()) {
        const QFileInfo original(m_strCopyOf);
        name = original.dir().filePath(tr("%1-副本.kelmora").arg(original.completeBaseName()));
    }
    const std::optional<QString> path = ChooseSavePath(
        m_window, tr("工程另存为"), { tr(kProjectFileFilter) }, name, QStringLiteral("kelmora"));
    return path && SaveTo(QFileInfo(*path).absoluteFilePath());
}

bool CProjectFileCommands::MayReplaceFile(const QString& path, bool& saveAs)
{
    const std::optional<FileStamp> now = StampOf(NativePath(path));
    // A file gone since is written anew: nothing of another version is lost.
    if (path != m_document.FilePath() || !m_document.FileVersion() || !now
        || *now == *m_document.FileVersion())
        return true;
    const QString question = tr("工程文件“%1”在本窗口读入之后已被改写（另一个窗口或程序保存了它）。"
                                "保存会覆盖那个版本。")
                                 .arg(Shown(path));
    switch (AskChoice(
        m_window, question, { tr("另存为..."), tr("覆盖它"), tr("保留文件中的版本") }, 2)) {
    case 0:
        saveAs = true;
        return false;
    case 1:
        return true;
    default:
        return false;
    }
}

bool CProjectFileCommands::SaveTo(const QString& path)
{
    bool saveAs = false;
    if (!MayReplaceFile(path, saveAs))
        return saveAs && OnProjectSaveAs();
    CProjectOpenLock lock;
    QString holder;
    if (path != m_openLock.Path() && !lock.Take(path, holder)) {
        ShowKelmoraMessage(m_window,
            tr("工程文件“%1”已在另一个窗口（%"
               "2）中打开，保存到这里会覆盖那里的修改。请另存为其他文件。")
                .arg(Shown(path), holder));
        return false;
    }
    std::string error;
    ProjectSaveNotes notes;
    if (!SaveProject(
            NativePath(path), m_document.GetProject(), error, InterfaceWording(), &notes)) {
        ShowKelmoraMessage(m_window,
            tr("无法保存工程文件“%1”：%2。工程未保存。")
                .arg(Shown(path), QString::fromStdString(error)));
        return false;
    }
    if (path != m_openLock.Path())
        m_openLock = std::move(lock);
    m_bReadOnly = false;
    m_strCopyOf.clear();
    m_document.MarkSaved(path, notes.stamp);
    RememberRecent(path);
    ReportSave(path, notes.unconfirmed, notes.noBackup);
    return true;
}

void CProjectFileCommands::ReportSave(
    const QString& path, const std::string& unconfirmed, bool noBackup)
{
    if (!unconfirmed.empty()) {
        // In place and whole, but a power cut could still take it back.
        ShowKelmoraMessage(m_window,
            tr("工程已保存到“%1”，但系统未能确认它已写入磁盘：%"
               "2。断电或系统故障时这次保存可能丢失；"
               "请检查磁盘后再保存一次。")
                .arg(Shown(path), QString::fromStdString(unconfirmed)));
        return;
    }
    ShowStatus(noBackup ? tr("已保存“%1”；文件名太长，无法另存上一版本（文件名~），未保留备份。")
                              .arg(Shown(path))
                        : tr("已保存“%1”。").arg(Shown(path)));
}

QStringList CProjectFileCommands::RecentProjects()
{
    return QSettings().value(QString::fromLatin1(kRecentKey)).toStringList();
}

void CProjectFileCommands::RememberRecent(const QString& path)
{
    QStringList recent = RecentProjects();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentProjectCount)
        recent.removeLast();
    QSettings().setValue(QString::fromLatin1(kRecentKey), recent);
}

void CProjectFileCommands::FillRecentMenu(QMenu& menu)
{
    menu.clear();
    const QStringList recent = RecentProjects();
    if (recent.isEmpty()) {
        menu.addAction(tr("（无）"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < recent.size(); ++i) {
        QAction* action = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(Shown(recent[i])));
        action->setData(kIdRecentProjectFirst + i);
        connect(action, &QAction::triggered, this, [this, i] { OnRecentProject(i); });
    }
}
