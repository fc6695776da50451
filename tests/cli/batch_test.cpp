#include "cli/batch.h"
#include "cli/batch_row.h"
#include "cli/csv_reader.h"
#include "cli/number_text.h"
#include "engine/design_evaluation.h"
#include "engine/evaluation_bars.h"
#include "engine/inputs.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kHeaderLine = "pile,form,grade,d,D_ratio,c_ratio,b,h,R\n";
const std::string kOutputHeaderLine
    = "pile,form,grade,d,D_ratio,c_ratio,b,h,R,h0_corner,h0_column,h0_shear,h0_selected,Asx,Asy\n";
// A new document's round-pile case and the same with square piles and four piles. Depths:
// the corner-pile, column-punching and shear examples (1.056, 0.991, 0.729 m; 0.871, 1.047,
// 0.643 m) and the results-file example row (Asx = Asy = 7873.6 mm2). Form 3's bars by hand:
// T = 0.5774 × 1.75 − 0.3 = 0.71045; Mx = 1.15 × 2000 × 0.5 − 0.289 × T × 2000 = 739.36 kN*m,
// Asx = 739.36 / (0.279 × 1.056) = 2509.5 mm2; My = T × 2000 / 1.732 = 820.38 kN*m, Asy = 2784.5.
const std::string kRoundThreeRow = "round,3,C30,0.5,3.5,1,0.6,0.6,2000";
const std::string kRoundThreeResults = ",1.056,0.991,0.729,1.056,2509.5,2784.5";
const std::string kSquareFourRow = "square,4,C30,0.5,3.5,1,0.6,0.6,2000";
const std::string kSquareFourResults = ",0.871,1.047,0.643,1.047,7873.6,7873.6";

struct BatchRunResult {
    int status;
    std::string out;
    std::string err;
};

BatchRunResult Batch(
    const std::string& input, ResultSink* sink = nullptr, unsigned workers = 2, bool bars = false)
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunBatch({ in, "cases.csv", out, "<stdout>", err }, sink, workers, bars);
    return { status, out.str(), err.str() };
}

// The batch file's columns are the inputs' columns: the nine every file has, fixed by the
// format, then the column of every other input, in the order of the inputs.
TEST(BatchColumns, AreTheInputsColumns)
{
    const std::span<const InputId> base = BatchBaseColumns();
    ASSERT_EQ(base.size(), kBatchInputColumns.size());
    for (std::size_t i = 0; i < base.size(); ++i)
        EXPECT_EQ(kBatchInputColumns[i], Input(base[i]).column) << i;
    std::vector<std::string_view> others;
    for (const InputSpec& input : AllInputs()) {
        if (std::find(base.begin(), base.end(), input.id) == base.end())
            others.emplace_back(input.column);
    }
    EXPECT_EQ(others,
        std::vector<std::string_view>(kCurrentCodeColumns.begin(), kCurrentCodeColumns.end()));
}

TEST(RunBatch, EchoesEachRowAndAppendsItsResults)
{
    const BatchRunResult run = Batch(kHeaderLine + kRoundThreeRow + "\n" + kSquareFourRow + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
        kOutputHeaderLine + kRoundThreeRow + kRoundThreeResults + "\n" + kSquareFourRow
            + kSquareFourResults + "\n");
    EXPECT_EQ(run.err, "");
}

TEST(RunBatch, EchoesNumbersAsTypedAndCrLfRowsWithoutTheCr)
{
    const std::string typed = "round,3,C30,0.50,3.5e0,1.000,.6,0.6,2000.0";
    const BatchRunResult run = Batch(
        "pile,form,grade,d,D_ratio,c_ratio,b,h,R\r\n" + typed + "\r\n\r\n" + kSquareFourRow);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
        kOutputHeaderLine + typed + kRoundThreeResults + "\n" + kSquareFourRow + kSquareFourResults
            + "\n");
}

TEST(RunBatch, WritesNanWhereTheEngineFindsNoDepth)
{
    // R = 1e300 kN: no depth within the solver's range carries it.
    const BatchRunResult run = Batch(kHeaderLine + "round,3,C30,0.5,3.5,1,0.6,0.6,1e300\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
        kOutputHeaderLine + "round,3,C30,0.5,3.5,1,0.6,0.6,1e300,nan,nan,nan,nan,nan,nan\n");
}

TEST(RunBatch, TakesARowOfTheLongestLineAndLeavesOutOneByteLonger)
{
    for (const std::string lineEnd : { "\n", "\r\n" }) {
        for (const std::size_t length : { kLongestRecord, kLongestRecord + 1 }) {
            // The round-pile row with R = 2000 kN written with enough leading zeros.
            std::string row = "round,3,C30,0.5,3.5,1,0.6,0.6,";
            row += std::string(length - row.size() - 4, '0') + "2000";
            const BatchRunResult run = Batch(kHeaderLine + row + lineEnd + kSquareFourRow + "\n");
            const std::string last = kSquareFourRow + kSquareFourResults + "\n";
            SCOPED_TRACE(std::to_string(length) + (lineEnd == "\n" ? " LF" : " CR LF"));
            if (length == kLongestRecord) {
                EXPECT_EQ(run.status, 0);
                EXPECT_EQ(run.out, kOutputHeaderLine + row + kRoundThreeResults + "\n" + last);
                EXPECT_EQ(run.err, "");
            } else {
                EXPECT_EQ(run.status, 1);
                EXPECT_EQ(run.out, kOutputHeaderLine + last);
                EXPECT_EQ(run.err,
                    "kelmora-calc: cases.csv:2: the line is longer than 1048576 bytes; row left "
                    "out\n");
            }
        }
    }
}

// As a spreadsheet saves a CSV: a byte order mark, every field quoted, CR LF; a quoted field
// holding a line end is one row, named by the line it starts on.
TEST(RunBatch, ReadsQuotedFieldsAndWritesTheRowsWithoutQuotes)
{
    const std::string quotedHeader
        = "\"pile\",\"form\",\"grade\",\"d\",\"D_ratio\",\"c_ratio\",\"b\",\"h\",\"R\"\r\n";
    const BatchRunResult run = Batch("\xEF\xBB\xBF" + quotedHeader
        + "\"round\",\"3\",\"C30\",\"0.5\",\"3.5\",\"1\",\"0.6\",\"0.6\",\"2000\"\r\n"
          "\"square\",4,\"C\"\"30\",0.5,3.5,1,0.6,0.6,\"2\r\n000\"\r\n"
        + kSquareFourRow + "\r\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
        kOutputHeaderLine + kRoundThreeRow + kRoundThreeResults + "\n" + kSquareFourRow
            + kSquareFourResults + "\n");
    EXPECT_EQ(run.err,
        "kelmora-calc: cases.csv:3: field \"grade\": \"C\"30\" is not a concrete grade (C15, C20, "
        "C25, C30, C35, C40, C45, C50, C55, C60); row left out\n");
}

TEST(RunBatch, AcceptsAByteOrderMarkBeforeTheHeader)
{
    const BatchRunResult run = Batch("\xEF\xBB\xBF" + kHeaderLine + kSquareFourRow + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kOutputHeaderLine + kSquareFourRow + kSquareFourResults + "\n");
}

TEST(RunBatch, RefusesAMissingOrWrongHeader)
{
    BatchRunResult run = Batch("");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        "kelmora-calc: cases.csv: the input is empty; expected the header line "
        "pile,form,grade,d,D_ratio,c_ratio,b,h,R\n");

    run = Batch(std::string("pile\0form\x1B[31m", 14) + "\n" + kRoundThreeRow + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: cases.csv:1: the header is \"pile\\x00form\\x1B[31m\", expected "
        "\"pile,form,grade,d,D_ratio,c_ratio,b,h,R\"\n");

    run = Batch(kSquareFourRow + "\n" + kRoundThreeRow + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        "kelmora-calc: cases.csv:1: the header is \"" + kSquareFourRow
            + "\", expected \"pile,form,grade,d,D_ratio,c_ratio,b,h,R\"\n");
}

struct BadRowCase {
    const char* name;
    const char* row;
    const char* message; //!< after "kelmora-calc: cases.csv:3: "
};

void PrintTo(const BadRowCase& c, std::ostream* out)
{
    *out << c.name;
}

class BadRow : public ::testing::TestWithParam<BadRowCase> { };

// The bad row stands between two good ones, which must both come through.
TEST_P(BadRow, IsLeftOutWithAMessageNamingLineAndField)
{
    const BadRowCase& c = GetParam();
    const BatchRunResult run
        = Batch(kHeaderLine + kRoundThreeRow + "\n" + c.row + "\n" + kSquareFourRow + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
        kOutputHeaderLine + kRoundThreeRow + kRoundThreeResults + "\n" + kSquareFourRow
            + kSquareFourResults + "\n");
    EXPECT_EQ(run.err, std::string("kelmora-calc: cases.csv:3: ") + c.message + "; row left out\n");
}

INSTANTIATE_TEST_SUITE_P(RunBatch, BadRow,
    ::testing::Values(BadRowCase { "TooFewFields", "round,3,C30,0.5,3.5,1,0.6,0.6",
                          "field \"R\" is missing (8 of 9 fields)" },
        BadRowCase { "OneField", "round", "field \"form\" is missing (1 of 9 fields)" },
        BadRowCase { "TooManyFields", "round,3,C30,0.5,3.5,1,0.6,0.6,2000,",
            "unexpected field after \"R\" (more than 9 fields; expected "
            "pile,form,grade,d,D_ratio,c_ratio,b,h,R)" },
        BadRowCase { "UnknownPileKind", "Round,3,C30,0.5,3.5,1,0.6,0.6,2000",
            "field \"pile\": \"Round\" is not a pile kind (round or square)" },
        BadRowCase { "FormThirteen", "round,13,C30,0.5,3.5,1,0.6,0.6,2000",
            "field \"form\": \"13\" is not a cap form (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, "
            "16)" },
        BadRowCase { "FormNotWhole", "round,3.0,C30,0.5,3.5,1,0.6,0.6,2000",
            "field \"form\": \"3.0\" is not a cap form (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, "
            "16)" },
        BadRowCase { "UnknownGrade", "round,3,C65,0.5,3.5,1,0.6,0.6,2000",
            "field \"grade\": \"C65\" is not a concrete grade (C15, C20, C25, C30, C35, C40, C45, "
            "C50, C55, C60)" },
        BadRowCase { "NotANumber", "round,3,C30,nan,3.5,1,0.6,0.6,2000",
            "field \"d\": \"nan\" is not a finite number" },
        BadRowCase { "Infinite", "round,3,C30,0.5,inf,1,0.6,0.6,2000",
            "field \"D_ratio\": \"inf\" is not a finite number" },
        BadRowCase { "OutOfRange", "round,3,C30,0.5,3.5,1e400,0.6,0.6,2000",
            "field \"c_ratio\": \"1e400\" is out of the range of numbers" },
        BadRowCase { "ZeroPileSize", "round,3,C30,0,3.5,1,0.6,0.6,2000",
            "field \"d\": \"0\" is not a positive number" },
        BadRowCase { "NegativeSpacingRatio", "round,3,C30,0.5,-3.5,1,0.6,0.6,2000",
            "field \"D_ratio\": \"-3.5\" is not a positive number" },
        BadRowCase { "NegativeZeroColumnWidth", "round,3,C30,0.5,3.5,1,-0,0.6,2000",
            "field \"b\": \"-0\" is not a positive number" },
        BadRowCase { "NegativeForce", "round,3,C30,0.5,3.5,1,0.6,0.6,-2000",
            "field \"R\": \"-2000\" is not a positive number" },
        BadRowCase { "EmptyNumber", "round,3,C30,0.5,3.5,1,,0.6,2000",
            "field \"b\": \"\" is empty, expected a number" },
        BadRowCase { "SpaceBeforeNumber", "round,3,C30,0.5,3.5,1,0.6, 0.6,2000",
            "field \"h\": \" 0.6\" is not a number" },
        BadRowCase { "DecimalComma", "round,3,C30,0.5,3.5,1,0.6,0.6,2000;5",
            "field \"R\": \"2000;5\" is not a number" },
        BadRowCase { "LongFieldCutShort",
            "round,3,C30,0.5,3.5,1,0.6,0.6,1234567890123456789012345678901234567890xyz",
            "field \"R\": \"1234567890123456789012345678901234567890...\" is not a number" },
        // A terminal would clear the screen, or go back and overwrite the line.
        BadRowCase { "EscapeSequence", "round,3,C30,0.5,3.5,1,0.6,0.6,20\x1B[2J00",
            "field \"R\": \"20\\x1B[2J00\" is not a number" },
        BadRowCase { "CarriageReturn", "round,3,C30,0.5,3.5,1,0.6,0.6\r,2000",
            "field \"h\": \"0.6\\x0D\" is not a number" },
        // Quotes: a comma inside them is the field's, text after them is not CSV.
        BadRowCase { "CommaInQuotes", "round,\"3,C30\",C30,0.5,3.5,1,0.6,0.6,2000",
            "field \"form\": \"3,C30\" is not a cap form (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, "
            "16)" },
        BadRowCase { "TextAfterQuotes", "\"round\"s,3,C30,0.5,3.5,1,0.6,0.6,2000",
            "text after a quoted field" },
        BadRowCase { "LineEndInQuotes", "\"round\n\",3,C30,0.5,3.5,1,0.6,0.6,2000",
            "field \"pile\": \"round\\x0A\" is not a pile kind (round or square)" },
        // A cap that cannot be built; a legacy column beyond the cap keeps its result.
        BadRowCase { "OverlappingPiles", "round,3,C30,0.5,0.35,1,0.6,0.6,2000",
            "桩距D/桩尺寸d为0.35，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。" },
        BadRowCase { "PileOutOfTheCap", "square,4,C30,0.5,3.5,0.45,0.6,0.6,2000",
            "桩心至承台边c/桩尺寸d为0.45，不能小于0.5：桩心至承台边的距离小于桩尺寸的一半时，"
            "桩伸出承台之外。" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunBatch, ALegacyColumnBeyondTheCapKeepsItsRow)
{
    // The four-pile cap is 2.75 m square; the legacy formulas take a 3 m column as ever.
    const std::string wide = "square,4,C30,0.5,3.5,1,3,0.6,2000";
    const BatchRunResult run = Batch(kHeaderLine + wide + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with(kOutputHeaderLine + wide + ",")) << run.out;
}

//! Rows enough to span several chunks, each naming its own line in its d.
std::string ManyRows(int count, int badLine)
{
    std::string input = kHeaderLine;
    for (int line = 2; line < count + 2; ++line) {
        const std::string d = line == badLine ? "x" : "0." + std::to_string(3 + line % 7);
        input += "square,4,C30," + d + ",3.5,1,0.6,0.6," + std::to_string(line) + "\n";
    }
    return input;
}

TEST(RunBatch, KeepsInputOrderAndLineNumbersAcrossChunksAndWorkers)
{
    const std::string input = ManyRows(10000, 9001);
    const BatchRunResult alone = Batch(input, nullptr, 1);
    const BatchRunResult shared = Batch(input, nullptr, 3);
    EXPECT_EQ(alone.status, 1);
    EXPECT_EQ(alone.err,
        "kelmora-calc: cases.csv:9001: field \"d\": \"x\" is not a number; row left out\n");
    EXPECT_EQ(shared.out, alone.out);
    EXPECT_EQ(shared.err, alone.err);
    // Each output row is its input row with six results: 9999 of the 10000 and the header.
    std::istringstream rows(alone.out);
    std::string row;
    int count = 0;
    while (std::getline(rows, row)) {
        ++count;
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 14) << row;
    }
    EXPECT_EQ(count, 10000);
    EXPECT_NE(alone.out.find("\nsquare,4,C30,0.9,3.5,1,0.6,0.6,1098,"), std::string::npos);
}

//! Records the rows it is given; fails from the failAt-th row on, as a full disk would.
class RecordingSink : public ResultSink {
public:
    explicit RecordingSink(int failAt = -1)
        : m_failAt(failAt)
    {
    }
    bool Append(
        const DesignCase& designCase, const DesignResult& result, std::string& error) override
    {
        if (static_cast<int>(saved.size()) + attemptsFailed == m_failAt || attemptsFailed > 0) {
            ++attemptsFailed;
            error = "No space left on device";
            return false;
        }
        saved.push_back({ designCase, result });
        return true;
    }
    const std::string& Name() const override { return m_name; }

    std::vector<std::pair<DesignCase, DesignResult>> saved;
    int attemptsFailed = 0;

private:
    int m_failAt;
    std::string m_name = "results.rst";
};

TEST(RunBatch, SavesReadableRowsWithResultsOnly)
{
    RecordingSink sink;
    const BatchRunResult run = Batch(kHeaderLine + kRoundThreeRow + "\nround,99\n"
            + "round,3,C30,0.5,3.5,1,0.6,0.6,1e300\n" + kSquareFourRow + "\n",
        &sink);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: cases.csv:3: field \"grade\" is missing (2 of 9 fields); row left out\n"
        "kelmora-calc: cases.csv:4: no finite h0_corner; row not saved to results.rst\n");
    ASSERT_EQ(sink.saved.size(), 2u);
    EXPECT_EQ(sink.saved[0].first, DesignCase {});
    EXPECT_EQ(sink.saved[0].second.h0Selected, 1.056);
    EXPECT_EQ(sink.saved[1].first.pileKind, PileKind::Square);
    EXPECT_EQ(sink.saved[1].first.capForm, 4);
    EXPECT_EQ(sink.saved[1].second.Asx, 7873.6);
    // The CSV output still has every readable row, the one without depths too.
    EXPECT_NE(run.out.find(",1e300,nan,nan,nan,nan,nan,nan\n"), std::string::npos);
}

TEST(RunBatch, StopsSavingAtTheFirstFailedWriteAndSaysSo)
{
    RecordingSink sink(1);
    const BatchRunResult run = Batch(
        kHeaderLine + kRoundThreeRow + "\n" + kSquareFourRow + "\n" + kRoundThreeRow + "\n", &sink);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(sink.saved.size(), 1u);
    EXPECT_EQ(sink.attemptsFailed, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: cases.csv:3: results.rst: No space left on device; this row and the rows "
        "after it are not saved\n");
    EXPECT_EQ(run.out,
        kOutputHeaderLine + kRoundThreeRow + kRoundThreeResults + "\n" + kSquareFourRow
            + kSquareFourResults + "\n" + kRoundThreeRow + kRoundThreeResults + "\n");
}

//! A stream buffer that takes the first limit bytes and refuses the rest, as a disk that
//! fills up does; unbuffered, as the calculator's output is.
class FillingDisk : public std::streambuf {
public:
    explicit FillingDisk(std::size_t limit)
        : m_limit(limit)
    {
    }
    std::string taken;

protected:
    int_type overflow(int_type ch) override
    {
        const char byte = traits_type::to_char_type(ch);
        return xsputn(&byte, 1) == 1 ? ch : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        const std::size_t room = m_limit - std::min(m_limit, taken.size());
        const std::size_t took = std::min(room, static_cast<std::size_t>(count));
        taken.append(text, took);
        return static_cast<std::streamsize>(took);
    }

private:
    std::size_t m_limit;
};

//! The length of the first rows lines of text.
std::size_t LinesLength(const std::string& text, int lines)
{
    std::size_t end = 0;
    for (int line = 0; line < lines; ++line)
        end = text.find('\n', end) + 1;
    return end;
}

struct FullDiskCase {
    const char* name;
    std::size_t (*limit)(const std::string& output); //!< bytes of the whole output taken
    const char* message; //!< after "kelmora-calc: out.csv: writing failed"
    std::size_t saved; //!< rows that reach the results file
};

void PrintTo(const FullDiskCase& c, std::ostream* out)
{
    *out << c.name;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> { };

// 5000 rows are two chunks of the batch, 4096 rows and 904.
TEST_P(FullDisk, NamesTheLastLineWrittenWholeAndSavesNoRowAfterIt)
{
    const FullDiskCase& c = GetParam();
    const std::string input = ManyRows(5000, -1);
    const BatchRunResult complete = Batch(input);
    const std::size_t limit = c.limit(complete.out);
    std::istringstream in(input);
    FillingDisk disk(limit);
    std::ostream out(&disk);
    std::ostringstream err;
    RecordingSink sink;
    EXPECT_EQ(RunBatch({ in, "cases.csv", out, "out.csv", err }, &sink, 2), 1);
    EXPECT_EQ(err.str(), std::string("kelmora-calc: out.csv: writing failed") + c.message + "\n");
    EXPECT_EQ(sink.saved.size(), c.saved);
    EXPECT_EQ(disk.taken, complete.out.substr(0, limit));
}

INSTANTIATE_TEST_SUITE_P(RunBatch, FullDisk,
    ::testing::Values(FullDiskCase { "AtOnce", [](const std::string&) { return std::size_t { 0 }; },
                          "; nothing was written", 0 },
        FullDiskCase { "InTheHeader", [](const std::string&) { return std::size_t { 20 }; },
            "; nothing was written", 0 },
        FullDiskCase { "AfterTheHeader",
            [](const std::string& output) { return LinesLength(output, 1); }, " after line 1", 0 },
        FullDiskCase { "InTheSecondChunk",
            [](const std::string& output) { return LinesLength(output, 4097) + 10; },
            " after line 4097", 4096 }),
    [](const auto& info) { return std::string(info.param.name); });

// The current code's columns after the nine, and the result columns they bring.
const std::string kCurrentCodeHeader
    = "pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F,Mx,My,steel,as";
const std::string kMoreResultsHeader
    = ",h0_corner,h0_column,h0_shear,h0_selected,Asx,Asy,h,Mx_kNm,My_kNm,bars_x,Asx_provided,"
      "bars_y,Asy_provided\n";

std::vector<std::string> CsvFields(const std::string& row)
{
    std::vector<std::string> fields;
    std::istringstream in(row);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!row.empty() && row.back() == ',')
        fields.emplace_back();
    return fields;
}

//! ",bars,provided" of the engine's first two bar groups for the case, as the batch writes them.
std::string EngineBarFields(const DesignCase& designCase)
{
    const std::vector<BarGroup> bars = CapBarsOf(designCase, EvaluateDesign(designCase));
    std::string fields;
    for (std::size_t i = 0; i < 2; ++i)
        fields += "," + BarText(bars[i].bars) + "," + ShortestText(bars[i].bars.provided);
    return fields;
}

TEST(RunBatch, CurrentCodeColumnsKeepLegacyResultsAndGiveTheEnginesEvaluation)
{
    // The nine-pile worked example of the engine's tests, and four piles under moments both
    // ways with their own bar grade and cover.
    DesignCase nine;
    nine.edition = CodeEdition::Jgj94_2008;
    nine.pileKind = PileKind::Square;
    nine.capForm = 9;
    nine.gradeIndex = 2;
    nine.d = 0.4;
    nine.spacingRatio = 3;
    nine.b = nine.h = 0.5;
    nine.F = 4050;
    DesignCase four;
    four.edition = CodeEdition::Jgj94_2008;
    four.capForm = 4;
    four.F = 5000;
    four.Mx = 100;
    four.My = -50;
    four.steelIndex = 1;
    four.as = 0.12;
    const std::pair<std::string, DesignCase> rows[] = {
        { "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050,,,,", nine },
        { "round,4,C30,0.5,3.5,1,0.6,0.6,,2008,5000,100,-50,HRB335,0.12", four },
    };
    const std::string legacy = kRoundThreeRow + ",,,,,,";
    const BatchRunResult run = Batch(
        kCurrentCodeHeader + "\n" + legacy + "\n" + rows[0].first + "\n" + rows[1].first + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::istringstream output(run.out);
    std::string line;
    std::getline(output, line);
    EXPECT_EQ(line + "\n", kCurrentCodeHeader + kMoreResultsHeader);
    // The legacy row's six results are today's, and it has no thickness nor moments.
    std::getline(output, line);
    EXPECT_EQ(line, legacy + kRoundThreeResults + ",,," + EngineBarFields(DesignCase {}));

    for (const auto& [row, designCase] : rows) {
        std::getline(output, line);
        ASSERT_TRUE(line.starts_with(row + ",")) << line;
        const DesignEvaluation e = EvaluateDesign(designCase);
        const std::vector<std::string> fields = CsvFields(line.substr(row.size() + 1));
        ASSERT_EQ(fields.size(), 13u) << line;
        const double expected[]
            = { e.checks[0].h0Required, e.checks[1].h0Required, e.checks[2].h0Required,
                  e.h0Evaluated, e.steel.Asx, e.steel.Asy, e.thickness, e.Mx, e.My };
        std::string numbers;
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(std::stod(fields[i]), expected[i]) << i << " in " << line;
            numbers += "," + fields[i];
        }
        EXPECT_EQ(line, row + numbers + EngineBarFields(designCase));
    }
}

TEST(RunBatch, AColumnOverEveryPileGivesTheLeastCapAndRealAreas)
{
    // No check needs a depth: h0 is the least cap, 300 mm, less as; no depth or area is nan.
    const std::pair<std::string, std::string> rows[] = {
        { "round,3,C45,0.354,2.166,1.867,1.916,1.542,,2008,26084,2723,1846,HRB335,0.1177",
            "0.1823" },
        { "square,4,C30,0.3,2.5,1,1.2,1.2,,2008,8000,,,,", "0.2" },
    };
    const BatchRunResult run
        = Batch(kCurrentCodeHeader + "\n" + rows[0].first + "\n" + rows[1].first + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::istringstream output(run.out);
    std::string line;
    std::getline(output, line);
    for (const auto& [row, h0] : rows) {
        ASSERT_TRUE(std::getline(output, line));
        ASSERT_TRUE(line.starts_with(row + ",")) << line;
        const std::vector<std::string> fields = CsvFields(line.substr(row.size() + 1));
        ASSERT_GE(fields.size(), 6u) << line;
        EXPECT_EQ(fields[0] + "," + fields[1] + "," + fields[2], "0,0,0") << line;
        EXPECT_EQ(fields[3], h0) << line;
        for (std::size_t i = 4; i < 6; ++i)
            EXPECT_TRUE(std::isfinite(std::stod(fields[i]))) << i << " in " << line;
    }
    // The four piles' bars fit at that depth: the whole row is numbers.
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

TEST(RunBatch, BarsAskedForALegacyFileAddTheColumnsOnly)
{
    const BatchRunResult run = Batch(kHeaderLine + kSquareFourRow + "\n", nullptr, 1, true);
    EXPECT_EQ(run.status, 0);
    DesignCase square;
    square.pileKind = PileKind::Square;
    square.capForm = 4;
    EXPECT_EQ(run.out,
        "pile,form,grade,d,D_ratio,c_ratio,b,h,R" + kMoreResultsHeader + kSquareFourRow
            + kSquareFourResults + ",,," + EngineBarFields(square) + "\n");
}

TEST(RunBatch, RefusesAnUnknownOrRepeatedColumnAfterTheNine)
{
    for (const auto& [header, message] :
        { std::pair { "pile,form,grade,d,D_ratio,c_ratio,b,h,R,F,Mx,F",
              "the header's column \"F\" appears twice" },
            std::pair { "pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,fy",
                "the header's column \"fy\" is not a batch column" } }) {
        const BatchRunResult run = Batch(std::string(header) + "\n" + kSquareFourRow + "\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
            std::string("kelmora-calc: cases.csv:1: ") + message
                + " (after pile,form,grade,d,D_ratio,c_ratio,b,h,R may come any of "
                  "code,F,Mx,My,steel,as, each once)\n");
    }
}

class CurrentCodeBadRow : public ::testing::TestWithParam<BadRowCase> { };

TEST_P(CurrentCodeBadRow, IsLeftOutWithAMessageNamingLineAndField)
{
    const BadRowCase& c = GetParam();
    const std::string good = "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050,,,,";
    const BatchRunResult run
        = Batch(kCurrentCodeHeader + "\n" + good + "\n" + c.row + "\n" + good + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << run.out;
    EXPECT_EQ(run.err, std::string("kelmora-calc: cases.csv:3: ") + c.message + "; row left out\n");
}

INSTANTIATE_TEST_SUITE_P(RunBatch, CurrentCodeBadRow,
    ::testing::Values(
        BadRowCase { "ForceOnOnePile", "square,9,C25,0.4,3,1,0.5,0.5,2000,2008,4050,,,,",
            "field \"R\": \"2000\" is a force on one pile, an input of JGJ 94-94 only; a row of "
            "code 2008 leaves R empty and gives the column's force F" },
        BadRowCase { "LegacyRowWithTheCurrentCodesInput",
            "round,3,C30,0.5,3.5,1,0.6,0.6,2000,94,,,,HRB335,",
            "field \"steel\": \"HRB335\" is an input of JGJ 94-2008, but the row's code is 94" },
        BadRowCase { "LegacyRowWithoutR", "round,3,C30,0.5,3.5,1,0.6,0.6,,,4050,,,,",
            "field \"R\": \"\" is empty, expected a number" },
        BadRowCase { "UnknownEdition", "square,9,C25,0.4,3,1,0.5,0.5,,2010,4050,,,,",
            "field \"code\": \"2010\" is not a code edition (94 or 2008)" },
        BadRowCase { "ColumnForceMissing", "square,9,C25,0.4,3,1,0.5,0.5,,2008,,,,,",
            "field \"F\": \"\" is empty, expected a number" },
        BadRowCase { "ColumnForceZero", "square,9,C25,0.4,3,1,0.5,0.5,,2008,0,,,,",
            "field \"F\": \"0\" is not a positive number" },
        BadRowCase { "MomentNotFinite", "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050,,-inf,,",
            "field \"My\": \"-inf\" is not a finite number" },
        BadRowCase { "UnknownSteel", "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050,,,HRB600,",
            "field \"steel\": \"HRB600\" is not a bar grade (HPB300, HRB335, HRB400, HRB500)" },
        BadRowCase { "BarCoverNegative", "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050,,,,-0.1",
            "field \"as\": \"-0.1\" is not a positive number" },
        BadRowCase { "MomentAboutXOnTwoPiles", "round,2,C30,0.5,3.5,1,0.6,0.6,,2008,4050,10,,,",
            "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。" },
        // The nine-pile cap is 2D + 2c = 3.2 m wide.
        BadRowCase { "ColumnBeyondTheCap", "square,9,C25,0.4,3,1,3.3,0.5,,2008,4050,,,,",
            "柱宽b为3.3 m，柱截面超出承台：柱中心至x向较近的承台边为1.600 m，b不能大于3.200 m。" },
        BadRowCase { "BarsTooNearTheBottom", "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050,,,,0.02",
            "钢筋合力点至承台底的距离as为0.02 m，应在0.03～0.5 m之间。" },
        BadRowCase { "TooManyFields", "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050,,,,,",
            "unexpected field after \"as\" (more than 15 fields; expected "
            "pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F,Mx,My,steel,as)" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunBatch, ACurrentCodeRowNeedsTheForceColumn)
{
    const BatchRunResult run = Batch(
        "pile,form,grade,d,D_ratio,c_ratio,b,h,R,code\nsquare,9,C25,0.4,3,1,0.5,0.5,,2008\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: cases.csv:2: a row of code 2008 needs the column's force, but the header "
        "has no column \"F\"; row left out\n");
}

TEST(RunBatch, SavesNoCurrentCodeRowToTheResultsFile)
{
    RecordingSink sink;
    const BatchRunResult run = Batch("pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F\n"
                                     "square,9,C25,0.4,3,1,0.5,0.5,,2008,4050\n"
            + kSquareFourRow + ",,\n",
        &sink);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "kelmora-calc: cases.csv:2: a row of code 2008 is not saved to results.rst, which holds "
        "JGJ 94-94 results only\n");
    ASSERT_EQ(sink.saved.size(), 1u);
    EXPECT_EQ(sink.saved[0].first.capForm, 4);
    EXPECT_EQ(sink.saved[0].second.Asx, 7873.6);
    // Both rows are in the output all the same.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
}

} // namespace
