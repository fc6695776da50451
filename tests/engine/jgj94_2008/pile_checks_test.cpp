// The piles under the standard combinations: Gk, the forces of 5.1.1, the bearing of 5.2.1,
// uplift (5.4.5) and the horizontal force (5.7.1), each worked by hand; and the checks that
// cannot be made saying why instead of passing.
#include "engine/cap_layout.h"
#include "engine/jgj94_2008/pile_checks.h"
#include "square_piles.h"
#include "test_plans.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

//! The sixteen-pile cap of a course design: 4 × 4 piles of 0.4 m at 1.2 m (D/d = 3), their
//! centres 0.35 m from the edges (c/d = 0.875), so that the cap is 3·1.2 + 2·0.35 = 4.3 m
//! square; its bottom 2 m deep in soil and cap of 20 kN/m3.
DesignCase SixteenPiles()
{
    DesignCase designCase = SquarePiles(16, 0.4, 0.6, 3200);
    designCase.spacingRatio = 3;
    designCase.edgeRatio = 0.875;
    return designCase;
}

CapLoading CourseLoading(double R = 275)
{
    CapLoading loading;
    loading.foundation.depth = 2;
    loading.piles.R = R;
    return loading;
}

constexpr double kCourseArea = 4.3 * 4.3; // [m2]

const LoadCheck* Find(const PileChecks& result, LoadCheckKind kind, int combination = 0)
{
    const auto found = std::find_if(result.checks.begin(), result.checks.end(),
        [&](const LoadCheck& c) { return c.kind == kind && c.combination == combination; });
    return found == result.checks.end() ? nullptr : &*found;
}

double Term(const LoadCheck& check, const std::string& symbol)
{
    const auto found = std::find_if(check.terms.begin(), check.terms.end(),
        [&](const CheckTerm& t) { return t.symbol == symbol; });
    return found == check.terms.end() ? std::nan("") : found->value;
}

TEST(Jgj2008PileChecks, CourseDesignOfSixteenPilesAsPublished)
{
    // Published: Gk = 4.3 × 4.3 × 2 × 20 = 739.6 kN; Nk = (3200 + 739.6)/16 = 246.2 kN ≤ R =
    // 275 kN; Nk,max = 246.2 + 490 × 1.8/(8 × 1.8² + 8 × 0.6²) = 276.8 kN ≤ 1.2R = 330 kN.
    // Unrounded: Nk = 246.225, the moment's share 490 × 1.8/28.8 = 30.625, Nk,max = 276.85.
    const CapLayout layout = ComputeCapLayout(SixteenPiles());
    ASSERT_EQ(layout.piles.size(), 16u);
    // The layout the example implies: the outline 4.3 m square.
    EXPECT_NEAR(layout.outline[1].x - layout.outline[0].x, 4.3, 1e-12);
    EXPECT_NEAR(layout.outline[0].y - layout.outline[3].y, 4.3, 1e-12);
    const std::vector<LoadCombination> combinations { { "1", CombinationType::Standard, 3200, 0,
        490 } };
    const PileChecks result
        = CheckPiles(combinations, CourseLoading(), { layout.piles, kCourseArea, 1.0 });
    ASSERT_TRUE(result.weight);
    EXPECT_NEAR(result.weight->Gk, 739.6, 1e-9);
    ASSERT_EQ(result.checks.size(), 2u); // no pile pulls, no horizontal force or capacity
    const LoadCheck& mean = result.checks[0];
    EXPECT_EQ(mean.kind, LoadCheckKind::NkMean);
    EXPECT_NEAR(mean.demand, 246.225, 1e-9);
    EXPECT_EQ(mean.capacity, 275);
    EXPECT_EQ(mean.verdict, LoadVerdict::Holds);
    EXPECT_EQ(mean.clause, "5.2.1");
    const LoadCheck& max = result.checks[1];
    EXPECT_EQ(max.kind, LoadCheckKind::NkMax);
    EXPECT_NEAR(max.demand, 276.85, 1e-9);
    EXPECT_NEAR(max.capacity, 330, 1e-12);
    EXPECT_NEAR(max.utilisation, 276.85 / 330, 1e-12);
    EXPECT_EQ(max.verdict, LoadVerdict::Holds);
    // The pile of the largest force is one of the right-hand column (x = +1.8 m).
    const StandardReactions& r = result.reactions.at(0);
    EXPECT_NEAR(layout.piles[r.maxPile].x, 1.8, 1e-12);
    EXPECT_NEAR(r.N[r.minPile], 246.225 - 30.625, 1e-9);
}

TEST(Jgj2008PileChecks, SeismicCombinationTakesTheRaisedCapacities)
{
    // F = 4000 kN, My = 1200 kN·m and Hx = 100 kN at the top of a cap 1.0 m thick: My at the
    // bottom 1200 + 100 × 1.0 = 1300 kN·m. NEk = (4000 + 739.6)/16 = 296.225 kN ≤ 1.25 × 275
    // = 343.75 kN; NEk,max = 296.225 + 1300 × 1.8/28.8 = 377.475 kN ≤ 1.5 × 275 = 412.5 kN.
    // The same forces as a plain standard combination exceed 1.2R = 330 kN.
    const CapLayout layout = ComputeCapLayout(SixteenPiles());
    const std::vector<LoadCombination> combinations {
        { "E1", CombinationType::StandardSeismic, 4000, 0, 1200, 100, 0 },
        { "S1", CombinationType::Standard, 4000, 0, 1200, 100, 0 },
    };
    const PileChecks result
        = CheckPiles(combinations, CourseLoading(), { layout.piles, kCourseArea, 1.0 });
    const LoadCheck* mean = Find(result, LoadCheckKind::NEkMean, 0);
    const LoadCheck* max = Find(result, LoadCheckKind::NEkMax, 0);
    ASSERT_TRUE(mean && max);
    EXPECT_NEAR(mean->demand, 296.225, 1e-9);
    EXPECT_NEAR(mean->capacity, 343.75, 1e-12);
    EXPECT_EQ(mean->verdict, LoadVerdict::Holds);
    EXPECT_NEAR(max->demand, 377.475, 1e-9);
    EXPECT_NEAR(max->capacity, 412.5, 1e-12);
    EXPECT_EQ(max->verdict, LoadVerdict::Holds);
    EXPECT_NEAR(Term(*max, "Myk"), 1300, 1e-12);
    EXPECT_EQ(Find(result, LoadCheckKind::NkMax, 0), nullptr);
    const LoadCheck* plain = Find(result, LoadCheckKind::NkMax, 1);
    ASSERT_TRUE(plain);
    EXPECT_NEAR(plain->demand, 377.475, 1e-9);
    EXPECT_EQ(plain->verdict, LoadVerdict::Fails);
    // With R = 250 kN the mean holds (312.5 kN) and the largest fails (375 kN < 377.475).
    const PileChecks weaker
        = CheckPiles(combinations, CourseLoading(250), { layout.piles, kCourseArea, 1.0 });
    EXPECT_EQ(Find(weaker, LoadCheckKind::NEkMean, 0)->verdict, LoadVerdict::Holds);
    EXPECT_EQ(Find(weaker, LoadCheckKind::NEkMax, 0)->verdict, LoadVerdict::Fails);
}

TEST(Jgj2008PileChecks, HorizontalForceAlongYPressesThePilesUpThePlanHarder)
{
    // Hy = 50 kN at the top of a cap 1.2 m thick turns 60 kN·m about x at the bottom: the
    // top row (y = +1.8 m) takes 60 × 1.8/28.8 = 3.75 kN more than the mean, the bottom row
    // as much less. Hx = -30 kN likewise takes -36 × 1.8/28.8 = -2.25 kN off the right column.
    const CapLayout layout = ComputeCapLayout(SixteenPiles());
    const std::vector<LoadCombination> combinations { { "1", CombinationType::Standard, 3200, 0, 0,
        -30, 50 } };
    const PileChecks result
        = CheckPiles(combinations, CourseLoading(), { layout.piles, kCourseArea, 1.2 });
    const StandardReactions& r = result.reactions.at(0);
    EXPECT_NEAR(r.Mx, 60, 1e-12);
    EXPECT_NEAR(r.My, -36, 1e-12);
    for (std::size_t i = 0; i < layout.piles.size(); ++i) {
        const CapPoint& p = layout.piles[i];
        EXPECT_NEAR(r.N[i], 246.225 + 60 * p.y / 28.8 - 36 * p.x / 28.8, 1e-9) << "pile " << i + 1;
    }
    EXPECT_NEAR(r.N[r.maxPile], 246.225 + 3.75 + 2.25, 1e-9);
}

TEST(Jgj2008PileChecks, UpliftOfAPileInTensionAgainstItsCapacity)
{
    // Four piles at (±0.6, ±0.6) m under a cap 2 m square, 1.5 m deep: Gk = 4 × 1.5 × 20 =
    // 120 kN. F = 200 kN, My = 600 kN·m: N = (200 + 120)/4 ± 600 × 0.6/1.44 = 80 ± 250 kN, the
    // left piles pulled with 170 kN. The uplift capacity 150 kN is short, 200 kN enough.
    const TestPlan plan = GridPlan({ -0.6, 0.6 }, { 0.6, -0.6 }, 0.4);
    const std::vector<LoadCombination> combinations { { "1", CombinationType::Standard, 200, 0,
        600 } };
    CapLoading loading;
    loading.foundation.depth = 1.5;
    loading.piles.R = 400;
    struct Row {
        const char* name;
        std::optional<double> capacity;
        LoadVerdict verdict;
    };
    for (const Row& row :
        { Row { "short", 150.0, LoadVerdict::Fails }, Row { "enough", 200.0, LoadVerdict::Holds },
            Row { "missing", std::nullopt, LoadVerdict::Fails } }) {
        SCOPED_TRACE(row.name);
        loading.piles.uplift = row.capacity;
        const PileChecks result = CheckPiles(combinations, loading, { plan.piles, 4.0, 1.0 });
        const LoadCheck* uplift = Find(result, LoadCheckKind::Uplift);
        ASSERT_TRUE(uplift);
        EXPECT_NEAR(uplift->demand, 170, 1e-9);
        EXPECT_EQ(uplift->verdict, row.verdict);
        EXPECT_EQ(uplift->clause, "5.4.5");
        EXPECT_NEAR(Term(*uplift, "Nk,min"), -170, 1e-9);
        if (!row.capacity) {
            // The capacity is missing, and the check says so rather than passing.
            EXPECT_TRUE(std::isnan(uplift->utilisation));
            EXPECT_NE(uplift->detail.english.find("uplift capacity"), std::string::npos);
            EXPECT_NE(uplift->detail.chinese.find("抗拔承载力未给出"), std::string::npos);
        }
    }
    // The largest force, 330 kN, against 1.2R = 480 kN; no pile pulls without the moment.
    loading.piles.uplift = 200;
    const std::vector<LoadCombination> centred { { "1", CombinationType::Standard, 200, 0, 0 } };
    EXPECT_EQ(Find(CheckPiles(centred, loading, { plan.piles, 4.0, 1.0 }), LoadCheckKind::Uplift),
        nullptr);
}

TEST(Jgj2008PileChecks, GroundwaterTakesTheWaterOffGkBelowIt)
{
    // The course design's cap, A = 18.49 m2, d = 2 m, γ = 20 kN/m3: 739.6 kN without water or
    // with water below the cap bottom; water at the ground, 18.49 × 2 × 10 = 369.8 kN; water
    // 0.5 m deep, 18.49 × (20 × 0.5 + 10 × 1.5) = 462.25 kN.
    struct Row {
        const char* name;
        std::optional<double> water;
        double Gk;
    };
    for (const Row& row : { Row { "none", std::nullopt, 739.6 },
             Row { "below the cap", 3.0, 739.6 }, Row { "at the cap bottom", 2.0, 739.6 },
             Row { "at the ground", 0.0, 369.8 }, Row { "between", 0.5, 462.25 } }) {
        SCOPED_TRACE(row.name);
        const std::optional<CapAndSoilWeight> weight
            = CapAndSoilWeightOf(kCourseArea, { 2.0, 20, row.water });
        ASSERT_TRUE(weight);
        EXPECT_NEAR(weight->Gk, row.Gk, 1e-9);
    }
    // The uplift case above with the water 0.5 m deep: Gk = 4 × (20 × 0.5 + 10 × 1.0) = 80 kN,
    // the pull (200 + 80)/4 − 250 = −180 kN: the water makes it 10 kN worse.
    const TestPlan plan = GridPlan({ -0.6, 0.6 }, { 0.6, -0.6 }, 0.4);
    CapLoading loading;
    loading.foundation = { 1.5, 20, 0.5 };
    loading.piles = { 400, 200, std::nullopt };
    const std::vector<LoadCombination> combinations { { "1", CombinationType::Standard, 200, 0,
        600 } };
    const PileChecks result = CheckPiles(combinations, loading, { plan.piles, 4.0, 1.0 });
    EXPECT_NEAR(result.weight->Gk, 80, 1e-9);
    EXPECT_NEAR(Find(result, LoadCheckKind::Uplift)->demand, 180, 1e-9);
    const std::vector<CheckTerm> terms = CapAndSoilWeightTerms(*result.weight);
    EXPECT_EQ(terms.front().symbol, "A");
    EXPECT_EQ(terms.back().symbol, "Gk");
    EXPECT_EQ(terms.size(), 6u); // A, d, γ, dw, γ', Gk
}

TEST(Jgj2008PileChecks, HorizontalForceSharedOutEvenly)
{
    // Hx = 120 kN, Hy = 160 kN: their resultant 200 kN over 16 piles, 12.5 kN a pile, against
    // Rh = 12 kN (fails) and 15 kN (holds). Without Rh the check is not made, and says why.
    const CapLayout layout = ComputeCapLayout(SixteenPiles());
    const std::vector<LoadCombination> combinations { { "1", CombinationType::Standard, 3200, 0, 0,
        120, 160 } };
    CapLoading loading = CourseLoading();
    for (const auto& [Rh, verdict] :
        { std::pair { 12.0, LoadVerdict::Fails }, std::pair { 15.0, LoadVerdict::Holds } }) {
        loading.piles.horizontal = Rh;
        const PileChecks result
            = CheckPiles(combinations, loading, { layout.piles, kCourseArea, 1.0 });
        const LoadCheck* check = Find(result, LoadCheckKind::Horizontal);
        ASSERT_TRUE(check);
        EXPECT_NEAR(check->demand, 12.5, 1e-12);
        EXPECT_EQ(check->verdict, verdict);
        EXPECT_EQ(check->clause, "5.7.1");
    }
    loading.piles.horizontal.reset();
    const PileChecks missing
        = CheckPiles(combinations, loading, { layout.piles, kCourseArea, 1.0 });
    ASSERT_TRUE(Find(missing, LoadCheckKind::Horizontal));
    EXPECT_EQ(Find(missing, LoadCheckKind::Horizontal)->verdict, LoadVerdict::NotChecked);
    const std::vector<LoadCombination> still { { "1", CombinationType::Standard, 3200, 0, 0 } };
    EXPECT_EQ(Find(CheckPiles(still, loading, { layout.piles, kCourseArea, 1.0 }),
                  LoadCheckKind::Horizontal),
        nullptr);
}

//! Whether every check of result is NotChecked and names the missing input.
bool AllNotChecked(const PileChecks& result, const char* english)
{
    return !result.checks.empty()
        && std::all_of(result.checks.begin(), result.checks.end(), [&](const LoadCheck& c) {
               return c.verdict == LoadVerdict::NotChecked
                   && c.detail.english.find(english) != std::string::npos
                   && !c.detail.chinese.empty();
           });
}

TEST(Jgj2008PileChecks, WhatCannotBeCheckedSaysWhyAndNeverPasses)
{
    const CapLayout layout = ComputeCapLayout(SixteenPiles());
    const std::vector<LoadCombination> standard { { "1", CombinationType::Standard, 3200, 0,
        490 } };
    const std::vector<LoadCombination> pushed { { "1", CombinationType::Standard, 3200, 0, 490, 50,
        0 } };
    const std::vector<LoadCombination> basicOnly { { "1", CombinationType::Basic, 4000, 0, 600 } };
    CapLoading noDepth = CourseLoading();
    noDepth.foundation.depth.reset();
    CapLoading noR = CourseLoading();
    noR.piles.R.reset();

    // No standard combination: the bearing reads not checked, under no combination.
    const PileChecks none
        = CheckPiles(basicOnly, CourseLoading(), { layout.piles, kCourseArea, 1.0 });
    EXPECT_TRUE(AllNotChecked(none, "No standard combination"));
    ASSERT_EQ(none.checks.size(), 2u);
    EXPECT_EQ(none.checks[0].combination, -1);
    EXPECT_TRUE(std::isnan(none.checks[0].utilisation));

    // No depth: no Gk, so neither the bearing nor whether a pile pulls is known.
    const PileChecks depthless = CheckPiles(standard, noDepth, { layout.piles, kCourseArea, 1.0 });
    EXPECT_TRUE(AllNotChecked(depthless, "depth of the cap bottom"));
    EXPECT_EQ(depthless.checks.size(), 3u);
    EXPECT_TRUE(depthless.reactions.empty());

    // A horizontal force and no thickness: its moment at the cap bottom is not known.
    const PileChecks thin
        = CheckPiles(pushed, CourseLoading(), { layout.piles, kCourseArea, std::nan("") });
    EXPECT_EQ(thin.checks.size(), 4u); // the bearing, uplift, and horizontal without Rh
    EXPECT_TRUE(std::all_of(thin.checks.begin(), thin.checks.end(),
        [](const LoadCheck& c) { return c.verdict == LoadVerdict::NotChecked; }));
    EXPECT_NE(thin.checks[0].detail.english.find("thickness"), std::string::npos);
    // Without the force the thickness is not needed.
    EXPECT_EQ(CheckPiles(standard, CourseLoading(), { layout.piles, kCourseArea, std::nan("") })
                  .checks[1]
                  .verdict,
        LoadVerdict::Holds);

    // No R: the forces are known and reported, the bearing not checked.
    const PileChecks unrated = CheckPiles(standard, noR, { layout.piles, kCourseArea, 1.0 });
    EXPECT_TRUE(AllNotChecked(unrated, "R, is not given"));
    EXPECT_EQ(unrated.checks.size(), 2u);
    EXPECT_EQ(unrated.reactions.size(), 1u);
}

TEST(Jgj2008PileChecks, GoverningCheckIsTheWorstOfItsKind)
{
    const CapLayout layout = ComputeCapLayout(SixteenPiles());
    const std::vector<LoadCombination> combinations {
        { "light", CombinationType::Standard, 3000, 0, 200 },
        { "heavy", CombinationType::Standard, 3200, 0, 490 },
        { "basic", CombinationType::Basic, 9000, 0, 0 },
    };
    const PileChecks result
        = CheckPiles(combinations, CourseLoading(), { layout.piles, kCourseArea, 1.0 });
    const LoadCheck* governing = GoverningLoadCheck(result.checks, LoadCheckKind::NkMax);
    ASSERT_TRUE(governing);
    EXPECT_EQ(governing->combination, 1);
    EXPECT_NEAR(governing->demand, 276.85, 1e-9);
    EXPECT_EQ(GoverningLoadCheck(result.checks, LoadCheckKind::Uplift), nullptr);
    // A check not made outranks any that holds.
    CapLoading noR = CourseLoading();
    noR.piles.R.reset();
    const PileChecks unrated = CheckPiles(combinations, noR, { layout.piles, kCourseArea, 1.0 });
    EXPECT_EQ(
        GoverningLoadCheck(unrated.checks, LoadCheckKind::NkMax)->verdict, LoadVerdict::NotChecked);
}

} // namespace
