// The built calculator and the files it writes, attacked as a user's shell can: the results
// file held by another program, closed standard streams, one file in two roles, a full disk.
// Nothing saved may be lost, and nothing lost may be reported as saved.
#include "calc_run.h"
#include "document/result_file.h"

#include <chrono>
#include <gtest/gtest.h>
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

INSTANTIATE_TEST_SUITE_P(KelmoraCalc, ClosedStream,
    ::testing::Values(ClosedStreamCase { "Output", "", "<stdin >&- 2>stderr", "", 0 },
        ClosedStreamCase { "Errors", "", "<stdin >stdout 2>&-", "round,99\r\n", 1 },
        ClosedStreamCase { "All", "in.csv", "<&- >&- 2>&-", "round,99\r\n", 1 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
