#include "cli/line_reader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReadLine {
    std::string text;
    long long number;
    bool overlong;
    bool operator==(const ReadLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadLine& line)
{
    return out << line.number << ":\"" << line.text << "\"" << (line.overlong ? " overlong" : "");
}

std::vector<ReadLine> ReadAll(const std::string& input, std::size_t longestLine)
{
    std::istringstream in(input);
    LineReader reader(in, longestLine);
    std::vector<ReadLine> lines;
    std::string_view line;
    while (reader.Next(line))
        lines.push_back({ std::string(line), reader.LineNumber(), reader.Overlong() });
    return lines;
}

// Lines of at most 8 bytes (a buffer of 10) straddle refills at every position.
TEST(LineReader, SplitsLinesAcrossRefills)
{
    const std::vector<ReadLine> expected = { { "ab", 1, false }, { "cdefg", 2, false },
        { "", 3, false }, { "hijklmn", 4, false }, { "o", 5, false } };
    EXPECT_EQ(ReadAll("ab\ncdefg\n\nhijklmn\no", 8), expected);
    EXPECT_EQ(ReadAll("ab\ncdefg\n\nhijklmn\no\n", 8), expected);
}

TEST(LineReader, DropsTheCarriageReturnOfCrLfOnly)
{
    const std::vector<ReadLine> expected
        = { { "a", 1, false }, { "b\rc", 2, false }, { "d", 3, false } };
    EXPECT_EQ(ReadAll("a\r\nb\rc\r\nd\r\n", 8), expected);
}

TEST(LineReader, GivesNothingForEmptyInput)
{
    EXPECT_TRUE(ReadAll("", 8).empty());
}

TEST(LineReader, SkipsALineLongerThanTheLimit)
{
    const std::vector<ReadLine> expected
        = { { "ok", 1, false }, { "", 2, true }, { "next", 3, false }, { "", 4, true } };
    EXPECT_EQ(ReadAll("ok\n0123456789abcdefghij\nnext\n0123456789", 8), expected);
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

INSTANTIATE_TEST_SUITE_P(LineReader, LineLimit,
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
