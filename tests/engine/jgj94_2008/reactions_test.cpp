// Pile reactions of 5.1.1 from the column's force and moments.
#include "engine/jgj94_2008/reactions.h"
#include "test_plans.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Jgj2008Reactions, EachPileByTheFormulaAndTheirSumsBalanceTheLoads)
{
    // Nine piles at 1.2 m, F = 3600 kN, Mx = 500 kN·m, My = 300 kN·m. Σy² = Σx² = 6·1.44 =
    // 8.64 m². The pile at (1.2, 1.2): 3600/9 + 500·1.2/8.64 + 300·1.2/8.64 = 400 + 69.444444
    // + 41.666667 = 511.111111 kN; at (−1.2, −1.2): 400 − 111.111111 = 288.888889 kN.
    const TestPlan plan = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
    const std::vector<double> N = PileReactions(3600, 500, 300, plan.piles);
    ASSERT_EQ(N.size(), 9u);
    EXPECT_NEAR(N[2], 511.111111, 1e-6);
    EXPECT_NEAR(N[6], 288.888889, 1e-6);
    EXPECT_NEAR(N[4], 400, 1e-9);
    // Every pile against the direct sum of the three terms, and the loads in equilibrium:
    // ΣN = F, ΣN·y = Mx, ΣN·x = My (to rounding of nine products).
    double sum = 0;
    double aboutX = 0;
    double aboutY = 0;
    for (std::size_t i = 0; i < N.size(); ++i) {
        const CapPoint p = plan.piles[i];
        EXPECT_NEAR(N[i], 400 + 500 * p.y / 8.64 + 300 * p.x / 8.64, 1e-9) << i;
        sum += N[i];
        aboutX += N[i] * p.y;
        aboutY += N[i] * p.x;
    }
    EXPECT_NEAR(sum, 3600, 1e-9);
    EXPECT_NEAR(aboutX, 500, 1e-9);
    EXPECT_NEAR(aboutY, 300, 1e-9);
}

TEST(Jgj2008Reactions, TriangleSharesAMomentAboutItsCentroid)
{
    // Side 1.5 m: bottom piles at y = −0.433013, apex at 0.866025; Σy² = 2·0.1875 + 0.75 =
    // 1.125 m². Mx = 450 kN·m puts 450·0.866025/1.125 = 346.410 kN on the apex and takes
    // 173.205 kN off each bottom pile; F = 3000 kN.
    const TestPlan plan = TrianglePlan(1.5, 0.4);
    const std::vector<double> N = PileReactions(3000, 450, 0, plan.piles);
    EXPECT_NEAR(N[2], 1000 + 450 * 0.8660254037844386 / 1.125, 1e-9);
    EXPECT_NEAR(N[0], 1000 - 450 * 0.4330127018922193 / 1.125, 1e-9);
    EXPECT_NEAR(N[0] + N[1] + N[2], 3000, 1e-9);
}

TEST(Jgj2008Reactions, AMomentWithoutArmsHasNoReactions)
{
    // Two piles on the x axis: Σy² = 0, so no Mx can be shared out; My can.
    const TestPlan plan = GridPlan({ -0.75, 0.75 }, { 0 }, 0.5);
    for (double N : PileReactions(2000, 100, 0, plan.piles))
        EXPECT_TRUE(std::isnan(N));
    const std::vector<double> N = PileReactions(2000, 0, 300, plan.piles);
    // 1000 ± 300·0.75/(2·0.5625) = 1000 ± 200 kN.
    EXPECT_NEAR(N[0], 800, 1e-9);
    EXPECT_NEAR(N[1], 1200, 1e-9);
    EXPECT_TRUE(PileReactions(2000, 0, 0, {}).empty());
}

} // namespace
