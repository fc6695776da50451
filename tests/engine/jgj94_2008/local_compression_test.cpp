// The cap's local compression under a column of stronger concrete (5.9.15, GB 50010 6.6),
// worked by hand: the base area in the cap's outline, βl, βc and the capacity without
// indirect bars.
#include "engine/cap_layout.h"
#include "engine/jgj94_2008/local_compression.h"
#include "square_piles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kC25 = 2;
constexpr int kC40 = 5;

std::optional<LoadCheck> Check(
    const DesignCase& designCase, const std::vector<LoadCombination>& combinations, int columnGrade)
{
    const CapLayout layout = ComputeCapLayout(designCase);
    return CheckLocalCompression(designCase, combinations, columnGrade, layout.outline);
}

TEST(Jgj2008LocalCompression, ColumnOfStrongerConcreteOnTheCapByHand)
{
    // A C40 column 0.6 × 0.6 m on a C25 cap of four piles 0.4 m at 1.4 m, 0.4 m from the
    // edges: the cap reaches 1.1 m each way, so the base area takes the column's side, 0.6 m,
    // on every side: Ab = 1.8 × 1.8 = 3.24 m2, Al = 0.36 m2, βl = 3, βc = 1.0 (C25),
    // fc = 11.9 N/mm2: 0.9 × 1.0 × 3 × 11900 × 0.36 = 11566.8 kN. The largest basic force,
    // the seismic one at 9000 kN (γRE 1.0 for local compression), governs.
    const DesignCase designCase = SquarePiles(4, 0.4, 0.6, 0, kC25);
    const std::vector<LoadCombination> combinations {
        { "1", CombinationType::Basic, 6000, 0, 0 },
        { "S", CombinationType::Standard, 20000, 0, 0 },
        { "E", CombinationType::BasicSeismic, 9000, 0, 0 },
    };
    const std::optional<LoadCheck> check = Check(designCase, combinations, kC40);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->kind, LoadCheckKind::LocalCompression);
    EXPECT_EQ(check->combination, 2);
    EXPECT_EQ(check->demand, 9000);
    EXPECT_NEAR(check->capacity, 11566.8, 1e-6);
    EXPECT_EQ(check->verdict, LoadVerdict::Holds);
    EXPECT_NE(check->clause.find("5.9.15"), std::string::npos);
    EXPECT_NE(check->clause.find("6.6.3"), std::string::npos);
    const std::vector<LoadCombination> heavier { { "1", CombinationType::Basic, 12000, 0, 0 } };
    EXPECT_EQ(Check(designCase, heavier, kC40)->verdict, LoadVerdict::Fails);
}

TEST(Jgj2008LocalCompression, BaseAreaStopsAtTheCapEdges)
{
    // The two-pile cap is 2c = 0.8 m wide across y: a 0.6 m column leaves 0.1 m to each
    // side, so Ab = (0.6 + 0.2)² = 0.64 m2 and βl = 0.8/0.6; the capacity on C25,
    // 0.9 × 4/3 × 11900 × 0.36 = 5140.8 kN.
    DesignCase twoPiles = SquarePiles(2, 0.4, 0.6, 0, kC25);
    const CapLayout layout = ComputeCapLayout(twoPiles);
    const LocalCompressionAreas areas = LocalCompressionAreasOf(0.6, 0.6, layout.outline);
    EXPECT_NEAR(areas.margin, 0.1, 1e-12);
    EXPECT_NEAR(areas.Ab, 0.64, 1e-12);
    const std::vector<LoadCombination> combinations { { "1", CombinationType::Basic, 5000, 0, 0 } };
    EXPECT_NEAR(Check(twoPiles, combinations, kC40)->capacity, 5140.8, 1e-6);
    // A slanted edge: in the square turned 45°, |x| + |y| ≤ 1 m, a 0.6 m column's corners
    // reach the edges when 2 × (0.3 + e) = 1, e = 0.2 m: Ab = 1.0 m2.
    const std::vector<CapPoint> diamond { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } };
    const LocalCompressionAreas slanted = LocalCompressionAreasOf(0.6, 0.6, diamond);
    EXPECT_NEAR(slanted.margin, 0.2, 1e-12);
    EXPECT_NEAR(slanted.Ab, 1.0, 1e-12);
    // A rectangular column takes its shorter side: 0.4 × 0.8 m in the large cap, Ab =
    // 1.2 × 1.6 m2.
    const LocalCompressionAreas oblong
        = LocalCompressionAreasOf(0.4, 0.8, ComputeCapLayout(SquarePiles(16, 0.4, 0.6, 0)).outline);
    EXPECT_NEAR(oblong.Ab, 1.2 * 1.6, 1e-12);
}

TEST(Jgj2008LocalCompression, ConcreteStrengthFactorOfGB50010)
{
    // 6.3.1: 1.0 up to C50, 0.8 at C80, straight between.
    EXPECT_EQ(ConcreteStrengthFactor(30), 1.0);
    EXPECT_EQ(ConcreteStrengthFactor(50), 1.0);
    EXPECT_NEAR(ConcreteStrengthFactor(55), 1 - 0.2 / 6, 1e-15);
    EXPECT_NEAR(ConcreteStrengthFactor(60), 1 - 0.2 / 3, 1e-15);
    EXPECT_NEAR(ConcreteStrengthFactor(80), 0.8, 1e-15);
    // A C55 cap under a C60 column: 0.9 × 0.966667 × 3 × 25300 × 0.36 = 23771.88 kN.
    const DesignCase designCase = SquarePiles(4, 0.4, 0.6, 0, 8);
    const std::vector<LoadCombination> combinations { { "1", CombinationType::Basic, 6000, 0, 0 } };
    EXPECT_NEAR(
        Check(designCase, combinations, 9)->capacity, 0.9 * (1 - 0.2 / 6) * 3 * 25300 * 0.36, 1e-6);
}

TEST(Jgj2008LocalCompression, OnlyUnderAStrongerColumnAndForABasicCombination)
{
    const DesignCase designCase = SquarePiles(4, 0.4, 0.6, 0, kC25);
    const std::vector<LoadCombination> basic { { "1", CombinationType::Basic, 6000, 0, 0 } };
    const std::vector<LoadCombination> standard { { "S", CombinationType::Standard, 6000, 0, 0 } };
    // No column grade given: no check at all.
    EXPECT_FALSE(Check(designCase, basic, -1));
    // The same grade: not required, and why.
    const std::optional<LoadCheck> same = Check(designCase, basic, kC25);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->verdict, LoadVerdict::NotRequired);
    EXPECT_NE(same->detail.english.find("not stronger"), std::string::npos);
    // No basic combination: not checked, never a pass.
    const std::optional<LoadCheck> unchecked = Check(designCase, standard, kC40);
    ASSERT_TRUE(unchecked);
    EXPECT_EQ(unchecked->verdict, LoadVerdict::NotChecked);
    EXPECT_NE(unchecked->detail.english.find("No basic combination"), std::string::npos);
}

} // namespace
