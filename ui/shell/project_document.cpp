#include "ui/shell/project_document.h"

#include "document/project_rules.h"
#include "ui/shell/project_undo.h"

#include <QFileInfo>

CProjectDocument::CProjectDocument(QObject* parent)
    : QObject(parent)
{
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, &CProjectDocument::stateChanged);
}

const ProjectCap& CProjectDocument::Cap(int index) const
{
    return m_project.caps.at(static_cast<std::size_t>(index));
}

const ProjectCap* CProjectDocument::CurrentCap() const
{
    return m_nCurrent < 0 ? nullptr : &Cap(m_nCurrent);
}

QString CProjectDocument::DisplayName() const
{
    if (m_strFilePath.isEmpty())
        return tr("无标题");
    return QFileInfo(m_strFilePath).completeBaseName();
}

bool CProjectDocument::IsModified() const
{
    return m_bModifiedOutsideUndo || !m_undoStack.isClean();
}

void CProjectDocument::Reset(
    Project project, const QString& filePath, bool modified, std::optional<FileStamp> version)
{
    m_undoStack.clear();
    m_project = std::move(project);
    m_strFilePath = filePath;
    m_fileVersion = version;
    m_bModifiedOutsideUndo = modified;
    m_nCurrent = -1;
    emit capsChanged();
    SetCurrent(m_project.caps.empty() ? -1 : 0);
    emit stateChanged();
}

void CProjectDocument::MarkSaved(const QString& filePath, std::optional<FileStamp> version)
{
    m_strFilePath = filePath;
    m_fileVersion = version;
    m_bModifiedOutsideUndo = false;
    m_undoStack.setClean();
    emit stateChanged();
}

void CProjectDocument::SetCurrent(int index)
{
    const int current = index >= 0 && index < CapCount() ? index : -1;
    if (current == m_nCurrent)
        return;
    m_nCurrent = current;
    emit currentChanged(current);
}

void CProjectDocument::AddCap(int at, const ProjectCap& cap, const QString& text)
{
    m_undoStack.push(new CInsertCapCommand(*this, at, cap, text));
}

void CProjectDocument::RemoveCap(int index)
{
    m_undoStack.push(new CRemoveCapCommand(*this, index));
}

void CProjectDocument::MoveCap(int from, int to)
{
    m_undoStack.push(new CMoveCapCommand(*this, from, to));
}

void CProjectDocument::ReplaceCap(int index, const ProjectCap& after, const QString& text)
{
    if (Cap(index) == after)
        return; // nothing changed: nothing to undo either
    m_undoStack.push(new CReplaceCapCommand(*this, index, after, text));
}

void CProjectDocument::InsertNow(int at, const ProjectCap& cap)
{
    m_project.caps.insert(m_project.caps.begin() + at, cap);
    m_nCurrent = -1; // the index may stand for another cap now
    emit capsChanged();
    SetCurrent(at);
}

void CProjectDocument::RemoveNow(int index)
{
    m_project.caps.erase(m_project.caps.begin() + index);
    m_nCurrent = -1;
    emit capsChanged();
    // The next cap takes the place of the one removed, or the one before it at the end.
    SetCurrent(std::min(index, CapCount() - 1));
}

void CProjectDocument::MoveNow(int from, int to)
{
    ProjectCap cap = m_project.caps[static_cast<std::size_t>(from)];
    m_project.caps.erase(m_project.caps.begin() + from);
    m_project.caps.insert(m_project.caps.begin() + to, std::move(cap));
    m_nCurrent = -1;
    emit capsChanged();
    SetCurrent(to);
}

void CProjectDocument::ReplaceNow(int index, const ProjectCap& cap)
{
    m_project.caps[static_cast<std::size_t>(index)] = cap;
    m_nCurrent = -1;
    emit capsChanged();
    // Selected anew, so that the plan and the commands take the cap as it is now.
    SetCurrent(index);
}

bool CProjectDocument::IsNameTaken(const QString& name, int index) const
{
    return ::IsNameTaken(m_project, name.toStdString(), index);
}

QString CProjectDocument::FreeCapName(const QString& base) const
{
    return QString::fromStdString(::FreeCapName(m_project, base.toStdString()));
}
