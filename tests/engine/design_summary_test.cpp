#include "engine/design_summary.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Check {
    double h0Required;
    double utilisation;
    CheckVerdict verdict;
};

DesignEvaluation Evaluation(const std::vector<Check>& checks, double Asx = 100, double Asy = 100)
{
    DesignEvaluation evaluation;
    for (const Check& check : checks) {
        evaluation.checks.push_back({ CheckKind::Shear, check.h0Required, 1000, 1000,
            check.utilisation, check.verdict, {}, {} });
    }
    evaluation.steel = { Asx, Asy };
    return evaluation;
}

struct SummaryCase {
    const char* name;
    DesignEvaluation evaluation;
    int largestCheck;
    double largestUtilisation;
    bool holds;
};

class SummaryTable : public ::testing::TestWithParam<SummaryCase> { };

TEST_P(SummaryTable, TakesTheLargestUtilisationAndHoldsOnlyWhenEveryCheckDoes)
{
    const SummaryCase& c = GetParam();
    const DesignSummary summary = SummariseDesign(c.evaluation);
    EXPECT_EQ(summary.largestCheck, c.largestCheck);
    // The utilisation is copied from the check, so it compares exactly.
    if (std::isnan(c.largestUtilisation))
        EXPECT_TRUE(std::isnan(summary.largestUtilisation));
    else
        EXPECT_EQ(summary.largestUtilisation, c.largestUtilisation);
    EXPECT_EQ(summary.holds, c.holds);
}

constexpr CheckVerdict kHolds = CheckVerdict::Holds;
constexpr CheckVerdict kTolerance = CheckVerdict::HoldsWithinSolverTolerance;
constexpr CheckVerdict kFails = CheckVerdict::Fails;

INSTANTIATE_TEST_SUITE_P(Evaluations, SummaryTable,
    ::testing::Values(
        SummaryCase { "AllHold",
            Evaluation({ { 0.8, 0.7, kHolds }, { 1.0, 0.99, kHolds }, { 0.6, 0.5, kHolds } }), 1,
            0.99, true },
        // At its own depth a check may read a little above 1 and still hold.
        SummaryCase { "WithinTheSearchTolerance",
            Evaluation({ { 0.8, 0.7, kHolds }, { 1.0, 1.02, kTolerance } }), 1, 1.02, true },
        SummaryCase {
            "OneFails", Evaluation({ { 0.8, 1.2, kFails }, { 1.0, 0.9, kHolds } }), 0, 1.2, false },
        // On equal utilisations the earlier check stays, as the governing rule keeps it.
        SummaryCase { "TieKeepsTheFirst",
            Evaluation({ { 0.8, 0.9, kHolds }, { 1.0, 0.9, kHolds } }), 0, 0.9, true },
        SummaryCase { "NoCapacityAtAll",
            Evaluation({ { kNaN, kNaN, kFails }, { kNaN, kNaN, kFails } }), -1, kNaN, false },
        // A check whose depth could not be found leaves the cap undesigned even where its
        // utilisation at some chosen depth looks fine.
        SummaryCase { "MissingRequiredDepth",
            Evaluation({ { kNaN, 0.5, kHolds }, { 1.0, 0.9, kHolds } }), 1, 0.9, false },
        SummaryCase {
            "NoSteelArea", Evaluation({ { 0.8, 0.7, kHolds } }, kNaN, 100), 0, 0.7, false },
        SummaryCase { "NoChecks", Evaluation({}), -1, kNaN, false }),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

TEST(SummariseDesign, TheDefaultCapHoldsAtItsGoverningDepthAndFailsBelowIt)
{
    const DesignCase defaults;
    const DesignEvaluation governing = EvaluateDesign(defaults);
    EXPECT_TRUE(SummariseDesign(governing).holds);
    const DesignSummary shallow
        = SummariseDesign(EvaluateDesign(defaults, governing.h0Governing - 0.1));
    EXPECT_FALSE(shallow.holds);
    EXPECT_GT(shallow.largestUtilisation, 1.0);
    EXPECT_EQ(shallow.largestCheck, governing.governing);
}

} // namespace
