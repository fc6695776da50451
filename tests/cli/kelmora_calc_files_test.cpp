// The built calculator and the files it writes, attacked as a user's shell can: the results
// file held by another program, closed standard streams, one file in two roles, a full disk.
// Nothing saved may be lost, and nothing lost may be reported as saved.
#include "calc_run.h"
#include "document/result_file.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

//! The header and rows of a results file with the two batch rows, from a run of its own.
std::string TwoRowResults(const TemporaryFolder& folder)
{
    WriteFileBytes(folder.Path("reference.csv"), kInput);
    Calc(folder, { "batch", "reference.csv", "--append", "reference.rst" });
    return ReadFileBytes(folder.Path("reference.rst"));
}

TEST(KelmoraCalc, AnAppendWaitsWhileTheDesktopProgramWritesAndThenSaves)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("results.rst");
    ASSERT_EQ(Calc(folder, { "--append", "results.rst" }).status, 0);
    const std::string oneRow = ReadFileBytes(path);
    ResultFile desktop;
    std::string error;
    ASSERT_TRUE(desktop.Open(path, ResultFile::Mode::WriteExisting, error)) << error;

    CalcRun run = Calc(folder, { "--append", "results.rst", "--wait", "0" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: results.rst: busy: another Kelmora program holds it; the row was not "
        "saved\n");
    run = Calc(folder, { "--append", "results.rst", "--wait", "0.2" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: results.rst: busy: another Kelmora program held it for 0.2 s (--wait "
        "sets how long to wait); the row was not saved\n");
    EXPECT_EQ(ReadFileBytes(path), oneRow);

    // Let go while the next append waits, as it does by default.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        desktop.Close(error);
    });
    run = Calc(folder, { "--append", "results.rst" });
    release.join();
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string row = oneRow.substr(oneRow.rfind("\r\n", oneRow.size() - 3) + 2);
    EXPECT_EQ(ReadFileBytes(path), oneRow + row);
}

TEST(KelmoraCalc, AppendsToNoFileThatIsNotAResultsFile)
{
    TemporaryFolder folder;
    WriteFileBytes(folder.Path("notes.txt"), "notes\n");
    WriteFileBytes(folder.Path("in.csv"), kInput);
    CalcRun run = Calc(folder, { "--append", "notes.txt" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: notes.txt: does not start with the header of a results file; nothing was "
        "written to it; the row was not saved\n");
    run = Calc(folder, { "batch", "in.csv", "--append", "notes.txt" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFileBytes(folder.Path("notes.txt")), "notes\n");
}

struct ClosedStreamCase {
    const char* name;
    const char* input; //!< "in.csv", or "" for standard input
    const char* redirections; //!< a standard stream closed, the rest to files
    const char* rows; //!< the batch's input rows after the header
    int status;
};

void PrintTo(const ClosedStreamCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClosedStream : public ::testing::TestWithParam<ClosedStreamCase> { };

// Without a stream of its own the results file would take its number, and the CSV output or
// the messages would be written into it.
TEST_P(ClosedStream, ChangesNothingInTheResultsFile)
{
    const ClosedStreamCase& c = GetParam();
    TemporaryFolder folder;
    const std::string expected = TwoRowResults(folder);
    WriteFileBytes(folder.Path("in.csv"), kInput + c.rows);
    std::vector<std::string> arguments = { "batch", "--append", "results.rst" };
    if (*c.input != '\0')
        arguments.push_back(c.input);
    const CalcRun run = Calc(folder, arguments, kInput + c.rows, "", c.redirections);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(ReadFileBytes(folder.Path("results.rst")), expected);
}

// The rows saved stay saved, but the CSV asked for on standard output went nowhere: the
// run says so and fails.
INSTANTIATE_TEST_SUITE_P(KelmoraCalc, ClosedStream,
    ::testing::Values(ClosedStreamCase { "Output", "", "<stdin >&- 2>stderr", "", 1 },
        ClosedStreamCase { "Errors", "", "<stdin >stdout 2>&-", "round,99\r\n", 1 },
        ClosedStreamCase { "All", "in.csv", "<&- >&- 2>&-", "round,99\r\n", 1 }),
    [](const auto& info) { return std::string(info.param.name); });

struct FailingOutputCase {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const FailingOutputCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailingStandardOutput : public ::testing::TestWithParam<FailingOutputCase> { };

// Whatever a command prints, a standard output that takes none of it (/dev/full) or that the
// shell closed fails the run with a message; the same run into a file succeeds.
TEST_P(FailingStandardOutput, FailsTheRunWithAMessage)
{
    const FailingOutputCase& c = GetParam();
    TemporaryFolder folder;
    WriteFileBytes(folder.Path("in.csv"), kInput);
    ASSERT_EQ(Calc(folder, { "project", "--from-batch", "in.csv", "-o", "p.kelmora" }).status, 0);
    const CalcRun written = Calc(folder, c.arguments, kInput);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_NE(written.out, "");
    const CalcRun full = Calc(folder, c.arguments, kInput, "", "<stdin >/dev/full 2>stderr");
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(Contains(full.err, "kelmora-calc: <stdout>: writing failed")) << full.err;
    const CalcRun closed = Calc(folder, c.arguments, kInput, "", "<stdin >&- 2>stderr");
    EXPECT_EQ(closed.status, 1);
    EXPECT_TRUE(Contains(closed.err,
        "kelmora-calc: <stdout>: standard output was closed when the program started; the "
        "output went nowhere\n"))
        << closed.err;
}

INSTANTIATE_TEST_SUITE_P(KelmoraCalc, FailingStandardOutput,
    ::testing::Values(FailingOutputCase { "Help", { "--help" } },
        FailingOutputCase { "SubcommandHelp", { "project", "--help" } },
        FailingOutputCase { "Version", { "--version" } }, FailingOutputCase { "OneCase", {} },
        FailingOutputCase { "OneCaseJson", { "--json" } },
        FailingOutputCase { "OneCaseAppended", { "--append", "results.rst" } },
        FailingOutputCase { "Batch", { "batch", "in.csv" } },
        FailingOutputCase { "BatchFromStandardInput", { "batch" } },
        FailingOutputCase { "ProjectSummary", { "project", "p.kelmora" } },
        FailingOutputCase { "ProjectSchedule", { "project", "p.kelmora", "--schedule", "-" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KelmoraCalc, AClosedStandardOutputFailsNoRunThatPrintsNothing)
{
    TemporaryFolder folder;
    WriteFileBytes(folder.Path("in.csv"), kInput);
    for (const std::vector<std::string>& arguments :
        { std::vector<std::string> { "batch", "in.csv", "-o", "out.csv" },
            { "project", "--from-batch", "in.csv", "-o", "p.kelmora" },
            { "project", "p.kelmora", "--schedule", "s.csv", "--dxf", "all.dxf" },
            { "--plan", "cap.svg", "--form", "13" } }) {
        const CalcRun run = Calc(folder, arguments, "", "", "<stdin >&- 2>stderr");
        // The bad form is refused before anything runs, as ever.
        EXPECT_EQ(run.status, arguments.back() == "13" ? 2 : 0) << arguments[0] << run.err;
        EXPECT_FALSE(Contains(run.err, "<stdout>")) << run.err;
    }
    EXPECT_EQ(ReadFileBytes(folder.Path("out.csv")), kOutput);
    EXPECT_TRUE(FileExists(folder.Path("s.csv")));
}

struct SharedFileCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* redirections;
    const char* message; //!< after "kelmora-calc: "
};

void PrintTo(const SharedFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class SharedFile : public ::testing::TestWithParam<SharedFileCase> { };

// in.csv holds the two cases and results.rst their rows; no run may change either, nor
// create new.rst or new.svg.
TEST_P(SharedFile, IsRefusedBeforeAnythingIsWritten)
{
    const SharedFileCase& c = GetParam();
    TemporaryFolder folder;
    const std::string results = TwoRowResults(folder);
    WriteFileBytes(folder.Path("in.csv"), kInput);
    WriteFileBytes(folder.Path("results.rst"), results);
    const CalcRun run = Calc(folder, c.arguments, "", "", c.redirections);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string("kelmora-calc: ") + c.message + "; nothing was done\n");
    EXPECT_EQ(ReadFileBytes(folder.Path("in.csv")), kInput);
    EXPECT_EQ(ReadFileBytes(folder.Path("results.rst")), results);
    EXPECT_FALSE(FileExists(folder.Path("new.rst")));
    EXPECT_FALSE(FileExists(folder.Path("new.svg")));
}

INSTANTIATE_TEST_SUITE_P(KelmoraCalc, SharedFile,
    ::testing::Values(SharedFileCase { "OutputOverStandardInput", { "batch", "-o", "in.csv" },
                          "<in.csv >stdout 2>stderr",
                          "in.csv: is both the input (standard input) and the output" },
        SharedFileCase { "OutputOverTheInput", { "batch", "in.csv", "-o", "./in.csv" },
            kFileStreams.c_str(), "./in.csv: is both the input and the output" },
        SharedFileCase { "StandardOutputAfterStandardInput", { "batch" },
            "<in.csv >>in.csv 2>stderr",
            "<stdin>: is both the input (standard input) and the output (standard output)" },
        SharedFileCase { "OutputOverTheResultsFile",
            { "batch", "in.csv", "-o", "results.rst", "--append", "results.rst" },
            kFileStreams.c_str(), "results.rst: is both the output and the results file" },
        SharedFileCase { "NewOutputAndNewResultsFile",
            { "batch", "in.csv", "-o", "new.rst", "--append", "./new.rst" }, kFileStreams.c_str(),
            "./new.rst: is both the output and the results file" },
        SharedFileCase { "ResultsFileIsTheInput", { "batch", "in.csv", "--append", "in.csv" },
            kFileStreams.c_str(), "in.csv: is both the input and the results file" },
        SharedFileCase { "ResultsFileIsStandardInput", { "batch", "--append", "in.csv" },
            "<in.csv >stdout 2>stderr",
            "in.csv: is both the input (standard input) and the results file" },
        SharedFileCase { "ResultsFileIsStandardOutput",
            { "batch", "in.csv", "--append", "results.rst" }, ">>results.rst 2>stderr",
            "results.rst: is both the output (standard output) and the results file" },
        SharedFileCase { "OneCaseSummaryIntoTheResultsFile", { "--append", "results.rst" },
            ">>results.rst 2>stderr", "results.rst: is both standard output and the results file" },
        SharedFileCase { "OneCasePlanOverTheResultsFile",
            { "--append", "new.svg", "--plan", "./new.svg" }, kFileStreams.c_str(),
            "./new.svg: is both the results file and the plan" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KelmoraCalc, BatchOutputReplacesNoFileTheDesktopProgramHolds)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("results.rst");
    const std::string results = TwoRowResults(folder);
    WriteFileBytes(path, results);
    WriteFileBytes(folder.Path("in.csv"), kInput);
    ResultFile desktop;
    std::string error;
    ASSERT_TRUE(desktop.Open(path, ResultFile::Mode::WriteExisting, error)) << error;
    const CalcRun run = Calc(folder, { "batch", "in.csv", "-o", "results.rst", "--wait", "0" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: results.rst: busy: another Kelmora program holds it; it is left as it "
        "is\n");
    EXPECT_EQ(ReadFileBytes(path), results);
    // The desktop program's next row still lands in its file, after the others.
    ASSERT_TRUE(desktop.SeekToEnd(error) && desktop.WriteString("next\n", error)) << error;
    EXPECT_EQ(ReadFileBytes(path), results + "next\r\n");
}

TEST(KelmoraCalc, BatchOutputIsReplacedOnlyByACompleteOutput)
{
    TemporaryFolder folder;
    const std::string old = "yesterday's output\n";
    WriteFileBytes(folder.Path("out.csv"), old);
    // A refused input writes no output at all.
    WriteFileBytes(folder.Path("in.csv"), "not a batch\n");
    CalcRun run = Calc(folder, { "batch", "in.csv", "-o", "out.csv" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadFileBytes(folder.Path("out.csv")), old);
    // A complete one takes the place of the file and keeps its permissions; through a link
    // it replaces the file the link leads to.
    std::filesystem::permissions(folder.Path("out.csv"), std::filesystem::perms(0640));
    std::filesystem::create_symlink("out.csv", folder.Path("link.csv"));
    WriteFileBytes(folder.Path("in.csv"), kInput);
    run = Calc(folder, { "batch", "in.csv", "-o", "link.csv" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(folder.Path("out.csv")), kOutput);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.csv")));
    EXPECT_EQ(std::filesystem::status(folder.Path("out.csv")).permissions(),
        std::filesystem::perms(0640));
    // No temporary file is left beside it.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path("")))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names,
        (std::set<std::string> { "in.csv", "link.csv", "out.csv", "stderr", "stdin", "stdout" }));
}

} // namespace
