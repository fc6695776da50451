#include "engine/bar_selection.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(BarArea, IsPiDSquaredOverFour)
{
    // 12 mm: 36π = 113.0973…; 25 mm: 156.25π = 490.8738…; 32 mm: 256π = 804.2477…
    // Within 1e-9 mm2: the decimals below are π's to 13 places.
    EXPECT_NEAR(BarArea(12), 113.0973355292, 1e-9);
    EXPECT_NEAR(BarArea(25), 490.8738521234, 1e-9);
    EXPECT_NEAR(BarArea(32), 804.2477193189, 1e-9);
}

struct CountCase {
    const char* name;
    double width; // [m]
    int spacing; // [mm]
    int count;
};

class BarCountTable : public ::testing::TestWithParam<CountCase> { };

TEST_P(BarCountTable, BarsAtBothEdgesNoFartherApartThanTheSpacing)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(BarCount(c.width, c.spacing), c.count);
}

INSTANTIATE_TEST_SUITE_P(Widths, BarCountTable,
    ::testing::Values(
        // 2000 / 200 = 10 gaps exactly: 11 bars, the last one on the far edge.
        CountCase { "WholeNumberOfSpacings", 2.0, 200, 11 },
        // 2001 / 200 = 10.005: 11 gaps, 12 bars, 181.9 mm apart.
        CountCase { "OneMillimetreMoreTakesABar", 2.001, 200, 12 },
        // 1.6 − 2 × 0.1 is 1400.0000000000002 mm as a double: still 7 gaps, 8 bars.
        CountCase { "RoundingOfMetresAddsNoBar", 1.6 - 2 * 0.1, 200, 8 },
        // 2650 / 150 = 17.67: 18 gaps, 19 bars, 147.2 mm apart.
        CountCase { "PartSpacingRoundsUp", 2.65, 150, 19 },
        // Narrower than one spacing: one bar at each edge.
        CountCase { "NarrowStrip", 0.05, 200, 2 }, CountCase { "ZeroWidth", 0.0, 200, 0 },
        CountCase { "NegativeWidth", -1.0, 200, 0 }, CountCase { "NaNWidth", kNaN, 200, 0 },
        CountCase { "InfiniteWidth", kInf, 200, 0 },
        // 1e12 m / 100 mm = 1e13 gaps: more bars than an int counts.
        CountCase { "BeyondIntRange", 1e12, 100, 0 }),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

struct SelectionCase {
    const char* name;
    double required; // [mm2]
    BarStrip strip; // [m]
    double thickness; // [m]
    BarRules rules;
    BarStatus status;
    BarBasis basis;
    int count, diameter, spacing;
    double provided; // [mm2]
    double minimum; // [mm2]
};

class SelectBarsTable : public ::testing::TestWithParam<SelectionCase> { };

TEST_P(SelectBarsTable, MatchesHandSelection)
{
    const SelectionCase& c = GetParam();
    const BarChoice bars = SelectBars(c.required, c.strip, c.thickness, c.rules);
    EXPECT_EQ(bars.status, c.status);
    EXPECT_EQ(bars.required, c.required);
    EXPECT_EQ(bars.count, c.count);
    EXPECT_EQ(bars.diameter, c.diameter);
    EXPECT_EQ(bars.spacing, c.spacing);
    if (c.status == BarStatus::Chosen) {
        EXPECT_EQ(bars.basis, c.basis);
    }
    // The expected areas are written to 0.01 mm2.
    EXPECT_NEAR(bars.provided, c.provided, 0.005);
    EXPECT_NEAR(bars.minimum, c.minimum, 1e-9);
}

// Each row lists, spacing by spacing, the count (ceil(width / spacing) + 1) and the smallest
// diameter that fits, as count × d² (the steel): the least steel wins, then the larger
// spacing. Legacy rules unless the row says JGJ 94-2008.
INSTANTIATE_TEST_SUITE_P(HandWorked, SelectBarsTable,
    ::testing::Values(
        // 7494.2 mm2 over 2.0 m: 200: 11×32²=11264; 190: 12×32²=12288; 180 and 170:
        // 13×28²=10192; 160: 14×28²=10976; 150: 15×28²=11760; 140: 16×25²=10000;
        // 130: 17×25²=10625; 120: 18×25²=11250; 110: 20×22²=9680; 100: 21×22²=10164.
        // 20Φ22@110 = 20 × 121π = 7602.65 mm2.
        SelectionCase { "BendingGoverns", 7494.2, { 2.0, 2.1 }, kNaN, kLegacyBarRules,
            BarStatus::Chosen, BarBasis::Bending, 20, 22, 110, 7602.65, 0 },
        // 1700 mm2 over 1.6 m: 200: 9×16²=2304; 190, 180: 10×16²=2560; 170, 160:
        // 11×16²=2816; 150: 12×14²=2352; 140: 13×14²=2548; 130: 14×14²=2744;
        // 120: 15×14²=2940 (15×12² gives 1696.5 < 1700); 110: 16×12²=2304; 100: 17×12²=2448.
        // 9Φ16 and 16Φ12 are the same steel, 1809.56 mm2: the larger spacing, 200, wins.
        SelectionCase { "EqualSteelTakesTheLargerSpacing", 1700, { 1.6, 1.7 }, kNaN,
            kLegacyBarRules, BarStatus::Chosen, BarBasis::Bending, 9, 16, 200, 1809.56, 0 },
        // JGJ 94-2008: section 2.75 m × 1.2 m, minimum 0.0015 × 2.75 × 1.2 m2 = 4950 mm2
        // above the 3000 mm2 of bending; over 2.65 m: 200, 190: 15×22²=7260; 180: 16×20²=6400;
        // 170: 17×20²=6800; 160: 18×20²=7200; 150: 19×20²=7600; 140: 20×18²=6480;
        // 130: 22×18²=7128; 120: 24×18²=7776; 110: 26×16²=6656; 100: 28×16²=7168.
        // 16Φ20@180 = 16 × 100π = 5026.55 mm2.
        SelectionCase { "MinimumRatioGoverns", 3000, { 2.65, 2.75 }, 1.2,
            Jgj2008BarRules(BarGrade::HRB400), BarStatus::Chosen, BarBasis::MinimumRatio, 16, 20,
            180, 5026.55, 4950 },
        // 100 mm2 needs less than the least the rules place: 12 mm at 200 mm, 11 bars over
        // 2.0 m, 11 × 36π = 1244.07 mm2.
        SelectionCase { "SmallAreaTakesTheBarLimits", 100, { 2.0, 2.1 }, kNaN, kLegacyBarRules,
            BarStatus::Chosen, BarBasis::BarLimits, 11, 12, 200, 1244.07, 0 },
        // A negative area (column wider than the pile group) takes the same detailing bars.
        SelectionCase { "NegativeAreaLegacy", -71.6, { 2.0, 2.1 }, kNaN, kLegacyBarRules,
            BarStatus::Chosen, BarBasis::ColumnCoversPiles, 11, 12, 200, 1244.07, 0 },
        SelectionCase { "ZeroAreaLegacy", 0, { 2.0, 2.1 }, kNaN, kLegacyBarRules, BarStatus::Chosen,
            BarBasis::ColumnCoversPiles, 11, 12, 200, 1244.07, 0 },
        // JGJ 94-2008: the 4950 mm2 minimum of the row above, 16Φ20@180.
        SelectionCase { "NegativeAreaJgj2008", -71.6, { 2.65, 2.75 }, 1.2,
            Jgj2008BarRules(BarGrade::HRB400), BarStatus::Chosen, BarBasis::ColumnCoversPiles, 16,
            20, 180, 5026.55, 4950 },
        // The most the rules place over 2.0 m: 21 bars of 32 mm at 100 mm, 21 × 256π =
        // 16889.20 mm2. Just below it fits; just above nothing does.
        SelectionCase { "LargestBarsFit", 16889, { 2.0, 2.1 }, kNaN, kLegacyBarRules,
            BarStatus::Chosen, BarBasis::Bending, 21, 32, 100, 16889.20, 0 },
        SelectionCase { "NothingFits", 16890, { 2.0, 2.1 }, kNaN, kLegacyBarRules,
            BarStatus::NothingFits, BarBasis::Bending, 0, 0, 0, 0, 0 },
        // JGJ 94-2008 on 0.5 m × 0.3 m: minimum 225 mm2, yet nothing fits 5000 mm2 over 0.4 m
        // (5 × 256π = 4021.24 mm2 at most); the minimum is still reported.
        SelectionCase { "NothingFitsReportsTheMinimum", 5000, { 0.4, 0.5 }, 0.3,
            Jgj2008BarRules(BarGrade::HRB400), BarStatus::NothingFits, BarBasis::Bending, 0, 0, 0,
            0, 225 }),
    [](const ::testing::TestParamInfo<SelectionCase>& info) {
        return std::string(info.param.name);
    });

TEST(SelectBars, ExactlyTheRequiredAreaFits)
{
    // 20Φ22@110 is the choice for 7494.2 mm2 over 2.0 m (BendingGoverns). Asked for exactly
    // its area it is still the choice; asked for the next double above, the next least steel
    // that fits is 16Φ25@140 (16 × 25² = 10000; 21×22² = 10164 and 13×28² = 10192 follow).
    const BarStrip strip { 2.0, 2.1 };
    const double exact = 20 * BarArea(22);
    const BarChoice same = SelectBars(exact, strip, kNaN, kLegacyBarRules);
    EXPECT_EQ(BarText(same), "20B22@110");
    EXPECT_EQ(same.provided, exact);
    const BarChoice next = SelectBars(std::nextafter(exact, kInf), strip, kNaN, kLegacyBarRules);
    EXPECT_EQ(BarText(next), "16B25@140");
}

TEST(SelectBars, RatioIsProvidedOverTheSection)
{
    // 5026.55 mm2 / (2.75 m × 1.2 m = 3.3e6 mm2) = 0.15232 %.
    const BarChoice bars = SelectBars(3000, { 2.65, 2.75 }, 1.2, Jgj2008BarRules(BarGrade::HRB400));
    EXPECT_NEAR(bars.ratio, 16 * BarArea(20) / 3.3e6, 1e-15);
    EXPECT_NEAR(bars.ratio, 0.0015232, 1e-7);
    // Without a thickness (the legacy edition) there is no ratio to give.
    EXPECT_TRUE(std::isnan(SelectBars(3000, { 2.65, 2.75 }, kNaN, kLegacyBarRules).ratio));
}

TEST(SelectBars, ChoicesKeepTheRules)
{
    // Over a range of strips and areas, whatever is chosen provides the area, uses a listed
    // diameter and a spacing of 100 … 200 mm in steps of 10, and spreads its bars evenly no
    // farther apart than that spacing.
    for (double width : { 0.35, 0.9, 1.6 - 2 * 0.1, 2.65, 4.8 }) {
        for (double required = -500; required < 20000; required += 137.3) {
            const BarChoice bars
                = SelectBars(required, { width, width }, 1.0, Jgj2008BarRules(BarGrade::HRB400));
            if (bars.status == BarStatus::NothingFits) {
                EXPECT_GT(required, LargestBarArea(width)) << width << " " << required;
                continue;
            }
            ASSERT_EQ(bars.status, BarStatus::Chosen) << width << " " << required;
            EXPECT_GE(bars.provided, required);
            EXPECT_GE(bars.provided, bars.minimum);
            EXPECT_GE(bars.diameter, 12);
            EXPECT_EQ(bars.spacing % 10, 0);
            EXPECT_GE(bars.spacing, 100);
            EXPECT_LE(bars.spacing, 200);
            EXPECT_LE(width * 1000 / (bars.count - 1), bars.spacing + 1e-6);
        }
    }
}

TEST(SelectBars, NotComputableWithoutAreaOrSizes)
{
    const BarStrip strip { 2.0, 2.1 };
    for (double required : { kNaN, kInf, -kInf })
        EXPECT_EQ(SelectBars(required, strip, 1.0, Jgj2008BarRules(BarGrade::HRB400)).status,
            BarStatus::NotComputable);
    for (double width : { 0.0, -1.0, kNaN })
        EXPECT_EQ(SelectBars(1000, { width, 2.1 }, 1.0, kLegacyBarRules).status,
            BarStatus::NotComputable);
    // The minimum ratio needs the section: a thickness and a section width.
    for (double size : { 0.0, -1.0, kNaN }) {
        EXPECT_EQ(SelectBars(1000, strip, size, Jgj2008BarRules(BarGrade::HRB400)).status,
            BarStatus::NotComputable);
        EXPECT_EQ(SelectBars(1000, { 2.0, size }, 1.0, Jgj2008BarRules(BarGrade::HRB400)).status,
            BarStatus::NotComputable);
    }
    // The legacy edition sets no minimum, so it needs no thickness.
    EXPECT_EQ(SelectBars(1000, strip, kNaN, kLegacyBarRules).status, BarStatus::Chosen);
    const BarChoice none = SelectBars(kNaN, strip, 1.0, Jgj2008BarRules(BarGrade::HRB400));
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(BarText(none), "");
}

struct MarkRow {
    const char* name;
    BarGrade grade;
    const char* mark; //!< the ASCII mark of 20 bars of 22 mm at 110 mm
    const char* chinese; //!< the mark with the grade named, on screen and paper
    const char* english;
};

class BarMarkTable : public ::testing::TestWithParam<MarkRow> { };

TEST_P(BarMarkTable, AsciiLetterOfTheGradeAndTheGradeNamedBeside)
{
    // The letters of the plain-ASCII convention for the grade symbols: A HPB300, B HRB335,
    // C HRB400, D HRB500; the former code's grade II bars are of HRB335's class.
    const MarkRow& row = GetParam();
    const BarChoice bars = SelectBars(7494.2, { 2.0, 2.1 }, kNaN, BarRules { 0, row.grade });
    EXPECT_EQ(BarText(bars), row.mark);
    EXPECT_EQ(BarDisplayText(bars), row.chinese);
    EXPECT_EQ(BarDisplayText(bars, Wording::English), row.english);
    const DistributedBars face = SelectDistributedBars(0.002, 0.8, row.grade);
    // The mark of one face: the same letter, 12 mm at 140 mm (DistributedBarsTable).
    EXPECT_EQ(DistributedBarText(face), std::string(1, row.mark[2]) + "12@140");
    EXPECT_EQ(DistributedBarDisplayText(face, Wording::English),
        DistributedBarText(face) + " (" + BarGradeName(row.grade, Wording::English) + ")");
}

INSTANTIATE_TEST_SUITE_P(Grades, BarMarkTable,
    ::testing::Values(MarkRow { "HPB300", BarGrade::HPB300, "20A22@110", "20A22@110（HPB300）",
                          "20A22@110 (HPB300)" },
        MarkRow {
            "HRB335", BarGrade::HRB335, "20B22@110", "20B22@110（HRB335）", "20B22@110 (HRB335)" },
        MarkRow {
            "HRB400", BarGrade::HRB400, "20C22@110", "20C22@110（HRB400）", "20C22@110 (HRB400)" },
        MarkRow {
            "HRB500", BarGrade::HRB500, "20D22@110", "20D22@110（HRB500）", "20D22@110 (HRB500)" },
        MarkRow { "LegacyGradeII", BarGrade::GradeII, "20B22@110", "20B22@110（II级）",
            "20B22@110 (grade II)" }),
    [](const ::testing::TestParamInfo<MarkRow>& info) { return std::string(info.param.name); });

TEST(BarText, NothingForBarsNotChosen)
{
    const BarChoice none = SelectBars(16890, { 2.0, 2.1 }, kNaN, kLegacyBarRules);
    EXPECT_EQ(BarText(none), "");
    EXPECT_EQ(BarDisplayText(none), "");
    EXPECT_EQ(DistributedBarText(SelectDistributedBars(0.002, 0, BarGrade::HRB400)), "");
    EXPECT_EQ(DistributedBarDisplayText(SelectDistributedBars(0.002, 0, BarGrade::HRB400)), "");
}

TEST(BarBasisReason, SaysWhyBarsAreNotTheBendingOnes)
{
    // A column wider than the pile group: the engineer's wording for bars by detailing.
    const BarChoice covered = SelectBars(-120, { 2.0, 2.1 }, kNaN, kLegacyBarRules);
    EXPECT_EQ(covered.basis, BarBasis::ColumnCoversPiles);
    EXPECT_STREQ(BarBasisReason(covered.basis), "柱截面覆盖桩群，按构造配筋");
    EXPECT_STREQ(BarBasisReason(BarBasis::Bending), "");
    const BarBasis others[] = { BarBasis::MinimumRatio, BarBasis::BarLimits,
        BarBasis::ColumnCoversPiles, BarBasis::TwoPileCrossBars };
    for (BarBasis a : others) {
        EXPECT_STRNE(BarBasisReason(a), "");
        for (BarBasis b : others) {
            if (a != b) {
                EXPECT_STRNE(BarBasisReason(a), BarBasisReason(b));
            }
        }
    }
}

struct DistributedRow {
    const char* name;
    double ratio;
    double width; //!< [m]
    BarStatus status;
    int diameter, spacing;
};

class DistributedBarsTable : public ::testing::TestWithParam<DistributedRow> { };

TEST_P(DistributedBarsTable, LeastSteelPerLengthInEachFace)
{
    const DistributedRow& row = GetParam();
    const DistributedBars bars = SelectDistributedBars(row.ratio, row.width, BarGrade::HRB400);
    EXPECT_EQ(bars.status, row.status);
    EXPECT_EQ(bars.diameter, row.diameter);
    EXPECT_EQ(bars.spacing, row.spacing);
    EXPECT_TRUE(bars.minimumRatio == row.ratio || std::isnan(row.ratio));
    if (row.status == BarStatus::Chosen) {
        // Both faces over the width and one spacing, at least the ratio asked for.
        EXPECT_NEAR(
            bars.ratio, 2 * BarArea(row.diameter) / (row.width * 1000 * row.spacing), 1e-15);
        EXPECT_GE(bars.ratio, row.ratio);
    } else {
        EXPECT_TRUE(std::isnan(bars.ratio));
    }
}

INSTANTIATE_TEST_SUITE_P(Hand, DistributedBarsTable,
    ::testing::Values(
        // 0.20 % of 800 mm over two faces: 0.8 mm²/mm each. Per spacing the least diameter:
        // 12 at 110 … 140 (113.1/140 = 0.808), 14 at 150 … 190, 16 at 200; d²/s least for
        // 12@140 (1.029) against 14@190 (1.032) and 16@200 (1.28).
        DistributedRow { "TwoTenthsOverEightHundred", 0.002, 0.8, BarStatus::Chosen, 12, 140 },
        // 0.15 %: 0.6 mm²/mm, 10@130 (0.604; d²/s 0.769) against 12@180 (0.628; 0.8).
        DistributedRow {
            "FifteenHundredthsOverEightHundred", 0.0015, 0.8, BarStatus::Chosen, 10, 130 },
        // 0.10 % over 0.6 m: 0.3 mm²/mm, 8@160 (50.27/160 = 0.314; 0.4) against 10@200 (0.5).
        DistributedRow { "LeastDiameterIsEight", 0.001, 0.6, BarStatus::Chosen, 8, 160 },
        // 0.25 % over 7 m: 8.75 mm²/mm beyond 32 mm at 100 mm (8.04 mm²/mm).
        DistributedRow { "BeyondThirtyTwoAtAHundred", 0.0025, 7.0, BarStatus::NothingFits, 0, 0 },
        DistributedRow { "NoWidth", 0.002, 0, BarStatus::NotComputable, 0, 0 },
        DistributedRow { "NoRatio", std::numeric_limits<double>::quiet_NaN(), 0.8,
            BarStatus::NotComputable, 0, 0 }),
    [](const ::testing::TestParamInfo<DistributedRow>& info) {
        return std::string(info.param.name);
    });

} // namespace
