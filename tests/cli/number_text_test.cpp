#include "cli/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    double expected;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class AcceptedNumber : public ::testing::TestWithParam<NumberCase> { };

TEST_P(AcceptedNumber, ReadsExactly)
{
    const NumberCase& c = GetParam();
    double value = -999;
    std::string error;
    ASSERT_TRUE(ParseFiniteNumber(c.text, value, error)) << error;
    // The decimal is read to the nearest double, as the literal beside it is.
    EXPECT_EQ(value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(ParseFiniteNumber, AcceptedNumber,
    ::testing::Values(NumberCase { "Decimal", "0.5", 0.5 }, NumberCase { "Whole", "2000", 2000 },
        NumberCase { "Exponent", "2e3", 2000 }, NumberCase { "Negative", "-1.25", -1.25 },
        NumberCase { "NoLeadingDigit", ".75", 0.75 },
        NumberCase { "ManyDigits", "0.30000000000000004", 0.30000000000000004 }),
    [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
    const char* name;
    const char* text;
    const char* reason;
};

void PrintTo(const RejectedCase& c, std::ostream* out)
{
    *out << c.name;
}

class RejectedNumber : public ::testing::TestWithParam<RejectedCase> { };

TEST_P(RejectedNumber, LeavesValueAndGivesReason)
{
    const RejectedCase& c = GetParam();
    double value = 7;
    std::string error;
    EXPECT_FALSE(ParseFiniteNumber(c.text, value, error));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(error, c.reason);
}

INSTANTIATE_TEST_SUITE_P(ParseFiniteNumber, RejectedNumber,
    ::testing::Values(RejectedCase { "Empty", "", "is empty, expected a number" },
        RejectedCase { "LeadingSpace", " 1", "is not a number" },
        RejectedCase { "TrailingSpace", "1 ", "is not a number" },
        RejectedCase { "LeadingPlus", "+1", "is not a number" },
        RejectedCase { "DecimalComma", "0,5", "is not a number" },
        RejectedCase { "Hexadecimal", "0x10", "is not a number" },
        RejectedCase { "Word", "abc", "is not a number" },
        RejectedCase { "NotANumber", "nan", "is not a finite number" },
        RejectedCase { "Infinity", "inf", "is not a finite number" },
        RejectedCase { "NegativeInfinity", "-infinity", "is not a finite number" },
        RejectedCase { "Overflow", "1e400", "is out of the range of numbers" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseWholeNumber, TakesOnlyWholeDecimalNumbers)
{
    int value = 0;
    EXPECT_TRUE(ParseWholeNumber("14", value));
    EXPECT_EQ(value, 14);
    EXPECT_TRUE(ParseWholeNumber("-2", value));
    EXPECT_EQ(value, -2);
    value = 5;
    for (const char* text : { "", "3.0", "3 ", " 3", "+3", "3e0", "99999999999" })
        EXPECT_FALSE(ParseWholeNumber(text, value)) << '"' << text << '"';
    EXPECT_EQ(value, 5);
}

TEST(ShortestText, WritesTheShortestDecimalThatReadsBack)
{
    EXPECT_EQ(ShortestText(1.056), "1.056");
    EXPECT_EQ(ShortestText(7873.6), "7873.6");
    EXPECT_EQ(ShortestText(2000), "2000");
    EXPECT_EQ(ShortestText(1e-05), "1e-05");
    EXPECT_EQ(ShortestText(-12.3), "-12.3");
    EXPECT_EQ(ShortestText(0.1 + 0.2), "0.30000000000000004");
}

TEST(ShortestText, WritesMissingValuesWithoutSign)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ShortestText(nan), "nan");
    EXPECT_EQ(ShortestText(std::copysign(nan, -1.0)), "nan");
    EXPECT_EQ(ShortestText(std::numeric_limits<double>::infinity()), "inf");
}

} // namespace
