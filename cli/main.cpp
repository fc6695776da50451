// kelmora-calc: the pile-cap calculator from the command line, for one case or a CSV batch.
#include "cli/batch.h"
#include "cli/case_report.h"
#include "cli/command_line.h"
#include "cli/drawing_output.h"
#include "cli/message_text.h"
#include "cli/program.h"
#include "cli/result_appender.h"
#include "document/standard_streams.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sys/stat.h>

namespace {

void ReportFileError(std::string_view path, std::string_view reason)
{
    std::cerr << kProgramName << ": " << PrintableText(path) << ": " << reason << "\n";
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

//! Writes the plan and the sheet that were asked for; false when one was not written.
bool WriteDrawings(const CaseOptions& options)
{
    bool written = true;
    std::string error;
    if (!options.planPath.empty() && !WritePlan(options.planPath, options.designCase, error)) {
        std::cerr << kProgramName << ": " << error << "\n";
        written = false;
    }
    if (!options.sheetPath.empty()
        && !WriteSheet(options.sheetPath, options.designCase, options.h0, error)) {
        std::cerr << kProgramName << ": " << error << "\n";
        written = false;
    }
    return written;
}

int RunCase(const CaseOptions& options)
{
    // Qt starts first, so that a platform that cannot start ends the run before any output.
    std::optional<DrawingSession> drawing;
    if (!options.planPath.empty() || !options.sheetPath.empty())
        drawing.emplace();
    const CaseReport report = EvaluateCase(options.designCase, options.h0);
    std::cout << (options.json ? FormatJson(report) : FormatSummary(report));
    int status = kExitOk;
    if (drawing && !WriteDrawings(options))
        status = kExitFailed;
    if (!options.appendPath.empty() && !AppendCase(options.appendPath, options.lockWait, report))
        status = kExitFailed;
    if (!std::cout.flush()) {
        ReportFileError("<stdout>", "writing failed");
        status = kExitFailed;
    }
    return status;
}

bool IsStandardStream(const std::string& path)
{
    return path.empty() || path == "-";
}

bool IsDirectory(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

//! True when both paths name one existing file, which writing the output would empty
//! before it is read.
bool SameFile(const std::string& first, const std::string& second)
{
    struct stat a {
    }, b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}

//! Runs the batch from the opened input to the output file or standard output.
int RunBatchToOutput(
    std::istream& in, std::string_view inputName, const BatchOptions& options, ResultSink* sink)
{
    const bool toFile = !IsStandardStream(options.outputPath);
    std::ofstream outputFile;
    if (toFile) {
        outputFile.open(options.outputPath, std::ios::binary | std::ios::trunc);
        if (!outputFile) {
            ReportFileError(options.outputPath, std::strerror(errno));
            return kExitFailed;
        }
    }
    const std::string outputName = toFile ? PrintableText(options.outputPath) : "<stdout>";
    int status
        = RunBatch({ in, inputName, toFile ? static_cast<std::ostream&>(outputFile) : std::cout,
                       outputName, std::cerr },
            sink);
    if (toFile) {
        outputFile.close();
        if (!outputFile && status == kExitOk) {
            ReportFileError(options.outputPath, "writing failed");
            status = kExitFailed;
        }
    }
    return status;
}

//! Runs the batch, with the results file when one was asked for. The results file is opened
//! before the output, so that a refused results file leaves an existing output as it was.
int RunBatchWithResults(std::istream& in, std::string_view inputName, const BatchOptions& options)
{
    if (options.appendPath.empty())
        return RunBatchToOutput(in, inputName, options, nullptr);
    ResultAppender appender;
    std::string error;
    if (!appender.Open(options.appendPath, true, options.lockWait, error)) {
        ReportFileError(options.appendPath, error);
        return kExitFailed;
    }
    int status = RunBatchToOutput(in, inputName, options, &appender);
    if (!appender.Close(error)) {
        ReportFileError(options.appendPath, error + "; the rows may not all be saved");
        status = kExitFailed;
    }
    return status;
}

int RunBatchCommand(const BatchOptions& options)
{
    if (IsStandardStream(options.inputPath))
        return RunBatchWithResults(std::cin, "<stdin>", options);
    std::ifstream inputFile(options.inputPath, std::ios::binary);
    const std::string inputName = PrintableText(options.inputPath);
    if (!inputFile || IsDirectory(options.inputPath)) {
        ReportFileError(options.inputPath, std::strerror(inputFile ? EISDIR : errno));
        return kExitFailed;
    }
    if (!IsStandardStream(options.outputPath) && SameFile(options.inputPath, options.outputPath)) {
        ReportFileError(options.outputPath, "is also the input; write the output to another file");
        return kExitUsage;
    }
    return RunBatchWithResults(inputFile, inputName, options);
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
    switch (commandLine.command) {
    case Command::Help:
        std::cout << UsageText();
        return std::cout.flush() ? kExitOk : kExitFailed;
    case Command::Version:
        std::cout << kProgramName << " (Kelmora 承台计算) " << KELMORA_VERSION << "\n";
        return std::cout.flush() ? kExitOk : kExitFailed;
    case Command::Batch:
        return RunBatchCommand(commandLine.batchOptions);
    case Command::Case:
        break;
    }
    return RunCase(commandLine.caseOptions);
}
