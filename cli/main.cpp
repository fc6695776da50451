// kelmora-calc: the pile-cap calculator from the command line, for one case or a CSV batch.
#include "cli/batch.h"
#include "cli/batch_command.h"
#include "cli/case_report.h"
#include "cli/command_line.h"
#include "cli/design_report.h"
#include "cli/drawing_output.h"
#include "cli/file_roles.h"
#include "cli/message_language.h"
#include "cli/message_text.h"
#include "cli/output_file.h"
#include "cli/program.h"
#include "cli/project_command.h"
#include "cli/result_appender.h"
#include "document/app_title.h"
#include "document/standard_streams.h"

#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

void ReportFileError(std::string_view path, std::string_view reason)
{
    std::cerr << FileMessage(path, reason);
}

//! The files one case writes: the summary on standard output, the results file, the plan
//! and the sheet; one file in two roles would have one overwrite or garble the other.
std::optional<std::string> SharedCaseFile(const CaseOptions& options)
{
    std::vector<FileRole> roles = { StreamRole("standard output", STDOUT_FILENO, "<stdout>") };
    if (!options.appendPath.empty())
        roles.push_back(PathRole("the results file", options.appendPath));
    if (!options.planPath.empty())
        roles.push_back(PathRole("the plan", options.planPath));
    if (!options.sheetPath.empty())
        roles.push_back(PathRole("the sheet", options.sheetPath));
    return FindSharedFile(roles);
}

bool AppendCase(
    const std::string& path, std::chrono::milliseconds lockWait, const CaseReport& report)
{
    const DesignResult result = LegacyResult(report.evaluation);
    if (const char* missing = FirstMissingResult(result)) {
        ReportFileError(path, std::string("no finite ") + missing + "; the row was not saved");
        return false;
    }
    ResultAppender appender;
    std::string error;
    if (appender.Open(path, false, lockWait, error)
        && appender.Append(report.designCase, result, error) && appender.Close(error))
        return true;
    ReportFileError(path, error + "; the row was not saved");
    return false;
}

//! True when the plan or the sheet asked for is painted by Qt.
bool NeedsPainting(const CaseOptions& options)
{
    return (!options.planPath.empty() && PlanNeedsPainting(options.planPath))
        || !options.sheetPath.empty();
}

//! Writes the plan and the sheet that were asked for; false when one was not written.
bool WriteDrawings(const CaseOptions& options, DrawingSession* painting)
{
    bool written = true;
    std::string error;
    if (!options.planPath.empty()
        && !WritePlan(options.planPath, options.designCase, painting, error)) {
        std::cerr << kProgramName << ": " << error << "\n";
        written = false;
    }
    if (!options.sheetPath.empty()
        && !painting->WriteSheet(options.sheetPath, options.designCase, options.h0, error)) {
        std::cerr << kProgramName << ": " << error << "\n";
        written = false;
    }
    return written;
}

int RunCase(const CaseOptions& options, std::ostream& out, Wording wording)
{
    if (const std::optional<std::string> shared = SharedCaseFile(options)) {
        std::cerr << kProgramName << ": " << *shared << "; nothing was done\n";
        return kExitUsage;
    }
    // Qt starts first, so that a painting library or a platform that cannot start ends the
    // run before any output.
    std::unique_ptr<DrawingSession> painting;
    if (NeedsPainting(options)) {
        std::string error;
        painting = DrawingSession::Start(InstalledRenderLibrary(), error);
        if (!painting) {
            std::cerr << kProgramName << ": " << error << "\n";
            return kExitFailed;
        }
    }
    const CaseReport report = EvaluateCase(options.designCase, options.h0);
    // Out before the messages of the drawings and the results file, as on a terminal.
    out << (options.json ? FormatJson(report) : FormatSummary(report, wording)) << std::flush;
    int status = kExitOk;
    if (!WriteDrawings(options, painting.get()))
        status = kExitFailed;
    if (!options.appendPath.empty() && !AppendCase(options.appendPath, options.lockWait, report))
        status = kExitFailed;
    return status;
}

bool WriteBook(
    const std::string& path, const Project& project, const std::string& name, std::string& error)
{
    const std::unique_ptr<DrawingSession> painting
        = DrawingSession::Start(InstalledRenderLibrary(), error);
    return painting && painting->WriteBook(path, project, name, error);
}

//! Designs the cap and prints the chosen case and the ranked candidates. A design in which
//! no candidate holds was still done: the table says what rejected each.
int RunDesign(const CommandLine& commandLine, std::ostream& out)
{
    const DesignReport report
        = DesignCap(commandLine.caseOptions.designCase, commandLine.designOptions);
    out << (commandLine.caseOptions.json ? FormatDesignJson(report) : FormatDesignSummary(report))
        << std::flush;
    return kExitOk;
}

//! Runs the command; what it prints goes to out. The notes and the project file's messages
//! speak the user's language, as the desktop program would; the files written are the same
//! in every language.
int RunCommand(const CommandLine& commandLine, std::ostream& out)
{
    const Wording wording = EnvironmentWording();
    switch (commandLine.command) {
    case Command::Help:
        out << UsageText();
        return kExitOk;
    case Command::Version:
        out << kProgramName << " (Kelmora " << kAppTitle << ") " << KELMORA_VERSION << "\n";
        return kExitOk;
    case Command::Batch:
        return RunBatchCommand(commandLine.batchOptions);
    case Command::Project:
        return RunProjectCommand(
            commandLine.projectOptions, { std::cin, out, std::cerr }, WriteBook, wording);
    case Command::Design:
        return RunDesign(commandLine, out);
    case Command::Case:
        break;
    }
    return RunCase(commandLine.caseOptions, out, wording);
}

} // namespace

int main(int argc, char** argv)
{
    if (!OpenClosedStandardStreams())
        return kExitFailed; // with no standard error to say so on
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    CommandLine commandLine;
    std::string error;
    if (!ParseCommandLine(arguments, commandLine, error)) {
        std::cerr << kProgramName << ": " << error << "\nTry '" << kProgramName
                  << " --help' for more information.\n";
        return kExitUsage;
    }
    // Nothing the run printed counts as done until it is written: a full disk, /dev/full or
    // a closed standard output fails the run however well the rest went.
    StandardOutput out;
    int status = RunCommand(commandLine, out.Stream());
    if (!out.Finish(error)) {
        ReportFileError("<stdout>", error);
        status = status == kExitOk ? kExitFailed : status;
    }
    return status;
}
