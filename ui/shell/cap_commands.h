// The cap commands of a project (add, duplicate, rename, delete, move up and down, undo,
// redo) and the link between the selected cap and the design document: selecting a cap makes
// it the case the existing commands edit and calculate, and what they change goes back into
// the cap as an undoable edit.
#pragma once

#include "document/project_session.h"
#include "engine/design_case.h"
#include "ui/shell/command_ids.h"

#include <QObject>
#include <optional>

class CKelmoraDoc;
class CProjectDocument;
class QWidget;

class CCapCommands final : public QObject, public CommandTarget {
    Q_OBJECT
public:
    //! parent: the window over which the rename dialog and messages open.
    CCapCommands(CProjectDocument& project, CKelmoraDoc& document, QWidget* parent);

    bool OnCommand(int id) override;

    //! A new cap after the selected one (or at the end): the case the plan shows now, under
    //! a name no cap has.
    void OnCapAdd();
    void OnCapDuplicate();
    void OnCapRename();
    void OnCapDelete();
    void OnCapMove(int step);

    //! After a command of the design document: the case it left (and, after a calculation,
    //! the depth the results dialog closed with) becomes the selected cap's, undoably.
    void AfterDocumentCommand(int id);

private:
    //! Makes the selected cap the document's current case, with its chosen depth.
    void LoadCurrentCap();

    CProjectDocument& m_project;
    CKelmoraDoc& m_document;
    QWidget* m_parent;
    //! The selected cap tied to the document: what it loads, what goes back into the cap.
    ProjectSession m_session;
};
