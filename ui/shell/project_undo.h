// The undoable edits of a project: a cap inserted, removed, moved or replaced by its edited
// form. Each selects the cap it touched, and undo selects what was selected before.
#pragma once

#include "document/project.h"

#include <QUndoCommand>

class CProjectDocument;

//! The selection before a command, given back by its undo.
class CProjectCommand : public QUndoCommand {
public:
    CProjectCommand(CProjectDocument& document, const QString& text);

protected:
    void RestoreSelection();
    CProjectDocument& m_document;

private:
    int m_nCurrentBefore;
};

class CInsertCapCommand final : public CProjectCommand {
public:
    CInsertCapCommand(CProjectDocument& document, int at, ProjectCap cap, const QString& text);
    void redo() override;
    void undo() override;

private:
    int m_nAt;
    ProjectCap m_cap;
};

class CRemoveCapCommand final : public CProjectCommand {
public:
    CRemoveCapCommand(CProjectDocument& document, int index);
    void redo() override;
    void undo() override;

private:
    int m_nIndex;
    ProjectCap m_cap;
};

class CMoveCapCommand final : public CProjectCommand {
public:
    CMoveCapCommand(CProjectDocument& document, int from, int to);
    void redo() override;
    void undo() override;

private:
    int m_nFrom;
    int m_nTo;
};

class CReplaceCapCommand final : public CProjectCommand {
public:
    CReplaceCapCommand(
        CProjectDocument& document, int index, ProjectCap after, const QString& text);
    void redo() override;
    void undo() override;

private:
    int m_nIndex;
    ProjectCap m_before;
    ProjectCap m_after;
};
