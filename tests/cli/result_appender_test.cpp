#include "cli/result_appender.h"
#include "document/result_file.h"
#include "document/result_row.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

namespace {

DesignCase SquareFourPiles()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return designCase;
}

// The example row of the results file, in GBK with CR LF: 方桩, form 4, the default inputs
// and the results 0.871, 1.047, 0.643, 1.047, 7873.6 and 7873.6 (printed as 7874).
const std::string kSquareFourRowBytes = "\xB7\xBD\xD7\xAE  4\xD7\xAE     2000       0.500   1.750"
                                        "   0.500     0.600   0.600  C30      0.871   1.047"
                                        "   0.643   1.047    7874    7874\r\n";
// The header's first line: six spaces and 桩承台计算结果 in GBK.
const std::string kTitleBytes
    = "      \xD7\xAE\xB3\xD0\xCC\xA8\xBC\xC6\xCB\xE3\xBD\xE1\xB9\xFB\r\n";

bool AppendOnce(const std::string& path, const DesignCase& designCase, std::string& error)
{
    ResultAppender appender;
    return appender.Open(path, false, error)
        && appender.Append(designCase, CalculateDesign(designCase), error) && appender.Close(error);
}

//! The bytes the desktop program's save gives: a new file, the header, the rows.
std::string SavedByTheProgram(const TemporaryFolder& folder, int rows)
{
    const std::string path = folder.Path("reference.rst");
    ResultFile file;
    std::string error;
    EXPECT_TRUE(file.Open(path, ResultFile::Mode::CreateAndWrite, error)) << error;
    EXPECT_TRUE(file.WriteString(ResultFileHeader(), error)) << error;
    for (int row = 0; row < rows; ++row)
        EXPECT_TRUE(file.WriteString(
            FormatResultRow(SquareFourPiles(), CalculateDesign(SquareFourPiles())), error));
    EXPECT_TRUE(file.Close(error)) << error;
    return ReadFileBytes(path);
}

TEST(ResultAppender, CreatesAMissingFileWithTheHeaderOnceThenAppends)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("results.rst");
    std::string error;
    ASSERT_TRUE(AppendOnce(path, SquareFourPiles(), error)) << error;
    ASSERT_TRUE(AppendOnce(path, SquareFourPiles(), error)) << error;

    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes, SavedByTheProgram(folder, 2));
    EXPECT_EQ(bytes.find(kTitleBytes), 0u);
    EXPECT_EQ(bytes.find(kTitleBytes, 1), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2 * kSquareFourRowBytes.size()),
        kSquareFourRowBytes + kSquareFourRowBytes);
}

TEST(ResultAppender, ContinuesAnExistingFileAfterItsLastByte)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("notes.rst");
    WriteFileBytes(path, "notes without a line end");
    std::string error;
    ASSERT_TRUE(AppendOnce(path, SquareFourPiles(), error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "notes without a line end" + kSquareFourRowBytes);
}

TEST(ResultAppender, LeavesAFileHeldByAnotherInstanceAsItIs)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("held.rst");
    WriteFileBytes(path, "rows of the desktop program\r\n");
    ResultFile holder;
    std::string error;
    ASSERT_TRUE(holder.Open(path, ResultFile::Mode::WriteExisting, error)) << error;

    EXPECT_FALSE(AppendOnce(path, SquareFourPiles(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(holder.Close(error));
    EXPECT_EQ(ReadFileBytes(path), "rows of the desktop program\r\n");
}

TEST(ResultAppender, ReportsAPathThatIsNoFile)
{
    TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(AppendOnce(folder.Path(""), SquareFourPiles(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AppendOnce(folder.Path("missing/results.rst"), SquareFourPiles(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(FileExists(folder.Path("missing")));
}

} // namespace
