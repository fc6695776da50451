#include "engine/jgj94_94/shear.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct ShearCase {
    const char* name;
    int n;
    double a, b, h, c, D, h0; // [m]
    double capacity; // [kN]
    double tolerance;
};

class ShearCapacities : public ::testing::TestWithParam<ShearCase> { };

TEST_P(ShearCapacities, MatchHandCalculation)
{
    const ShearCase& c = GetParam();
    EXPECT_NEAR(ShearCapacity(c.n, c.a, c.b, c.h, c.c, c.D, c.h0, 15000), c.capacity, c.tolerance);
}

// The new-document case: a = 0.4, b = h = 0.6, c = 0.5, D = 1.75 m, C30 (fc = 15000 kN/m2).
// Published to three decimals, hence half a unit of the third.
INSTANTIATE_TEST_SUITE_P(DefaultCase, ShearCapacities,
    ::testing::Values(ShearCase { "Form2", 2, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 2666.667, 5e-4 },
        ShearCase { "Form3", 3, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 3355.336, 5e-4 },
        ShearCase { "Form4", 4, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 3666.667, 5e-4 },
        ShearCase { "Form4Shallow", 4, 0.4, 0.6, 0.6, 0.5, 1.75, 0.5, 1178.571, 5e-4 },
        // The section whose distance runs along y governs.
        ShearCase { "Form8", 8, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 2052.452, 5e-4 },
        ShearCase { "Form9", 9, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 1741.935, 5e-4 },
        ShearCase { "Form16", 16, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 1293.103, 5e-4 }),
    [](const ::testing::TestParamInfo<ShearCase>& info) { return std::string(info.param.name); });

// Hand calculations of the span-ratio rules, form 2 (V = β × 2c × fc × h0, t = L).
INSTANTIATE_TEST_SUITE_P(SpanRatio, ShearCapacities,
    ::testing::Values(
        // L = 0.875 m, λ exactly 1.4: the second branch, β = 0.2 / 2.9.
        ShearCase {
            "RatioOf14TakesSecondBranch", 2, 0.5, 0.5, 0.6, 0.5, 2.75, 0.625, 646.552, 5e-4 },
        // λ just under 1.4: the first branch, 0.12 / 1.7, about 2.3 % higher.
        ShearCase { "RatioJustBelow14", 2, 0.5, 0.5, 0.6, 0.5, 2.75, 0.6251, 661.958, 5e-4 },
        // L = −0.375 m: λ raised to 0.3, β = 0.2; 0.2 × 1.0 × 15000.
        ShearCase { "NegativeDistance", 2, 0.5, 2.0, 0.6, 0.5, 1.75, 1.0, 3000, 1e-9 },
        // L = 4.5 m: λ held to 3.0, β = 0.2 / 4.5.
        ShearCase { "RatioAbove3", 2, 0.5, 0.5, 0.6, 0.5, 10.0, 1.0, 0.2 / 4.5 * 15000, 1e-9 },
        // L = 2 h0 is not limited to h0: λ = 2.0, β = 0.2 / 3.5.
        ShearCase {
            "DistanceNotLimited", 2, 0.5, 0.5, 0.6, 0.5, 5.0, 1.0, 0.2 / 3.5 * 15000, 1e-9 },
        // Form 8 with L = 0 exactly and ty(0.866 D) < 0: both optional sections are left out
        // and the first, 0.12 / 0.8 × 2.732 × 15000 × 0.5, gives the capacity (a section at
        // L = 0 would have given 2732 kN).
        ShearCase {
            "Form8OptionalSectionsLeftOut", 8, 0.4, 0.6, 2.0, 0.5, 1.0, 1.0, 3073.5, 1e-9 }),
    [](const ::testing::TestParamInfo<ShearCase>& info) { return std::string(info.param.name); });

TEST(ShearCapacity, FormsAlongXIgnoreColumnHeight)
{
    for (int n : { 2, 6, 7 }) {
        EXPECT_EQ(ShearCapacity(n, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 15000),
            ShearCapacity(n, 0.4, 0.6, 1.4, 0.5, 1.75, 1.0, 15000))
            << "form " << n;
    }
}

TEST(ShearCapacity, UnknownCodeHasNoCapacity)
{
    for (int n : { 0, 1, 13, 15, 17, -4 })
        EXPECT_TRUE(std::isnan(ShearCapacity(n, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 15000)));
    EXPECT_TRUE(std::isnan(ShearDepth(2000, 15, 0.4, 0.6, 0.6, 0.5, 1.75, 15000)));
}

TEST(ShearDepth, DefaultCaseDepths)
{
    // Whole millimetres by construction: exact.
    EXPECT_EQ(ShearDepth(2000, 3, 0.4, 0.6, 0.6, 0.5, 1.75, 15000), 729 * 0.001);
    EXPECT_EQ(ShearDepth(2000, 4, 0.4, 0.6, 0.6, 0.5, 1.75, 15000), 680 * 0.001);
}

} // namespace
