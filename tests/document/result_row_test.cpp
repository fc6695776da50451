#include "document/number_entry.h"
#include "document/result_row.h"
#include "locale_guard.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

DesignCase SquareFourPileCase()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return designCase;
}

// The results the calculation gives for the case above, as published with the example row.
constexpr DesignResult kFourPileResult = { 7873.6, 7873.6, 0.871, 1.047, 0.643, 1.047 };

constexpr const char* kExampleRow
    = "方桩  4桩     2000       0.500   1.750   0.500     0.600   "
      "0.600  C30      0.871   1.047   0.643   1.047    7874    7874\n";

TEST(ResultRow, MatchesThePublishedExampleRow)
{
    EXPECT_EQ(FormatResultRow(SquareFourPileCase(), kFourPileResult), kExampleRow);
}

TEST(ResultRow, StartsWithTheWordOfThePileKindAndPrintsTheEnteredPileSize)
{
    DesignCase designCase;
    designCase.capForm = 16;
    designCase.d = 0.8;
    designCase.gradeIndex = 9;
    const DesignResult result = { 12345.6, 0.4, 1.5, 1.5, 1.2, 1.25 };
    // Round piles print d itself, not the 0.8 d that the checks use.
    EXPECT_EQ(FormatResultRow(designCase, result),
        "圆桩 16桩     2000       0.800   2.800   0.800     0.600   0.600  C60      1.500   "
        "1.250   1.200   1.500   12346       0\n");
}

TEST(ResultRow, RoundsBarAreasToWholeSquareMillimetres)
{
    DesignResult result = kFourPileResult;
    result.Asx = 7873.4;
    result.Asy = 7873.6;
    const std::string row = FormatResultRow(SquareFourPileCase(), result);
    EXPECT_EQ(row.substr(row.size() - 17), "    7873    7874\n");
}

TEST(ResultRow, WideNumbersPushTheRestOfTheRowRight)
{
    DesignCase designCase = SquareFourPileCase();
    designCase.R = 12345678901.0;
    EXPECT_EQ(FormatResultRow(designCase, kFourPileResult),
        "方桩  4桩12345678901       0.500   1.750   0.500     0.600   0.600  C30      0.871   "
        "1.047   0.643   1.047    7874    7874\n");
}

struct RowCase {
    const char* name;
    DesignCase designCase;
    DesignResult result;
};

DesignCase With(double DesignCase::*field, double value)
{
    DesignCase designCase = SquareFourPileCase();
    designCase.*field = value;
    return designCase;
}

DesignResult WithBars(double Asx, double Asy)
{
    DesignResult result = kFourPileResult;
    result.Asx = Asx;
    result.Asy = Asy;
    return result;
}

// The oracle is the C library's printf in the "C" locale with the row's own format; the
// rows include exact binary halves (2000.5, 0.0625, 7872.5), which printf rounds to even.
// Test names carry the row name; printing it keeps the raw bytes out of them.
void PrintTo(const RowCase& row, std::ostream* out)
{
    *out << row.name;
}

class RowMatchesPrintf : public ::testing::TestWithParam<RowCase> { };

TEST_P(RowMatchesPrintf, InTheCLocale)
{
    const RowCase& c = GetParam();
    const DesignCase& x = c.designCase;
    const DesignResult& r = c.result;
    char expected[1024];
    std::snprintf(expected, sizeof expected,
        x.pileKind == PileKind::Round
            ? "圆桩 %2d桩%9.0f%12.3f%8.3f%8.3f%10.3f%8.3f  %s %10.3f%8.3f%8.3f%8.3f%8.0f%8.0f\n"
            : "方桩 %2d桩%9.0f%12.3f%8.3f%8.3f%10.3f%8.3f  %s %10.3f%8.3f%8.3f%8.3f%8.0f%8.0f\n",
        x.capForm, x.R, x.d, x.d * x.spacingRatio, x.edgeRatio * x.d, x.b, x.h,
        kConcreteGrades[x.gradeIndex].name, r.h0Corner, r.h0Column, r.h0Shear, r.h0Selected, r.Asx,
        r.Asy);
    EXPECT_EQ(FormatResultRow(x, r), expected);
}

INSTANTIATE_TEST_SUITE_P(ResultRow, RowMatchesPrintf,
    ::testing::Values(RowCase { "Example", SquareFourPileCase(), kFourPileResult },
        RowCase { "OtherPileSize", With(&DesignCase::d, 0.45), kFourPileResult },
        RowCase { "ForceHalfRoundsToEvenDown", With(&DesignCase::R, 2000.5), kFourPileResult },
        RowCase { "ForceHalfRoundsToEvenUp", With(&DesignCase::R, 2001.5), kFourPileResult },
        RowCase { "PileSizeExactHalfOfLastDigit", With(&DesignCase::d, 0.0625), kFourPileResult },
        RowCase { "SpacingProductNotExactlyDecimal", With(&DesignCase::spacingRatio, 3.3),
            kFourPileResult },
        RowCase { "HugeForce", With(&DesignCase::R, 1e300), kFourPileResult },
        RowCase { "BarsExactHalves", SquareFourPileCase(), WithBars(7872.5, 7873.5) },
        RowCase { "NegativeBars", SquareFourPileCase(), WithBars(-150.5, -0.4) },
        RowCase { "BarsNotNumbers", SquareFourPileCase(), WithBars(kNaN, -kInfinity) },
        RowCase { "DepthsNegativeAndTiny", SquareFourPileCase(),
            DesignResult { 1, 2, -0.002, 0.0005, 0.0015, -0.0 } }),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(ResultRow, RoundRowMatchesPrintfToo)
{
    DesignCase designCase;
    designCase.capForm = 7;
    char expected[512];
    std::snprintf(expected, sizeof expected,
        "圆桩 %2d桩%9.0f%12.3f%8.3f%8.3f%10.3f%8.3f  %s %10.3f%8.3f%8.3f%8.3f%8.0f%8.0f\n", 7,
        2000.0, 0.5, 1.75, 0.5, 0.6, 0.6, "C30", 0.9, 1.1, 0.7, 1.1, 5000.5, 4999.5);
    EXPECT_EQ(FormatResultRow(designCase, { 5000.5, 4999.5, 0.9, 1.1, 0.7, 1.1 }), expected);
}

// The one fixed-point formatter of the row, the sheet and the drawings: printf's rounding of
// the exact binary value, ties to even where the double is the tie itself (1.0625, 2000.125),
// up where the double lies above the decimal (0.0005), down where below (2.675).
TEST(FixedNumber, IsPrintfOfTheExactBinaryValue)
{
    const double values[] = { 1.0625, 2000.125, 0.0005, 2.675, 1e300, -0.0, 7873.65,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() };
    for (double value : values) {
        for (int decimals : { 0, 1, 2, 3 }) {
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            EXPECT_EQ(FormatFixedNumber(value, decimals), expected) << value << " " << decimals;
        }
    }
    EXPECT_EQ(FormatFixedNumber(1.0625, 3), "1.062");
    EXPECT_EQ(FormatFixedNumber(2000.125, 2), "2000.12");
}

TEST(ResultRow, IsTheSameUnderACommaDecimalLocale)
{
    LocaleGuard locale(kCommaDecimalLocale);
    if (!locale.IsActive())
        GTEST_SKIP() << kCommaDecimalLocale << " is not installed; scripts/setup.sh generates it";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.3f", 0.5);
    ASSERT_STREQ(probe, "0,500") << "the locale did not take effect";
    EXPECT_EQ(FormatResultRow(SquareFourPileCase(), kFourPileResult), kExampleRow);
}

} // namespace
