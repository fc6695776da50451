#include "ui/shell/cap_commands.h"

#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/project.h"
#include "document/project_rules.h"
#include "ui/framework/interface_wording.h"
#include "ui/framework/message_box.h"
#include "ui/shell/project_document.h"

#include <QInputDialog>
#include <QUndoStack>
#include <cmath>

namespace {

QString NameOf(const ProjectCap& cap)
{
    return QString::fromStdString(cap.name);
}

} // namespace

CCapCommands::CCapCommands(CProjectDocument& project, CKelmoraDoc& document, QWidget* parent)
    : QObject(parent)
    , m_project(project)
    , m_document(document)
    , m_parent(parent)
    , m_session(document)
{
    connect(&m_project, &CProjectDocument::currentChanged, this, &CCapCommands::LoadCurrentCap);
}

bool CCapCommands::OnCommand(int id)
{
    switch (id) {
    case kIdEditUndo:
        m_project.UndoStack().undo();
        return true;
    case kIdEditRedo:
        m_project.UndoStack().redo();
        return true;
    case kIdCapAdd:
        OnCapAdd();
        return true;
    case kIdCapDuplicate:
        OnCapDuplicate();
        return true;
    case kIdCapRename:
        OnCapRename();
        return true;
    case kIdCapDelete:
        OnCapDelete();
        return true;
    case kIdCapMoveUp:
        OnCapMove(-1);
        return true;
    case kIdCapMoveDown:
        OnCapMove(+1);
        return true;
    default:
        return false;
    }
}

void CCapCommands::LoadCurrentCap()
{
    m_session.Select(m_project.CurrentCap());
}

void CCapCommands::OnCapAdd()
{
    const ProjectCap* current = m_project.CurrentCap();
    ProjectCap cap;
    cap.designCase = m_document.CurrentCase();
    cap.name = m_project.FreeCapName(current ? NameOf(*current) : QString()).toStdString();
    const int at = current ? m_project.CurrentIndex() + 1 : m_project.CapCount();
    // The project file refuses a case the calculation refuses; a cap holding one would keep
    // the whole project from opening again.
    if (const std::optional<std::string> problem
        = FindCapProblem(m_project.GetProject(), at, true, cap, InterfaceWording())) {
        ShowKelmoraMessage(
            m_parent, tr("图示承台不能加入工程：%1").arg(QString::fromStdString(*problem)));
        return;
    }
    m_project.AddCap(at, cap, tr("添加承台 %1").arg(NameOf(cap)));
}

void CCapCommands::OnCapDuplicate()
{
    const ProjectCap* current = m_project.CurrentCap();
    if (current == nullptr)
        return;
    ProjectCap copy = *current;
    copy.name = m_project.FreeCapName(NameOf(*current)).toStdString();
    m_project.AddCap(m_project.CurrentIndex() + 1, copy,
        tr("复制承台 %1 为 %2").arg(NameOf(*current), NameOf(copy)));
}

void CCapCommands::OnCapRename()
{
    const ProjectCap* current = m_project.CurrentCap();
    if (current == nullptr)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(
        m_parent, tr("重命名承台"), tr("承台编号："), QLineEdit::Normal, NameOf(*current), &ok)
                             .trimmed();
    if (!ok || name == NameOf(*current))
        return;
    if (const std::optional<std::string> problem
        = FindCapNameProblem(name.toStdString(), InterfaceWording())) {
        // The reader names the problem inside its own sentence; alone, it starts one.
        QString message = QString::fromStdString(*problem) + tr("。");
        message[0] = message[0].toUpper();
        ShowKelmoraMessage(m_parent, message);
        return;
    }
    if (m_project.IsNameTaken(name, m_project.CurrentIndex())) {
        ShowKelmoraMessage(m_parent, tr("已有承台“%1”，请换一个编号。").arg(name));
        return;
    }
    ProjectCap after = *current;
    after.name = name.toStdString();
    m_project.ReplaceCap(
        m_project.CurrentIndex(), after, tr("重命名承台 %1 为 %2").arg(NameOf(*current), name));
}

void CCapCommands::OnCapDelete()
{
    if (m_project.CurrentCap() != nullptr)
        m_project.RemoveCap(m_project.CurrentIndex());
}

void CCapCommands::OnCapMove(int step)
{
    const int from = m_project.CurrentIndex();
    const int to = from + step;
    if (from >= 0 && to >= 0 && to < m_project.CapCount())
        m_project.MoveCap(from, to);
}

void CCapCommands::AfterDocumentCommand(int id)
{
    const ProjectCap* current = m_project.CurrentCap();
    if (current == nullptr)
        return;
    const ProjectSession::Change change = m_session.AfterCommand(
        m_project.GetProject(), m_project.CurrentIndex(), id, InterfaceWording());
    if (change.refusal)
        ShowKelmoraMessage(m_parent,
            tr("承台 %1 仍为修改前的数据：%2")
                .arg(NameOf(*current), QString::fromStdString(*change.refusal)));
    if (!change.after)
        return;
    const QString text = change.depthChosen ? tr("选定承台 %1 的 h0").arg(NameOf(*current))
                                            : tr("修改承台 %1").arg(NameOf(*current));
    m_project.ReplaceCap(m_project.CurrentIndex(), *change.after, text);
}
