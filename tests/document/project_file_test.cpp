// The project file on disk: saving keeps the previous version, replaces the file in one step
// whatever happens (a full disk, a kill at any moment), and reading refuses what is not a
// readable project file.
#include "child_process.h"
#include "document/project.h"
#include "temp_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace
