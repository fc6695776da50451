#include "document/result_file.h"
#include "document/result_file_content.h"
#include "document/result_row.h"
#include "document/system_error_text.h"
#include "expected_bytes.h"
#include "interface_language.h"
#include "locale_guard.h"
#include "temp_folder.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kLockMessage = "该文件正被另一个承台计算程序使用";

constexpr const char* kExampleRowUtf8
    = "方桩  4桩     2000       0.500   1.750   0.500     0.600   "
      "0.600  C30      0.871   1.047   0.643   1.047    7874    "
      "7874\n";

//! The reason as the messages give it (its wording is tested with SystemErrorText).
std::string Reason(int error)
{
    return SystemErrorText(error);
}

class ResultFileOnDisk : public ::testing::Test {
protected:
    ChineseInterface m_chinese; // the reasons read as the desktop shows them
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

    TempFolder m_folder;
    std::string m_path = m_folder.File("kelmora.rst");
    std::string m_error;
};

TEST_F(ResultFileOnDisk, WritesGbkWithCrLfAndEachTextReachesTheFileAtOnce)
{
    ResultFile file;
    ASSERT_TRUE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error)) << m_error;
    ASSERT_TRUE(file.WriteString(ResultFileHeader(), m_error)) << m_error;
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk); // read while the file is still open
    ASSERT_TRUE(file.WriteString(kExampleRowUtf8, m_error)) << m_error;
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);
    EXPECT_TRUE(file.Close(m_error)) << m_error;
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(ResultFileOnDisk, CreateAndWriteEmptiesAnExistingFile)
{
    WriteBytes(m_path, "old rows\r\n");
    ResultFile file;
    ASSERT_TRUE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error)) << m_error;
    EXPECT_EQ(ReadBytes(m_path), "");
    EXPECT_EQ(file.Path(), m_path);
}

TEST_F(ResultFileOnDisk, SeekToEndAppendsAfterTheLastByteOfAnyFile)
{
    WriteBytes(m_path, "not a results file, no line break");
    ResultFile file;
    ASSERT_TRUE(file.Open(m_path, ResultFile::Mode::WriteExisting, m_error)) << m_error;
    ASSERT_TRUE(file.SeekToEnd(m_error)) << m_error;
    ASSERT_TRUE(file.WriteString("桩\n\n", m_error)) << m_error;
    EXPECT_EQ(ReadBytes(m_path), "not a results file, no line break" + kPileCharGbk + "\r\n\r\n");
}

TEST_F(ResultFileOnDisk, WriteExistingNeitherOpensNorCreatesAMissingFile)
{
    ResultFile file;
    EXPECT_FALSE(file.Open(m_path, ResultFile::Mode::WriteExisting, m_error));
    EXPECT_EQ(m_error, Reason(ENOENT));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(FileExists(m_path));
}

struct OpenFailure {
    const char* name;
    ResultFile::Mode mode;
    const char* relativePath; //!< inside the test's folder
    int error;
};

// Test names carry the row name; printing it keeps the raw bytes out of them.
void PrintTo(const OpenFailure& row, std::ostream* out)
{
    *out << row.name;
}

class OpenFailureTable : public ResultFileOnDisk,
                         public ::testing::WithParamInterface<OpenFailure> { };

TEST_P(OpenFailureTable, GivesTheSystemsReasonAndStaysClosed)
{
    const OpenFailure& c = GetParam();
    ResultFile file;
    EXPECT_FALSE(file.Open(m_folder.File(c.relativePath), c.mode, m_error));
    EXPECT_EQ(m_error, Reason(c.error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.WriteString("row\n", m_error));
}

INSTANTIATE_TEST_SUITE_P(ResultFile, OpenFailureTable,
    ::testing::Values(OpenFailure { "CreateInMissingFolder", ResultFile::Mode::CreateAndWrite,
                          "missing/kelmora.rst", ENOENT },
        OpenFailure { "ExistingInMissingFolder", ResultFile::Mode::WriteExisting,
            "missing/kelmora.rst", ENOENT },
        OpenFailure { "CreateOnFolderName", ResultFile::Mode::CreateAndWrite, ".", EISDIR },
        OpenFailure { "ExistingOnFolderName", ResultFile::Mode::WriteExisting, ".", EISDIR }),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return std::string(info.param.name); });

TEST_F(ResultFileOnDisk, ReadOnlyFolderRefusesCreation)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    ASSERT_EQ(::chmod(m_folder.Path().c_str(), 0555), 0);
    ResultFile file;
    EXPECT_FALSE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error));
    EXPECT_EQ(m_error, Reason(EACCES));
    EXPECT_FALSE(file.IsOpen());
}

TEST(ResultFileDevice, FullDiskFailsTheWriteWithTheReasonAndKeepsTheFileOpen)
{
    if (!FileExists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    ResultFile file;
    std::string error;
    ASSERT_TRUE(file.Open("/dev/full", ResultFile::Mode::WriteExisting, error)) << error;
    ASSERT_TRUE(file.SeekToEnd(error)) << error;
    EXPECT_FALSE(file.WriteString(kExampleRowUtf8, error));
    EXPECT_EQ(error, Reason(ENOSPC));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.Close(error)) << error;
}

TEST_F(ResultFileOnDisk, ASecondHolderIsRefusedAndEmptiesNothing)
{
    ResultFile first;
    ASSERT_TRUE(first.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error)) << m_error;
    ASSERT_TRUE(first.WriteString(ResultFileHeader(), m_error)) << m_error;

    ResultFile second;
    for (ResultFile::Mode mode :
        { ResultFile::Mode::CreateAndWrite, ResultFile::Mode::WriteExisting }) {
        EXPECT_FALSE(second.Open(m_path, mode, m_error));
        EXPECT_EQ(m_error, kLockMessage);
        EXPECT_FALSE(second.IsOpen());
    }
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);

    ASSERT_TRUE(first.Close(m_error)) << m_error;
    EXPECT_TRUE(second.Open(m_path, ResultFile::Mode::WriteExisting, m_error)) << m_error;
}

TEST_F(ResultFileOnDisk, ALockHeldByAnotherProcessIsRefused)
{
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Stands for a second instance of the program: holds the lock until released, or
        // until the test process ends and the release pipe reports end of file.
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT, 0666);
        const char held = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
        char ignored;
        // The read returns on the release or at end of file; either way the lock goes.
        const bool released
            = ::write(ready[1], &held, 1) == 1 && ::read(release[0], &ignored, 1) >= 0;
        ::_exit(released ? 0 : 1);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    ResultFile file;
    EXPECT_FALSE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error));
    EXPECT_EQ(m_error, kLockMessage);
    EXPECT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error)) << m_error;
    ::close(ready[0]);
    ::close(release[1]);
}

TEST_F(ResultFileOnDisk, DestructionClosesAndReleasesTheLock)
{
    {
        ResultFile file;
        ASSERT_TRUE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error)) << m_error;
    }
    ResultFile next;
    EXPECT_TRUE(next.Open(m_path, ResultFile::Mode::WriteExisting, m_error)) << m_error;
}

TEST_F(ResultFileOnDisk, TextGbkCannotHoldIsRefusedWhole)
{
    ResultFile file;
    ASSERT_TRUE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error)) << m_error;
    ASSERT_TRUE(file.WriteString("A\n", m_error)) << m_error;
    for (const char* text : { "B 😀\n", "B \xff\xfe\n" }) {
        EXPECT_FALSE(file.WriteString(text, m_error));
        EXPECT_FALSE(m_error.empty());
    }
    EXPECT_EQ(ReadBytes(m_path), "A\r\n");
}

// A limit on the file size makes write(2) stop part way through a row, as a full disk does,
// and works for root as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_bActive = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool IsActive() const { return m_bActive; }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_bActive = false;
};

TEST_F(ResultFileOnDisk, AFailedWriteLeavesNoPartOfTheRowAndTheFileUsable)
{
    ResultFile file;
    ASSERT_TRUE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error)) << m_error;
    ASSERT_TRUE(file.WriteString(ResultFileHeader(), m_error)) << m_error;
    {
        FileSizeLimit limit(kHeaderGbk.size() + 20);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(file.WriteString(kExampleRowUtf8, m_error));
        EXPECT_EQ(m_error, Reason(EFBIG));
    }
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
    ASSERT_TRUE(file.WriteString(kExampleRowUtf8, m_error)) << m_error;
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);
}

TEST_F(ResultFileOnDisk, WritesTheSameBytesUnderACommaDecimalLocale)
{
    LocaleGuard locale(kCommaDecimalLocale);
    if (!locale.IsActive())
        GTEST_SKIP() << kCommaDecimalLocale << " is not installed; scripts/setup.sh generates it";
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    ResultFile file;
    ASSERT_TRUE(file.Open(m_path, ResultFile::Mode::CreateAndWrite, m_error)) << m_error;
    ASSERT_TRUE(file.WriteString(ResultFileHeader(), m_error)) << m_error;
    ASSERT_TRUE(file.WriteString(
        FormatResultRow(designCase, { 7873.6, 7873.6, 0.871, 1.047, 0.643, 1.047 }), m_error))
        << m_error;
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);
}

TEST(ResultFileClosed, CloseDoesNothingAndWritesAreRefused)
{
    ResultFile file;
    std::string error;
    EXPECT_TRUE(file.Close(error));
    EXPECT_FALSE(file.SeekToEnd(error));
    EXPECT_FALSE(file.WriteString("row\n", error));
    EXPECT_EQ(error, Reason(EBADF));
}

} // namespace

// The rows of a file are counted the same from its bytes in memory (the browser edition's
// files) as from disk: whole rows, the last one also without its line end, and no line that
// merely mentions a pile kind.
TEST_F(ResultFileOnDisk, RowsCountedInMemoryAsOnDisk)
{
    const std::string bytes = kHeaderGbk + kExampleRowGbk + "note: " + kSquareWordGbk + " 4\r\n"
        + kExampleRowGbk.substr(0, kExampleRowGbk.size() - 2);
    WriteBytes(m_path, bytes);
    EXPECT_EQ(CountResultRows(bytes), 2);
    EXPECT_EQ(ReadResultFileContent(m_path).rows, 2);
    EXPECT_EQ(CountResultRows(kHeaderGbk), 0);
    EXPECT_EQ(CountResultRows(""), 0);
}
