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
    CheckVerdict verdict; //!< the cap's, as the sheet words it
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
    EXPECT_EQ(summary.verdict, c.verdict);
}

constexpr CheckVerdict kHolds = CheckVerdict::Holds;
constexpr CheckVerdict kTolerance = CheckVerdict::HoldsWithinSolverTolerance;
constexpr CheckVerdict kFails = CheckVerdict::Fails;

INSTANTIATE_TEST_SUITE_P(Evaluations, SummaryTable,
    ::testing::Values(
        SummaryCase { "AllHold",
            Evaluation({ { 0.8, 0.7, kHolds }, { 1.0, 0.99, kHolds }, { 0.6, 0.5, kHolds } }), 1,
            0.99, true, kHolds },
        // At its own depth a check may read a little above 1 and still hold.
        SummaryCase { "WithinTheSearchTolerance",
            Evaluation({ { 0.8, 0.7, kHolds }, { 1.0, 1.02, kTolerance } }), 1, 1.02, true,
            kTolerance },
        SummaryCase { "OneFails", Evaluation({ { 0.8, 1.2, kFails }, { 1.0, 0.9, kHolds } }), 0,
            1.2, false, kFails },
        // On equal utilisations the earlier check stays, as the governing rule keeps it.
        SummaryCase { "TieKeepsTheFirst",
            Evaluation({ { 0.8, 0.9, kHolds }, { 1.0, 0.9, kHolds } }), 0, 0.9, true, kHolds },
        SummaryCase { "NoCapacityAtAll",
            Evaluation({ { kNaN, kNaN, kFails }, { kNaN, kNaN, kFails } }), -1, kNaN, false,
            kFails },
        // A check whose depth could not be found leaves the cap undesigned even where its
        // utilisation at some chosen depth looks fine.
        SummaryCase { "MissingRequiredDepth",
            Evaluation({ { kNaN, 0.5, kHolds }, { 1.0, 0.9, kHolds } }), 1, 0.9, false, kFails },
        SummaryCase {
            "NoSteelArea", Evaluation({ { 0.8, 0.7, kHolds } }, kNaN, 100), 0, 0.7, false, kFails },
        // A failure outweighs a check that holds only within the tolerance.
        SummaryCase { "ToleranceAndAFailure",
            Evaluation({ { 0.8, 1.1, kFails }, { 1.0, 1.02, kTolerance } }), 0, 1.1, false,
            kFails },
        SummaryCase { "NoChecks", Evaluation({}), -1, kNaN, false, kFails }),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

TEST(VerdictText, IsTheSheetsWordingInBothLanguages)
{
    const struct {
        CheckVerdict verdict;
        const char* chinese;
        const char* english;
    } verdicts[] = {
        { kHolds, "满足", "holds" },
        { kTolerance, "满足（在求解精度内）", "holds (within the solver's tolerance)" },
        { kFails, "不满足", "fails" },
    };
    for (const auto& v : verdicts) {
        EXPECT_STREQ(VerdictText(v.verdict), v.chinese);
        EXPECT_STREQ(VerdictText(v.verdict, Wording::English), v.english);
    }
    CheckResult notRequired { CheckKind::ColumnPunching, 0, kNaN, kNaN, kNaN, kHolds, "5.9.7", {} };
    notRequired.required = false;
    EXPECT_STREQ(VerdictText(notRequired), "不需验算");
    EXPECT_STREQ(VerdictText(notRequired, Wording::English), "not required");
}

TEST(SummariseDesign, TheDefaultCapHoldsAtItsGoverningDepthAndFailsBelowIt)
{
    const DesignCase defaults;
    const DesignEvaluation governing = EvaluateDesign(defaults);
    EXPECT_TRUE(SummariseDesign(governing).holds);
    // Corner-pile punching reads 1.009 at its own depth, within the search's tolerance.
    EXPECT_EQ(SummariseDesign(governing).verdict, kTolerance);
    const DesignSummary shallow
        = SummariseDesign(EvaluateDesign(defaults, governing.h0Governing - 0.1));
    EXPECT_FALSE(shallow.holds);
    EXPECT_GT(shallow.largestUtilisation, 1.0);
    EXPECT_EQ(shallow.largestCheck, governing.governing);
}

} // namespace
