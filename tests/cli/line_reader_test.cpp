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

std::vector<ReadLine> ReadAll(const std::string& input, std::size_t bufferSize)
{
    std::istringstream in(input);
    LineReader reader(in, bufferSize);
    std::vector<ReadLine> lines;
    std::string_view line;
    while (reader.Next(line))
        lines.push_back({ std::string(line), reader.LineNumber(), reader.Overlong() });
    return lines;
}

// A buffer of 8 bytes makes lines straddle refills at every position.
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

TEST(LineReader, SkipsALineLongerThanTheBuffer)
{
    const std::vector<ReadLine> expected
        = { { "ok", 1, false }, { "", 2, true }, { "next", 3, false }, { "", 4, true } };
    EXPECT_EQ(ReadAll("ok\n0123456789abcdefghij\nnext\n0123456789", 8), expected);
}

TEST(LineReader, TakesALineThatFillsTheBufferExactly)
{
    const std::vector<ReadLine> expected = { { "1234567", 1, false }, { "x", 2, false } };
    EXPECT_EQ(ReadAll("1234567\nx\n", 8), expected);
}

} // namespace
