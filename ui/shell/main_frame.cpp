#include "ui/shell/main_frame.h"

#include "document/kelmora_doc.h"
#include "ui/shell/key_state_pane.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/project_shell.h"
#include "ui/shell/qt_document_ui.h"
#include "ui/view/kelmora_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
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
    m_projectShell = new CProjectShell(*m_document, *this);
    CreateMenus();
    CreateAccelerators();
    CreateStatusBar();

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

QString CMainFrame::FrameTitle()
{
    return QStringLiteral("无标题 - ") + QCoreApplication::applicationName();
}

bool CMainFrame::OnCommand(int id)
{
    if (m_document->OnCommand(id)) {
        m_projectShell->AfterDocumentCommand(id);
        return true;
    }
    if (m_outputCommands.OnCommand(id) || m_projectShell->OnCommand(id))
        return true;
    if (id == kIdAppExit) {
        close();
        return true;
    }
    if (auto* application = dynamic_cast<CommandTarget*>(QCoreApplication::instance()))
        return application->OnCommand(id);
    return false;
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
    m_wndStatusBar->showMessage(prompt.isEmpty() ? QString::fromUtf8(kIdleMessage) : prompt);
}

QAction* CMainFrame::AddCommand(QWidget* container, int id, const char* caption, const char* prompt)
{
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setData(id);
    action->setStatusTip(QString::fromUtf8(prompt));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    container->addAction(action);
    return action;
}

void CMainFrame::CreateMenus()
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
        QMenu* menu = bar->addMenu(QString::fromUtf8(item.title));
        for (const MenuEntry& entry : item.entries) {
            if (entry.id == 0) {
                menu->addSeparator();
                continue;
            }
            if (entry.id == kIdRecentProjects) {
                QMenu* recent = menu->addMenu(QString::fromUtf8(entry.caption));
                recent->menuAction()->setStatusTip(QString::fromUtf8(entry.prompt));
                connect(recent, &QMenu::aboutToShow, this,
                    [this, recent] { m_projectShell->FillRecentMenu(*recent); });
                continue;
            }
            QAction* action = AddCommand(menu, entry.id, entry.caption, entry.prompt);
            projectActions.insert(entry.id, action);
            // The menu draws the first shortcut in its own column, where the caption's text
            // after the tab stood; the others work unnamed.
            action->setShortcuts(entry.shortcuts);
        }
    }
    m_projectShell->WatchActions(projectActions);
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
    auto* capsPane = new CKeyStatePane(QStringLiteral("CAP"));
    auto* numPane = new CKeyStatePane(QStringLiteral("NUM"));
    m_wndStatusBar->addPermanentWidget(capsPane);
    m_wndStatusBar->addPermanentWidget(numPane);
    m_wndStatusBar->addPermanentWidget(new CKeyStatePane(QStringLiteral("SCRL")));
    new CLockKeyWatcher(*capsPane, *numPane, m_wndStatusBar);
    setStatusBar(m_wndStatusBar);
    m_wndStatusBar->showMessage(QString::fromUtf8(kIdleMessage));
}
