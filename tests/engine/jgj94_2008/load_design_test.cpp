// A cap from the building's loads, whole: the case of today as its own basic combination,
// the course design's piles and cap together, and the piles' horizontal forces turning with
// the thickness the cap's design states.
#include "engine/design_evaluation.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/load_design.h"
#include "square_piles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

//! The sixteen-pile course design: piles 0.4 m at 1.2 m, 0.35 m from the edges of a 4.3 m
//! square cap, C30, its bottom 2 m deep; R = 275 kN.
DesignCase SixteenPiles()
{
    DesignCase designCase = SquarePiles(16, 0.4, 0.6, 4320);
    designCase.spacingRatio = 3;
    designCase.edgeRatio = 0.875;
    return designCase;
}

CapLoading CourseLoading()
{
    CapLoading loading;
    loading.foundation.depth = 2;
    loading.piles.R = 275;
    return loading;
}

TEST(Jgj2008LoadDesign, CaseOfTodayIsItsOwnBasicCombination)
{
    // A case without combinations, as every file before them: the cap as it is designed
    // today, and the piles not checked for want of a standard combination.
    const DesignCase designCase = SixteenPiles();
    const LoadDesign design = EvaluateLoadDesign(designCase, CourseLoading());
    ASSERT_EQ(design.combinations.size(), 1u);
    EXPECT_EQ(design.combinations[0].type, CombinationType::Basic);
    const DesignEvaluation single = EvaluateJgj2008(designCase);
    EXPECT_EQ(design.cap.evaluation.h0Governing, single.h0Governing);
    EXPECT_EQ(design.cap.evaluation.steel.Asx, single.steel.Asx);
    ASSERT_EQ(design.piles.checks.size(), 2u);
    EXPECT_EQ(design.piles.checks[0].verdict, LoadVerdict::NotChecked);
    EXPECT_EQ(design.piles.checks[0].clause, "5.2.1");
    EXPECT_EQ(design.piles.checks[1].clause, "5.2.1");
    EXPECT_FALSE(design.localCompression);
    // The plan area is the layout's outline, 4.3 m square.
    EXPECT_NEAR(design.A, 4.3 * 4.3, 1e-12);
    EXPECT_NEAR(design.piles.weight->Gk, 739.6, 1e-9);
}

TEST(Jgj2008LoadDesign, CourseDesignPilesAndCapTogether)
{
    // The standard combination of the published example and its basic combination (1.35
    // times it): the piles as published, the cap designed for the basic one, every check
    // naming it; the local compression of a C40 column on the C30 cap.
    CapLoading loading = CourseLoading();
    loading.combinations = { { "S", CombinationType::Standard, 3200, 0, 490 },
        { "B", CombinationType::Basic, 4320, 0, 661.5 } };
    loading.columnGradeIndex = 5;
    const DesignCase designCase = SixteenPiles();
    const LoadDesign design = EvaluateLoadDesign(designCase, loading);
    ASSERT_EQ(design.piles.checks.size(), 2u);
    EXPECT_NEAR(design.piles.checks[1].demand, 276.85, 1e-9);
    EXPECT_EQ(design.piles.checks[1].combination, 0);
    DesignCase basic = designCase;
    basic.My = 661.5;
    const DesignEvaluation single = EvaluateJgj2008(basic);
    EXPECT_EQ(design.cap.evaluation.h0Governing, single.h0Governing);
    for (const CheckResult& check : design.cap.evaluation.checks)
        EXPECT_EQ(check.combination, 1);
    ASSERT_TRUE(design.localCompression);
    EXPECT_EQ(design.localCompression->combination, 1);
    EXPECT_EQ(design.localCompression->demand, 4320);
}

TEST(Jgj2008LoadDesign, PilesTurnTheirHorizontalForcesWithTheCapsThickness)
{
    // A standard combination with Hx = 80 kN: My at the cap bottom is 490 + 80·h, h the
    // thickness the cap's design over its basic combination states.
    CapLoading loading = CourseLoading();
    loading.combinations = { { "S", CombinationType::Standard, 3200, 0, 490, 80, 0 },
        { "B", CombinationType::Basic, 4320, 0, 661.5, 108, 0 } };
    const LoadDesign design = EvaluateLoadDesign(SixteenPiles(), loading);
    const double h = design.cap.evaluation.thickness;
    ASSERT_TRUE(std::isfinite(h));
    EXPECT_EQ(design.cap.h, h);
    ASSERT_EQ(design.piles.reactions.size(), 1u);
    EXPECT_NEAR(design.piles.reactions[0].My, 490 + 80 * h, 1e-12);
    EXPECT_NEAR(design.piles.checks[1].demand, 246.225 + (490 + 80 * h) * 1.8 / 28.8, 1e-9);
    // Without a basic combination the thickness is the engineer's depth's, else not known.
    loading.combinations.pop_back();
    const LoadDesign unknown = EvaluateLoadDesign(SixteenPiles(), loading);
    EXPECT_EQ(unknown.piles.checks[0].verdict, LoadVerdict::NotChecked);
    EXPECT_TRUE(unknown.cap.evaluation.checks.empty());
    const LoadDesign chosen = EvaluateLoadDesign(SixteenPiles(), loading, 0.9);
    EXPECT_NEAR(chosen.piles.reactions.at(0).My, 490 + 80 * 1.0, 1e-12);
}

TEST(Jgj2008LoadDesign, TheEditionsEvaluationIsTheCapOverTheCasesOwnCombinations)
{
    // What every front end shows of a case (EvaluateDesign): without combinations or
    // horizontal forces the cap of today to the bit; with them the envelope of the basic ones,
    // each check naming its combination.
    DesignCase designCase = SixteenPiles();
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.loading = CourseLoading();
    const DesignEvaluation today = EvaluateDesign(designCase);
    const DesignEvaluation single = EvaluateJgj2008(designCase);
    ASSERT_EQ(today.checks.size(), single.checks.size());
    for (std::size_t i = 0; i < today.checks.size(); ++i) {
        EXPECT_EQ(today.checks[i].h0Required, single.checks[i].h0Required);
        EXPECT_EQ(today.checks[i].combination, -1);
    }
    designCase.loading.combinations = { { "S", CombinationType::Standard, 3200, 0, 490 },
        { "B1", CombinationType::Basic, 4320, 0, 661.5 },
        { "B2", CombinationType::Basic, 4000, 0, 900 } };
    const DesignEvaluation combined = EvaluateDesign(designCase);
    const LoadDesign whole = EvaluateLoadDesign(designCase, designCase.loading);
    EXPECT_EQ(combined.h0Governing, whole.cap.evaluation.h0Governing);
    EXPECT_EQ(combined.steel.Asx, whole.cap.evaluation.steel.Asx);
    ASSERT_FALSE(combined.checks.empty());
    for (const CheckResult& check : combined.checks)
        EXPECT_TRUE(check.combination == 1 || check.combination == 2);
    // The case's own horizontal force alone turns with the cap's thickness: more moment.
    designCase.loading.combinations.clear();
    designCase.loading.Hx = 300;
    const DesignEvaluation pushed = EvaluateDesign(designCase);
    EXPECT_GT(pushed.steel.Asx, single.steel.Asx) << pushed.steel.Asy << " " << single.steel.Asy;
    EXPECT_EQ(pushed.checks.front().combination, 0);
}

} // namespace
