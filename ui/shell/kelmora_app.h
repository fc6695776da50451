// The application object: start-up, the interface language, the main window and About.
#pragma once

#include "ui/shell/command_ids.h"
#include "ui/shell/command_line.h"
#include "ui/shell/font_set_up.h"

#include <QApplication>
#include <memory>
#include <optional>

class CMainFrame;

class CKelmoraApp final : public QApplication, public CommandTarget {
    Q_OBJECT
public:
    //! argc must outlive the application, as QApplication requires. Numbers are printed and
    //! read with '.' from here on, whatever the user's locale. A font set-up made before the
    //! application (main() makes one) goes on once it exists and is waited for when the main
    //! window has been built.
    CKelmoraApp(int& argc, char** argv, std::unique_ptr<CFontSetUp> fontSetUp = {});
    ~CKelmoraApp() override;

    //! Reads the command line and shows the main window; an exit status when the program
    //! ends at once instead (--help, --version, a bad argument).
    std::optional<int> InitInstance();
    //! Shows the About box modally.
    void OnAppAbout();
    bool OnCommand(int id) override;

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }

private:
    std::unique_ptr<CFontSetUp> m_fontSetUp;
    std::unique_ptr<CMainFrame> m_pMainWnd;
};

//! The organisation (kSettingsOrganisation), title and version the settings, the About box and
//! --version use.
void SetApplicationIdentity(QCoreApplication& application);

//! --help and --version answered without a window system, so that they work where there is
//! no display, and a bad argument named there too; nothing when the window is to be shown.
std::optional<int> AnswerWithoutWindow(int& argc, char** argv);

//! Prints the text of a command line that ends the program and gives its exit status;
//! nothing when the program goes on to show its window.
std::optional<int> ReportCommandLine(const CommandLineOutcome& outcome);

//! The application icon, a small pile-cap plan, in all its sizes.
QIcon KelmoraIcon();

//! Gives the windows the application icon once the widget has first painted.
void SetIconAfterFirstPaint(QWidget& firstPainted);
