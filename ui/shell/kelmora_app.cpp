#include "ui/shell/kelmora_app.h"

#include "document/app_title.h"
#include "ui/shell/about_dlg.h"
#include "ui/shell/command_line.h"
#include "ui/shell/interface_language.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/project_shell.h"
#include "ui/shell/settings_location.h"
#include "ui/view/kelmora_view.h"

#include <QIcon>
#include <QTimer>
#include <clocale>
#include <cstdio>

// The icons are compiled into the static ui library, whose resource initialiser nothing
// else references; this keeps the linker from dropping it.
static void InitKelmoraResources()
{
    Q_INIT_RESOURCE(kelmora);
}

CKelmoraApp::CKelmoraApp(int& argc, char** argv, std::unique_ptr<CFontSetUp> fontSetUp)
    : QApplication(argc, argv)
    , m_fontSetUp(std::move(fontSetUp))
{
    // QApplication has just applied the user's locale to the C library; the results file
    // and every number the program formats or parses need the '.' decimal point.
    std::setlocale(LC_NUMERIC, "C");
    SetApplicationIdentity(*this);
    MoveEarlierSettings();
    setDesktopFileName(QStringLiteral("org.kelmora.Kelmora")); // the installed desktop entry
    if (m_fontSetUp)
        m_fontSetUp->ContinueWithApplication();
}

void SetApplicationIdentity(QCoreApplication& application)
{
    application.setOrganizationName(QString::fromUtf8(kSettingsOrganisation));
    application.setApplicationName(QString::fromUtf8(kAppTitle));
    application.setApplicationVersion(QStringLiteral(KELMORA_VERSION));
}

std::optional<int> AnswerWithoutWindow(int& argc, char** argv)
{
    if (!AsksOnlyForInformation(argc, argv) && !NoWindowSystemGiven(argc, argv))
        return std::nullopt;
    QCoreApplication application(argc, argv);
    SetApplicationIdentity(application);
    return ReportCommandLine(ParseDesktopCommandLine(QCoreApplication::arguments()));
}

std::optional<int> ReportCommandLine(const CommandLineOutcome& outcome)
{
    switch (outcome.action) {
    case CommandLineOutcome::Action::ShowHelp:
    case CommandLineOutcome::Action::ShowVersion:
        std::fputs(outcome.text.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineOutcome::Action::Fail:
        std::fputs(outcome.text.toLocal8Bit().constData(), stderr);
        return kCommandLineError;
    case CommandLineOutcome::Action::Run:
        break;
    }
    return std::nullopt;
}

// The frame, and with it the document and its results file, goes before QApplication.
CKelmoraApp::~CKelmoraApp()
{
    m_pMainWnd.reset();
    m_fontSetUp.reset();
}

namespace {

//! Decoding the icon's images costs a few milliseconds, most of it Qt's first look for
//! image plugins; the plan comes first, the icon follows a moment later.
class IconAfterFirstPaint final : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget& firstPainted)
        : QObject(&firstPainted)
    {
        firstPainted.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(KelmoraIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SetIconAfterFirstPaint(QWidget& firstPainted)
{
    new IconAfterFirstPaint(firstPainted);
}

std::optional<int> CKelmoraApp::InitInstance()
{
    if (const std::optional<int> status = ReportCommandLine(ParseDesktopCommandLine(arguments())))
        return status;
    InstallInterfaceLanguage(
        *this, ChooseInterfaceLanguage(QLocale::system()), TranslationFolder());
    m_pMainWnd = std::make_unique<CMainFrame>();
    m_fontSetUp.reset(); // done by now: the frame has measured its texts
    SetIconAfterFirstPaint(*m_pMainWnd->GetView()->PlanCanvas());
    m_pMainWnd->show();
    m_pMainWnd->activateWindow();
    // Once the window is up: a project an earlier run left unsaved is offered back.
    QTimer::singleShot(
        0, m_pMainWnd.get(), [this] { m_pMainWnd->GetProjectShell().OfferRecovery(); });
    return std::nullopt;
}

void CKelmoraApp::OnAppAbout()
{
    CAboutDlg about(m_pMainWnd.get());
    about.exec();
}

bool CKelmoraApp::OnCommand(int id)
{
    if (id != kIdAppAbout)
        return false;
    OnAppAbout();
    return true;
}

QIcon KelmoraIcon()
{
    InitKelmoraResources();
    QIcon icon;
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/kelmora-%1.png").arg(size), QSize(size, size));
    return icon;
}
