#include "ui/shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// What --help-all adds: the options Qt's application object reads itself, before the
// program sees its command line (QCommandLineParser lists them only when it ends the
// program on its own).
const char* const kQtOptions = R"(
Qt's options, which the program takes as well:
  -platform NAME[:OPTIONS]   the window system plugin: xcb, wayland, offscreen, ...
  -display DISPLAY           the X server display, with the xcb plugin
  -qwindowgeometry GEOMETRY  the main window's size and place, as 800x600+50+50
  -qwindowtitle TITLE        the main window's title
  -style NAME                the widget style, such as Fusion
  -stylesheet FILE           a Qt style sheet for the widgets
  -reverse                   lays the windows out from right to left
)";

//! Qt's options, known to the parser but not listed by --help: the window's application
//! object takes them out of the arguments, but --help and --version are answered before
//! there is one ("kelmora -platform offscreen --version").
void AddQtOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name :
        { "platform", "platformpluginpath", "platformtheme", "plugin", "display", "qwindowgeometry",
            "qwindowicon", "qwindowtitle", "style", "stylesheet", "session" }) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    QCommandLineOption reverse(QStringLiteral("reverse"));
    reverse.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(reverse);
}

} // namespace

CommandLineOutcome ParseDesktopCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("承台计算 (Kelmora): design calculator for reinforced-concrete pile caps."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    AddQtOptions(parser);

    const QString program = arguments.isEmpty() ? QStringLiteral("kelmora") : arguments.first();
    if (!parser.parse(arguments))
        return { CommandLineOutcome::Action::Fail,
            program + QStringLiteral(": ") + parser.errorText()
                + QStringLiteral("\nTry '--help' for the options.\n") };
    // --help-all, which Qt lists beside --help, would otherwise start the window.
    if (parser.isSet(QStringLiteral("help-all")))
        return { CommandLineOutcome::Action::ShowHelp,
            parser.helpText() + QString::fromUtf8(kQtOptions) };
    if (parser.isSet(help))
        return { CommandLineOutcome::Action::ShowHelp, parser.helpText() };
    if (parser.isSet(version))
        return { CommandLineOutcome::Action::ShowVersion,
            QCoreApplication::applicationName() + QLatin1Char(' ')
                + QCoreApplication::applicationVersion() + QLatin1Char('\n') };
    // The document has no stored form, so there is no file to open from the command line.
    if (!parser.positionalArguments().isEmpty())
        return { CommandLineOutcome::Action::Fail,
            program + QStringLiteral(": unexpected argument '")
                + parser.positionalArguments().first()
                + QStringLiteral("'\nTry '--help' for the options.\n") };
    return {};
}

bool AsksOnlyForInformation(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--help" || argument == "-h" || argument == "--help-all"
            || argument == "--version" || argument == "-v")
            return true;
    }
    return false;
}

bool NoWindowSystemGiven(int argc, char** argv)
{
    for (const char* variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        if (!qEnvironmentVariableIsEmpty(variable))
            return false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("-platform") || argument.startsWith("-display"))
            return false;
    }
    return true;
}
