// The project file on disk: saving keeps the previous version, replaces the file in one step
// whatever happens (a full disk, a kill at any moment), and reading refuses what is not a
// readable project file. And where the folder holds surprises: a name at the file system's
// limit, the temporaries of saves that were killed, a link planted at the backup's name, a
// folder that cannot be synced, another program's version of the file, a project larger than
// a file may be: nothing is written where the engineer did not ask, nothing reported saved or
// unsaved that is not.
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

//! A project of count caps, each named after its position, with form and force varied.
Project Caps(int count, double R = 2000)
{
    Project project;
    for (int i = 0; i < count; ++i) {
        ProjectCap cap;
        cap.name = "CT-" + std::to_string(i + 1);
        cap.designCase.capForm = kCapForms[static_cast<std::size_t>(i) % kCapForms.size()];
        cap.designCase.R = R + i;
        project.caps.push_back(cap);
    }
    return project;
}

class ProjectFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

    //! The names in the folder besides those the test made itself.
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_folder;
    std::string m_path = m_folder.File("building.kelmora");
};

TEST_F(ProjectFile, SavingKeepsThePreviousVersionBesideIt)
{
    std::string error;
    ASSERT_TRUE(SaveProject(m_path, Caps(2), error)) << error;
    EXPECT_FALSE(FileExists(ProjectBackupPath(m_path))) << "a first save has nothing to keep";
    const std::string first = ReadBytes(m_path);
    ASSERT_TRUE(SaveProject(m_path, Caps(3), error)) << error;
    EXPECT_EQ(ReadBytes(ProjectBackupPath(m_path)), first);
    Project read;
    ASSERT_TRUE(LoadProject(m_path, read, error)) << error;
    EXPECT_EQ(read, Caps(3));
    // Nothing else is left in the folder: no temporary file.
    EXPECT_EQ(
        FolderNames(), (std::vector<std::string> { "building.kelmora", "building.kelmora~" }));
}

TEST_F(ProjectFile, SavingKeepsThePermissionsAndALinkToTheFile)
{
    const std::string real = m_folder.File("real.kelmora");
    std::string error;
    ASSERT_TRUE(SaveProject(real, Caps(1), error)) << error;
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real.kelmora", m_path.c_str()), 0);
    ASSERT_TRUE(SaveProject(m_path, Caps(2), error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(m_path));
    struct stat status { };
    ASSERT_EQ(::stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    Project read;
    ASSERT_TRUE(LoadProject(real, read, error)) << error;
    EXPECT_EQ(read, Caps(2));
}

TEST_F(ProjectFile, AFailedSaveLeavesTheFileAsItWas)
{
    std::string error;
    ASSERT_TRUE(SaveProject(m_path, Caps(1), error)) << error;
    const std::string before = ReadBytes(m_path);
    // A read-only folder: neither the backup nor the temporary file can be made there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    std::filesystem::permissions(
        m_folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(SaveProject(m_path, Caps(2), error));
    EXPECT_EQ(error, "无法保留上一版本：" + std::string(std::strerror(EACCES)));
    EXPECT_EQ(ReadBytes(m_path), before);
}

// A cap the engineer left in a state the calculation refuses — a moment on the two-pile cap,
// which the reader refuses too — must not go into a file that then would not open: every cap
// of the project would be lost with it. Neither the save nor the autosave writes such a file,
// and both say which cap.
TEST_F(ProjectFile, AProjectThatWouldNotReadBackIsNotWritten)
{
    std::string error;
    ASSERT_TRUE(SaveProject(m_path, Caps(1), error)) << error;
    const std::string before = ReadBytes(m_path);
    Project project = Caps(2);
    DesignCase& moment = project.caps[1].designCase;
    moment.edition = CodeEdition::Jgj94_2008;
    moment.capForm = 2;
    moment.Mx = 100;
    EXPECT_FALSE(SaveProject(m_path, project, error));
    EXPECT_EQ(error.rfind("照此保存的文件将不能再打开：", 0), 0u) << error;
    EXPECT_NE(error.find("CT-2"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(m_path), before);
    EXPECT_FALSE(FileExists(ProjectBackupPath(m_path))) << "nothing saved: nothing to keep";
    const std::string autosave = m_folder.File("autosave.kelmora");
    EXPECT_FALSE(WriteProjectFile(autosave, project, error, Wording::English));
    EXPECT_EQ(error.rfind("saved as it is, the file would not open again: ", 0), 0u) << error;
    EXPECT_NE(error.find("cap 2 (CT-2)"), std::string::npos) << error;
    EXPECT_FALSE(FileExists(autosave));
    moment.Mx = 0;
    EXPECT_TRUE(SaveProject(m_path, project, error)) << error;
}

TEST_F(ProjectFile, ASaveIntoAMissingFolderSaysWhy)
{
    std::string error;
    EXPECT_FALSE(SaveProject(m_folder.File("gone/building.kelmora"), Caps(1), error));
    EXPECT_EQ(error, std::strerror(ENOENT));
}

struct LoadRefusal {
    const char* name;
    std::string reason;
};

TEST_F(ProjectFile, LoadingRefusesWhatIsNoReadableFile)
{
    std::string error;
    Project read = Caps(1);
    EXPECT_FALSE(LoadProject(m_folder.File("missing.kelmora"), read, error));
    EXPECT_EQ(error, std::strerror(ENOENT));
    EXPECT_FALSE(LoadProject(m_folder.Path().string(), read, error));
    EXPECT_EQ(error, std::strerror(EISDIR));
    // A pipe without a writer would hang a reader that waits for one.
    const std::string pipe = m_folder.File("pipe.kelmora");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(LoadProject(pipe, read, error));
    EXPECT_EQ(error, "不是普通文件");
    // A huge file is refused before it is read (a sparse file takes no space).
    const std::string huge = m_folder.File("huge.kelmora");
    WriteBytes(huge, "");
    std::filesystem::resize_file(huge, kMaxProjectFileBytes + 1);
    EXPECT_FALSE(LoadProject(huge, read, error));
    EXPECT_EQ(error, "文件过大（超过 67108864 字节）");
    EXPECT_EQ(read, Caps(1));
}

//! On a small disk: a save that does not fit fails, the file and its backup stay whole,
//! no temporary file is left, and once there is room again the save goes through.
std::string SavesOnAFullDisk(const std::string& disk)
{
    const std::string path = disk + "/building.kelmora";
    std::string error;
    if (!SaveProject(path, Caps(2), error) || !SaveProject(path, Caps(3), error))
        return "the first saves failed: " + error;
    const std::string saved = ReadBytes(path);
    const std::string backup = ReadBytes(ProjectBackupPath(path));
    if (!FillDisk(disk + "/filler"))
        return "the disk did not fill";
    if (SaveProject(path, Caps(60), error))
        return "a save on a full disk passed for done";
    if (error != std::strerror(ENOSPC)
        && error != "无法保留上一版本：" + std::string(std::strerror(ENOSPC)))
        return "not the full-disk reason: " + error;
    if (ReadBytes(path) != saved || ReadBytes(ProjectBackupPath(path)) != backup)
        return "the saved file or its backup changed";
    for (const auto& entry : std::filesystem::directory_iterator(disk)) {
        const std::string name = entry.path().filename().string();
        if (name != "building.kelmora" && name != "building.kelmora~" && name != "filler")
            return "left behind: " + name;
    }
    std::filesystem::remove(disk + "/filler");
    Project read;
    if (!SaveProject(path, Caps(60), error) || !LoadProject(path, read, error) || read != Caps(60))
        return "the save after the space came back failed: " + error;
    return {};
}

TEST_F(ProjectFile, AFullDiskFailsTheSaveAndKeepsTheLastOne)
{
    const std::string disk = m_folder.File("disk");
    ASSERT_TRUE(std::filesystem::create_directory(disk));
    ChildProcess child([&](int) {
        const std::string reason = MountSmallDisk(disk, "64k");
        return reason.empty() ? SavesOnAFullDisk(disk) : "skip: " + reason;
    });
    ASSERT_TRUE(child.Started());
    std::string report;
    const int status = child.Wait(report);
    if (report.starts_with("skip: "))
        GTEST_SKIP() << "cannot mount a small disk here (" << report.substr(6) << ")";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
}

TEST_F(ProjectFile, AKillRightAfterASaveLosesNothing)
{
    ChildProcess saver([&](int) {
        std::string error;
        if (!SaveProject(m_path, Caps(40), error))
            return "the save failed: " + error;
        ::raise(SIGKILL); // no close, no destructor, no exit handler
        return std::string("not killed");
    });
    ASSERT_TRUE(saver.Started());
    std::string report;
    const int status = saver.Wait(report);
    ASSERT_TRUE(WIFSIGNALED(status)) << report;
    Project read;
    std::string error;
    ASSERT_TRUE(LoadProject(m_path, read, error)) << error;
    EXPECT_EQ(read, Caps(40));
}

TEST_F(ProjectFile, AKillAtAnyMomentOfSavingLeavesAWholeVersion)
{
    // Two versions saved in turn, as fast as they go, killed after a varying delay: the file
    // and its backup are each always one whole version, never a part of one.
    const Project versions[] = { Caps(300, 1000), Caps(301, 2000) };
    std::string error;
    ASSERT_TRUE(SaveProject(m_path, versions[1], error)) << error;
    ASSERT_TRUE(SaveProject(m_path, versions[0], error)) << error;
    for (int round = 0; round < 30; ++round) {
        ChildProcess saver([&](int signalFd) {
            ChildProcess::WriteAll(signalFd, "s");
            std::string failure;
            for (int i = 0;; ++i) {
                if (!SaveProject(m_path, versions[i % 2], failure))
                    return "a save failed: " + failure;
            }
        });
        ASSERT_TRUE(saver.Started());
        ASSERT_TRUE(saver.WaitForSignal());
        ::usleep(static_cast<useconds_t>(1000 + round * 997 % 20000));
        saver.Kill();
        std::string report;
        saver.Wait(report);
        ASSERT_TRUE(report.empty()) << report;
        for (const std::string& path : { m_path, ProjectBackupPath(m_path) }) {
            Project read;
            ASSERT_TRUE(LoadProject(path, read, error)) << path << ": " << error;
            EXPECT_TRUE(read == versions[0] || read == versions[1]) << path;
        }
    }
}

// A file name of 255 bytes is the most most file systems take: the temporary beside it and
// its backup cannot simply add to it. A project that opens saves again under its own name.
TEST_F(ProjectFile, AProjectNamedAtTheLimitSavesAgain)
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
TEST_F(ProjectFile, TheNextSaveRemovesWhatKilledSavesLeft)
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
    const std::vector<std::string> expected = { "building.kelmora", "notes.kelmora-old-1",
        std::filesystem::path(running).filename().string(),
        std::filesystem::path(held).filename().string() };
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(FolderNames(), sorted);
}

// A link planted at the backup's name, or at the autosave's, would have the save write the
// previous project over whatever file it leads to. Those names are the program's own: the
// link is replaced, the file it led to stays as it was.
TEST_F(ProjectFile, ALinkPlantedAtTheBackupsNameIsReplacedNotFollowed)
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

    const std::string autosave = m_folder.File(".building.kelmora.autosave");
    ASSERT_EQ(::symlink("victim.txt", autosave.c_str()), 0);
    ASSERT_TRUE(WriteProjectFile(autosave, Caps(3), error)) << error;
    EXPECT_EQ(ReadBytes(victim), "someone else's file\n");
    EXPECT_FALSE(std::filesystem::is_symlink(autosave));
}

// A project the reader would refuse for its size is not written: it would not open again.
TEST_F(ProjectFile, AProjectLargerThanAFileMayBeIsNotWritten)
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
    EXPECT_EQ(FolderNames(), std::vector<std::string> { "building.kelmora" });
}

// The stamp of the file read tells its own save from another program's: each save replaces
// the file by a new one.
TEST_F(ProjectFile, TheStampTellsAnotherProgramsVersionFromOurs)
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
TEST_F(ProjectFile, AFolderThatCannotBeSyncedLeavesTheSaveUnconfirmed)
{
    if (std::getenv("KELMORA_FOLDER_SYNC_FAILS") == nullptr) {
        std::string skip;
        const int status = RunWithFolderSyncsFailing(
            "ProjectFile.AFolderThatCannotBeSyncedLeavesTheSaveUnconfirmed", skip);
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
