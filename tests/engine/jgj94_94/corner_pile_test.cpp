#include "engine/jgj94_94/corner_pile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// The new-document case: b = h = 0.6 m, c = 0.5 m, D = 1.75 m, C30 (ft = 1500 kN/m2),
// R = 2000 kN; a = 0.4 m for round piles (0.8 × 0.5 m), 0.5 m for square ones.
constexpr double kRound = 0.4;
constexpr double kSquare = 0.5;

struct CornerCase {
    int n;
    double capacityAt05; // round piles, h0 = 0.5 m [kN], published to four decimals
    double capacityAt10; // round piles, h0 = 1.0 m [kN]
    int roundDepthMm; // CornerPileDepth, round [mm]
    int squareDepthMm; // CornerPileDepth, square [mm]
};

class CornerPileTable : public ::testing::TestWithParam<CornerCase> { };

TEST_P(CornerPileTable, MatchesTheDefaultCaseTable)
{
    const CornerCase& c = GetParam();
    // Tabulated capacities are rounded to four decimals, hence half a unit of the fourth.
    EXPECT_NEAR(
        CornerPileCapacity(c.n, kRound, 0.6, 0.6, 0.5, 1.75, 0.5, 1500), c.capacityAt05, 5e-5);
    EXPECT_NEAR(
        CornerPileCapacity(c.n, kRound, 0.6, 0.6, 0.5, 1.75, 1.0, 1500), c.capacityAt10, 5e-5);
    // Depths are whole millimetres by construction: exact.
    EXPECT_EQ(
        CornerPileDepth(2000, c.n, kRound, 0.6, 0.6, 0.5, 1.75, 1500), c.roundDepthMm * 0.001);
    EXPECT_EQ(
        CornerPileDepth(2000, c.n, kSquare, 0.6, 0.6, 0.5, 1.75, 1500), c.squareDepthMm * 0.001);
}

// Codes 8 to 16 share their capacities at 0.5 and 1.0 m (both clear distances limited to h0)
// but not their depths, which lie above 1.0 m where the limits release.
INSTANTIATE_TEST_SUITE_P(AllForms, CornerPileTable,
    ::testing::Values(CornerCase { 2, 378.9474, 1252.1739, 1313, 1251 },
        CornerCase { 3, 548.5422, 1812.5741, 1056, 988 },
        CornerCase { 4, 672.6316, 2222.6087, 938, 871 },
        CornerCase { 5, 570.0000, 1641.8458, 1098, 1058 },
        CornerCase { 6, 626.2500, 2035.1087, 983, 932 },
        CornerCase { 7, 626.2500, 2035.1087, 983, 932 },
        CornerCase { 8, 570.0000, 1440.0000, 1218, 1181 },
        CornerCase { 9, 570.0000, 1440.0000, 1249, 1216 },
        CornerCase { 10, 570.0000, 1440.0000, 1218, 1181 },
        CornerCase { 11, 570.0000, 1440.0000, 1219, 1182 },
        CornerCase { 12, 570.0000, 1440.0000, 1252, 1220 },
        CornerCase { 14, 570.0000, 1440.0000, 1252, 1220 },
        CornerCase { 16, 570.0000, 1440.0000, 1237, 1209 }),
    [](const ::testing::TestParamInfo<CornerCase>& info) {
        return "Form" + std::to_string(info.param.n);
    });

struct CornerEdgeCase {
    const char* name;
    int n;
    double b, h, h0; // [m]
    double capacity; // [kN]
    double tolerance;
};

class CornerPileEdgeCases : public ::testing::TestWithParam<CornerEdgeCase> { };

TEST_P(CornerPileEdgeCases, MatchesHandCalculation)
{
    const CornerEdgeCase& c = GetParam();
    EXPECT_NEAR(
        CornerPileCapacity(c.n, kRound, c.b, c.h, 0.5, 1.75, c.h0, 1500), c.capacity, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Limits, CornerPileEdgeCases,
    ::testing::Values(
        // Both clear distances (0.7 and 0.375 m) limited to 0.3 m: λ = 1, β = 0.4;
        // 2 × 0.4 × (0.7 + 0.15) × 1500 × 0.3 = 306, exact up to rounding of a few operations.
        CornerEdgeCase { "Form6BothDistancesLimited", 6, 0.6, 0.6, 0.3, 306, 1e-9 },
        // a1 = 0.075 m: λ raised to 0.2 (β = 1.2), but 0.075 itself enters the sum:
        // 2 × 1.2 × (0.7 + 0.0375) × 1500 = 2655.
        CornerEdgeCase { "Form4RaisedRatioKeepsDistance", 4, 1.2, 1.2, 1.0, 2655, 1e-9 },
        // The larger of a1 = 0.275 and 0.475 m governs whichever side it lies on.
        CornerEdgeCase { "Form3WideColumn", 3, 0.8, 0.4, 1.0, 1605.63392, 5e-9 },
        CornerEdgeCase { "Form3TallColumn", 3, 0.4, 0.8, 1.0, 1605.63392, 5e-9 },
        // Column wider than the pile layout: a1x = −0.325 m gives β = 1.2 and stays negative
        // in the sum; a1y = 0.375 m, β = 0.48 / 0.95:
        // (1.2 × (0.7 + 0.1875) + 0.48 / 0.95 × (0.7 − 0.1625)) × 1500 × 0.5.
        CornerEdgeCase { "Form4NegativeDistanceEntersSum", 4, 2.0, 0.6, 0.5,
            (1.2 * 0.8875 + 0.48 / 0.95 * 0.5375) * 750, 1e-9 }),
    [](const ::testing::TestParamInfo<CornerEdgeCase>& info) {
        return std::string(info.param.name);
    });

TEST(CornerPileOffset, UsesTheDecimalMultipliers)
{
    // 0.707, 0.866, 1.366 as decimals, never as surds.
    EXPECT_EQ(CornerPileOffset(5, 0.4, 2.0).Lx, 0.707 * 2.0);
    EXPECT_EQ(CornerPileOffset(7, 0.4, 2.0).Lx, 0.866 * 2.0);
    EXPECT_EQ(CornerPileOffset(7, 0.4, 2.0).Ly, 0.5 * 2.0);
    EXPECT_EQ(CornerPileOffset(14, 0.4, 2.0).Ly, 1.366 * 2.0);
    EXPECT_EQ(CornerPileOffset(11, 0.4, 2.0).Lx, 1.5 * 2.0);
}

TEST(CornerPileOffset, UnknownCodeTakesPileSide)
{
    const CornerPileOffsets offset = CornerPileOffset(13, 0.4, 1.75);
    EXPECT_EQ(offset.Lx, 0.4);
    EXPECT_EQ(offset.Ly, 0.4);
    // The shared formula then runs with Lx = Ly = a: both distances −0.1 m, β = 1.2.
    EXPECT_NEAR(CornerPileCapacity(13, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 1500),
        2 * 1.2 * (0.7 - 0.05) * 1500, 1e-9);
}

TEST(CornerPileDepth, TwoPilesWithoutEdgeHaveNoDepth)
{
    // c = 0: the capacity is 0 at every depth, so both ends of the first interpolation agree.
    EXPECT_EQ(CornerPileCapacity(2, kRound, 0.6, 0.6, 0, 1.75, 0.7, 1500), 0);
    EXPECT_TRUE(std::isnan(CornerPileDepth(2000, 2, kRound, 0.6, 0.6, 0, 1.75, 1500)));
}

} // namespace
