#include "engine/jgj94_94/corner_pile.h"
#include "engine/jgj94_94/depth_solver.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// Capacity functions in h0 alone [kN]; the solver passes the case arguments through unused.
// Each records the depths it is asked for, so that a test sees every evaluation.
std::vector<double> g_evaluated;

double Linear4000(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return 4000 * h0;
}

double Quadratic5000(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return 5000 * h0 * h0;
}

// 97 kN on 0.6 … 0.7 m: at R = 100 kN the misfit there is exactly (100 − 97) / 100 = 0.03.
double Plateau97(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    if (h0 < 0.6)
        return 97 * (h0 - 0.1) / 0.5;
    if (h0 < 0.7)
        return 97;
    return 100 + 200 * (h0 - 0.7);
}

// Jumps from 500 to 1500 kN at 0.5 m, so no depth comes within 3 % of 1000 kN.
double JumpOver1000(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return h0 < 0.5 ? 1000 * h0 : 1000 * h0 + 1000;
}

// Rises to 500 kN at 0.5 m and stays there.
double FlatAbove500(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return h0 < 0.5 ? 1000 * h0 : 500;
}

double Constant(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return 700;
}

// Defined up to 1 m only, as a check might be that divides by a vanishing length.
double UndefinedBeyond1(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return h0 > 1.0 ? std::numeric_limits<double>::quiet_NaN() : 1000 * h0;
}

double Tiny(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return 1e-300 * h0;
}

double LinearOffset(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return 1000 * h0 + 5e9;
}

double Linear1000Plus100(int, double, double, double, double, double, double h0, double)
{
    g_evaluated.push_back(h0);
    return 1000 * h0 + 100;
}

double CountedCornerPile(
    int n, double a, double b, double h, double c, double D, double h0, double ft)
{
    g_evaluated.push_back(h0);
    return CornerPileCapacity(n, a, b, h, c, D, h0, ft);
}

double Solve(CapacityFunction capacity, double R)
{
    g_evaluated.clear();
    return SolveDepth(capacity, R, 4, 0.4, 0.6, 0.6, 0.5, 1.75, 1500);
}

// The trials are every third evaluation after the two fixed ends: 0.1, 1.0, trial, lo, hi,
// trial, …
std::vector<double> Trials()
{
    std::vector<double> trials;
    for (size_t i = 2; i < g_evaluated.size(); i += 3)
        trials.push_back(g_evaluated[i]);
    return trials;
}

struct SolverCase {
    const char* name;
    CapacityFunction capacity;
    double R; // [kN]
    std::vector<double> trials; // [m], printed to six decimals in the worked examples
    int millimetres; // result
};

class SolveDepthExamples : public ::testing::TestWithParam<SolverCase> { };

TEST_P(SolveDepthExamples, FollowsTheTrialSequence)
{
    const SolverCase& c = GetParam();
    const double depth = Solve(c.capacity, c.R);
    // Depths are whole millimetres by construction, so they compare exactly.
    EXPECT_EQ(depth, c.millimetres * kDepthStep);
    // A search of k iterations evaluates both ends, the first trial, and three per iteration.
    EXPECT_EQ(g_evaluated.size(), 3 * c.trials.size());
    EXPECT_EQ(g_evaluated[0], 0.1);
    EXPECT_EQ(g_evaluated[1], 1.0);
    const std::vector<double> trials = Trials();
    ASSERT_EQ(trials.size(), c.trials.size());
    for (size_t i = 0; i < trials.size(); ++i)
        EXPECT_NEAR(trials[i], c.trials[i], 5e-7) << "trial " << i; // six printed decimals
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, SolveDepthExamples,
    ::testing::Values(
        // Hand calculations of the solver's documented examples.
        SolverCase { "Linear4000R2000", Linear4000, 2000, { 0.5 }, 500 },
        SolverCase {
            "Quadratic5000R2000", Quadratic5000, 2000, { 0.454545, 0.618182, 0.632010 }, 632 },
        // The first trial extrapolates beyond 1.0 m; truncated, 1.262605 stays 1.262.
        SolverCase {
            "Quadratic5000R8000", Quadratic5000, 8000, { 1.545455, 1.212528, 1.262605 }, 1262 },
        // The fourth trial's misfit 0.0308 is above the tolerance, so a fifth follows.
        SolverCase { "Quadratic5000R100", Quadratic5000, 100,
            { 0.109091, 0.121295, 0.132809, 0.139224, 0.141113 }, 141 },
        // Misfit exactly 0.03 at the trials on the plateau does not stop the search;
        // hand-traced: 0.6625, 0.679808, 0.695912 on the plateau, then 0.706892.
        SolverCase { "MisfitOfExactly003Continues", Plateau97, 100,
            { 0.6625, 0.679808, 0.695912, 0.706892 }, 706 }),
    [](const ::testing::TestParamInfo<SolverCase>& info) { return std::string(info.param.name); });

// Round piles, form 3, the new-document case: one iteration.
TEST(SolveDepth, CornerPileDefaultCaseTrials)
{
    g_evaluated.clear();
    const double depth = SolveDepth(CountedCornerPile, 2000, 3, 0.4, 0.6, 0.6, 0.5, 1.75, 1500);
    EXPECT_EQ(depth, 1056 * kDepthStep);
    ASSERT_EQ(g_evaluated.size(), 6u);
    EXPECT_NEAR(g_evaluated[2], 1.097210, 5e-7);
    EXPECT_NEAR(g_evaluated[5], 1.056488, 5e-7);
}

TEST(SolveDepth, TruncatesNegativeDepthsTowardZero)
{
    // Capacity 1000 h0 + 100 meets 97.5 kN at h0 = −0.0025 m: −2 mm, not −3.
    EXPECT_EQ(Solve(Linear1000Plus100, 97.5), -2 * kDepthStep);
}

struct NoDepthCase {
    const char* name;
    CapacityFunction capacity;
    double R; // [kN]
    int evaluations; // how far the search got before giving up
};

class SolveDepthNoDepth : public ::testing::TestWithParam<NoDepthCase> { };

TEST_P(SolveDepthNoDepth, ReturnsNaN)
{
    const NoDepthCase& c = GetParam();
    EXPECT_TRUE(std::isnan(Solve(c.capacity, c.R)));
    EXPECT_EQ(static_cast<int>(g_evaluated.size()), c.evaluations);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Decisions, SolveDepthNoDepth,
    ::testing::Values(
        // R is checked before any evaluation: the misfit divides by it.
        NoDepthCase { "ZeroForce", Linear4000, 0, 0 },
        NoDepthCase { "NegativeForce", Linear4000, -2000, 0 },
        NoDepthCase { "InfiniteForce", Linear4000, kInf, 0 },
        NoDepthCase { "NaNForce", Linear4000, kNaN, 0 },
        // f(1.0) = f(0.1): the first interpolation would divide by zero.
        NoDepthCase { "EqualEndCapacities", Constant, 500, 2 },
        // First trial 2.125 m on the flat part, then lo 2.125 m and hi 1.5625 m, both 500 kN.
        NoDepthCase { "EqualBracketCapacities", FlatAbove500, 1000, 5 },
        // The first trial, 5.0 m, has no capacity; its misfit is NaN, which is not a result.
        NoDepthCase { "CapacityNotFinite", UndefinedBeyond1, 5000, 3 },
        // 0.9 / (f2 − f1) overflows: the first trial is infinite.
        NoDepthCase { "TrialNotFinite", Tiny, 1e10, 3 },
        // Converges at about −5000 km: beyond what a 32-bit millimetre count holds.
        NoDepthCase { "DepthBeyondIntegerRange", LinearOffset, 1000, 3 },
        // 100 iterations: 3 + 3 × 100 evaluations, then no more.
        NoDepthCase { "IterationBoundReached", JumpOver1000, 1000, 303 }),
    [](const ::testing::TestParamInfo<NoDepthCase>& info) { return std::string(info.param.name); });

} // namespace
