#include "ui/shell/project_undo.h"

#include "ui/shell/project_document.h"

#include <QCoreApplication>

namespace {

QString CapText(const char* action, const ProjectCap& cap)
{
    return QCoreApplication::translate("ProjectUndo", action).arg(QString::fromStdString(cap.name));
}

} // namespace

CProjectCommand::CProjectCommand(CProjectDocument& document, const QString& text)
    : QUndoCommand(text)
    , m_document(document)
    , m_nCurrentBefore(document.CurrentIndex())
{
}

void CProjectCommand::RestoreSelection()
{
    m_document.SetCurrent(m_nCurrentBefore);
}

CInsertCapCommand::CInsertCapCommand(
    CProjectDocument& document, int at, ProjectCap cap, const QString& text)
    : CProjectCommand(document, text)
    , m_nAt(at)
    , m_cap(std::move(cap))
{
}

void CInsertCapCommand::redo()
{
    m_document.InsertNow(m_nAt, m_cap);
}

void CInsertCapCommand::undo()
{
    m_document.RemoveNow(m_nAt);
    RestoreSelection();
}

CRemoveCapCommand::CRemoveCapCommand(CProjectDocument& document, int index)
    : CProjectCommand(
        document, CapText(QT_TRANSLATE_NOOP("ProjectUndo", "删除承台 %1"), document.Cap(index)))
    , m_nIndex(index)
    , m_cap(document.Cap(index))
{
}

void CRemoveCapCommand::redo()
{
    m_document.RemoveNow(m_nIndex);
}

void CRemoveCapCommand::undo()
{
    m_document.InsertNow(m_nIndex, m_cap);
    RestoreSelection();
}

CMoveCapCommand::CMoveCapCommand(CProjectDocument& document, int from, int to)
    : CProjectCommand(
        document, CapText(QT_TRANSLATE_NOOP("ProjectUndo", "移动承台 %1"), document.Cap(from)))
    , m_nFrom(from)
    , m_nTo(to)
{
}

void CMoveCapCommand::redo()
{
    m_document.MoveNow(m_nFrom, m_nTo);
}

void CMoveCapCommand::undo()
{
    m_document.MoveNow(m_nTo, m_nFrom);
    RestoreSelection();
}

CReplaceCapCommand::CReplaceCapCommand(
    CProjectDocument& document, int index, ProjectCap after, const QString& text)
    : CProjectCommand(document, text)
    , m_nIndex(index)
    , m_before(document.Cap(index))
    , m_after(std::move(after))
{
}

void CReplaceCapCommand::redo()
{
    m_document.ReplaceNow(m_nIndex, m_after);
}

void CReplaceCapCommand::undo()
{
    m_document.ReplaceNow(m_nIndex, m_before);
    RestoreSelection();
}
