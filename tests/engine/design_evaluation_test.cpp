#include "engine/design_evaluation.h"
#include "engine/design_summary.h"
#include "engine/evaluation_bars.h"
#include "engine/governing.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/jgj94_94/cap_steel.h"
#include "engine/jgj94_94/column_punch.h"
#include "engine/jgj94_94/design.h"
#include "engine/jgj94_94/evaluation.h"
#include "same_evaluation.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

DesignCase SquareFourPiles()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return designCase;
}

bool SameOrBothNaN(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

TEST(EvaluateDesign, AtTheGoverningDepthIsTheCalculationToTheBit)
{
    // The evaluation and CalculateDesign share the searches and the governing rule: over
    // practical and absurd cases alike they agree on every value, also where one is NaN.
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 4000; ++i) {
        DesignCase c;
        c.pileKind = unit(random) < 0.5 ? PileKind::Round : PileKind::Square;
        c.capForm = kCapForms[static_cast<std::size_t>(unit(random) * kCapForms.size())];
        c.gradeIndex = static_cast<int>(unit(random) * kConcreteGradeCount);
        c.d = 0.05 + 2 * unit(random);
        c.spacingRatio = 0.5 + 6 * unit(random);
        c.edgeRatio = 0.1 + 3 * unit(random);
        c.b = 0.05 + 4 * unit(random);
        c.h = 0.05 + 4 * unit(random);
        c.R = std::pow(10.0, 8 * unit(random)); // 1 kN … 10^8 kN, where searches fail
        const DesignResult expected = CalculateDesign(c);
        const DesignResult evaluated = LegacyResult(EvaluateDesign(c));
        const std::string at = "case " + std::to_string(i) + ", form " + std::to_string(c.capForm);
        EXPECT_TRUE(SameOrBothNaN(evaluated.h0Corner, expected.h0Corner)) << at;
        EXPECT_TRUE(SameOrBothNaN(evaluated.h0Column, expected.h0Column)) << at;
        EXPECT_TRUE(SameOrBothNaN(evaluated.h0Shear, expected.h0Shear)) << at;
        EXPECT_TRUE(SameOrBothNaN(evaluated.h0Selected, expected.h0Selected)) << at;
        EXPECT_TRUE(SameOrBothNaN(evaluated.Asx, expected.Asx)) << at;
        EXPECT_TRUE(SameOrBothNaN(evaluated.Asy, expected.Asy)) << at;
    }
}

TEST(EvaluateDesign, NoPracticalCheckFailsAtItsOwnRequiredDepth)
{
    // Each depth the search returns is one it accepted within its tolerance and cut to whole
    // millimetres: evaluated there, the check may read above 1.0 but never fails.
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 4000; ++i) {
        DesignCase c;
        c.pileKind = unit(random) < 0.5 ? PileKind::Round : PileKind::Square;
        c.capForm = kCapForms[static_cast<std::size_t>(unit(random) * kCapForms.size())];
        c.gradeIndex = static_cast<int>(unit(random) * kConcreteGradeCount);
        c.d = 0.3 + 0.9 * unit(random);
        c.spacingRatio = 2.5 + 2.5 * unit(random);
        c.edgeRatio = 1 + unit(random);
        c.b = 0.3 + 1.2 * unit(random);
        c.h = 0.3 + 1.2 * unit(random);
        c.R = 500 + 4500 * unit(random);
        const DesignEvaluation governing = EvaluateDesign(c);
        for (const CheckResult& check : governing.checks) {
            const DesignEvaluation own = EvaluateDesign(c, check.h0Required);
            const CheckResult* at = FindCheck(own, check.kind);
            ASSERT_NE(at, nullptr);
            EXPECT_NE(at->verdict, CheckVerdict::Fails)
                << "case " << i << ", form " << c.capForm << ", " << CheckNameInEnglish(check.kind)
                << " at " << check.h0Required << " m reads " << at->utilisation;
        }
    }
}

TEST(EvaluateDesign, NamesTheGoverningCheckAndTheBarsAtTheDepth)
{
    // Square piles, form 4: column punching governs at 1.047 m (hand-checked defaults).
    const DesignEvaluation governing = EvaluateDesign(SquareFourPiles());
    EXPECT_EQ(governing.edition, CodeEdition::Jgj94_1994);
    ASSERT_EQ(governing.checks.size(), 3u);
    EXPECT_EQ(governing.checks[0].kind, CheckKind::CornerPile);
    EXPECT_EQ(governing.checks[1].kind, CheckKind::ColumnPunching);
    EXPECT_EQ(governing.checks[2].kind, CheckKind::Shear);
    ASSERT_EQ(governing.governing, 1);
    EXPECT_STREQ(CheckName(governing.checks[governing.governing].kind), "整体冲切");
    EXPECT_EQ(governing.h0Governing, 1.047);
    EXPECT_EQ(governing.h0Evaluated, 1.047);
    EXPECT_TRUE(governing.reactions.empty());
    EXPECT_TRUE(std::isnan(governing.thickness));

    // At 0.9 m the required depths and the governing check stay; only column punching fails:
    // 1602.4 kN against R = 2000 kN, a utilisation of 1.248 (hand check with the formulas).
    const DesignEvaluation shallow = EvaluateDesign(SquareFourPiles(), 0.9);
    EXPECT_EQ(shallow.governing, 1);
    EXPECT_EQ(shallow.h0Governing, 1.047);
    EXPECT_EQ(shallow.checks[1].h0Required, 1.047);
    EXPECT_EQ(shallow.checks[1].demand, 2000);
    EXPECT_EQ(
        shallow.checks[1].capacity, ColumnPunchCapacity(4, 0.5, 0.6, 0.6, 0.5, 1.75, 0.9, 1500));
    EXPECT_NEAR(shallow.checks[1].capacity, 1602.4, 0.05);
    EXPECT_EQ(shallow.checks[1].utilisation, 2000 / shallow.checks[1].capacity);
    EXPECT_EQ(shallow.checks[1].verdict, CheckVerdict::Fails);
    EXPECT_EQ(shallow.checks[0].verdict, CheckVerdict::Holds);
    EXPECT_EQ(shallow.checks[2].verdict, CheckVerdict::Holds);
    // 2300 kN*m / (0.279 × 0.9 m) truncated to 0.1 mm2.
    EXPECT_NEAR(shallow.steel.Asx, 9159.6, 1e-9);
    EXPECT_EQ(shallow.steel.Asx, CapSteel(2000, 4, 0.6, 0.6, 1.75, 0.9).Asx);
}

//! A case of either edition with inputs from the ordinary to the absurd, where searches fail.
DesignCase AnyCase(CodeEdition edition, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0, 1);
    DesignCase c;
    c.edition = edition;
    c.pileKind = unit(random) < 0.5 ? PileKind::Round : PileKind::Square;
    c.capForm = kCapForms[static_cast<std::size_t>(unit(random) * kCapForms.size())];
    c.gradeIndex = static_cast<int>(unit(random) * kConcreteGradeCount);
    c.steelIndex = static_cast<int>(unit(random) * kSteelGradeCount);
    c.d = 0.05 + 2 * unit(random);
    c.spacingRatio = 1 + 6 * unit(random);
    c.edgeRatio = 0.5 + 3 * unit(random);
    c.b = 0.05 + 2 * unit(random);
    c.h = 0.05 + 2 * unit(random);
    c.R = std::pow(10.0, 8 * unit(random)); // 1 kN … 10^8 kN
    c.F = c.R * c.capForm;
    c.Mx = c.capForm == 2 ? 0 : c.F * (unit(random) - 0.5);
    c.My = c.F * (unit(random) - 0.5);
    c.as = 0.03 + 0.47 * unit(random);
    return c;
}

TEST(EvaluateDesign, WithoutADepthIsTheEvaluationAtTheGoverningDepthToTheBit)
{
    // Both editions: given no depth, the evaluation is the one at the depth it names as
    // governing, field for field, also where that depth is NaN because a search failed.
    std::mt19937 random(20270104);
    int withoutDepth = 0;
    for (CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 }) {
        for (int i = 0; i < 600; ++i) {
            const DesignCase c = AnyCase(edition, random);
            SCOPED_TRACE(std::string(CodeEditionName(edition)) + ", case " + std::to_string(i)
                + ", form " + std::to_string(c.capForm));
            const DesignEvaluation governing = EvaluateDesign(c);
            withoutDepth += std::isnan(governing.h0Governing) ? 1 : 0;
            EXPECT_TRUE(Same(governing.h0Evaluated, governing.h0Governing));
            ExpectSameEvaluation(governing, EvaluateDesign(c, governing.h0Governing));
            ExpectSameEvaluation(governing, EvaluateDesign(c, std::nullopt));
        }
    }
    // The sweep reached the cases no depth carries, not only the ordinary ones.
    EXPECT_GT(withoutDepth, 0);
}

TEST(EvaluateDesign, ADepthThatIsNotPositiveAndFiniteHasNoCapacityAndNoBars)
{
    DesignCase twoPiles;
    twoPiles.edition = CodeEdition::Jgj94_2008;
    twoPiles.capForm = 2;
    DesignCase current = SquareFourPiles();
    current.edition = CodeEdition::Jgj94_2008;
    for (const DesignCase& c : { SquareFourPiles(), current, twoPiles }) {
        const DesignEvaluation governing = EvaluateDesign(c);
        ASSERT_TRUE(std::isfinite(governing.h0Governing));
        for (double h0 : { 0.0, -0.5, kNaN, std::numeric_limits<double>::infinity() }) {
            SCOPED_TRACE(std::string(CodeEditionName(c.edition)) + ", form "
                + std::to_string(c.capForm) + ", h0 " + std::to_string(h0));
            const DesignEvaluation evaluation = EvaluateDesign(c, h0);
            // What the checks require does not depend on the depth asked for.
            EXPECT_EQ(evaluation.governing, governing.governing);
            EXPECT_EQ(evaluation.h0Governing, governing.h0Governing);
            EXPECT_TRUE(Same(evaluation.h0Evaluated, h0));
            ASSERT_EQ(evaluation.checks.size(), governing.checks.size());
            for (std::size_t i = 0; i < evaluation.checks.size(); ++i) {
                const CheckResult& check = evaluation.checks[i];
                EXPECT_TRUE(Same(check.h0Required, governing.checks[i].h0Required));
                if (!check.required)
                    continue; // the two-pile cap's punching holds at any depth
                EXPECT_TRUE(std::isnan(check.capacity)) << CheckNameInEnglish(check.kind);
                EXPECT_TRUE(std::isnan(check.utilisation)) << CheckNameInEnglish(check.kind);
                EXPECT_EQ(check.verdict, CheckVerdict::Fails) << CheckNameInEnglish(check.kind);
            }
            EXPECT_TRUE(std::isnan(evaluation.steel.Asx) && std::isnan(evaluation.steel.Asy));
        }
    }
}

//! Every cap form of both pile kinds in an edition. JGJ 94-2008's carry moments that put the
//! piles on one side in tension on some caps, so that they have top bars too.
std::vector<DesignCase> EveryForm(CodeEdition edition)
{
    std::vector<DesignCase> cases;
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm form : kCapForms) {
            DesignCase c;
            c.edition = edition;
            c.pileKind = kind;
            c.capForm = form;
            c.F = 2000;
            c.Mx = form == 2 ? 0 : 600;
            c.My = 3000;
            cases.push_back(c);
        }
    }
    return cases;
}

TEST(EvaluateDesign, CarriesTheBarsAndTheSummaryOfTheDepthItEvaluates)
{
    int withTopBars = 0;
    for (CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 }) {
        for (const DesignCase& c : EveryForm(edition)) {
            const double h0Governing = EvaluateDesign(c).h0Governing;
            // At the governing depth, deeper, and so shallow that checks fail.
            for (std::optional<double> h0 : { std::optional<double>(),
                     std::optional(h0Governing + 0.15), std::optional(0.3) }) {
                SCOPED_TRACE(std::string(CodeEditionName(edition)) + ", form "
                    + std::to_string(c.capForm)
                    + (c.pileKind == PileKind::Round ? " round" : " square") + ", h0 "
                    + (h0 ? std::to_string(*h0) : "governing"));
                const DesignEvaluation e = EvaluateDesign(c, h0);
                ASSERT_FALSE(e.bars.empty());
                // The first group carries Asx, as every form lays its bars out.
                EXPECT_TRUE(Same(e.bars.front().bars.required, e.steel.Asx));
                ExpectSameBars(e.bars, CapBarsOf(c, e));
                ExpectSameSummary(e.summary, SummariseDesign(e));
                withTopBars += IsTopRun(e.bars.back().run) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(withTopBars, 0);
}

TEST(EvaluateDesign, OnlyAnEvaluationFromTheColumnsLoadsHasLoadEffects)
{
    for (CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 }) {
        for (const DesignCase& c : EveryForm(edition)) {
            SCOPED_TRACE(
                std::string(CodeEditionName(edition)) + ", form " + std::to_string(c.capForm));
            for (const DesignEvaluation& e : { EvaluateDesign(c), EvaluateDesign(c, 0.8) }) {
                ExpectLoadEffectsOfItsEdition(e);
                if (!e.loadEffects)
                    continue;
                // One reaction per pile, together the column's force.
                const std::vector<double>& reactions = e.loadEffects->reactions;
                ASSERT_EQ(reactions.size(), static_cast<std::size_t>(c.capForm));
                double total = 0;
                for (double N : reactions)
                    total += N;
                EXPECT_NEAR(total, c.F, 1e-9 * c.F);
            }
        }
    }
}

struct GoverningCase {
    const char* name;
    std::array<double, 3> depths; // corner, column, shear [m]
    int governing;
};

class GoverningIndexTable : public ::testing::TestWithParam<GoverningCase> { };

TEST_P(GoverningIndexTable, TakesTheLargestAndTheEarlierOnATie)
{
    EXPECT_EQ(GoverningIndex(GetParam().depths), GetParam().governing);
}

INSTANTIATE_TEST_SUITE_P(GoverningIndex, GoverningIndexTable,
    ::testing::Values(GoverningCase { "CornerLargest", { 1.2, 1.0, 0.8 }, 0 },
        GoverningCase { "ColumnLargest", { 0.871, 1.047, 0.643 }, 1 },
        GoverningCase { "ShearLargest", { 0.5, 0.6, 0.7 }, 2 },
        GoverningCase { "CornerTiesColumn", { 1.0, 1.0, 0.5 }, 0 },
        GoverningCase { "ColumnTiesShear", { 0.5, 1.0, 1.0 }, 1 },
        GoverningCase { "AllEqual", { 0.9, 0.9, 0.9 }, 0 },
        GoverningCase { "MissingShear", { 1.0, 1.1, kNaN }, -1 },
        GoverningCase { "MissingCorner", { kNaN, 1.1, 1.2 }, -1 }),
    [](const ::testing::TestParamInfo<GoverningCase>& info) { return info.param.name; });

TEST(GoverningIndex, NoDepthsGovernNothing)
{
    EXPECT_EQ(GoverningIndex({}), -1);
}

struct VerdictCase {
    const char* name;
    double utilisation;
    double h0, h0Required; // [m]
    double capacityOneMmDeeper; // [kN], against a demand of 2000 kN
    CheckVerdict verdict;
};

class VerdictTable : public ::testing::TestWithParam<VerdictCase> { };

TEST_P(VerdictTable, HoldsAboveOneOnlyAtOrAboveItsOwnDepthAndWithinTheSearchTolerance)
{
    const VerdictCase& c = GetParam();
    EXPECT_EQ(VerdictOf(c.utilisation, c.h0, c.h0Required, 2000, c.capacityOneMmDeeper), c.verdict);
}

// (1 − 0.03) × 2000 kN = 1940 kN is the least capacity the depth search accepts.
INSTANTIATE_TEST_SUITE_P(VerdictOf, VerdictTable,
    ::testing::Values(VerdictCase { "Below", 0.9, 0.8, 1.0, 2300, CheckVerdict::Holds },
        VerdictCase { "ExactlyFull", 1.0, 0.8, 1.0, 2010, CheckVerdict::Holds },
        // The new document's round three-pile cap: its corner pile reads 1.009 at its own
        // 1.056 m (1982 kN there).
        VerdictCase {
            "AtItsOwnDepth", 1.009, 1.056, 1.056, 1986, CheckVerdict::HoldsWithinSolverTolerance },
        VerdictCase {
            "DeeperThanItsOwn", 1.001, 1.2, 1.056, 1999, CheckVerdict::HoldsWithinSolverTolerance },
        VerdictCase { "JustWithinTheTolerance", 1.031, 1.056, 1.056, 1940.001,
            CheckVerdict::HoldsWithinSolverTolerance },
        VerdictCase { "BeyondTheTolerance", 1.04, 1.2, 1.056, 1940, CheckVerdict::Fails },
        VerdictCase { "ShallowerThanItsOwn", 1.001, 1.055, 1.056, 1999, CheckVerdict::Fails },
        VerdictCase { "WithoutARequiredDepth", 1.001, 1.2, kNaN, 1999, CheckVerdict::Fails },
        VerdictCase { "NoCapacity", kNaN, 1.2, 1.0, kNaN, CheckVerdict::Fails }),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });

} // namespace
