#include "cli/csv_reader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReadLine {
    std::string text;
    long long number;
    bool overlong;
    long long lastNumber = 0; //!< 0: the same as number
    bool operator==(const ReadLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadLine& line)
{
    out << line.number;
    if (line.lastNumber != 0)
        out << "-" << line.lastNumber;
    return out << ":\"" << line.text << "\"" << (line.overlong ? " overlong" : "");
}

std::vector<ReadLine> ReadAll(const std::string& input, std::size_t longestLine)
{
    std::istringstream in(input);
    CsvReader reader(in, longestLine);
    std::vector<ReadLine> lines;
    std::string_view line;
    while (reader.Next(line)) {
        const long long last = reader.LastLineNumber();
        lines.push_back({ std::string(line), reader.LineNumber(), reader.Overlong(),
            last == reader.LineNumber() ? 0 : last });
    }
    return lines;
}

// Lines of at most 8 bytes (a buffer of 10) straddle refills at every position.
TEST(CsvReader, SplitsLinesAcrossRefills)
{
    const std::vector<ReadLine> expected = { { "ab", 1, false }, { "cdefg", 2, false },
        { "", 3, false }, { "hijklmn", 4, false }, { "o", 5, false } };
    EXPECT_EQ(ReadAll("ab\ncdefg\n\nhijklmn\no", 8), expected);
    EXPECT_EQ(ReadAll("ab\ncdefg\n\nhijklmn\no\n", 8), expected);
}

TEST(CsvReader, DropsTheCarriageReturnOfCrLfOnly)
{
    const std::vector<ReadLine> expected
        = { { "a", 1, false }, { "b\rc", 2, false }, { "d", 3, false } };
    EXPECT_EQ(ReadAll("a\r\nb\rc\r\nd\r\n", 8), expected);
}

TEST(CsvReader, GivesNothingForEmptyInput)
{
    EXPECT_TRUE(ReadAll("", 8).empty());
}

TEST(CsvReader, SkipsALineLongerThanTheLimit)
{
    const std::vector<ReadLine> expected
        = { { "ok", 1, false }, { "", 2, true }, { "next", 3, false }, { "", 4, true } };
    EXPECT_EQ(ReadAll("ok\n0123456789abcdefghij\nnext\n0123456789", 8), expected);
}

// A quoted field runs over line ends and commas; a quote inside an unquoted field opens
// nothing. Buffers of 16 bytes make records straddle refills.
TEST(CsvReader, KeepsTheLineEndsOfQuotedFieldsInTheRecord)
{
    const std::vector<ReadLine> expected = {
        { "a,\"b\nc,d\",e", 1, false, 2 },
        { "\"x\"\"\n\"", 3, false, 4 },
        { "5\"x,y", 5, false },
        { "\"q\"", 6, false },
        { "\"r\r\n\r\ns\"", 7, false, 9 },
        { "", 10, false },
        { "last", 11, false },
    };
    EXPECT_EQ(ReadAll("a,\"b\nc,d\",e\n\"x\"\"\n\"\n5\"x,y\n\"q\"\r\n\"r\r\n\r\ns\"\r\n\nlast", 16),
        expected);
}

TEST(CsvReader, GivesAQuotedFieldThatDoesNotEndWithTheRestOfTheInput)
{
    const std::vector<ReadLine> expected
        = { { "ok", 1, false }, { "\"no end,\n2,3\n\n", 2, false, 4 } };
    EXPECT_EQ(ReadAll("ok\n\"no end,\n2,3\n\n", 64), expected);
}

TEST(CsvReader, SkipsARecordLongerThanTheLimitToItsEndOverItsLines)
{
    std::istringstream in("ok\n\"12345\n6789\n0\",x\nnext\n0123456789\n\"0123456789\n\n");
    CsvReader reader(in, 8);
    std::string_view record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record, "ok");
    ASSERT_TRUE(reader.Next(record));
    EXPECT_TRUE(reader.Overlong());
    EXPECT_EQ(record, "");
    EXPECT_EQ(reader.LineNumber(), 2);
    EXPECT_EQ(reader.LastLineNumber(), 4);
    EXPECT_EQ(reader.OverlongMessage(),
        "the row is longer than 8 bytes (lines 2 to 4; does a quoted field not end?)");
    ASSERT_TRUE(reader.Next(record));
    EXPECT_FALSE(reader.Overlong());
    EXPECT_EQ(record, "next");
    EXPECT_EQ(reader.LineNumber(), 5);
    ASSERT_TRUE(reader.Next(record));
    EXPECT_TRUE(reader.Overlong());
    EXPECT_EQ(reader.OverlongMessage(), "the line is longer than 8 bytes");
    // A quote that does not end takes the rest of the input: lines 7 and 8.
    ASSERT_TRUE(reader.Next(record));
    EXPECT_TRUE(reader.Overlong());
    EXPECT_EQ(reader.LineNumber(), 7);
    EXPECT_EQ(reader.LastLineNumber(), 8);
    EXPECT_FALSE(reader.Next(record));
}

TEST(CsvReader, SkipsAByteOrderMarkAtTheStartOnly)
{
    for (const std::size_t limit : { 0, 1, 8 }) {
        const std::vector<ReadLine> expected = { { limit == 0 ? "" : "a", 1, limit == 0 },
            { limit < 3 ? "" : "\xEF\xBB\xBF", 2, limit < 3 } };
        EXPECT_EQ(ReadAll("\xEF\xBB\xBF"
                          "a\n\xEF\xBB\xBF",
                      limit),
            expected)
            << limit;
    }
    EXPECT_EQ(ReadAll("\xEF\xBB", 8), (std::vector<ReadLine> { { "\xEF\xBB", 1, false } }));
}

struct SplitCase {
    const char* record;
    std::vector<std::string> fields; //!< empty: refused
    const char* error;
};

TEST(CsvFields, TakesTheQuotesOffAsSpreadsheetsWriteThem)
{
    const SplitCase cases[] = {
        { "a,b,,c", { "a", "b", "", "c" }, "" },
        { "", { "" }, "" },
        { "a,", { "a", "" }, "" },
        { "\"a,b\",c", { "a,b", "c" }, "" },
        { "\"square\",\"4\",C30", { "square", "4", "C30" }, "" },
        { "\"say \"\"hi\"\"\",x", { "say \"hi\"", "x" }, "" },
        { "\"\"\"\"", { "\"" }, "" },
        { "\"\",\"\"", { "", "" }, "" },
        { "\"a\r\nb\"", { "a\r\nb" }, "" },
        { "ab\"c,d\"", { "ab\"c", "d\"" }, "" },
        { "\"a", {}, "a quoted field does not end" },
        { "x,\"a\"\"", {}, "a quoted field does not end" },
        { "\"a\"b,c", {}, "text after a quoted field" },
        { "\"a\" ,c", {}, "text after a quoted field" },
    };
    CsvFields fields;
    for (const SplitCase& c : cases) {
        std::string error;
        const bool split = fields.Split(c.record, error);
        EXPECT_EQ(split, !c.fields.empty()) << c.record;
        if (!split) {
            EXPECT_EQ(error, c.error) << c.record;
            continue;
        }
        EXPECT_EQ(
            std::vector<std::string>(fields.Fields().begin(), fields.Fields().end()), c.fields)
            << c.record;
    }
}

struct LimitCase {
    const char* name;
    const char* input; //!< read with a limit of 8 bytes
    bool overlong;
};

void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineLimit : public ::testing::TestWithParam<LimitCase> { };

// The limit counts the line's own bytes, whichever line end follows and whether one does.
TEST_P(LineLimit, TakesALineOfTheLimitAndSkipsOneByteMore)
{
    const LimitCase& c = GetParam();
    const std::string input = c.input;
    const bool ended = input.ends_with("\n");
    std::vector<ReadLine> expected = { { c.overlong ? "" : input.substr(0, 8), 1, c.overlong } };
    if (ended) {
        expected.push_back({ "x", 2, false });
        EXPECT_EQ(ReadAll(input + "x\n", 8), expected);
    } else {
        EXPECT_EQ(ReadAll(input, 8), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(CsvReader, LineLimit,
    ::testing::Values(LimitCase { "LimitLf", "12345678\n", false },
        LimitCase { "LimitCrLf", "12345678\r\n", false },
        LimitCase { "LimitAtTheEnd", "12345678", false },
        LimitCase { "LimitAndCrAtTheEnd", "12345678\r", false },
        LimitCase { "OneMoreLf", "123456789\n", true },
        LimitCase { "OneMoreCrLf", "123456789\r\n", true },
        LimitCase { "OneMoreAtTheEnd", "123456789", true },
        LimitCase { "OneMoreAndCrAtTheEnd", "123456789\r", true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
