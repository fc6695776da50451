#include "plan/text_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

//! A fresh empty folder per test, removed afterwards.
class WriteTextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::path(::testing::TempDir()) / "plan_file_XXXXXX").string();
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

TEST_F(WriteTextFileTest, WritesAndReplacesTheWholeText)
{
    const std::string path = PathOf("plan.svg");
    std::string error;
    ASSERT_TRUE(WriteTextFile(path, "<svg>第一</svg>\n", error)) << error;
    EXPECT_EQ(Read(path), "<svg>第一</svg>\n");
    // A shorter second text leaves nothing of the first behind.
    ASSERT_TRUE(WriteTextFile(path, "ab", error)) << error;
    EXPECT_EQ(Read(path), "ab");
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "plan.svg" });
}

TEST_F(WriteTextFileTest, ReplacingKeepsThePermissionsOfTheOldFile)
{
    const std::string path = PathOf("plan.svg");
    std::string error;
    ASSERT_TRUE(WriteTextFile(path, "old", error)) << error;
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteTextFile(path, "new", error)) << error;
    struct stat status { };
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(WriteTextFileTest, MissingFolderFailsWithTheSystemReason)
{
    std::string error;
    EXPECT_FALSE(WriteTextFile(PathOf("no-such-folder/plan.svg"), "text", error));
    EXPECT_EQ(error, std::strerror(ENOENT));
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(WriteTextFileTest, FailedReplaceLeavesNoPartialFile)
{
    // A folder in the way: the text is written to the temporary file, but the rename fails.
    const std::string path = PathOf("plan.svg");
    fs::create_directory(path);
    fs::path inside = fs::path(path) / "kept";
    std::ofstream(inside) << "kept";
    std::string error;
    EXPECT_FALSE(WriteTextFile(path, "text", error));
    EXPECT_EQ(error, std::strerror(EISDIR));
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "plan.svg" });
    EXPECT_EQ(Read(inside.string()), "kept");
}

} // namespace
