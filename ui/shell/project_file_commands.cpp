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
#include <QMenu>
#include <QSettings>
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
    return m_document.DisplayName() + mark + QStringLiteral(" - ") + KelmoraTitle();
}

void CProjectFileCommands::UpdateTitle()
{
    m_window->setWindowTitle(WindowTitle());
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
    if (MaybeSave())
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

bool CProjectFileCommands::OpenProject(const QString& path)
{
    Project project;
    std::string error;
    if (!LoadProject(NativePath(path), project, error, InterfaceWording())) {
        ShowKelmoraMessage(m_window,
            tr("无法打开工程文件“%1”：%2").arg(Shown(path), QString::fromStdString(error)));
        return false;
    }
    m_document.Reset(std::move(project), QFileInfo(path).absoluteFilePath(), false);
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

bool CProjectFileCommands::OnProjectSave()
{
    if (m_document.FilePath().isEmpty())
        return OnProjectSaveAs();
    return SaveTo(m_document.FilePath());
}

bool CProjectFileCommands::OnProjectSaveAs()
{
    const QString name
        = m_document.FilePath().isEmpty() ? tr(kProjectFileName) : m_document.FilePath();
    const std::optional<QString> path = ChooseSavePath(
        m_window, tr("工程另存为"), { tr(kProjectFileFilter) }, name, QStringLiteral("kelmora"));
    return path && SaveTo(QFileInfo(*path).absoluteFilePath());
}

bool CProjectFileCommands::SaveTo(const QString& path)
{
    std::string error;
    if (!SaveProject(NativePath(path), m_document.GetProject(), error, InterfaceWording())) {
        ShowKelmoraMessage(m_window,
            tr("无法保存工程文件“%1”：%2。工程未保存。")
                .arg(Shown(path), QString::fromStdString(error)));
        return false;
    }
    m_document.MarkSaved(path);
    RememberRecent(path);
    return true;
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
