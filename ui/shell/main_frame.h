// The main window: menu, accelerators, status bar and the plan view of the one document.
#pragma once

#include "document/ui_operations.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/output_commands.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class CHelpWindow;
class CKelmoraDoc;
class CKelmoraView;
class CProjectShell;
class QAction;
class QLabel;
class QStatusBar;

//! Builds the user-interface operations the document works through, given the window that
//! parents its dialogs and the function that repaints the plan.
using DocumentUiFactory
    = std::function<std::unique_ptr<DocumentUi>(QWidget* frame, std::function<void()> redraw)>;

//! The Qt dialogs, message boxes and file dialog of the desktop program.
std::unique_ptr<DocumentUi> MakeQtDocumentUi(QWidget* frame, std::function<void()> redraw);

//! The frame owns the document for its whole life; destroying the frame closes an open
//! results file. Commands reach the document first, then the frame (the output menu and
//! Exit), then the application (About) when it is a CommandTarget.
class CMainFrame final : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(
        const DocumentUiFactory& makeUi = MakeQtDocumentUi, QWidget* parent = nullptr);
    ~CMainFrame() override;

    //! Runs the command, then shows the state it left: the title, the pile kind's check.
    bool OnCommand(int id) override;

    CKelmoraDoc& GetDocument() const { return *m_document; }
    CKelmoraView* GetView() const { return m_view; }
    QStatusBar* GetStatusBar() const { return m_wndStatusBar; }
    //! The project and its cap list beside the plan.
    CProjectShell& GetProjectShell() const { return *m_projectShell; }

    //! The title before a project names it: the untitled document, a dash, the title.
    static QString FrameTitle();
    //! The permanent pane's text: the open results file's name, or that none is open.
    QString ResultFilePaneText() const;
    //! Shows text in the message pane; it stays there, also after a menu's prompts, until
    //! the next command.
    void ShowStatus(const QString& text);
    //! Opens the user guide beside the main window (F1).
    void OnHelpGuide();

protected:
    //! Closing with unsaved project edits asks first, and may be cancelled.
    void closeEvent(QCloseEvent* event) override;
    //! Shows a highlighted entry's prompt, and the idle message once nothing is highlighted.
    bool event(QEvent* event) override;
    //! Leaving the menu bar ends the highlight of its commands.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPrompt(const QString& prompt);
    //! The results file's pane and the pile kind's check mark after the document's state.
    void UpdateFrameState();
    //! The view menu's zoom commands; false for any other id.
    bool OnZoomCommand(int id);
    //! The menu bar and its menus; the project's commands by id, for the project shell.
    QHash<int, QAction*> CreateMenus();
    void CreateAccelerators();
    void CreateStatusBar();
    QAction* AddCommand(QWidget* container, int id, const char* caption, const char* prompt);

    std::unique_ptr<DocumentUi> m_documentUi;
    std::unique_ptr<CKelmoraDoc> m_document;
    COutputCommands m_outputCommands;
    CProjectShell* m_projectShell = nullptr;
    CKelmoraView* m_view = nullptr;
    QStatusBar* m_wndStatusBar = nullptr;
    //! What the message pane shows when no menu entry is highlighted.
    QString m_strIdleMessage;
    QLabel* m_resultFilePane = nullptr;
    struct {
        QAction* pileRound = nullptr;
        QAction* pileSquare = nullptr;
        QAction* viewBars = nullptr;
    } m_actions;
    CHelpWindow* m_helpWindow = nullptr;
};
