#include "engine/cap_bars.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SelectCapBars, ThreePileCapHasABaseBandAndTwoWaistBands)
{
    // The areas of the three-pile cap of R 2000 kN, D 1.75 m, column 0.6 m, h0 1.056 m:
    // Asx 2509.5 mm2 along the base, Asy 2784.5 mm2 along each waist edge.
    // Base band, 2509.5 mm2 over 0.9 m: 200 … 180: 6×25²=3750; 170 … 150: 7×22²=3388;
    // 140, 130: 8×20²=3200; 120: 9×20²=3600; 110, 100: 10×18²=3240 → 8Φ20@140 (the larger
    // of the two equal spacings), 2513.27 mm2.
    // Waist band, 2784.5 mm2 over 1.1 m: 200, 190: 7×25²=4375; 180 … 160: 8×22²=3872;
    // 150, 140: 9×20²=3600; 130: 10×20²=4000; 120, 110: 11×18²=3564; 100: 12×18²=3888
    // → 11Φ18@120, 2799.16 mm2.
    const std::vector<BarGroup> groups = SelectCapBars(
        3, { 2509.5, 2784.5 }, { { 0.9, 0.9 }, { 1.1, 1.1 } }, kNaN, kLegacyBarRules);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].run, BarRun::BaseBand);
    EXPECT_EQ(BarText(groups[0].bars), "8B20@140");
    EXPECT_EQ(groups[0].bars.required, 2509.5);
    EXPECT_EQ(groups[1].run, BarRun::LeftWaistBand);
    EXPECT_EQ(groups[2].run, BarRun::RightWaistBand);
    for (int i : { 1, 2 }) {
        EXPECT_EQ(BarText(groups[i].bars), "11B18@120");
        EXPECT_EQ(groups[i].bars.required, 2784.5);
        EXPECT_NEAR(groups[i].bars.provided, 2799.16, 0.005);
    }
}

TEST(SelectCapBars, TwoPileCapCrossBarsAreDetailing)
{
    // Asx 3747.1 mm2 over 0.9 m: 200 … 180: 6×32²=6144; 170 … 150: 7×28²=5488; 140, 130:
    // 8×25²=5000; 120: 9×25²=5625; 110, 100: 10×22²=4840 → 10Φ22@110, 3801.33 mm2.
    // Asy is 0: the piles stand on the x axis and bend nothing across it; the y bars are the
    // least the rules place over 2.65 m, 15Φ12@200, and say why.
    const std::vector<BarGroup> groups
        = SelectCapBars(2, { 3747.1, 0 }, { { 0.9, 1.0 }, { 2.65, 2.75 } }, kNaN, kLegacyBarRules);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].run, BarRun::AlongX);
    EXPECT_EQ(BarText(groups[0].bars), "10B22@110");
    EXPECT_EQ(groups[0].bars.basis, BarBasis::Bending);
    EXPECT_EQ(groups[1].run, BarRun::AlongY);
    EXPECT_EQ(BarText(groups[1].bars), "15B12@200");
    EXPECT_EQ(groups[1].bars.basis, BarBasis::TwoPileCrossBars);
}

TEST(SelectCapBars, ColumnWiderThanThePileGroup)
{
    // Form 4, R 100 kN, D 1.0 m under a 1.2 m column: CapSteel gives −71.6 mm2 each way.
    // The legacy bars are 12 mm at 200 mm: over 1.9 m, ceil(9.5) + 1 = 11 bars. With the
    // JGJ 94-2008 rules on a 2.0 m × 0.5 m section the minimum 0.0015 × 1.0 m2 = 1500 mm2
    // governs: over 1.9 m, 200: 11×14²=2156; 190: 11×14²; 180: 12×14²=2352; 170: 13×14²=2548;
    // 160: 13×14²; 150: 14×12²=2016 (14 × 36π = 1583.36); 140: 15×12²=2160; … → 14Φ12@150.
    const SteelAreas areas { -71.6, -71.6 };
    const CapBarStrips strips { { 1.9, 2.0 }, { 1.9, 2.0 } };
    for (const BarGroup& group : SelectCapBars(4, areas, strips, kNaN, kLegacyBarRules)) {
        EXPECT_EQ(BarText(group.bars), "11B12@200");
        EXPECT_EQ(group.bars.basis, BarBasis::ColumnCoversPiles);
        EXPECT_EQ(group.bars.required, -71.6);
    }
    for (const BarGroup& group :
        SelectCapBars(4, areas, strips, 0.5, Jgj2008BarRules(BarGrade::HRB400))) {
        EXPECT_EQ(BarText(group.bars), "14C12@150");
        EXPECT_EQ(group.bars.basis, BarBasis::ColumnCoversPiles);
    }
}

TEST(SelectCapBars, EachDirectionTakesItsOwnAreaAndStrip)
{
    // x: 7494.2 mm2 over 2.0 m → 20Φ22@110 (see SelectBarsTable.BendingGoverns); y: the
    // same strip with 1700 mm2 over 1.6 m → 9Φ16@200 (EqualSteelTakesTheLargerSpacing).
    const std::vector<BarGroup> groups
        = SelectCapBars(6, { 7494.2, 1700 }, { { 2.0, 2.1 }, { 1.6, 1.7 } }, kNaN, kLegacyBarRules);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].run, BarRun::AlongX);
    EXPECT_EQ(BarText(groups[0].bars), "20B22@110");
    EXPECT_EQ(groups[1].run, BarRun::AlongY);
    EXPECT_EQ(BarText(groups[1].bars), "9B16@200");
}

struct BandCase {
    const char* name;
    double reach, pileLine, b, h; // [m]
    double width, sectionWidth; // [m]
};

class ThreePileBandTable : public ::testing::TestWithParam<BandCase> { };

TEST_P(ThreePileBandTable, InnermostBarsInsideTheColumn)
{
    const BandCase& c = GetParam();
    const BarStrip strip = ThreePileBandStrip(c.reach, c.pileLine, c.b, c.h, kBarSideCover);
    // Sums and differences of a few decimals: within 1e-12 m.
    EXPECT_NEAR(strip.width, c.width, 1e-12);
    EXPECT_NEAR(strip.sectionWidth, c.sectionWidth, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Columns, ThreePileBandTable,
    ::testing::Values(
        // Square column 0.6 m: t = min(0.6 / 4, 0.6 / 3.4641) = 0.15 m, the corner (0, 2t) at
        // the column's top face. Band 1.0 − 0.075 − 0.15 = 0.775 m; the section is the whole
        // strip from the centroid to the edge, 1.0 m, whatever the bars leave out.
        BandCase { "HeightGoverns", 1.0, 0.5, 0.6, 0.6, 0.775, 1.0 },
        // Column 0.3 m wide: t = 0.3 / (2√3) = 0.0866025 m, the corners (±√3 t, −t) at its
        // side faces. Band 1.0 − 0.075 − 0.0866025 m.
        BandCase {
            "WidthGoverns", 1.0, 0.5, 0.3, 0.6, 0.925 - 0.3 / (2 * 1.7320508075688772), 1.0 },
        // Column 2.0 m square: t could be 0.5 m, beyond the pile line at 0.4 m; the band
        // starts at the pile line: 1.0 − 0.075 − 0.4 = 0.525 m, section 1.0 m.
        BandCase { "StopsAtThePileLine", 1.0, 0.4, 2.0, 2.0, 0.525, 1.0 }),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

TEST(CapWidthStrip, CoverAtEachSide)
{
    // 2.75 m across the bars: spread over 2.75 − 2 × 0.075 = 2.6 m; the section is 2.75 m.
    const BarStrip strip = CapWidthStrip(2.75, kBarSideCover);
    EXPECT_NEAR(strip.width, 2.6, 1e-12);
    EXPECT_EQ(strip.sectionWidth, 2.75);
}

struct StripCase {
    const char* name;
    int n;
    double b; // column width [m]; the column is 0.6 m high
    BarStrip x, y; // [m]
    double tolerance; // [m]
};

class CapBarStripsTable : public ::testing::TestWithParam<StripCase> { };

TEST_P(CapBarStripsTable, FromTheRealSizeLayout)
{
    // Round piles d 0.5 m, D = 3.5 d = 1.75 m, c = d = 0.5 m, the default case.
    const StripCase& c = GetParam();
    DesignCase designCase;
    designCase.capForm = c.n;
    designCase.b = c.b;
    const CapBarStrips strips
        = CapBarStripsOf(ComputeCapLayout(designCase), c.b, 0.6, kBarSideCover);
    EXPECT_NEAR(strips.x.width, c.x.width, c.tolerance);
    EXPECT_NEAR(strips.x.sectionWidth, c.x.sectionWidth, c.tolerance);
    EXPECT_NEAR(strips.y.width, c.y.width, c.tolerance);
    EXPECT_NEAR(strips.y.sectionWidth, c.y.sectionWidth, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CapBarStripsTable,
    ::testing::Values(
        // 2c + D = 2.75 m square: bars spread over 2.75 − 2 × 0.075 = 2.6 m each way.
        StripCase { "SquareCap", 4, 0.6, { 2.6, 2.75 }, { 2.6, 2.75 }, 1e-12 },
        // A column face beyond the cap's side cuts no section; the spread is unchanged.
        StripCase { "ColumnFaceBeyondTheCap", 4, 3.0, { 2.6, 0 }, { 2.6, 2.75 }, 1e-12 },
        // Hexagon of radius D + 1.1547 c = 2.32735 m, corners left and right. Across y it
        // measures 2 × 2.32735 × sin 60° = 4.031089 m, flat at the column faces; across x
        // 2 × 2.32735 = 4.6547 m, but at the faces y = ±0.3 m the slanted sides are
        // 0.3 / tan 60° = 0.173205 m in from the corners: 2 × (2.32735 − 0.173205) =
        // 4.308290 m. The layout's 60° is 1.047198 rad, which moves the corners by up to
        // 2 µm from these figures.
        StripCase { "HexagonalCapIsNarrowerAtTheColumnFaces", 7, 0.6, { 3.881089, 4.031089 },
            { 4.5047, 4.308290 }, 5e-6 },
        // Base pile line 0.866 D − 0.5774 D = 0.50505 m below the centre; bottom edge
        // T sin 0.5236 + 0.5774 c cos 0.5236 = 1.005248 m below it (T = c + 0.5774 D =
        // 1.51045 m); innermost bar t = min(0.6 / 4, 0.6 / (2√3)) = 0.15 m. Band 1.005248 −
        // 0.075 − 0.15 = 0.780248 m, section centroid to edge 1.005248 m; the waist bands
        // alike.
        StripCase {
            "ThreePileBands", 3, 0.6, { 0.780248, 1.005248 }, { 0.780248, 1.005248 }, 1e-6 },
        // Code 13 is no cap form: no layout, no strip.
        StripCase { "NoLayout", 13, 0.6, { 0, 0 }, { 0, 0 }, 0 }),
    [](const ::testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

//! Bars chosen by hand for a strip: count bars of diameter d at the spacing [mm].
BarGroup Chosen(BarRun run, int count, int d, int spacing)
{
    BarChoice bars;
    bars.status = BarStatus::Chosen;
    bars.count = count;
    bars.diameter = d;
    bars.spacing = spacing;
    return { run, bars };
}

TEST(BarLinesOf, SquareCapBarsSpreadEvenlyWithCoverAtTheirEnds)
{
    // The default square cap (form 4): 2c + D = 2.75 m square about the column centre. The
    // bars spread over 2.75 − 2 × 0.075 = 2.6 m and run from −1.3 m to 1.3 m: 14 bars at
    // 200 mm make 13 gaps of 0.2 m, 27 bars at 100 mm 26 gaps of 0.1 m.
    DesignCase designCase;
    designCase.capForm = 4;
    const CapLayout layout = ComputeCapLayout(designCase);
    for (const auto& [run, count, pitch] :
        { std::tuple { BarRun::AlongX, 14, 0.2 }, std::tuple { BarRun::AlongY, 27, 0.1 } }) {
        const std::vector<BarLine> lines
            = BarLinesOf(layout, 0.6, 0.6, Chosen(run, count, 16, 200), kBarSideCover);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const BarLine& line = lines[i];
            // Sums of a few decimals: within 1e-12 m.
            const double across = run == BarRun::AlongX ? line.from.y : line.from.x;
            EXPECT_NEAR(across, -1.3 + pitch * i, 1e-12) << i;
            EXPECT_NEAR(run == BarRun::AlongX ? line.to.y : line.to.x, across, 1e-12) << i;
            const double from = run == BarRun::AlongX ? line.from.x : line.from.y;
            const double to = run == BarRun::AlongX ? line.to.x : line.to.y;
            EXPECT_NEAR(std::min(from, to), -1.3, 1e-12) << i;
            EXPECT_NEAR(std::max(from, to), 1.3, 1e-12) << i;
        }
    }
}

TEST(BarLinesOf, HexagonCornerBarStopsCoverShortOfTheSlantedSides)
{
    // Form 7, hexagon of radius D + 1.1547 c = 2.32735 m with its corners left and right.
    // The last bar along y stands 0.075 m in from the right corner, at x = 2.25235 m, where
    // the sides at ±60° are 0.075 × tan 60° = 0.129904 m above and below; less the cover at
    // each end it runs from y = −0.054904 to 0.054904 m. The layout's 60° is 1.047198 rad:
    // within 5e-6 m of these figures.
    DesignCase designCase;
    designCase.capForm = 7;
    const int count = BarCount(2 * 2.32735 - 2 * kBarSideCover, 200);
    const std::vector<BarLine> lines = BarLinesOf(ComputeCapLayout(designCase), 0.6, 0.6,
        Chosen(BarRun::AlongY, count, 16, 200), kBarSideCover);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    const BarLine& last = lines.back();
    EXPECT_NEAR(last.from.x, 2.25235, 5e-6);
    EXPECT_NEAR(std::min(last.from.y, last.to.y), -0.054904, 5e-6);
    EXPECT_NEAR(std::max(last.from.y, last.to.y), 0.054904, 5e-6);
    // 24 bars, 23 gaps over 4.5047 m: the 13th at −2.25235 + 12 × 4.5047 / 23 = 0.097928 m,
    // within the flat sides 2.32735 × sin 60° = 2.015545 m up and down, so it runs to
    // 2.015545 − 0.075 = 1.940545 m each way.
    ASSERT_EQ(count, 24);
    const BarLine& middle = lines[12];
    EXPECT_NEAR(middle.from.x, 0.097928, 5e-6);
    EXPECT_NEAR(std::max(middle.from.y, middle.to.y), 1.940545, 5e-6);
}

//! The distance of the line through a bar from the column centre [m].
double DistanceFromCentre(const BarLine& line)
{
    const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    return std::abs(dx * line.from.y - dy * line.from.x) / std::hypot(dx, dy);
}

TEST(BarLinesOf, ThreePileBandsLieOverTheirPileLines)
{
    // The default three-pile cap: each band from t = 0.15 m to 1.005248 − 0.075 = 0.930248 m
    // from the centre (CapBarStripsTable.ThreePileBands), so 5 bars stand 0.195062 m apart,
    // parallel to the band's pile line, which lies 0.50505 m from the centre, inside the band.
    // Piles: P1 lower left, P2 lower right, P3 apex. The layout's 0.866 and 0.5774 make the
    // triangle equilateral to about 1e-4.
    const CapLayout layout = ComputeCapLayout(DesignCase {});
    const std::pair<BarRun, std::pair<int, int>> bands[] = { { BarRun::BaseBand, { 0, 1 } },
        { BarRun::LeftWaistBand, { 2, 0 } }, { BarRun::RightWaistBand, { 2, 1 } } };
    for (const auto& [run, piles] : bands) {
        const std::vector<BarLine> lines
            = BarLinesOf(layout, 0.6, 0.6, Chosen(run, 5, 20, 200), kBarSideCover);
        ASSERT_EQ(lines.size(), 5u);
        const CapPoint p = layout.piles[piles.first], q = layout.piles[piles.second];
        const double px = q.x - p.x, py = q.y - p.y;
        for (int i = 0; i < 5; ++i) {
            const BarLine& line = lines[i];
            const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
            EXPECT_NEAR((dx * py - dy * px) / std::hypot(dx, dy) / std::hypot(px, py), 0, 2e-4);
            EXPECT_NEAR(DistanceFromCentre(line), 0.15 + 0.1950620 * i, 1e-6) << i;
        }
        // The pile line lies on the same side of the centre as the band.
        const CapPoint mid { (p.x + q.x) / 2, (p.y + q.y) / 2 };
        const CapPoint first = lines.front().from;
        EXPECT_GT(mid.x * first.x + mid.y * first.y, 0);
    }
}

TEST(BarLinesOf, NothingUnlessTheBarsWereChosen)
{
    BarGroup none = Chosen(BarRun::AlongX, 14, 22, 200);
    none.bars.status = BarStatus::NothingFits;
    DesignCase designCase;
    designCase.capForm = 4;
    EXPECT_TRUE(BarLinesOf(ComputeCapLayout(designCase), 0.6, 0.6, none, kBarSideCover).empty());
    designCase.capForm = 13; // no cap form: no outline to lay bars in
    EXPECT_TRUE(BarLinesOf(
        ComputeCapLayout(designCase), 0.6, 0.6, Chosen(BarRun::AlongX, 14, 22, 200), kBarSideCover)
                    .empty());
}

} // namespace
