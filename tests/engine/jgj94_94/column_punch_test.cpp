#include "engine/jgj94_94/column_punch.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct PunchCase {
    const char* name;
    int n;
    double a, b, h, c, D, h0; // [m]
    double capacity; // [kN]
    double tolerance; // half a unit of the last published decimal
};

class ColumnPunchCapacities : public ::testing::TestWithParam<PunchCase> { };

TEST_P(ColumnPunchCapacities, MatchHandCalculation)
{
    const PunchCase& c = GetParam();
    EXPECT_NEAR(
        ColumnPunchCapacity(c.n, c.a, c.b, c.h, c.c, c.D, c.h0, 1500), c.capacity, c.tolerance);
}

// Unless named otherwise: the new-document case, a = 0.4, b = h = 0.6, c = 0.5, D = 1.75 m,
// ft = 1500 kN/m2, so L = K = 0.375 m. Published to three decimals.
INSTANTIATE_TEST_SUITE_P(DefaultCase, ColumnPunchCapacities,
    ::testing::Values(PunchCase { "Form2", 2, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 1502.609, 5e-4 },
        PunchCase { "Form3", 3, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 2019.130, 5e-4 },
        // λ = 0.375, β = 1.2522 both ways.
        PunchCase { "Form4", 4, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 1831.304, 5e-4 },
        PunchCase { "Form4Shallow", 4, 0.4, 0.6, 0.6, 0.5, 1.75, 0.5, 554.211, 5e-4 },
        PunchCase { "Form7", 7, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 877.500, 5e-4 },
        // Section A governs.
        PunchCase { "Form8", 8, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 960.000, 5e-4 },
        PunchCase { "Form9", 9, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 720.000, 5e-4 },
        PunchCase { "Form16", 16, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 457.826, 5e-4 }),
    [](const ::testing::TestParamInfo<PunchCase>& info) { return std::string(info.param.name); });

// Hand calculations (independently scripted) of the clear-distance and section rules.
INSTANTIATE_TEST_SUITE_P(Sections, ColumnPunchCapacities,
    ::testing::Values(
        // tx = −0.325 m: λ = 0.2, β = 1.8, and the face length is 2.0 − 0.325.
        PunchCase {
            "Form4NegativeDistanceShortensFace", 4, 0.4, 2.0, 0.6, 0.5, 1.75, 1.0, 2889.293, 5e-4 },
        // K ≤ 0 < L: section B runs to x2 = L = 0.15 and y16 = K + D = 0.85 m and governs
        // over section A's 2032.457 kN.
        PunchCase { "Form16InnerColumnOuterRow", 16, 0.4, 0.5, 1.5, 0.5, 1.2, 2.0, 1867.050, 5e-4 },
        // L = 0 exactly (D − a = b): no section B, A alone; with L = 1e-9 m, B = 938.269 kN.
        PunchCase { "Form8ZeroInnerDistance", 8, 0.4, 0.6, 0.6, 0.5, 1.0, 1.0, 1196.4466, 5e-4 },
        PunchCase {
            "Form8PositiveInnerDistance", 8, 0.4, 0.6 - 2e-9, 0.6, 0.5, 1.0, 1.0, 938.2691, 5e-4 },
        // tx(D) = 0 exactly: A alone; just positive, B = 611.820 kN governs.
        PunchCase { "Form11ZeroInnerDistance", 11, 0.4, 0.6, 0.6, 0.5, 0.5, 1.0, 893.5500, 5e-4 },
        PunchCase { "Form11PositiveInnerDistance", 11, 0.4, 0.6 - 2e-9, 0.6, 0.5, 0.5, 1.0,
            611.8200, 5e-4 },
        // L = K = 0: A alone (480 kN), not the 360 kN a section B would give.
        PunchCase {
            "Form16BothInnerDistancesZero", 16, 0.4, 0.6, 0.6, 0.5, 1.0, 1.0, 480.0, 1e-9 }),
    [](const ::testing::TestParamInfo<PunchCase>& info) { return std::string(info.param.name); });

TEST(ColumnPunchCapacity, ClampsAreContinuous)
{
    // Form 4 of the default case has L = K = 0.375 m: the limit to h0 acts at h0 = 0.375 m,
    // the raise to λ = 0.2 at h0 = 1.875 m. A capacity just beside each equals it to within
    // the change of h0 itself (relative 1e-9).
    for (double h0 : { 0.375, 1.875 }) {
        const double at = ColumnPunchCapacity(4, 0.4, 0.6, 0.6, 0.5, 1.75, h0, 1500);
        for (double beside : { h0 * (1 - 1e-12), h0 * (1 + 1e-12) }) {
            EXPECT_NEAR(
                ColumnPunchCapacity(4, 0.4, 0.6, 0.6, 0.5, 1.75, beside, 1500), at, at * 1e-9)
                << "h0 " << h0;
        }
    }
}

TEST(ColumnPunchCapacity, EdgeDistanceEntersFormTwoOnly)
{
    for (int n : { 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16 }) {
        EXPECT_EQ(ColumnPunchCapacity(n, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 1500),
            ColumnPunchCapacity(n, 0.4, 0.6, 0.6, 0.9, 1.75, 1.0, 1500))
            << "form " << n;
    }
    EXPECT_NE(ColumnPunchCapacity(2, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 1500),
        ColumnPunchCapacity(2, 0.4, 0.6, 0.6, 0.9, 1.75, 1.0, 1500));
}

TEST(ColumnPunchCapacity, UnknownCodeHasNoCapacity)
{
    for (int n : { 0, 1, 13, 15, 17, -4 })
        EXPECT_TRUE(std::isnan(ColumnPunchCapacity(n, 0.4, 0.6, 0.6, 0.5, 1.75, 1.0, 1500)));
    EXPECT_TRUE(std::isnan(ColumnPunchDepth(2000, 13, 0.4, 0.6, 0.6, 0.5, 1.75, 1500)));
}

TEST(ColumnPunchDepth, DefaultCaseDepths)
{
    // Whole millimetres by construction: exact.
    EXPECT_EQ(ColumnPunchDepth(2000, 3, 0.4, 0.6, 0.6, 0.5, 1.75, 1500), 991 * 0.001);
    EXPECT_EQ(ColumnPunchDepth(2000, 4, 0.4, 0.6, 0.6, 0.5, 1.75, 1500), 1050 * 0.001);
}

} // namespace
