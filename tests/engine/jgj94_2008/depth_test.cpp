// The bracketed depth search of the current-code checks.
#include "engine/jgj94_2008/depth.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct SearchRow {
    const char* name;
    double (*capacity)(double h0);
    double demand;
    double h0; //!< expected [m]; NaN where none
    DepthOutcome outcome;
};

class Jgj2008DepthSearchTable : public ::testing::TestWithParam<SearchRow> { };

TEST_P(Jgj2008DepthSearchTable, FindsTheLeastWholeMillimetre)
{
    const SearchRow& row = GetParam();
    const RequiredDepth depth = SolveRequiredDepth(row.capacity, row.demand);
    EXPECT_EQ(depth.outcome, row.outcome);
    if (std::isnan(row.h0)) {
        EXPECT_TRUE(std::isnan(depth.h0));
    } else {
        // Whole millimetres divided by 1000 compare exactly with the written decimal.
        EXPECT_EQ(depth.h0, row.h0);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Hand, Jgj2008DepthSearchTable,
    ::testing::Values(
        // 4000·h0 carries 2000 kN from exactly 0.5 m.
        SearchRow { "ExactMillimetre", [](double h0) { return 4000 * h0; }, 2000, 0.5,
            DepthOutcome::Found },
        // 5000·h0² = 2000 at h0 = √0.4 = 0.632456 m: 0.632 m gives 1997.1 kN, short; 0.633 m
        // gives 2003.4 kN. The depth is rounded up, never down.
        SearchRow { "RoundsUpToTheNextMillimetre", [](double h0) { return 5000 * h0 * h0; }, 2000,
            0.633, DepthOutcome::Found },
        // A first millimetre already carries it.
        SearchRow {
            "OneMillimetre", [](double h0) { return 1e7 * h0; }, 5, 0.001, DepthOutcome::Found },
        // Nothing to carry: any depth will do.
        SearchRow { "NoDemand", [](double h0) { return h0; }, 0, 0.0, DepthOutcome::NotNeeded },
        SearchRow {
            "TensionIsNoDemand", [](double h0) { return h0; }, -50, 0.0, DepthOutcome::NotNeeded },
        // 10 m of a capacity of 100 kN per metre carries 1000 kN, not 1001 kN.
        SearchRow {
            "AtTheCeiling", [](double h0) { return 100 * h0; }, 1000, 10.0, DepthOutcome::Found },
        SearchRow { "NotMetAtAnyDepth", [](double h0) { return 100 * h0; }, 1001, kNaN,
            DepthOutcome::NotMet },
        SearchRow { "NoCapacityAtAll", [](double) { return 0.0; }, 1, kNaN, DepthOutcome::NotMet },
        SearchRow {
            "CapacityNotANumber", [](double) { return kNaN; }, 1, kNaN, DepthOutcome::Undefined },
        SearchRow {
            "DemandNotANumber", [](double h0) { return h0; }, kNaN, kNaN, DepthOutcome::Undefined },
        SearchRow { "InfiniteDemand", [](double h0) { return h0; },
            std::numeric_limits<double>::infinity(), kNaN, DepthOutcome::Undefined }),
    [](const ::testing::TestParamInfo<SearchRow>& info) { return std::string(info.param.name); });

TEST(Jgj2008DepthSearch, EndsWithinItsBoundEvenWhereTheCapacityDoesNotGrow)
{
    // A capacity that jumps up and down with each millimetre still ends the search, after at
    // most one look at the ceiling and kDepthSearchSteps halvings, at a depth that carries the
    // demand with 1 mm less not carrying it.
    int evaluations = 0;
    const auto zigzag = [&evaluations](double h0) {
        ++evaluations;
        return std::lround(h0 * 1000) % 2 == 0 ? 2000.0 : 0.0;
    };
    const RequiredDepth depth = SolveRequiredDepth(zigzag, 1000);
    ASSERT_EQ(depth.outcome, DepthOutcome::Found);
    EXPECT_LE(evaluations, 1 + kDepthSearchSteps);
    EXPECT_GE(zigzag(depth.h0), 1000);
    EXPECT_LT(zigzag(depth.h0 - 0.001), 1000);
}

TEST(Jgj2008DepthSearch, PiecesAreSearchedInOrderEachForItsLeastDepth)
{
    // A capacity of 1000·h0 that steps down by a quarter from 0.6 m on (where a formula
    // changes): 500 kN holds from 0.500 m in the first piece; 550 kN does not hold at 0.599 m
    // (599 kN does, so 0.550 m); 700 kN is not met before 0.6 m and from there needs 750·h0 ≥
    // 700, h0 = 0.934 m; nothing before the first piece's start counts.
    const auto stepped = [](double h0) { return h0 < 0.6 ? 1000 * h0 : 750 * h0; };
    const double pieces[] = { 0.2, 0.6 };
    EXPECT_EQ(SolveRequiredDepthInPieces(stepped, 500, pieces).h0, 0.500);
    EXPECT_EQ(SolveRequiredDepthInPieces(stepped, 550, pieces).h0, 0.550);
    EXPECT_EQ(SolveRequiredDepthInPieces(stepped, 700, pieces).h0, 0.934);
    EXPECT_EQ(SolveRequiredDepthInPieces(stepped, 100, pieces).h0, 0.200);
    // 599 kN at 0.599 m holds in the first piece although 0.6 m … 0.798 m would not.
    EXPECT_EQ(SolveRequiredDepthInPieces(stepped, 599, pieces).h0, 0.599);
    EXPECT_EQ(SolveRequiredDepthInPieces(stepped, 8000, pieces).outcome, DepthOutcome::NotMet);
    EXPECT_EQ(SolveRequiredDepthInPieces(stepped, -1, pieces).outcome, DepthOutcome::NotNeeded);
    const auto undefined = [](double h0) { return h0 < 0.6 ? 0.0 : kNaN; };
    EXPECT_EQ(SolveRequiredDepthInPieces(undefined, 1, pieces).outcome, DepthOutcome::Undefined);
}

} // namespace
