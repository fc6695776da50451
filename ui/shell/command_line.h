// The program's command line: --help, --version, nothing else.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLineOutcome {
    enum class Action {
        Run, //!< start the window
        ShowHelp, //!< print text on standard output and end successfully
        ShowVersion, //!< the same, with the version
        Fail, //!< print text on standard error and end with kCommandLineError
    };
    Action action = Action::Run;
    QString text;
};

//! The exit status of a command line the program cannot carry out.
inline constexpr int kCommandLineError = 2;

//! Reads the arguments (the program name first) as left after QApplication took its own
//! options (-platform, -display and the like).
CommandLineOutcome ParseDesktopCommandLine(const QStringList& arguments);

//! True when the arguments hold --help, -h, --help-all, --version or -v, which need no
//! window; they are answered before the window system is reached.
bool AsksOnlyForInformation(int argc, char** argv);

//! True when no window system can be reached: no DISPLAY, WAYLAND_DISPLAY or
//! QT_QPA_PLATFORM, and no -platform or -display argument. The command line is then read
//! before Qt's window system gives up, so that a bad argument is still named.
bool NoWindowSystemGiven(int argc, char** argv);
