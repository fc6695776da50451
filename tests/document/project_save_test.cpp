// Saving a project where the folder holds surprises: a name at the file system's limit, the
// temporaries of saves that were killed, a link planted at the backup's name, a folder that
// cannot be synced, another program's version of the file, a project larger than a file may
// be. Nothing is written where the engineer did not ask, nothing reported saved or unsaved
// that is not.
#include "child_process.h"
#include "document/file_io.h"
#include "document/project.h"
#include "temp_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace {

Project Caps(int count, double R = 2000)
{
    Project project;
    for (int i = 0; i < count; ++i) {
        ProjectCap cap;
        cap.name = "CT-" + std::to_string(i + 1);
        cap.designCase.R = R + i;
        project.caps.push_back(cap);
    }
    return project;
}

class ProjectSave : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_folder;
    std::string m_path = m_folder.File("p.kelmora");
};

// A file name of 255 bytes is the most most file systems take: the temporary beside it and
// its backup cannot simply add to it. A project that opens saves again under its own name.
TEST_F(ProjectSave, AProjectNamedAtTheLimitSavesAgain)
{
    for (const std::size_t length : { 254u, 255u }) {
        const std::string name = std::string(length - 8, 'a') + ".kelmora";
        const std::string path = m_folder.File(name);
        std::string error;
        ProjectSaveNotes notes;
        ASSERT_TRUE(SaveProject(path, Caps(1), error, Wording::Chinese, &notes)) << length << error;
        ASSERT_TRUE(SaveProject(path, Caps(2), error, Wording::Chinese, &notes)) << length << error;
        Project read;
        ASSERT_TRUE(LoadProject(path, read, error)) << error;
        EXPECT_EQ(read, Caps(2));
        // 254 bytes leave room for the "~" of the backup; 255 do not, and the save says so.
        EXPECT_EQ(notes.noBackup, length == 255) << length;
        // (The name of 256 bytes cannot even be asked about through std::filesystem.)
        const bool backupThere = ::access(ProjectBackupPath(path).c_str(), F_OK) == 0;
        EXPECT_EQ(backupThere, length == 254) << length;
        if (length == 254) {
            ASSERT_TRUE(LoadProject(ProjectBackupPath(path), read, error)) << error;
            EXPECT_EQ(read, Caps(1));
        }
        ::unlink(path.c_str());
        ::unlink(ProjectBackupPath(path).c_str());
        EXPECT_TRUE(FolderNames().empty()) << "a temporary left behind";
    }
}

// What a kill during a save leaves (its temporary) goes with the next save in the folder; a
// temporary of a process that runs, or that another holds under its lock, stays.
TEST_F(ProjectSave, TheNextSaveRemovesWhatKilledSavesLeft)
{
    ChildProcess killed([&](int) {
        std::string temporary;
        const int fd = CreateTemporaryBeside(m_path, temporary);
        if (fd < 0 || ::write(fd, "{\"format\"", 9) != 9)
            return std::string("no temporary");
        ::raise(SIGKILL);
        return std::string("not killed");
    });
    ASSERT_TRUE(killed.Started());
    std::string report;
    ASSERT_TRUE(WIFSIGNALED(killed.Wait(report))) << report;
    ASSERT_EQ(FolderNames().size(), 1u);
    const std::string left = FolderNames()[0];
    ASSERT_NE(left.find(".kelmora-"), std::string::npos) << left;

    // A temporary of this running process, one of a process no longer running that another
    // holds open under its lock (a writer on another machine of a shared folder), and a name
    // that only looks like one.
    const std::string running
        = m_folder.File("q.kelmora.kelmora-" + std::to_string(::getpid()) + "-7");
    const std::string held = m_folder.File("r.kelmora" + left.substr(left.find(".kelmora-", 2)));
    const std::string other = m_folder.File("notes.kelmora-old-1");
    for (const std::string& path : { running, held, other })
        WriteBytes(path, "part");
    const int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    std::string error;
    ASSERT_TRUE(SaveProject(m_path, Caps(1), error)) << error;
    ::close(holder);
    const std::vector<std::string> expected
        = { "notes.kelmora-old-1", "p.kelmora", std::filesystem::path(running).filename().string(),
              std::filesystem::path(held).filename().string() };
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(FolderNames(), sorted);
}

// A link planted at the backup's name, or at the autosave's, would have the save write the
// previous project over whatever file it leads to. Those names are the program's own: the
// link is replaced, the file it led to stays as it was.
TEST_F(ProjectSave, ALinkPlantedAtTheBackupsNameIsReplacedNotFollowed)
{
    const std::string victim = m_folder.File("victim.txt");
    WriteBytes(victim, "someone else's file\n");
    std::string error;
    ASSERT_TRUE(SaveProject(m_path, Caps(1), error)) << error;
    ASSERT_EQ(::chmod(m_path.c_str(), 0600), 0);
    const std::string first = ReadBytes(m_path);
    ASSERT_EQ(::symlink("victim.txt", ProjectBackupPath(m_path).c_str()), 0);
    ASSERT_TRUE(SaveProject(m_path, Caps(2), error)) << error;
    EXPECT_EQ(ReadBytes(victim), "someone else's file\n");
    EXPECT_FALSE(std::filesystem::is_symlink(ProjectBackupPath(m_path)));
    EXPECT_EQ(ReadBytes(ProjectBackupPath(m_path)), first);
    // The backup is as private as the project it keeps.
    struct stat status { };
    ASSERT_EQ(::stat(ProjectBackupPath(m_path).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);

    const std::string autosave = m_folder.File(".p.kelmora.autosave");
    ASSERT_EQ(::symlink("victim.txt", autosave.c_str()), 0);
    ASSERT_TRUE(WriteProjectFile(autosave, Caps(3), error)) << error;
    EXPECT_EQ(ReadBytes(victim), "someone else's file\n");
    EXPECT_FALSE(std::filesystem::is_symlink(autosave));
}

// A project the reader would refuse for its size is not written: it would not open again.
TEST_F(ProjectSave, AProjectLargerThanAFileMayBeIsNotWritten)
{
    std::string error;
    ASSERT_TRUE(SaveProject(m_path, Caps(1), error)) << error;
    const std::string before = ReadBytes(m_path);
    Project huge = Caps(1);
    huge.extra.push_back(
        { "\"drawing\"", "\"" + std::string(kMaxProjectFileBytes, 'x') + "\"", "caps" });
    EXPECT_FALSE(SaveProject(m_path, huge, error));
    EXPECT_EQ(error.rfind("照此保存的文件将不能再打开：它将有 67109", 0), 0u)
        << error.substr(0, 200);
    EXPECT_NE(error.find("超过工程文件的上限 67108864 字节"), std::string::npos) << error;
    EXPECT_FALSE(WriteProjectFile(m_folder.File("autosave"), huge, error, Wording::English));
    EXPECT_NE(error.find("more than the 67108864 a project file may hold"), std::string::npos)
        << error;
    EXPECT_EQ(ReadBytes(m_path), before);
    EXPECT_EQ(FolderNames(), std::vector<std::string> { "p.kelmora" });
}

// The stamp of the file read tells its own save from another program's: each save replaces
// the file by a new one.
TEST_F(ProjectSave, TheStampTellsAnotherProgramsVersionFromOurs)
{
    std::string error;
    ProjectSaveNotes notes;
    ASSERT_TRUE(SaveProject(m_path, Caps(1), error, Wording::Chinese, &notes)) << error;
    ASSERT_TRUE(notes.stamp.has_value());
    Project read;
    FileStamp opened;
    ASSERT_TRUE(LoadProject(m_path, read, error, Wording::Chinese, &opened)) << error;
    EXPECT_EQ(opened, *notes.stamp);
    EXPECT_EQ(StampOf(m_path), opened);
    // Another program writes the same bytes: still another version of the file.
    ASSERT_TRUE(WriteFileReplacing(m_path, ReadBytes(m_path), error)) << error;
    EXPECT_NE(StampOf(m_path), opened);
    std::filesystem::remove(m_path);
    EXPECT_EQ(StampOf(m_path), std::nullopt);
}

//! Runs this test program again, only the test filter given, under strace failing every
//! second fsync(2) with EIO from the second on: every replace syncs its file and then its
//! folder, so each folder's sync fails. The exit status, or a reason to skip.
int RunWithFolderSyncsFailing(const std::string& filter, std::string& skip)
{
    if (::access("/usr/bin/strace", X_OK) != 0)
        return skip = "needs strace", -1;
    if (std::system("/usr/bin/strace -qq -o /dev/null -e trace=none true 2>/dev/null") != 0)
        return skip = "strace cannot trace here", -1;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filterArgument = "--gtest_filter=" + filter;
    const char* arguments[]
        = { "/usr/bin/strace", "-qq", "-f", "-o", "/dev/null", "-e", "trace=fsync", "-e",
              "inject=fsync:error=EIO:when=2+2", program.c_str(), filterArgument.c_str(), nullptr };
    ::setenv("KELMORA_FOLDER_SYNC_FAILS", "1", 1);
    // The sanitizers' leak check cannot run under ptrace.
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string previous = options == nullptr ? std::string() : options;
    ::setenv("ASAN_OPTIONS",
        (previous.empty() ? "" : previous + ":").append("detect_leaks=0").c_str(), 1);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(
        &pid, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ);
    ::unsetenv("KELMORA_FOLDER_SYNC_FAILS");
    if (options == nullptr)
        ::unsetenv("ASAN_OPTIONS");
    else
        ::setenv("ASAN_OPTIONS", previous.c_str(), 1);
    if (spawned != 0)
        return skip = std::strerror(spawned), -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// The rename has put the new file in place when the folder's sync fails: the save says so
// (saved, not confirmed on the disk), where it said the project was not saved.
TEST_F(ProjectSave, AFolderThatCannotBeSyncedLeavesTheSaveUnconfirmed)
{
    if (std::getenv("KELMORA_FOLDER_SYNC_FAILS") == nullptr) {
        std::string skip;
        const int status = RunWithFolderSyncsFailing(
            "ProjectSave.AFolderThatCannotBeSyncedLeavesTheSaveUnconfirmed", skip);
        if (!skip.empty())
            GTEST_SKIP() << skip;
        EXPECT_EQ(status, 0) << "the run under strace failed; run it by hand to see why";
        return;
    }
    std::string error;
    ProjectSaveNotes notes;
    ASSERT_TRUE(SaveProject(m_path, Caps(1), error, Wording::Chinese, &notes)) << error;
    EXPECT_EQ(notes.unconfirmed, std::strerror(EIO));
    Project read;
    ASSERT_TRUE(LoadProject(m_path, read, error)) << error;
    EXPECT_EQ(read, Caps(1));
    // A caller that cannot say it is told the save failed, as before, with the reason.
    EXPECT_FALSE(SaveProject(m_path, Caps(2), error));
    EXPECT_EQ(error, std::strerror(EIO));
    ASSERT_TRUE(LoadProject(m_path, read, error)) << error;
    EXPECT_EQ(read, Caps(2)) << "the file is in place all the same";
}

} // namespace
