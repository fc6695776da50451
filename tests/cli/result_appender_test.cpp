#include "cli/result_appender.h"
#include "document/result_file.h"
#include "document/result_row.h"
#include "engine/jgj94_94/design.h"
#include "temporary_folder.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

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

bool AppendOnce(const std::string& path, const DesignCase& designCase, std::string& error,
    std::chrono::milliseconds lockWait = std::chrono::milliseconds(0))
{
    ResultAppender appender;
    return appender.Open(path, false, lockWait, error)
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

TEST(ResultAppender, GivesAnEmptyFileItsHeaderFirst)
{
    // A program killed between creating the file and writing the header leaves it so.
    TemporaryFolder folder;
    const std::string path = folder.Path("results.rst");
    WriteFileBytes(path, "");
    std::string error;
    ASSERT_TRUE(AppendOnce(path, SquareFourPiles(), error)) << error;
    EXPECT_EQ(ReadFileBytes(path), SavedByTheProgram(folder, 1));
}

TEST(ResultAppender, ContinuesAResultsFileAfterItsLastByte)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("results.rst");
    const std::string notes = SavedByTheProgram(folder, 1) + "checked by hand";
    WriteFileBytes(path, notes);
    std::string error;
    ASSERT_TRUE(AppendOnce(path, SquareFourPiles(), error)) << error;
    EXPECT_EQ(ReadFileBytes(path), notes + kSquareFourRowBytes);
}

struct OtherContentCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const OtherContentCase& c, std::ostream* out)
{
    *out << c.name;
}

class OtherContent : public ::testing::TestWithParam<OtherContentCase> { };

TEST_P(OtherContent, IsRefusedAndLeftUntouched)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("other.rst");
    WriteFileBytes(path, GetParam().bytes);
    std::string error;
    EXPECT_FALSE(AppendOnce(path, SquareFourPiles(), error));
    EXPECT_EQ(error, "does not start with the header of a results file; nothing was written to it");
    EXPECT_EQ(ReadFileBytes(path), GetParam().bytes);
}

// The header's GBK bytes, for the cases that take it apart.
const std::string kHeaderBytes = [] {
    TemporaryFolder folder;
    return SavedByTheProgram(folder, 0);
}();

INSTANTIATE_TEST_SUITE_P(ResultAppender, OtherContent,
    ::testing::Values(OtherContentCase { "Notes", "notes without a line end" },
        OtherContentCase { "BatchInput", "pile,form,grade,d,D_ratio,c_ratio,b,h,R\n" },
        OtherContentCase { "HeaderWithoutItsLastLine",
            kHeaderBytes.substr(0, kHeaderBytes.rfind("\r\n", kHeaderBytes.size() - 3) + 2) },
        OtherContentCase { "HeaderWithLfOnly",
            [] {
                std::string lf;
                for (char ch : kHeaderBytes)
                    if (ch != '\r')
                        lf += ch;
                return lf;
            }() },
        OtherContentCase { "RowWithoutHeader", kSquareFourRowBytes }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultAppender, LeavesAFileHeldByAnotherInstanceAsItIs)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("held.rst");
    WriteFileBytes(path, "rows of the desktop program\r\n");
    ResultFile holder;
    std::string error;
    ASSERT_TRUE(holder.Open(path, ResultFile::Mode::WriteExisting, error)) << error;

    EXPECT_FALSE(AppendOnce(path, SquareFourPiles(), error));
    EXPECT_EQ(error, "busy: another Kelmora program holds it");
    EXPECT_FALSE(AppendOnce(path, SquareFourPiles(), error, std::chrono::milliseconds(100)));
    EXPECT_EQ(
        error, "busy: another Kelmora program held it for 0.1 s (--wait sets how long to wait)");
    EXPECT_TRUE(holder.Close(error));
    EXPECT_EQ(ReadFileBytes(path), "rows of the desktop program\r\n");
}

//! Holds the file at path from now until `after` has passed, then runs last and lets it go.
class Holder {
public:
    Holder(const std::string& path, std::chrono::milliseconds after, std::function<void()> last)
    {
        std::string error;
        m_held = m_file.Open(path, ResultFile::Mode::WriteExisting, error);
        m_thread = std::thread([this, after, last] {
            std::this_thread::sleep_for(after);
            if (last)
                last();
            std::string ignored;
            m_file.Close(ignored);
        });
    }
    ~Holder() { m_thread.join(); }
    bool Held() const { return m_held; }

private:
    ResultFile m_file;
    bool m_held = false;
    std::thread m_thread;
};

TEST(ResultAppender, WaitsForAnotherInstanceToLetTheFileGo)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("results.rst");
    WriteFileBytes(path, SavedByTheProgram(folder, 1));
    std::string error;
    {
        Holder holder(path, std::chrono::milliseconds(200), nullptr);
        ASSERT_TRUE(holder.Held());
        EXPECT_TRUE(AppendOnce(path, SquareFourPiles(), error, std::chrono::seconds(30))) << error;
    }
    EXPECT_EQ(ReadFileBytes(path), SavedByTheProgram(folder, 2));
}

TEST(ResultAppender, WritesIntoTheFileThatReplacedTheOneItWaitedFor)
{
    // The holder puts a new results file in place of the one it held, as an editor saves.
    TemporaryFolder folder;
    const std::string path = folder.Path("results.rst");
    WriteFileBytes(path, "the old file\r\n");
    const std::string newer = SavedByTheProgram(folder, 0);
    std::string error;
    {
        Holder holder(path, std::chrono::milliseconds(200), [&] {
            WriteFileBytes(folder.Path("new.tmp"), newer);
            std::rename(folder.Path("new.tmp").c_str(), path.c_str());
        });
        ASSERT_TRUE(holder.Held());
        EXPECT_TRUE(AppendOnce(path, SquareFourPiles(), error, std::chrono::seconds(30))) << error;
    }
    EXPECT_EQ(ReadFileBytes(path), newer + kSquareFourRowBytes);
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
