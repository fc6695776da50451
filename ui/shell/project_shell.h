// The project in the main window: the project document, its file and cap commands, the cap
// list beside the plan, the schedule window and the autosave, wired to the design document
// so that the selected cap is the case the existing commands edit and calculate.
#pragma once

#include "ui/shell/command_ids.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <memory>

class CCapCommands;
class CCapListDock;
class CKelmoraDoc;
class CProjectAutosave;
class CProjectDocument;
class CProjectFileCommands;
class CProjectOutputs;
class CScheduleWindow;
class QAction;
class QMainWindow;
class QMenu;

class CProjectShell final : public QObject, public CommandTarget {
    Q_OBJECT
public:
    //! Puts the cap list beside frame's plan view.
    CProjectShell(CKelmoraDoc& document, QMainWindow& frame);
    ~CProjectShell() override;

    bool OnCommand(int id) override;
    //! After a command of the design document: what it changed goes into the selected cap.
    void AfterDocumentCommand(int id);
    //! Before the window closes: false when the engineer keeps it open (unsaved changes).
    bool MayClose();
    //! At start-up, once the window shows: offers a project an earlier run left unsaved.
    void OfferRecovery();

    //! The menu's actions of the project commands by id, kept enabled and named as the
    //! project allows: undo and redo name their edit, the cap commands need a selected cap.
    void WatchActions(const QHash<int, QAction*>& actions);
    //! Fills the recent projects' submenu as it opens.
    void FillRecentMenu(QMenu& menu);
    //! Shows the schedule window, opening it the first time.
    void OnShowSchedule();

    CProjectDocument& Project() const { return *m_project; }
    CCapListDock* CapList() const { return m_capList; }
    CProjectFileCommands& Files() const { return *m_files; }
    CProjectAutosave& Autosave() const { return *m_autosave; }
    //! The schedule window, or nullptr before it was first shown.
    CScheduleWindow* Schedule() const;

private:
    void UpdateActions();

    QMainWindow& m_frame;
    CProjectDocument* m_project;
    CProjectFileCommands* m_files;
    CCapCommands* m_caps;
    CProjectAutosave* m_autosave;
    CCapListDock* m_capList;
    std::unique_ptr<CProjectOutputs> m_outputs;
    QPointer<CScheduleWindow> m_schedule;
    QHash<int, QAction*> m_actions;
};
