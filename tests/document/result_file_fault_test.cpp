// The results file when the world around it goes wrong during a session: the file or its
// folder removed or replaced, the file made read-only, the disk filling up, a second instance
// holding the file, the program killed right after a save. No saved row may be lost without
// a word, and no failure may pass for a save.
#include "child_process.h"
#include "document/kelmora_doc.h"
#include "expected_bytes.h"
#include "interface_language.h"
#include "scripted_document_ui.h"
#include "temp_folder.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

constexpr const char* kGoneReason = "该文件已被删除、移走或替换";
constexpr const char* kLockMessage = "该文件正被另一个承台计算程序使用";

std::string NotSavedMessage(const std::string& path, const std::string& reason)
{
    return "无法写入结果文件“" + path + "”：" + reason + "。本次计算结果未存盘。";
}

//! One engineer's session on one document, with the steps the tests take.
class Session {
public:
    //! New on path, answering Yes should it hold rows to empty.
    void NewFile(const std::string& path)
    {
        m_ui.fileChoices.push_back(path);
        m_ui.yesNoAnswers = { true };
        m_doc->OnResultFileNew();
    }
    void OpenFile(const std::string& path)
    {
        m_ui.fileChoices.push_back(path);
        m_doc->OnResultFileOpen();
    }
    //! Calculates the current case and presses 计算结果存盘.
    void CalculateAndSave()
    {
        m_ui.resultAnswer = kIdOk;
        m_doc->RunCalculation();
    }
    //! The square-pile four-pile cap whose row is the published example.
    void ChooseSquareFourPileCap()
    {
        m_doc->OnPileSquare();
        m_ui.editInputs = [](DesignCase& designCase) { designCase.capForm = 4; };
        m_doc->OnCapForm();
        m_ui.editInputs = nullptr;
    }
    CKelmoraDoc& Doc() { return *m_doc; }
    std::vector<std::string>& Messages() { return m_ui.messages; }

    //! A file dialog the script had no answer for is one the document should not have opened.
    ~Session() { EXPECT_EQ(m_ui.unexpectedFileDialogs, 0); }

private:
    ChineseInterface m_chinese; // the reasons read as the desktop shows them
    ScriptedDocumentUi m_ui;
    std::unique_ptr<CKelmoraDoc> m_doc = std::make_unique<CKelmoraDoc>(m_ui);
};

class ResultFileFault : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.IsValid());
        m_session.ChooseSquareFourPileCap();
    }

    TempFolder m_folder;
    Session m_session;
    std::string m_path = m_folder.File("kelmora.rst");
};

TEST_F(ResultFileFault, AFileRemovedWhileOpenTakesNoRowUnseen)
{
    m_session.NewFile(m_path);
    m_session.CalculateAndSave();
    ASSERT_TRUE(std::filesystem::remove(m_path));
    // The open descriptor still reaches the removed file, where a row would be lost unseen.
    m_session.CalculateAndSave();
    EXPECT_EQ(m_session.Messages(), Calls { NotSavedMessage(m_path, kGoneReason) });
    EXPECT_FALSE(FileExists(m_path));

    // Choosing the file again starts it anew.
    m_session.Messages().clear();
    m_session.NewFile(m_path);
    m_session.CalculateAndSave();
    EXPECT_TRUE(m_session.Messages().empty());
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);
}

TEST_F(ResultFileFault, AFolderRemovedWhileOpenTakesNoRowUnseen)
{
    const std::filesystem::path folder = m_folder.Path() / "project";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string path = (folder / "kelmora.rst").string();
    m_session.NewFile(path);
    m_session.CalculateAndSave();
    ASSERT_EQ(std::filesystem::remove_all(folder), 2u);

    m_session.CalculateAndSave();
    EXPECT_EQ(m_session.Messages(), Calls { NotSavedMessage(path, kGoneReason) });
    m_session.Messages().clear();
    m_session.Doc().OnResultFileClose();
    EXPECT_TRUE(m_session.Messages().empty());
    EXPECT_FALSE(m_session.Doc().IsFileOpen());
}

TEST_F(ResultFileFault, AFileReplacedWhileOpenIsNotWrittenBehindTheNewOnesBack)
{
    // An editor that saves by writing a new file and renaming it over the old one.
    m_session.NewFile(m_path);
    const std::string edited = m_folder.File("edited.tmp");
    WriteBytes(edited, "edited by hand\r\n");
    ASSERT_EQ(std::rename(edited.c_str(), m_path.c_str()), 0);

    m_session.CalculateAndSave();
    EXPECT_EQ(m_session.Messages(), Calls { NotSavedMessage(m_path, kGoneReason) });
    EXPECT_EQ(ReadBytes(m_path), "edited by hand\r\n");

    m_session.Messages().clear();
    m_session.OpenFile(m_path);
    m_session.CalculateAndSave();
    EXPECT_TRUE(m_session.Messages().empty());
    EXPECT_EQ(ReadBytes(m_path), "edited by hand\r\n" + kExampleRowGbk);
}

TEST_F(ResultFileFault, AFileMadeReadOnlyWhileOpenStillTakesTheRows)
{
    // The descriptor was opened for writing; permissions count only when a file is opened.
    m_session.NewFile(m_path);
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read);
    m_session.CalculateAndSave();
    EXPECT_TRUE(m_session.Messages().empty());
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);
}

TEST_F(ResultFileFault, OpeningAReadOnlyFileKeepsItsRowsAndStaysClosed)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    WriteBytes(m_path, kHeaderGbk + kExampleRowGbk);
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read);
    m_session.OpenFile(m_path);
    m_session.NewFile(m_path);
    const std::string refused = "无法打开或创建结果文件“" + m_path + "”：没有访问权限。";
    EXPECT_EQ(m_session.Messages(), (Calls { refused, refused }));
    EXPECT_FALSE(m_session.Doc().IsFileOpen());
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);
}

TEST_F(ResultFileFault, ANamedPipeWithoutAReaderIsRefusedAtOnce)
{
    // Opening a pipe for writing waits for a reader; the program would hang in the file
    // command. A child runs the command, so that a hang fails the test instead of
    // stopping it.
    ASSERT_EQ(::mkfifo(m_path.c_str(), 0666), 0) << std::strerror(errno);
    for (bool open : { false, true }) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(5);
            Session session;
            open ? session.OpenFile(m_path) : session.NewFile(m_path);
            const std::string expected
                = "无法打开或创建结果文件“" + m_path + "”：设备不可用，或命名管道没有读取方。";
            const bool refused
                = session.Messages() == Calls { expected } && !session.Doc().IsFileOpen();
            ::_exit(refused ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_FALSE(WIFSIGNALED(status)) << (open ? "Open" : "New") << " waited on the pipe";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (open ? "Open" : "New") << " did not refuse the pipe with its reason";
    }
}

//! The other instance's session: the example row saved into path, its file still open.
std::string SaveOneRow(Session& session, const std::string& path)
{
    session.ChooseSquareFourPileCap();
    session.NewFile(path);
    session.CalculateAndSave();
    if (!session.Messages().empty())
        return "the other instance could not save: " + session.Messages().front();
    return {};
}

TEST_F(ResultFileFault, ASecondInstanceHoldingTheFileKeepsItAndItsRows)
{
    ChildProcess other([&](int signalFd) {
        Session session;
        const std::string failure = SaveOneRow(session, m_path);
        if (failure.empty()) {
            ChildProcess::WriteAll(signalFd, "s");
            ::pause(); // holds the file until the test ends it
        }
        return failure;
    });
    ASSERT_TRUE(other.Started());
    ASSERT_TRUE(other.WaitForSignal()) << "the other instance ended before it saved";

    m_session.NewFile(m_path);
    m_session.OpenFile(m_path);
    const std::string refused = "无法打开或创建结果文件“" + m_path + "”：" + kLockMessage + "。";
    EXPECT_EQ(m_session.Messages(), (Calls { refused, refused }));
    EXPECT_FALSE(m_session.Doc().IsFileOpen());
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);
}

TEST_F(ResultFileFault, ARowSavedRightBeforeAKillIsOnTheDisk)
{
    ChildProcess other([&](int) {
        Session session;
        const std::string failure = SaveOneRow(session, m_path);
        if (failure.empty())
            ::raise(SIGKILL); // no close, no destructor, no exit handler
        return failure;
    });
    ASSERT_TRUE(other.Started());
    std::string report;
    const int status = other.Wait(report);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << report;
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);

    // The killed instance's lock went with it: this one continues the same file.
    m_session.OpenFile(m_path);
    m_session.CalculateAndSave();
    EXPECT_TRUE(m_session.Messages().empty());
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk + kExampleRowGbk);
}

// A disk that fills up in the middle of a session: a small tmpfs mounted in a mount
// namespace of a child process (MountSmallDisk), so that nothing outside the child sees it.
//! The session on the small disk: rows until the disk is full, then space again.
std::string SessionOnAFillingDisk(const std::string& disk)
{
    const std::string path = disk + "/kelmora.rst";
    Session session;
    session.ChooseSquareFourPileCap();
    session.NewFile(path);
    session.CalculateAndSave();
    if (!session.Messages().empty() || ReadBytes(path) != kHeaderGbk + kExampleRowGbk)
        return "the first row did not go in";
    if (!FillDisk(disk + "/filler"))
        return "the disk did not fill";
    // The rows go on filling the file's last page, until one needs a page there is not.
    int saved = 1;
    while (session.Messages().empty() && saved < 64) {
        session.CalculateAndSave();
        saved += session.Messages().empty();
    }
    std::string rows = kHeaderGbk;
    for (int i = 0; i < saved; ++i)
        rows += kExampleRowGbk;
    if (session.Messages() != Calls { NotSavedMessage(path, "磁盘空间不足") })
        return "after " + std::to_string(saved) + " rows: not the full-disk message";
    if (ReadBytes(path) != rows)
        return "the file does not hold the saved rows, whole, and nothing more";
    if (!session.Doc().IsFileOpen())
        return "the file did not stay open";

    std::filesystem::remove(disk + "/filler");
    session.Messages().clear();
    session.CalculateAndSave();
    if (!session.Messages().empty() || ReadBytes(path) != rows + kExampleRowGbk)
        return "the row after the space came back did not follow the others";
    return {};
}

TEST_F(ResultFileFault, AFullDiskInTheMiddleOfASessionCostsOnlyTheRowsItRefused)
{
    const std::string disk = m_folder.File("disk");
    ASSERT_TRUE(std::filesystem::create_directory(disk));
    ChildProcess child([&](int) {
        const std::string reason = MountSmallDisk(disk, "16k");
        return reason.empty() ? SessionOnAFillingDisk(disk) : "skip: " + reason;
    });
    ASSERT_TRUE(child.Started());
    std::string report;
    const int status = child.Wait(report);
    if (report.starts_with("skip: "))
        GTEST_SKIP() << "cannot mount a small disk here (" << report.substr(6) << ")";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
}

} // namespace
