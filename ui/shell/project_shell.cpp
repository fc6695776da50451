#include "ui/shell/project_shell.h"

#include "ui/shell/cap_commands.h"
#include "ui/shell/cap_list_dock.h"
#include "ui/shell/project_autosave.h"
#include "ui/shell/project_document.h"
#include "ui/shell/project_file_commands.h"
#include "ui/shell/project_outputs.h"
#include "ui/shell/schedule_window.h"

#include <QAction>
#include <QMainWindow>
#include <QUndoStack>

CProjectShell::CProjectShell(CKelmoraDoc& document, QMainWindow& frame)
    : QObject(&frame)
    , m_frame(frame)
    , m_project(new CProjectDocument(this))
    , m_files(new CProjectFileCommands(*m_project, &frame))
    , m_caps(new CCapCommands(*m_project, document, &frame))
    , m_autosave(new CProjectAutosave(*m_project, &frame))
    , m_capList(new CCapListDock(
          *m_project, [this](int id) { OnCommand(id); }, &frame))
    , m_outputs(std::make_unique<CProjectOutputs>(*m_project, &frame))
{
    frame.addDockWidget(Qt::LeftDockWidgetArea, m_capList);
    QUndoStack& stack = m_project->UndoStack();
    connect(&stack, &QUndoStack::indexChanged, this, &CProjectShell::UpdateActions);
    connect(m_project, &CProjectDocument::currentChanged, this, &CProjectShell::UpdateActions);
    connect(m_project, &CProjectDocument::stateChanged, this, &CProjectShell::UpdateActions);
}

// The autosave goes before the project it reads.
CProjectShell::~CProjectShell()
{
    delete m_autosave;
}

bool CProjectShell::OnCommand(int id)
{
    if (id == kIdShowSchedule) {
        OnShowSchedule();
        return true;
    }
    if (id == kIdExportScheduleCsv) {
        ExportScheduleCsv(*m_project, &m_frame);
        return true;
    }
    return m_files->OnCommand(id) || m_caps->OnCommand(id) || m_outputs->OnCommand(id);
}

void CProjectShell::AfterDocumentCommand(int id)
{
    m_caps->AfterDocumentCommand(id);
}

bool CProjectShell::MayClose()
{
    if (!m_files->MaybeSave())
        return false;
    // Still unsaved: the engineer chose not to save them, and their autosave goes too.
    if (m_project->IsModified())
        m_autosave->Discard();
    return true;
}

void CProjectShell::OfferRecovery()
{
    if (m_autosave->OfferRecovery())
        m_files->AdoptRecovered();
}

void CProjectShell::FillRecentMenu(QMenu& menu)
{
    m_files->FillRecentMenu(menu);
}

CScheduleWindow* CProjectShell::Schedule() const
{
    return m_schedule;
}

void CProjectShell::OnShowSchedule()
{
    if (!m_schedule)
        m_schedule = new CScheduleWindow(*m_project, &m_frame);
    m_schedule->show();
    m_schedule->raise();
    m_schedule->activateWindow();
}

void CProjectShell::WatchActions(const QHash<int, QAction*>& actions)
{
    m_actions = actions;
    UpdateActions();
}

void CProjectShell::UpdateActions()
{
    const QUndoStack& stack = m_project->UndoStack();
    const auto set = [this](int id, bool enabled, const QString& text = {}) {
        if (QAction* action = m_actions.value(id)) {
            action->setEnabled(enabled);
            if (!text.isNull())
                action->setText(text);
        }
    };
    set(kIdEditUndo, stack.canUndo(),
        stack.canUndo() ? tr("撤销 %1").arg(stack.undoText()) : tr("撤销"));
    set(kIdEditRedo, stack.canRedo(),
        stack.canRedo() ? tr("重做 %1").arg(stack.redoText()) : tr("重做"));
    const int current = m_project->CurrentIndex();
    for (int id : { kIdCapDuplicate, kIdCapRename, kIdCapDelete })
        set(id, current >= 0);
    set(kIdCapMoveUp, current > 0);
    set(kIdCapMoveDown, current >= 0 && current + 1 < m_project->CapCount());
}
