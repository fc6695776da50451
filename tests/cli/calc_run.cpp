/*
 * Runs a program through the shell inside a temporary folder and returns its exit status and what
 * it wrote. Calc and CalcAt differ only in program path and input; both go through Run, which
 * exchanges data with the program by files in that folder.
 */
#include "calc_run.h"

#include <cstdlib>
#include <sys/wait.h>

std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    // A single quote cannot be escaped inside single quotes, so it closes them, adds \' and
    // reopens: it's becomes 'it'\''s'.
    for (char ch : text)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

namespace {

CalcRun Run(const std::string& program, const TemporaryFolder& folder,
    const std::vector<std::string>& arguments, const std::string& input,
    const std::string& environment, const std::string& redirections)
{
    WriteFileBytes(folder.Path("stdin"), input);
    // Emptied beforehand so both can be read back even when the redirections given do not write
    // them.
    WriteFileBytes(folder.Path("stdout"), "");
    WriteFileBytes(folder.Path("stderr"), "");
    std::string command
        = "cd " + ShellQuoted(folder.Path("")) + " && " + environment + " " + ShellQuoted(program);
    for (const std::string& argument : arguments)
        command += " " + ShellQuoted(argument);
    command += " " + redirections;
    const int wait = std::system(command.c_str());
    return { WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, ReadFileBytes(folder.Path("stdout")),
        ReadFileBytes(folder.Path("stderr")) };
}

} // namespace

CalcRun Calc(const TemporaryFolder& folder, const std::vector<std::string>& arguments,
    const std::string& input, const std::string& environment, const std::string& redirections)
{
    return Run(KELMORA_CALC_PATH, folder, arguments, input, environment, redirections);
}

CalcRun CalcAt(const std::string& program, const TemporaryFolder& folder,
    const std::vector<std::string>& arguments, const std::string& environment)
{
    return Run(program, folder, arguments, "", environment, kFileStreams);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
