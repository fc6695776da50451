#include "child_process.h"
#include "document/file_io.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

//! A fresh empty folder per test, removed afterwards.
class ReplacedFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::path(::testing::TempDir()) / "file_io_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string PathOf(const char* name) const { return (m_folder / name).string(); }
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    }

    fs::path m_folder;
};

TEST_F(ReplacedFile, WritesAndReplacesTheWholeText)
{
    const std::string path = PathOf("plan.svg");
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(path, "<svg>第一</svg>\n", error)) << error;
    EXPECT_EQ(Read(path), "<svg>第一</svg>\n");
    // A shorter second text leaves nothing of the first behind.
    ASSERT_TRUE(WriteFileReplacing(path, "ab", error)) << error;
    EXPECT_EQ(Read(path), "ab");
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "plan.svg" });
}

TEST_F(ReplacedFile, ReplacingKeepsThePermissionsOfTheOldFile)
{
    const std::string path = PathOf("plan.svg");
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(path, "old", error)) << error;
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileReplacing(path, "new", error)) << error;
    struct stat status { };
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ReplacedFile, ANewFileGetsThePermissionsTheUmaskLeaves)
{
    // The temporary file is created as any new file is, not private to the owner.
    const mode_t previous = umask(027);
    std::string error;
    const bool written = WriteFileReplacing(PathOf("plan.svg"), "new", error);
    umask(previous);
    ASSERT_TRUE(written) << error;
    struct stat status { };
    ASSERT_EQ(stat(PathOf("plan.svg").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ReplacedFile, ALinkStaysALinkToTheReplacedFile)
{
    const std::string target = PathOf("plan.svg");
    const std::string link = PathOf("latest.svg");
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(target, "old", error)) << error;
    ASSERT_EQ(symlink("plan.svg", link.c_str()), 0) << std::strerror(errno);
    ASSERT_TRUE(WriteFileReplacing(link, "new", error)) << error;
    struct stat status { };
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(Read(target), "new");
}

TEST_F(ReplacedFile, MissingFolderFailsWithTheSystemReason)
{
    std::string error;
    EXPECT_FALSE(WriteFileReplacing(PathOf("no-such-folder/plan.svg"), "text", error));
    EXPECT_EQ(error, std::strerror(ENOENT));
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(ReplacedFile, FailedReplaceLeavesNoPartialFile)
{
    // A folder in the way: the text is written to the temporary file, but the rename fails.
    const std::string path = PathOf("plan.svg");
    fs::create_directory(path);
    fs::path inside = fs::path(path) / "kept";
    std::ofstream(inside) << "kept";
    std::string error;
    EXPECT_FALSE(WriteFileReplacing(path, "text", error));
    EXPECT_EQ(error, std::strerror(EISDIR));
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "plan.svg" });
    EXPECT_EQ(Read(inside.string()), "kept");
}

//! Pieces of every size around the file's write buffer (64 KiB), each of its own bytes.
std::vector<std::string> Pieces()
{
    std::vector<std::string> pieces;
    const std::size_t sizes[] = { 1, 100, 65535, 65536, 3, 200000, 7, 65536 * 2 + 5, 0, 40000 };
    char letter = 'a';
    for (std::size_t size : sizes)
        pieces.emplace_back(size, letter++);
    return pieces;
}

TEST_F(ReplacedFile, AFileWrittenInPiecesReplacesTheOldOneOnlyWhenCommitted)
{
    const std::string path = PathOf("book.pdf");
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(path, "old book", error)) << error;
    ReplacingFile file;
    ASSERT_TRUE(file.Open(path, error)) << error;
    std::string expected;
    for (const std::string& piece : Pieces()) {
        file.Write(piece);
        expected += piece;
        EXPECT_EQ(Read(path), "old book");
    }
    EXPECT_EQ(file.Size(), expected.size());
    // What was written reads back from any offset, the buffered end included, and a read
    // past the end stops there.
    std::string back;
    ASSERT_TRUE(file.ReadBack(65530, 20, back));
    EXPECT_EQ(back, expected.substr(65530, 20));
    ASSERT_TRUE(file.ReadBack(expected.size() - 10, 50, back));
    EXPECT_EQ(back, expected.substr(expected.size() - 10));
    file.Write("end");
    expected += "end";
    ASSERT_TRUE(file.Commit(error)) << error;
    EXPECT_EQ(Read(path), expected);
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "book.pdf" });
}

TEST_F(ReplacedFile, AFileNotCommittedLeavesTheOldOneAndNoTemporary)
{
    const std::string path = PathOf("book.pdf");
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(path, "old book", error)) << error;
    {
        ReplacingFile file;
        ASSERT_TRUE(file.Open(path, error)) << error;
        file.Write(std::string(300000, 'x'));
        EXPECT_EQ(FolderEntries().size(), 2u);
    }
    EXPECT_EQ(Read(path), "old book");
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "book.pdf" });
}

//! In a child whose files may grow to 100 kB (writes beyond fail with EFBIG, as on a full
//! disk part way through): writes the pieces to path and tries to commit them. Empty when
//! the commit failed with the system's reason, else what went wrong.
std::string WriteBeyondTheLimit(const std::string& path)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit { 100000, 100000 };
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return "cannot limit the file size";
    ReplacingFile file;
    std::string error;
    if (!file.Open(path, error))
        return "not opened: " + error;
    for (const std::string& piece : Pieces())
        file.Write(piece);
    if (!file.Failed())
        return "no write failed";
    if (file.Commit(error))
        return "committed a file whose writing failed";
    return error == std::strerror(EFBIG) ? "" : "the reason is " + error;
}

TEST_F(ReplacedFile, AWriteFailingPartWayIsReportedAndLeavesTheOldFile)
{
    const std::string path = PathOf("book.pdf");
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(path, "old book", error)) << error;
    ChildProcess child([&](int) { return WriteBeyondTheLimit(path); });
    ASSERT_TRUE(child.Started());
    std::string report;
    const int status = child.Wait(report);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    EXPECT_EQ(Read(path), "old book");
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "book.pdf" });
}

} // namespace
