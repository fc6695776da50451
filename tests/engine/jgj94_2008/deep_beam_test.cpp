// The deep flexural members of GB 50010-2010 Appendix G, against sections worked by hand from
// the clause text (G.0.2 … G.0.4, with 6.2.6, 6.2.7 and 6.3.1 for the constants).
#include "engine/jgj94_2008/deep_beam.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(DeepBeam, StressBlockAndBalancedDepthByGrade)
{
    // Up to C50 the constants of 6.2.1-5, 6.2.6 and 6.3.1; C55 a sixth of the way to C80's:
    // α1 = 1 − 0.06/6 = 0.99, β1 = 0.80 − 0.06/6 = 0.79, εcu = 0.0033 − 5e-5 = 0.00325,
    // βc = 1 − 0.2/6 = 0.96667.
    const StressBlock c30 = StressBlockOf(30);
    EXPECT_EQ(c30.alpha1, 1.0);
    EXPECT_EQ(c30.beta1, 0.8);
    EXPECT_EQ(c30.epsilonCu, 0.0033);
    EXPECT_EQ(c30.betaC, 1.0);
    const StressBlock c55 = StressBlockOf(55);
    EXPECT_NEAR(c55.alpha1, 0.99, 1e-12);
    EXPECT_NEAR(c55.beta1, 0.79, 1e-12);
    EXPECT_NEAR(c55.epsilonCu, 0.00325, 1e-12);
    EXPECT_NEAR(c55.betaC, 0.966667, 1e-6);
    // ξb = β1 / (1 + fy/(Es·εcu)): HRB400 0.8/(1 + 360/660) = 0.517647, HPB300
    // 0.8/(1 + 270/693) = 0.575701, HRB400 at C55 0.79/(1 + 360/650) = 0.508416.
    EXPECT_NEAR(BalancedDepthRatio(c30, 360000, 2.0e8), 0.517647, 1e-6);
    EXPECT_NEAR(BalancedDepthRatio(c30, 270000, 2.1e8), 0.575701, 1e-6);
    EXPECT_NEAR(BalancedDepthRatio(c55, 360000, 2.0e8), 0.508416, 1e-6);
}

TEST(DeepBeam, EffectiveDepthTakesATenthOfTheHeightInADeepBeam)
{
    // l0/h ≤ 2: a_s at least 0.1h (G.0.2); above, the bars' own a_s.
    EXPECT_NEAR(DeepEffectiveDepth(0.9, 1.2, 0.1), 1.08, 1e-12); // l0/h 0.75: 1.2 − 0.12
    EXPECT_NEAR(DeepEffectiveDepth(0.92, 0.8, 0.1), 0.7, 1e-12); // 0.1 ≥ 0.08
    EXPECT_NEAR(DeepEffectiveDepth(2.4, 1.2, 0.1), 1.08, 1e-12); // l0/h = 2 exactly
    EXPECT_NEAR(DeepEffectiveDepth(3.0, 1.0, 0.05), 0.95, 1e-12); // l0/h 3: as given
}

struct BendingRow {
    const char* name;
    DeepSection section;
    double M; //!< [kN*m]
    double fc, fy;
    int fcuk;
    double alphaD, x, z, As, largest;
};

class DeepBeamBendingTable : public ::testing::TestWithParam<BendingRow> { };

TEST_P(DeepBeamBendingTable, LeverArmAreaAndLargestMoment)
{
    const BendingRow& row = GetParam();
    const StressBlock block = StressBlockOf(row.fcuk);
    const DeepBending bending = DeepBeamBending(row.section, row.M, row.fc, row.fy, block);
    EXPECT_NEAR(bending.alphaD, row.alphaD, 1e-9);
    EXPECT_NEAR(bending.x, row.x, 1e-6);
    EXPECT_NEAR(bending.z, row.z, 1e-6);
    EXPECT_NEAR(bending.As, row.As, 1e-3);
    const double xiB = BalancedDepthRatio(block, row.fy, 2.0e8);
    EXPECT_NEAR(DeepBeamLargestMoment(row.section, row.fc, xiB, block), row.largest, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Hand, DeepBeamBendingTable,
    ::testing::Values(
        // The two-pile cap of Jgj2008TwoPile below at h0 = 0.7 m: l0 = 0.92, b = 0.8, h = 0.8,
        // C30, HRB400, M = 1000 kN × 0.4 m = 400 kN·m. αd = 0.80 + 0.04·1.15 = 0.846; x from
        // 0.846·14300·0.8·x(0.7 − x/2) = 400 is 0.06177 m, below 0.2h0 = 0.14 m, so x = 0.14;
        // z = 0.846·(0.7 − 0.07) = 0.53298 m; As = 400/(360000·0.53298) = 2084.714 mm² (the
        // slab's 0.9h0 would give 1763.7). Largest: x = 0.517647·0.7 = 0.362353 m,
        // 14300·0.8·0.362353·0.846·(0.7 − 0.181176) = 1819.482 kN·m.
        BendingRow { "DeepBeamAtTheLeastZone", { 0.92, 0.8, 0.8, 0.7 }, 400, 14300, 360000, 30,
            0.846, 0.14, 0.53298, 2084.714457, 1819.482329 },
        // A short beam: l0 = 3 m, b = 0.4 m, h = 1 m, h0 = 0.9 m, C55 (fc = 25300, α1 = 0.99),
        // M = 2000 kN·m. αd = 0.92; h0² − 2M/(αd·α1·fc·b) = 0.81 − 4000/9217.296 = 0.376033,
        // x = 0.9 − 0.613215 = 0.286785 m (above 0.2h0); z = 0.92·(0.9 − 0.143392) = 0.696079
        // m; As = 2000/(360000·0.696079) = 7981.213 mm², and α1·fc·b·x/fy gives the same.
        // Largest with ξb = 0.508416: 0.99·25300·0.4·0.457575·0.92·(0.9 − 0.228787) =
        // 2830.906 kN·m.
        BendingRow { "ShortBeamAboveTheLeastZone", { 3.0, 0.4, 1.0, 0.9 }, 2000, 25300, 360000, 55,
            0.92, 0.286785, 0.696079, 7981.212650, 2830.905642 },
        // l0 < h: z = 0.6 l0 = 0.54 m whatever the zone (G.0.2); l0 = 0.9, h = 1.2, h0 = 1.08,
        // b = 1.0, C30: As = 1000/(360000·0.54) = 5144.033 mm², x = 1851.85/14300 = 0.129500 m.
        // Largest: 14300·1.0·0.517647·1.08·0.54 = 4317.052 kN·m.
        BendingRow { "SpanShorterThanTheHeight", { 0.9, 1.0, 1.2, 1.08 }, 1000, 14300, 360000, 30,
            0.83, 0.129500, 0.54, 5144.032922, 4317.052235 }),
    [](const ::testing::TestParamInfo<BendingRow>& info) { return std::string(info.param.name); });

TEST(DeepBeam, NoCompressionZoneCarriesTooLargeAMoment)
{
    // αd·α1·fc·b·h0²/2 = 0.846·14300·0.8·0.49/2 = 2371.1 kN·m is the most any zone gives.
    const DeepBending bending
        = DeepBeamBending({ 0.92, 0.8, 0.8, 0.7 }, 2400, 14300, 360000, StressBlockOf(30));
    EXPECT_TRUE(std::isnan(bending.x));
    EXPECT_TRUE(std::isnan(bending.As));
}

struct ShearRow {
    const char* name;
    DeepSection section;
    double a, fc, ft, betaC;
    double limit, lambda, concrete, vertical, horizontal;
};

class DeepBeamShearTable : public ::testing::TestWithParam<ShearRow> { };

TEST_P(DeepBeamShearTable, SectionLimitAndCapacity)
{
    const ShearRow& row = GetParam();
    // HRB400 distributed bars at the least ratios of G.0.12: ρsv = 0.15 %, ρsh = 0.20 %.
    const DeepShear shear
        = DeepBeamShearCapacity(row.section, row.a, row.ft, 360000, 0.0015, 360000, 0.002);
    EXPECT_NEAR(DeepBeamShearLimit(row.section, row.fc, row.betaC), row.limit, 1e-3);
    EXPECT_NEAR(shear.lambda, row.lambda, 1e-9);
    EXPECT_NEAR(shear.concrete, row.concrete, 1e-3);
    EXPECT_NEAR(shear.vertical, row.vertical, 1e-3);
    EXPECT_NEAR(shear.horizontal, row.horizontal, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Hand, DeepBeamShearTable,
    ::testing::Values(
        // The two-pile cap at h0 = 0.7 m: l0 = 0.92 < 2h, so G.0.3 takes l0/h = 2 and hw/b =
        // 0.875 ≤ 4: 12/60·14300·0.8·0.7 = 1601.6 kN. G.0.4: l0/h below 2 is 2, λ = 0.25:
        // 1.75/1.25·1430·0.56 = 1121.12 kN, no vertical term, (5 − 2)/6·360000·0.002·0.56 =
        // 201.6 kN: 1322.72 kN.
        ShearRow { "DeepBeam", { 0.92, 0.8, 0.8, 0.7 }, 0.4, 14300, 1430, 1.0, 1601.6, 0.25,
            1121.12, 0, 201.6 },
        // The short beam, C55 (ft = 1960, βc = 0.966667), a = 0.8 m: 13/60·0.966667·25300·0.36
        // = 1907.62 kN; λ = 0.8/0.9 = 0.888889 within 0.68 … 1.18; 1.75/1.888889·1960·0.36 =
        // 653.718 kN, (3 − 2)/3·360000·0.0015·0.36 = 64.8 kN, (5 − 3)/6·360000·0.002·0.36 =
        // 86.4 kN.
        ShearRow { "ShortBeam", { 3.0, 0.4, 1.0, 0.9 }, 0.8, 25300, 1960, 29.0 / 30, 1907.62,
            0.8 / 0.9, 653.717647, 64.8, 86.4 },
        // A long shear span: a/h0 = 2.0/0.9 = 2.22 above the upper bound 0.92·3 − 1.58 = 1.18.
        ShearRow { "ShearSpanAtItsUpperBound", { 3.0, 0.4, 1.0, 0.9 }, 2.0, 25300, 1960, 1.0,
            13.0 / 60 * 25300 * 0.36, 1.18, 1.75 / 2.18 * 1960 * 0.36, 64.8, 86.4 },
        // A slender section: hw/b = 0.9/0.18 = 5, halfway from 10 + l0/h to 7 + l0/h: 11.5/60·
        // 14300·0.18·0.9 = 444.015 kN.
        ShearRow { "SlenderSectionInterpolates", { 3.0, 0.18, 1.0, 0.9 }, 0.8, 14300, 1430, 1.0,
            444.015, 0.8 / 0.9, 1.75 / (1 + 0.8 / 0.9) * 1430 * 0.162, 29.16, 38.88 }),
    [](const ::testing::TestParamInfo<ShearRow>& info) { return std::string(info.param.name); });

} // namespace
