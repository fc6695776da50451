#include "document/number_entry.h"
#include "locale_guard.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> { };

TEST_P(FormatTable, WritesWhatPrintfPercentFifteenGWrites)
{
    EXPECT_EQ(FormatEntryNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(FormatEntryNumber, FormatTable,
    ::testing::Values(
        // The defaults and the results the dialogs show.
        FormatCase { "PileSize", 0.5, "0.5" }, FormatCase { "SpacingRatio", 3.5, "3.5" },
        FormatCase { "NoTrailingZeros", 1.0, "1" }, FormatCase { "PileForce", 2000, "2000" },
        FormatCase { "Area", 7494.2, "7494.2" }, FormatCase { "Depth", 0.987, "0.987" },
        // The bars of form 2 at the default case: 3139.2000000000003 reads back exactly, but
        // the summary shows what the engineer reads off the dialog.
        FormatCase { "AreaBeyondFifteenDigits", 3139.2000000000003, "3139.2" },
        FormatCase { "DepthBeyondFifteenDigits", 1.2510000000000001, "1.251" },
        // %.15g's own choices: 15 significant digits, exponent form outside 1e-5 … 1e15.
        FormatCase { "SumNotExactInBinary", 0.1 + 0.2, "0.3" },
        FormatCase { "FifteenDigits", 1.0 / 3.0, "0.333333333333333" },
        FormatCase { "Negative", -2.25, "-2.25" }, FormatCase { "Zero", 0.0, "0" },
        FormatCase { "Large", 1e15, "1e+15" },
        FormatCase { "JustBelowExponentForm", 123456789012345.0, "123456789012345" },
        FormatCase { "RoundedInExponentForm", 123456789012345678.0, "1.23456789012346e+17" },
        FormatCase { "Small", 0.00001, "1e-05" },
        FormatCase { "JustAboveExponentForm", 0.0001, "0.0001" },
        FormatCase { "Infinity", std::numeric_limits<double>::infinity(), "inf" },
        // A missing value has no sign, however the NaN came about.
        FormatCase { "NaN", std::numeric_limits<double>::quiet_NaN(), "nan" },
        FormatCase { "NegativeNaN", -std::numeric_limits<double>::quiet_NaN(), "nan" }),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

struct ReadCase {
    const char* name;
    std::string text;
    double value;
};

class ReadTable : public ::testing::TestWithParam<ReadCase> { };

TEST_P(ReadTable, ReadsTheNumberExactly)
{
    const std::optional<double> number = ParseEntryNumber(GetParam().text);
    ASSERT_TRUE(number.has_value()) << GetParam().text;
    // Exact: each text is the shortest decimal of its double (or exactly zero).
    EXPECT_EQ(*number, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(ParseEntryNumber, ReadTable,
    ::testing::Values(ReadCase { "Integer", "2000", 2000 }, ReadCase { "Decimal", "0.5", 0.5 },
        ReadCase { "Negative", "-1.5", -1.5 }, ReadCase { "PlusSign", "+1.5", 1.5 },
        ReadCase { "LeadingPoint", ".5", 0.5 }, ReadCase { "TrailingPoint", "3.", 3 },
        ReadCase { "Exponent", "1.2e3", 1200 }, ReadCase { "CapitalExponent", "1E-2", 0.01 },
        ReadCase { "SurroundingSpaces", "  0.6  ", 0.6 },
        ReadCase { "TabsAndLineEnd", "\t1500\r\n", 1500 },
        ReadCase { "IdeographicSpace", "\u30000.5\u3000", 0.5 },
        ReadCase { "LargestDouble", "1.7976931348623157e308", std::numeric_limits<double>::max() },
        // Too small for a double is not out of range: the C library gives zero.
        ReadCase { "Underflow", "1e-400", 0 }),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

struct RefusedCase {
    const char* name;
    std::string text;
};

class RefusedTable : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedTable, IsNoNumber)
{
    EXPECT_FALSE(ParseEntryNumber(GetParam().text).has_value()) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(ParseEntryNumber, RefusedTable,
    ::testing::Values(RefusedCase { "Empty", "" }, RefusedCase { "OnlySpaces", "   " },
        RefusedCase { "Letters", "abc" }, RefusedCase { "TrailingLetters", "0.5m" },
        RefusedCase { "InnerSpace", "1 5" }, RefusedCase { "CommaDecimal", "0,5" },
        RefusedCase { "TwoPoints", "1.2.3" }, RefusedCase { "BareSign", "-" },
        RefusedCase { "TwoSigns", "+-1" }, RefusedCase { "ExponentWithoutDigits", "1e" },
        RefusedCase { "NaN", "nan" }, RefusedCase { "CapitalNaN", "NAN" },
        RefusedCase { "Infinity", "inf" }, RefusedCase { "NegativeInfinity", "-infinity" },
        RefusedCase { "Overflow", "1e400" }, RefusedCase { "NegativeOverflow", "-1e400" },
        RefusedCase { "Hexadecimal", "0x10" }, RefusedCase { "FullWidthDigits", "１２" },
        RefusedCase { "EmbeddedNul",
            std::string("1\0"
                        "5",
                3) }),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(ParseEntryNumber, ReadsBackWhatIsShownToFifteenDigits)
{
    for (const double value : { 0.987, 7494.2, 1.0 / 7.0, 123456.789, -0.000123 }) {
        const std::optional<double> back = ParseEntryNumber(FormatEntryNumber(value));
        ASSERT_TRUE(back.has_value()) << value;
        EXPECT_LE(std::fabs(*back - value), std::fabs(value) * 1e-14) << value;
    }
}

TEST(ParseEntryNumber, IgnoresACommaDecimalLocale)
{
    // The desktop sets the user's locale; a German one writes decimals with a comma.
    const LocaleGuard german(kCommaDecimalLocale);
    if (!german.IsActive())
        GTEST_SKIP() << "no German locale on this machine";
    EXPECT_EQ(FormatEntryNumber(0.5), "0.5");
    EXPECT_EQ(ParseEntryNumber("0.5"), std::optional<double>(0.5));
    EXPECT_FALSE(ParseEntryNumber("0,5").has_value());
    EXPECT_EQ(ParseEntryNumber("2.5e-400"), std::optional<double>(0.0));
}

} // namespace
