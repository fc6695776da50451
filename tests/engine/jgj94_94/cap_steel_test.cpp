#include "engine/jgj94_94/cap_steel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct SteelCase {
    const char* name;
    int n;
    double R, b, h, D, h0; // [kN], [m]
    double Asx, Asy; // [mm2]
};

class CapSteelExamples : public ::testing::TestWithParam<SteelCase> { };

TEST_P(CapSteelExamples, MatchHandCalculation)
{
    const SteelCase& c = GetParam();
    const SteelAreas areas = CapSteel(c.R, c.n, c.b, c.h, c.D, c.h0);
    // Whole tenths of a mm2 through the truncation, so compared to within rounding of the
    // final × 0.1 (1e-9 mm2), not to the printed decimals.
    EXPECT_NEAR(areas.Asx, c.Asx, 1e-9);
    EXPECT_NEAR(areas.Asy, c.Asy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Examples, CapSteelExamples,
    ::testing::Values(
        // Mx = 2 × (0.875 − 0.3) × 2000 = 2300 kN*m, / (0.279 × 1.1) = 7494.297… → 7494.2.
        SteelCase { "Form4", 4, 2000, 0.6, 0.6, 1.75, 1.1, 7494.2, 7494.2 },
        // (1.75 − 0.6) × 0.5 × 2000 / 0.3069 = 3747.148… → 3747.1; no y bars.
        SteelCase { "Form2", 2, 2000, 0.6, 0.6, 1.75, 1.1, 3747.1, 0 },
        // Mx = 2 × (0.5 − 0.6) × 100 = −20 kN*m, / 0.279 = −71.68… → −71.6 (toward zero).
        SteelCase { "Form4ColumnWiderThanPiles", 4, 100, 1.2, 1.2, 1.0, 1.0, -71.6, -71.6 },
        // Mx = 99.99 × 0.279 kN*m at h0 = 1 m: 99.99 is cut to 99.9, not rounded to 100.0.
        // Form 2: (D − b) × 0.5 × R with D − b = 0.5, so R = 4 × 99.99 × 0.279.
        SteelCase { "TruncationNotRounding", 2, 4 * 99.99 * 0.279, 0.5, 0.5, 1.0, 1.0, 99.9, 0 }),
    [](const ::testing::TestParamInfo<SteelCase>& info) { return std::string(info.param.name); });

TEST(CapSteel, FormTwoHasNoYBars)
{
    for (double h : { 0.3, 0.6, 3.0 })
        EXPECT_EQ(CapSteel(2000, 2, 0.6, h, 1.75, 0.8).Asy, 0.0);
}

TEST(CapSteel, FormEightBranchesMeetAtDEqualB)
{
    // D = b: the test D > b is false; 2 × (D − 0.5 b) × R = b × R, as the other branch gives:
    // 1200 kN*m / 0.279 = 4301.07… → 4301.0 mm2.
    EXPECT_NEAR(CapSteel(1000, 8, 1.2, 0.6, 1.2, 1.0).Asx, 4301.0, 1e-9);
    // Just beyond, the first branch gives (2.5 D − 1.5 b) × R, nearly the same.
    EXPECT_NEAR(CapSteel(1000, 8, 1.2, 0.6, 1.2 + 1e-9, 1.0).Asx, 4301.0, 1e-9);
}

TEST(CapSteel, FormSevenBothSides)
{
    // One pile at D and two at 0.5 D each side along x; h0 = 1 m, R = 100 kN.
    // D > b: (2 × 1.0 − 1.5 × 0.6) × 100 = 110 kN*m → 394.2 mm2 (394.265…).
    EXPECT_NEAR(CapSteel(100, 7, 0.6, 0.6, 1.0, 1.0).Asx, 394.2, 1e-9);
    // D ≤ b: the pair at 0.5 D falls inside the column; (1.0 − 0.5 × 1.2) × 100 = 40 kN*m
    // → 143.3 mm2 (143.369…).
    EXPECT_NEAR(CapSteel(100, 7, 1.2, 0.6, 1.0, 1.0).Asx, 143.3, 1e-9);
    // D = b takes the second formula: (1.0 − 0.5) × 100 = 50 kN*m → 179.2 (179.211…); the
    // first would have given 0.5 × 100 as well, so the two agree there.
    EXPECT_NEAR(CapSteel(100, 7, 1.0, 0.6, 1.0, 1.0).Asx, 179.2, 1e-9);
    // My: 2 × (0.866 − 0.3) × 100 = 113.2 kN*m → 405.7 mm2 (405.734…).
    EXPECT_NEAR(CapSteel(100, 7, 0.6, 0.6, 1.0, 1.0).Asy, 405.7, 1e-9);
}

TEST(CapSteel, FormFourteenCountsFourInnerPiles)
{
    // D > h: (4 × (0.5 − 0.3) + 3 × (1.366 − 0.3)) × 100 = 399.8 kN*m at h0 = 1 m
    // → 1432.9 mm2 (1432.97…); with two inner piles it would be 1146.2.
    EXPECT_NEAR(CapSteel(100, 14, 0.6, 0.6, 1.0, 1.0).Asy, 1432.9, 1e-9);
}

TEST(CapSteel, ThreePileWaistBars)
{
    // T = 0.5774 × 1.75 − 0.3 = 0.71045 m; My = T × 2000 / 1.732 = 820.38 kN*m;
    // Mx = 1.15 × 1000 − 0.289 × 0.71045 × 2000 = 739.36 kN*m; h0 = 1.056 m.
    const SteelAreas areas = CapSteel(2000, 3, 0.6, 0.6, 1.75, 1.056);
    EXPECT_NEAR(areas.Asx, 2509.5, 1e-9);
    EXPECT_NEAR(areas.Asy, 2784.5, 1e-9);
}

TEST(CapSteel, OtherCodesCountNPiles)
{
    // n × (D − 0.5 b) × R: 13 × 0.7 × 100 = 910 kN*m → 3261.6 mm2 (3261.64…).
    EXPECT_NEAR(CapSteel(100, 13, 0.6, 0.6, 1.0, 1.0).Asx, 3261.6, 1e-9);
}

TEST(CapSteel, NoAreasWithoutPositiveFiniteDepth)
{
    for (double h0 : { 0.0, -0.5, std::numeric_limits<double>::infinity(),
             std::numeric_limits<double>::quiet_NaN() }) {
        const SteelAreas areas = CapSteel(2000, 2, 0.6, 0.6, 1.75, h0);
        EXPECT_TRUE(std::isnan(areas.Asx)) << h0;
        EXPECT_TRUE(std::isnan(areas.Asy)) << h0;
    }
}

TEST(CapSteel, NoAreaBeyondIntegerRange)
{
    // 2 × 0.575 × 1e9 / 0.279 ≈ 4.1e9 mm2: more tenths than a 32-bit integer holds.
    const SteelAreas areas = CapSteel(1e9, 4, 0.6, 0.6, 1.75, 1.0);
    EXPECT_TRUE(std::isnan(areas.Asx));
    EXPECT_TRUE(std::isnan(areas.Asy));
    // Below the range the area is a number; a NaN force gives no area.
    EXPECT_FALSE(std::isnan(CapSteel(1e5, 4, 0.6, 0.6, 1.75, 1.0).Asx));
    EXPECT_TRUE(
        std::isnan(CapSteel(std::numeric_limits<double>::quiet_NaN(), 4, 0.6, 0.6, 1.75, 1.0).Asx));
}

} // namespace
