#include "ui/shell/main_frame.h"

#include "document/kelmora_doc.h"
#include "ui/framework/message_box.h"
#include "ui/shell/font_set_up.h"
#include "ui/shell/help_window.h"
#include "ui/shell/key_state_pane.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/project_shell.h"
#include "ui/shell/qt_document_ui.h"
#include "ui/view/kelmora_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

std::unique_ptr<DocumentUi> MakeQtDocumentUi(QWidget* frame, std::function<void()> redraw)
{
    return std::make_unique<CQtDocumentUi>(frame, std::move(redraw));
}

CMainFrame::CMainFrame(const DocumentUiFactory& makeUi, QWidget* parent)
    : QMainWindow(parent)
    , m_documentUi(makeUi(this,
          [this] {
              if (m_view)
                  m_view->Redraw();
          }))
    , m_document(std::make_unique<CKelmoraDoc>(*m_documentUi))
    , m_outputCommands(*m_document, this)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(FrameTitle());
    // The menus measure no text until they are shown: built first, while the fonts are still
    // being read (CFontSetUp), ahead of the cap list dock, whose edits lay out their texts as
    // they are made.
    const QHash<int, QAction*> projectActions = CreateMenus();
    CreateAccelerators();
    CFontSetUp::AwaitConfiguration();
    m_projectShell = new CProjectShell(*m_document, *this);
    m_projectShell->WatchActions(projectActions);
    CreateStatusBar();
    UpdateFrameState();

    m_view = new CKelmoraView(*m_document, this);
    setCentralWidget(m_view);
    m_view->OnInitialUpdate();

    // The platform's default window takes most of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 3 / 4);
}

// The document goes first (closing its results file) while its dialogs' parent still exists.
CMainFrame::~CMainFrame()
{
    m_document.reset();
}

namespace {

QString MenuText(const char* source)
{
    return QCoreApplication::translate("MainMenu", source);
}

} // namespace

QString CMainFrame::FrameTitle()
{
    return QCoreApplication::translate("CMainFrame", "无标题") + QStringLiteral(" - ")
        + KelmoraTitle();
}

QString CMainFrame::ResultFilePaneText() const
{
    if (!m_document->IsFileOpen())
        return QCoreApplication::translate("CMainFrame", "结果文件：无");
    const QString path = QFile::decodeName(QByteArray::fromStdString(m_document->FilePath()));
    return QCoreApplication::translate("CMainFrame", "结果文件：%1")
        .arg(QFileInfo(path).fileName());
}

void CMainFrame::ShowStatus(const QString& text)
{
    m_strIdleMessage = text;
    m_wndStatusBar->showMessage(text);
}

void CMainFrame::UpdateFrameState()
{
    // The title names the project; the results file has a pane of its own, the path in its
    // tool tip.
    m_resultFilePane->setText(ResultFilePaneText());
    m_resultFilePane->setToolTip(m_document->IsFileOpen()
            ? QFile::decodeName(QByteArray::fromStdString(m_document->FilePath()))
            : QString());
    const bool round = m_document->CurrentPileKind() == PileKind::Round;
    m_actions.pileRound->setChecked(round);
    m_actions.pileSquare->setChecked(!round);
    if (m_view)
        m_actions.viewBars->setChecked(m_view->ShowsBars());
}

bool CMainFrame::OnZoomCommand(int id)
{
    switch (id) {
    case kIdViewZoomIn:
        m_view->ZoomIn();
        return true;
    case kIdViewZoomOut:
        m_view->ZoomOut();
        return true;
    case kIdViewZoomFit:
        m_view->ZoomToFit();
        return true;
    case kIdViewZoomActual:
        m_view->ZoomToActualSize();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnCommand(int id)
{
    // What the last save said gives way to the next command.
    ShowStatus(MenuText(kIdleMessage));
    bool handled = false;
    if (m_document->OnCommand(id)) {
        m_projectShell->AfterDocumentCommand(id);
        handled = true;
    }
    handled = handled || m_outputCommands.OnCommand(id) || m_projectShell->OnCommand(id);
    if (!handled && id == kIdAppExit) {
        close();
        handled = true;
    }
    if (!handled && id == kIdViewBars) {
        m_view->SetShowBars(!m_view->ShowsBars());
        handled = true;
    }
    if (!handled)
        handled = OnZoomCommand(id);
    if (!handled && id == kIdHelpGuide) {
        OnHelpGuide();
        handled = true;
    }
    if (!handled) {
        if (auto* application = dynamic_cast<CommandTarget*>(QCoreApplication::instance()))
            handled = application->OnCommand(id);
    }
    UpdateFrameState();
    return handled;
}

void CMainFrame::OnHelpGuide()
{
    if (!m_helpWindow)
        m_helpWindow = new CHelpWindow(this);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_projectShell->MayClose())
        event->accept();
    else
        event->ignore();
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        ShowPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuBar() && event->type() == QEvent::Leave)
        ShowPrompt(QString());
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::ShowPrompt(const QString& prompt)
{
    m_wndStatusBar->showMessage(prompt.isEmpty() ? m_strIdleMessage : prompt);
}

QAction* CMainFrame::AddCommand(QWidget* container, int id, const char* caption, const char* prompt)
{
    auto* action = new QAction(MenuText(caption), this);
    action->setData(id);
    action->setStatusTip(MenuText(prompt));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    container->addAction(action);
    return action;
}

QHash<int, QAction*> CMainFrame::CreateMenus()
{
    QMenuBar* bar = menuBar();
    // Qt shows the prompts of pull-down entries by itself, but not of the commands on the
    // bar; a pull-down's title has none.
    connect(bar, &QMenuBar::hovered, this,
        [this](QAction* action) { ShowPrompt(action->menu() ? QString() : action->statusTip()); });
    bar->installEventFilter(this);
    QHash<int, QAction*> projectActions;
    for (const MenuBarEntry& item : MainMenu()) {
        if (item.id != 0) {
            AddCommand(bar, item.id, item.title, item.prompt);
            continue;
        }
        QMenu* menu = bar->addMenu(MenuText(item.title));
        for (const MenuEntry& entry : item.entries) {
            if (entry.id == 0) {
                menu->addSeparator();
                continue;
            }
            if (entry.id == kIdRecentProjects) {
                QMenu* recent = menu->addMenu(MenuText(entry.caption));
                recent->menuAction()->setStatusTip(MenuText(entry.prompt));
                connect(recent, &QMenu::aboutToShow, this,
                    [this, recent] { m_projectShell->FillRecentMenu(*recent); });
                continue;
            }
            QAction* action = AddCommand(menu, entry.id, entry.caption, entry.prompt);
            projectActions.insert(entry.id, action);
            // The menu draws the first shortcut in its own column, where the caption's text
            // after the tab stood; the others work unnamed.
            action->setShortcuts(entry.shortcuts);
            if (entry.id == kIdPileRound)
                m_actions.pileRound = action;
            if (entry.id == kIdPileSquare)
                m_actions.pileSquare = action;
            if (entry.id == kIdViewBars)
                m_actions.viewBars = action;
        }
    }
    // The current pile kind carries a check mark; UpdateFrameState keeps exactly one set (an
    // exclusive group would draw a radio dot instead).
    for (QAction* action : { m_actions.pileRound, m_actions.pileSquare })
        action->setCheckable(true);
    // Off at start; the view keeps the choice until the program closes.
    m_actions.viewBars->setCheckable(true);
    return projectActions;
}

void CMainFrame::CreateAccelerators()
{
    for (const Accelerator& accelerator : HiddenAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(accelerator.key);
        const int id = accelerator.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        addAction(action);
    }
}

void CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setObjectName(QStringLiteral("statusBar"));
    m_resultFilePane = new QLabel(m_wndStatusBar);
    m_resultFilePane->setObjectName(QStringLiteral("resultFilePane"));
    m_wndStatusBar->addPermanentWidget(m_resultFilePane);
    auto* capsPane = new CKeyStatePane(QStringLiteral("CAP"));
    auto* numPane = new CKeyStatePane(QStringLiteral("NUM"));
    m_wndStatusBar->addPermanentWidget(capsPane);
    m_wndStatusBar->addPermanentWidget(numPane);
    m_wndStatusBar->addPermanentWidget(new CKeyStatePane(QStringLiteral("SCRL")));
    new CLockKeyWatcher(*capsPane, *numPane, m_wndStatusBar);
    setStatusBar(m_wndStatusBar);
    ShowStatus(MenuText(kIdleMessage));
}
