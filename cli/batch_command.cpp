#include "cli/batch_command.h"

#include "cli/batch.h"
#include "cli/file_roles.h"
#include "cli/message_text.h"
#include "cli/output_file.h"
#include "cli/program.h"
#include "cli/result_appender.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsStandardStream(const std::string& path)
{
    return path.empty() || path == "-";
}

bool IsDirectory(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<FileRole> BatchRoles(const BatchOptions& options)
{
    std::vector<FileRole> roles;
    roles.push_back(IsStandardStream(options.inputPath)
            ? StreamRole("the input (standard input)", STDIN_FILENO, "<stdin>")
            : PathRole("the input", options.inputPath));
    roles.push_back(IsStandardStream(options.outputPath)
            ? StreamRole("the output (standard output)", STDOUT_FILENO, "<stdout>")
            : PathRole("the output", options.outputPath));
    if (!options.appendPath.empty())
        roles.push_back(PathRole("the results file", options.appendPath));
    return roles;
}

int RunBatchToOutput(std::istream& in, std::string_view inputName, OutputFile& output,
    const std::string& outputName, ResultSink* sink, bool bars)
{
    const std::string shownName = PrintableText(outputName);
    int status = RunBatch({ in, inputName, output.Stream(), shownName, std::cerr }, sink, 0, bars);
    std::string error;
    if (!output.Finish(error)) {
        std::cerr << FileMessage(outputName, error);
        status = kExitFailed;
    }
    return status;
}

//! Runs the batch from the opened input. The output is opened first: until the batch has
//! run it only takes a place beside the output file, so a results file refused next leaves
//! the output file as it was.
int RunBatchWithFiles(std::istream& in, std::string_view inputName, const BatchOptions& options)
{
    OutputFile output;
    std::string error;
    const bool toFile = !IsStandardStream(options.outputPath);
    const std::string outputName = toFile ? options.outputPath : "<stdout>";
    if (!toFile)
        output.OpenStandardOutput();
    else if (!output.Open(options.outputPath, options.lockWait, error)) {
        std::cerr << FileMessage(outputName, error);
        return kExitFailed;
    }
    if (options.appendPath.empty())
        return RunBatchToOutput(in, inputName, output, outputName, nullptr, options.bars);
    ResultAppender appender;
    if (!appender.Open(options.appendPath, true, options.lockWait, error)) {
        std::cerr << FileMessage(options.appendPath, error);
        return kExitFailed;
    }
    int status = RunBatchToOutput(in, inputName, output, outputName, &appender, options.bars);
    if (!appender.Close(error)) {
        std::cerr << FileMessage(options.appendPath, error + "; the rows may not all be saved");
        status = kExitFailed;
    }
    return status;
}

} // namespace

int RunBatchCommand(const BatchOptions& options)
{
    if (const std::optional<std::string> shared = FindSharedFile(BatchRoles(options))) {
        std::cerr << kProgramName << ": " << *shared << "; nothing was done\n";
        return kExitUsage;
    }
    if (IsStandardStream(options.inputPath))
        return RunBatchWithFiles(std::cin, "<stdin>", options);
    std::ifstream inputFile(options.inputPath, std::ios::binary);
    if (!inputFile || IsDirectory(options.inputPath)) {
        std::cerr << FileMessage(options.inputPath, std::strerror(inputFile ? EISDIR : errno));
        return kExitFailed;
    }
    return RunBatchWithFiles(inputFile, PrintableText(options.inputPath), options);
}
