#include "ui/shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

CommandLineOutcome ParseDesktopCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("承台计算 (Kelmora): design calculator for reinforced-concrete pile caps."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    const QString program = arguments.isEmpty() ? QStringLiteral("kelmora") : arguments.first();
    if (!parser.parse(arguments))
        return { CommandLineOutcome::Action::Fail,
            program + QStringLiteral(": ") + parser.errorText()
                + QStringLiteral("\nTry '--help' for the options.\n") };
    // --help-all, which Qt lists beside --help, would otherwise start the window.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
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
