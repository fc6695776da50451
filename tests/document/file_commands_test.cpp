#include "document/kelmora_doc.h"
#include "expected_bytes.h"
#include "interface_language.h"
#include "scripted_document_ui.h"
#include "temp_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

//! The row's GBK bytes for a result as the results dialog held it, formatted by the C
//! library's printf (the test runs in the "C" locale) as an oracle independent of the
//! program's own formatting.
std::string ExpectedRowGbk(const CapResultRecord& record)
{
    const DesignCase& x = record.designCase;
    const DesignResult r = LegacyResult(record.evaluation);
    char number[16];
    std::snprintf(number, sizeof number, "%2d", x.capForm);
    char rest[512];
    std::snprintf(rest, sizeof rest,
        "%9.0f%12.3f%8.3f%8.3f%10.3f%8.3f  %s %10.3f%8.3f%8.3f%8.3f%8.0f%8.0f", x.R, x.d,
        x.d * x.spacingRatio, x.edgeRatio * x.d, x.b, x.h, kConcreteGrades[x.gradeIndex].name,
        r.h0Corner, r.h0Column, r.h0Shear, r.h0Selected, r.Asx, r.Asy);
    const std::string& word = x.pileKind == PileKind::Round ? kRoundWordGbk : kSquareWordGbk;
    return word + " " + number + kPileCharGbk + rest + "\r\n";
}

class FileCommands : public ::testing::Test {
protected:
    //! A file dialog the script had no answer for is one the document should not have opened.
    void TearDown() override { EXPECT_EQ(m_ui.unexpectedFileDialogs, 0); }

    ChineseInterface m_chinese; // the reasons read as the desktop shows them
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

    void ChooseOnNextDialog(const std::string& path) { m_ui.fileChoices.push_back(path); }
    void NewFile(const std::string& path)
    {
        ChooseOnNextDialog(path);
        m_doc->OnResultFileNew();
    }
    void OpenFile(const std::string& path)
    {
        ChooseOnNextDialog(path);
        m_doc->OnResultFileOpen();
    }
    //! Runs a calculation and presses 计算结果存盘; returns the record the row comes from.
    CapResultRecord CalculateAndSave()
    {
        m_ui.resultAnswer = kIdOk;
        m_doc->RunCalculation();
        return m_doc->LastResult();
    }
    //! True when another holder can take the file's lock, that is when the document has
    //! closed it.
    bool IsReleased(const std::string& path)
    {
        ResultFile probe;
        std::string error;
        return probe.Open(path, ResultFile::Mode::WriteExisting, error);
    }

    TempFolder m_folder;
    ScriptedDocumentUi m_ui;
    std::unique_ptr<CKelmoraDoc> m_doc = std::make_unique<CKelmoraDoc>(m_ui);
    std::string m_path = m_folder.File("kelmora.rst");
};

TEST_F(FileCommands, NewCreatesTheFileWithItsHeader)
{
    NewFile(m_path);
    EXPECT_TRUE(m_doc->IsFileOpen());
    EXPECT_EQ(m_doc->FilePath(), m_path);
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
    EXPECT_EQ(m_ui.calls, Calls { "choose" });
}

TEST_F(FileCommands, SavingTheSquareFourPileCapWritesThePublishedRow)
{
    NewFile(m_path);
    m_doc->OnPileSquare();
    m_ui.editInputs = [](DesignCase& designCase) { designCase.capForm = 4; };
    m_doc->OnCapForm();
    CalculateAndSave();
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk);
}

TEST_F(FileCommands, RowsOfBothKindsFollowEachOtherAtOnce)
{
    NewFile(m_path);
    const CapResultRecord round = CalculateAndSave();
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(round)); // no close needed
    m_doc->OnPileSquare();
    const CapResultRecord square = CalculateAndSave();
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(round) + ExpectedRowGbk(square));
    EXPECT_EQ(ReadBytes(m_path).substr(kHeaderGbk.size(), 4), kRoundWordGbk);
}

TEST_F(FileCommands, TheRowTakesWhatTheResultsDialogHoldsWhenItCloses)
{
    NewFile(m_path);
    // The engineer types another depth and saves without recomputing the bars.
    m_ui.editResult = [](CapResultRecord& record) { record.evaluation.h0Evaluated = 1.2; };
    const CapResultRecord saved = CalculateAndSave();
    ASSERT_EQ(saved.evaluation.h0Evaluated, 1.2);
    EXPECT_EQ(saved.evaluation.steel.Asx, m_ui.shownResults[0].evaluation.steel.Asx);
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(saved));
}

TEST_F(FileCommands, LeavingTheResultsDialogWritesNothing)
{
    NewFile(m_path);
    m_ui.resultAnswer = kIdCancel;
    m_doc->RunCalculation();
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
}

TEST_F(FileCommands, ACurrentCodeResultIsNeverWrittenAsARow)
{
    // The row's columns are the legacy edition's: a JGJ 94-2008 result accepted in its dialog
    // is refused with a message, the file keeps what it had, and the result stays the last
    // one (for the sheet), both with a file open and without one (no question about a file).
    for (const bool fileOpen : { true, false }) {
        SCOPED_TRACE(fileOpen ? "file open" : "no file");
        m_ui.messages.clear();
        if (fileOpen)
            NewFile(m_path);
        else
            m_doc->OnResultFileClose();
        m_ui.editInputs
            = [](DesignCase& designCase) { designCase.edition = CodeEdition::Jgj94_2008; };
        m_doc->OnCapForm();
        const CapResultRecord accepted = CalculateAndSave();
        EXPECT_EQ(accepted.evaluation.edition, CodeEdition::Jgj94_2008);
        EXPECT_EQ(m_ui.messages, Calls { kCurrentCodeNotInResultFileMessage });
        EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
        EXPECT_TRUE(m_doc->HasResult());
    }
}

TEST_F(FileCommands, AResultSavedWithoutAFileIsNotWrittenLater)
{
    CalculateAndSave();
    EXPECT_EQ(m_ui.messages, Calls { kNoResultFileMessage });
    OpenFile(m_path);
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
}

TEST_F(FileCommands, NewAsksBeforeEmptyingAFileWithRowsAndNoKeepsEverything)
{
    const std::string week = kHeaderGbk + kExampleRowGbk + kExampleRowGbk + kExampleRowGbk;
    WriteBytes(m_path, week);
    const std::string other = m_folder.File("other.rst");
    NewFile(other);
    const CapResultRecord first = CalculateAndSave();
    m_ui.calls.clear();

    NewFile(m_path); // answered No
    EXPECT_EQ(m_ui.questions, Calls { "文件“" + m_path + "”已有3行计算结果。清空并重新开始？" });
    EXPECT_EQ(m_ui.calls, (Calls { "choose", "ask" }));
    EXPECT_EQ(ReadBytes(m_path), week);
    // Nothing new is opened: the open file stays open and takes the next row.
    EXPECT_EQ(m_doc->FilePath(), other);
    const CapResultRecord second = CalculateAndSave();
    EXPECT_EQ(ReadBytes(other), kHeaderGbk + ExpectedRowGbk(first) + ExpectedRowGbk(second));

    m_ui.yesNoAnswers.push_back(true);
    NewFile(m_path);
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
    EXPECT_EQ(m_doc->FilePath(), m_path);
    EXPECT_TRUE(IsReleased(other));
}

struct ExistingFile {
    const char* name;
    std::string bytes;
    const char* question; //!< after the quoted path; "" when New empties it unasked
};

void PrintTo(const ExistingFile& row, std::ostream* out)
{
    *out << row.name;
}

class ExistingFileTable : public FileCommands,
                          public ::testing::WithParamInterface<ExistingFile> { };

TEST_P(ExistingFileTable, NewAsksOnlyWhereSomethingWouldBeLost)
{
    const ExistingFile& c = GetParam();
    WriteBytes(m_path, c.bytes);
    NewFile(m_path);
    const Calls asked = *c.question ? Calls { "文件“" + m_path + "”" + c.question } : Calls {};
    EXPECT_EQ(m_ui.questions, asked);
    EXPECT_EQ(ReadBytes(m_path), *c.question ? c.bytes : kHeaderGbk);
    EXPECT_EQ(m_doc->IsFileOpen(), !*c.question);
}

INSTANTIATE_TEST_SUITE_P(FileCommand, ExistingFileTable,
    ::testing::Values(ExistingFile { "Empty", "", "" },
        ExistingFile { "HeaderOnly", kHeaderGbk, "" },
        ExistingFile { "OneRowWithoutLineEnd", kHeaderGbk + kExampleRowGbk.substr(0, 40),
            "已有1行计算结果。清空并重新开始？" },
        ExistingFile { "RowsWithoutHeader", kExampleRowGbk + kExampleRowGbk,
            "已有2行计算结果。清空并重新开始？" },
        ExistingFile { "OtherText", "notes of last week\r\n",
            "已有内容，不是承台计算的结果文件。清空并重新开始？" },
        ExistingFile { "HeaderCutShort", kHeaderGbk.substr(0, 30),
            "已有内容，不是承台计算的结果文件。清空并重新开始？" }),
    [](const ::testing::TestParamInfo<ExistingFile>& info) {
        return std::string(info.param.name);
    });

TEST_F(FileCommands, TheFileDialogIsTitledForNewOrOpen)
{
    NewFile(m_path);
    OpenFile(m_path);
    EXPECT_EQ(m_ui.fileDialogPurposes,
        (std::vector<ResultFileChoice> { ResultFileChoice::New, ResultFileChoice::Open }));
}

TEST_F(FileCommands, AResultWithoutAFileIsSavedInTheFileChosenAfterTheMessage)
{
    WriteBytes(m_path, kHeaderGbk + kExampleRowGbk);
    m_ui.noFileAnswers = { NoFileAnswer::OpenFile };
    ChooseOnNextDialog(m_path);
    const CapResultRecord saved = CalculateAndSave();
    EXPECT_EQ(m_ui.calls, (Calls { "result", "offer", "choose", "status" }));
    EXPECT_EQ(m_ui.messages, Calls { kNoResultFileMessage });
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + kExampleRowGbk + ExpectedRowGbk(saved));
    EXPECT_EQ(m_ui.statuses, Calls { "已存盘：第2行，文件“" + m_path + "”" });
}

TEST_F(FileCommands, TheOfferComesBackUntilAFileOpensOrTheEngineerCancels)
{
    // New, then Cancel in its file dialog; the offer again, New on a refused name; the
    // offer again, New on a usable name: the row goes there.
    m_ui.noFileAnswers = { NoFileAnswer::NewFile, NoFileAnswer::NewFile, NoFileAnswer::NewFile };
    m_ui.fileChoices = { std::nullopt, m_folder.File("missing/kelmora.rst"), m_path };
    const CapResultRecord saved = CalculateAndSave();
    EXPECT_EQ(m_ui.calls,
        (Calls { "result", "offer", "choose", "offer", "choose", "message", "offer", "choose",
            "status" }));
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(saved));
    EXPECT_EQ(m_ui.statuses, Calls { "已存盘：第1行，文件“" + m_path + "”" });

    m_doc->OnResultFileClose();
    m_ui.calls.clear();
    m_ui.noFileAnswers = { NoFileAnswer::NewFile };
    m_ui.fileChoices = { std::nullopt };
    CalculateAndSave(); // then Cancel on the second offer
    EXPECT_EQ(m_ui.calls, (Calls { "result", "offer", "choose", "offer" }));
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(saved));
}

TEST_F(FileCommands, TheStatusBarCountsTheRowsOfTheFile)
{
    NewFile(m_path);
    CalculateAndSave();
    CalculateAndSave();
    m_doc->OnResultFileClose();
    OpenFile(m_path);
    CalculateAndSave();
    EXPECT_EQ(m_ui.statuses,
        (Calls { "已存盘：第1行，文件“" + m_path + "”", "已存盘：第2行，文件“" + m_path + "”",
            "已存盘：第3行，文件“" + m_path + "”" }));
    EXPECT_EQ(m_doc->FileRowCount(), 3);
}

TEST_F(FileCommands, OpenAppendsAfterTheLastByteWithoutAHeader)
{
    WriteBytes(m_path, "not a results file");
    OpenFile(m_path);
    ASSERT_TRUE(m_doc->IsFileOpen());
    const CapResultRecord saved = CalculateAndSave();
    EXPECT_EQ(ReadBytes(m_path), "not a results file" + ExpectedRowGbk(saved));
}

TEST_F(FileCommands, OpenGivesAnEmptyFileItsHeaderFirst)
{
    // An empty file is what a program stopped between creating the file and writing its
    // header leaves; rows without the header would follow.
    WriteBytes(m_path, "");
    OpenFile(m_path);
    ASSERT_TRUE(m_doc->IsFileOpen());
    const CapResultRecord saved = CalculateAndSave();
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(saved));
    EXPECT_EQ(m_ui.messages, Calls {});
}

TEST_F(FileCommands, OpenOnAMissingFileCreatesItWithTheHeader)
{
    OpenFile(m_path);
    EXPECT_TRUE(m_doc->IsFileOpen());
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
    EXPECT_EQ(m_ui.messages, Calls {});
}

TEST_F(FileCommands, NewOrOpenClosesTheOpenFileFirst)
{
    const std::string other = m_folder.File("other.rst");
    NewFile(m_path);
    const CapResultRecord first = CalculateAndSave();
    NewFile(other);
    EXPECT_TRUE(IsReleased(m_path));
    OpenFile(m_path); // the same file again: the rows continue
    EXPECT_TRUE(IsReleased(other));
    const CapResultRecord second = CalculateAndSave();
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(first) + ExpectedRowGbk(second));
    EXPECT_EQ(ReadBytes(other), kHeaderGbk);
    EXPECT_EQ(m_ui.messages, Calls {});
}

TEST_F(FileCommands, CancelInTheFileDialogChangesNothing)
{
    NewFile(m_path);
    m_ui.fileChoices.push_back(std::nullopt);
    m_doc->OnResultFileNew();
    m_ui.fileChoices.push_back(std::nullopt);
    m_doc->OnResultFileOpen();
    EXPECT_TRUE(m_doc->IsFileOpen());
    EXPECT_EQ(m_doc->FilePath(), m_path);
    const CapResultRecord saved = CalculateAndSave();
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(saved));
}

TEST_F(FileCommands, CloseWithoutAFileDoesNothingVisible)
{
    m_doc->OnResultFileClose();
    EXPECT_EQ(m_ui.calls, Calls {});
    EXPECT_FALSE(m_doc->IsFileOpen());
}

TEST_F(FileCommands, CloseReleasesTheFileAndLaterSavesFindNoFile)
{
    NewFile(m_path);
    m_doc->OnResultFileClose();
    EXPECT_FALSE(m_doc->IsFileOpen());
    EXPECT_TRUE(IsReleased(m_path));
    CalculateAndSave();
    EXPECT_EQ(m_ui.messages, Calls { kNoResultFileMessage });
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
}

TEST_F(FileCommands, DestroyingTheDocumentClosesTheFile)
{
    NewFile(m_path);
    const CapResultRecord saved = CalculateAndSave();
    m_doc.reset();
    EXPECT_TRUE(IsReleased(m_path));
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk + ExpectedRowGbk(saved));
}

struct RefusedFile {
    const char* name;
    bool open; //!< Open, else New
    const char* relativePath; //!< inside the test's folder
    const char* reason; //!< the system's reason, in the interface language
};

// Test names carry the row name; printing it keeps the raw bytes out of them.
void PrintTo(const RefusedFile& row, std::ostream* out)
{
    *out << row.name;
}

class RefusedFileTable : public FileCommands, public ::testing::WithParamInterface<RefusedFile> { };

TEST_P(RefusedFileTable, NamesTheFileAndTheReasonAndStaysClosed)
{
    const RefusedFile& c = GetParam();
    NewFile(m_path); // an open file is closed first, whatever follows
    const std::string path = m_folder.File(c.relativePath);
    c.open ? OpenFile(path) : NewFile(path);
    EXPECT_EQ(m_ui.messages, Calls { "无法打开或创建结果文件“" + path + "”：" + c.reason + "。" });
    EXPECT_FALSE(m_doc->IsFileOpen());
    EXPECT_EQ(m_doc->FilePath(), path);
    EXPECT_TRUE(IsReleased(m_path));
    m_ui.messages.clear();
    CalculateAndSave();
    EXPECT_EQ(m_ui.messages, Calls { kNoResultFileMessage });
}

INSTANTIATE_TEST_SUITE_P(FileCommand, RefusedFileTable,
    ::testing::Values(
        RefusedFile { "NewInMissingFolder", false, "missing/kelmora.rst", "文件或文件夹不存在" },
        RefusedFile { "OpenInMissingFolder", true, "missing/kelmora.rst", "文件或文件夹不存在" },
        RefusedFile { "NewOnFolderName", false, ".", "这是一个文件夹" },
        RefusedFile { "OpenOnFolderName", true, ".", "这是一个文件夹" }),
    [](const ::testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

TEST_F(FileCommands, AFileHeldByAnotherInstanceIsRefusedAndKeepsItsRows)
{
    WriteBytes(m_path, "rows of the other instance\r\n");
    ResultFile otherInstance;
    std::string error;
    ASSERT_TRUE(otherInstance.Open(m_path, ResultFile::Mode::WriteExisting, error)) << error;
    m_ui.yesNoAnswers = { true }; // empty the other instance's rows: refused all the same
    NewFile(m_path);
    OpenFile(m_path);
    const std::string expected
        = "无法打开或创建结果文件“" + m_path + "”：该文件正被另一个承台计算程序使用。";
    EXPECT_EQ(m_ui.messages, (Calls { expected, expected }));
    EXPECT_FALSE(m_doc->IsFileOpen());
    EXPECT_EQ(ReadBytes(m_path), "rows of the other instance\r\n");
}

TEST_F(FileCommands, ARowThatCannotBeWrittenIsReportedAsNotSaved)
{
    if (!FileExists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    OpenFile("/dev/full"); // exists, so it opens; every write finds the disk full
    ASSERT_TRUE(m_doc->IsFileOpen());
    CalculateAndSave();
    EXPECT_EQ(
        m_ui.messages, Calls { "无法写入结果文件“/dev/full”：磁盘空间不足。本次计算结果未存盘。" });
    EXPECT_TRUE(m_doc->IsFileOpen());
    EXPECT_TRUE(m_doc->HasResult());
}

TEST_F(FileCommands, AHeaderThatCannotBeWrittenLeavesTheStateClosed)
{
    if (!FileExists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    NewFile("/dev/full");
    EXPECT_EQ(m_ui.messages,
        Calls { "无法写入结果文件“/dev/full”的表头：磁盘空间不足。结果文件未打开。" });
    EXPECT_FALSE(m_doc->IsFileOpen());
}

} // namespace
