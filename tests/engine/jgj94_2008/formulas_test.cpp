// The coefficient and resistance formulas of JGJ 94-2008 one by one: their limits, and the
// published exam values that check them apart from any plan.
#include "engine/jgj94_2008/bending.h"
#include "engine/jgj94_2008/punching.h"
#include "engine/jgj94_2008/shear.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

TEST(Jgj2008Coefficients, SpanRatiosStopAtTheirLimits)
{
    // 5.9.7, 5.9.8: λ within 0.25 … 1.0; 5.9.10: within 0.25 … 3. Exact: clamps and a/h0
    // with h0 = 1 return the value itself.
    EXPECT_EQ(PunchingSpanRatio(0.1, 1.0), 0.25);
    EXPECT_EQ(PunchingSpanRatio(-0.3, 1.0), 0.25);
    EXPECT_EQ(PunchingSpanRatio(0.6, 1.0), 0.6);
    EXPECT_EQ(PunchingSpanRatio(1.7, 1.0), 1.0);
    EXPECT_EQ(ShearSpanRatio(0.1, 1.0), 0.25);
    EXPECT_EQ(ShearSpanRatio(2.5, 1.0), 2.5);
    EXPECT_EQ(ShearSpanRatio(4.0, 1.0), 3.0);
    // β0 = 0.84/(λ + 0.2): 1.866667 at 0.25 and 0.7 at 1.0; β1 = 0.56/(λ + 0.2): 1.244444
    // and 0.466667; α = 1.75/(λ + 1): 1.4 at 0.25 and 0.4375 at 3.
    EXPECT_NEAR(ColumnPunchingCoefficient(0.25), 0.84 / 0.45, 1e-15);
    EXPECT_NEAR(ColumnPunchingCoefficient(1.0), 0.7, 1e-15);
    EXPECT_NEAR(CornerPunchingCoefficient(0.25), 0.56 / 0.45, 1e-15);
    EXPECT_NEAR(ShearCoefficient(0.25), 1.4, 1e-15);
    EXPECT_NEAR(ShearCoefficient(3.0), 0.4375, 1e-15);
}

TEST(Jgj2008Coefficients, DepthFactorsFollowTheClauses)
{
    // βhp: 1.0 up to h = 800 mm, 0.9 from 2000 mm, straight between; h = 1.1 m gives
    // 1 − 0.1·0.3/1.2 = 0.975 (the worked example's value).
    EXPECT_EQ(PunchingDepthFactor(0.5), 1.0);
    EXPECT_EQ(PunchingDepthFactor(0.8), 1.0);
    EXPECT_NEAR(PunchingDepthFactor(1.1), 0.975, 1e-15);
    EXPECT_NEAR(PunchingDepthFactor(2.0), 0.9, 1e-15);
    EXPECT_NEAR(PunchingDepthFactor(3.0), 0.9, 1e-15);
    // βhs = (800/h0)^¼ with h0 taken as 800 … 2000 mm: 1 below 800 mm, 0.4^¼ = 0.795271 above
    // 2000 mm, (800/1000)^¼ = 0.945742 at 1 m.
    EXPECT_EQ(ShearDepthFactor(0.5), 1.0);
    EXPECT_NEAR(ShearDepthFactor(1.0), std::pow(0.8, 0.25), 1e-15);
    EXPECT_NEAR(ShearDepthFactor(2.5), std::pow(0.4, 0.25), 1e-15);
}

TEST(Jgj2008Formulas, PublishedShearExample)
{
    // Exam solution: nine-pile cap, column-face section with b0 = 2.14 m (a stepped cap's
    // width), h0 = 0.7 m, ax = 0.7 m, C25: βhs = 1.0 (h0 taken as 800 mm), α = 0.875,
    // 1.0·1270·0.875·2.14·0.7 = 1664.61 kN as printed (to 0.01 kN from 1664.6525).
    EXPECT_NEAR(ShearSectionCapacity(0.7, 2.14, 0.7, 1270), 1664.61, 0.05);
}

TEST(Jgj2008Formulas, PublishedThreePileBottomCorner)
{
    // Exam: triangular cap, h = 1.1 m, h0 = 1.0 m, C25, a11 = 1.8 m, c1 = 2.2 m, θ1 = 60°.
    // λ11 = 1.8 → 1.0, β11 = 0.56/1.2 = 0.466667, βhp 0.975. The clause defines a11 by a 45°
    // line over the depth, so it is at most h0 = 1.0 m in 2c1 + a11 as well:
    // 0.466667·(4.4 + 1.0)·0.975·tan 30°·1270·1.0 = 1801.558 kN. (The exam's printed 2093.9 kN
    // keeps 1.8 m in the bracket and rounds β11 to 0.47 and βhp to 0.98.)
    const double a11 = std::min(1.8, 1.0);
    EXPECT_NEAR(
        TriangleCornerCapacity(a11, 2.2, std::tan(std::numbers::pi / 6), 1.0, 1.1, 1270), 1801.558006, 1e-5);
}

TEST(Jgj2008Formulas, RightAngleCornerTakesEachDirectionsCoefficient)
{
    // a1x = 0.2, a1y = 0.8 at h0 = 1.0: β1x = 0.56/0.45 = 1.244444 (λ raised to 0.25),
    // β1y = 0.56/1.0 = 0.56; c1 = 0.6, c2 = 0.7; [1.244444·(0.7 + 0.4) + 0.56·(0.6 + 0.1)]·
    // 0.975·1430·1.0 = (1.368889 + 0.392)·1394.25 = 2455.1 kN. Swapped, a1x = 0.8 and
    // a1y = 0.2: [0.56·(0.7 + 0.1) + 1.244444·(0.6 + 0.4)]·1394.25 = 2359.7 kN: each
    // coefficient multiplies the edge across its own direction.
    EXPECT_NEAR(RightAngleCornerCapacity(0.2, 0.8, 0.6, 0.7, 1.0, 1.1, 1430),
        (0.56 / 0.45 * 1.1 + 0.56 * 0.7) * 0.975 * 1430, 1e-9);
    EXPECT_NEAR(RightAngleCornerCapacity(0.8, 0.2, 0.6, 0.7, 1.0, 1.1, 1430),
        (0.56 * 0.8 + 0.56 / 0.45 * 1.0) * 0.975 * 1430, 1e-9);
}

TEST(Jgj2008Bending, BarsAndTheirLeastArea)
{
    // As = M/(0.9 fy h0): 1200 kN·m, HRB400 (360 N/mm²), h0 = 0.6 m:
    // 1200/(0.9·360000·0.6) m² = 6172.8395 mm². Least: 0.15 % of 2.4 m × 0.7 m = 2520 mm².
    EXPECT_NEAR(BendingBarArea(1200, 360000, 0.6), 6172.839506, 1e-6);
    EXPECT_NEAR(MinimumBarArea(2.4, 0.7), 2520, 1e-9);
    EXPECT_TRUE(std::isnan(BendingBarArea(1200, 360000, 0)));
    // Three-pile strip (5.9.2-3, α = 1): Nmax = 1000 kN, sa = 1.5 m, column side 0.4 m:
    // 1000/3·(1.5 − √3/4·0.4) = 442.264973 kN·m; 5.9.2-4 with α = 1 is the same formula.
    EXPECT_NEAR(
        ThreePileStripMoment(1000, 1.5, 1, 0.4), 1000.0 / 3 * (1.5 - std::sqrt(3) / 4 * 0.4), 1e-9);
}

} // namespace
