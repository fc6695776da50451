#include "document/kelmora_doc.h"
#include "expected_bytes.h"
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

constexpr const char* kNoFileMessage = "未给定文件名，请选择菜单“文件”";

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

TEST_F(FileCommands, AResultSavedWithoutAFileIsNotWrittenLater)
{
    CalculateAndSave();
    EXPECT_EQ(m_ui.messages, Calls { kNoFileMessage });
    OpenFile(m_path);
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
}

TEST_F(FileCommands, NewEmptiesAnExistingFileWithoutAsking)
{
    WriteBytes(m_path, "rows of last week\r\n");
    NewFile(m_path);
    EXPECT_EQ(ReadBytes(m_path), kHeaderGbk);
    EXPECT_EQ(m_ui.calls, Calls { "choose" });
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
    EXPECT_EQ(m_ui.messages, Calls { kNoFileMessage });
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
    int error;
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
    EXPECT_EQ(m_ui.messages,
        Calls { "无法打开或创建结果文件“" + path + "”：" + std::strerror(c.error) + "。" });
    EXPECT_FALSE(m_doc->IsFileOpen());
    EXPECT_EQ(m_doc->FilePath(), path);
    EXPECT_TRUE(IsReleased(m_path));
    m_ui.messages.clear();
    CalculateAndSave();
    EXPECT_EQ(m_ui.messages, Calls { kNoFileMessage });
}

INSTANTIATE_TEST_SUITE_P(FileCommand, RefusedFileTable,
    ::testing::Values(RefusedFile { "NewInMissingFolder", false, "missing/kelmora.rst", ENOENT },
        RefusedFile { "OpenInMissingFolder", true, "missing/kelmora.rst", ENOENT },
        RefusedFile { "NewOnFolderName", false, ".", EISDIR },
        RefusedFile { "OpenOnFolderName", true, ".", EISDIR }),
    [](const ::testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

TEST_F(FileCommands, AFileHeldByAnotherInstanceIsRefusedAndKeepsItsRows)
{
    WriteBytes(m_path, "rows of the other instance\r\n");
    ResultFile otherInstance;
    std::string error;
    ASSERT_TRUE(otherInstance.Open(m_path, ResultFile::Mode::WriteExisting, error)) << error;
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
    EXPECT_EQ(m_ui.messages,
        Calls { std::string("无法写入结果文件“/dev/full”：") + std::strerror(ENOSPC)
            + "。本次计算结果未存盘。" });
    EXPECT_TRUE(m_doc->IsFileOpen());
    EXPECT_TRUE(m_doc->HasResult());
}

TEST_F(FileCommands, AHeaderThatCannotBeWrittenLeavesTheStateClosed)
{
    if (!FileExists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    NewFile("/dev/full");
    EXPECT_EQ(m_ui.messages,
        Calls { std::string("无法写入结果文件“/dev/full”的表头：") + std::strerror(ENOSPC)
            + "。结果文件未打开。" });
    EXPECT_FALSE(m_doc->IsFileOpen());
}

} // namespace
