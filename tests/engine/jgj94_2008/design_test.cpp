// A whole design to JGJ 94-2008: the governing depth, the thickness, the overruled depth,
// the bars and the notes.
#include "engine/bar_selection.h"
#include "engine/jgj94_2008/design.h"
#include "square_piles.h"
#include "test_plans.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

//! The worked example: nine square piles 400 at 1.2 m, column 500, C25, F = 4050 kN.
DesignEvaluation WorkedExample(std::optional<double> h0 = std::nullopt)
{
    const TestPlan plan = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
    return EvaluateJgj2008(SquarePiles(9, 0.4, 0.5, 4050, 2), plan.piles, plan.outline, h0);
}

bool HasNoteWith(const DesignEvaluation& e, const std::string& text)
{
    return std::any_of(e.notes.begin(), e.notes.end(),
        [&](const std::string& note) { return note.find(text) != std::string::npos; });
}

TEST(Jgj2008Design, WorkedExampleIsGovernedByColumnPunchingToTheMillimetre)
{
    // Column punching needs Fl = 3600 kN ≤ 5·β0·βhp·1270·h0 with a0 = 0.75 m, the column
    // 0.5 m and βhp at the stated thickness, h0 + 0.1 rounded up to 50 mm. At h0 = 0.786
    // (h = 0.9): λ = 0.954198, β0 = 0.727778, βhp = 0.991667: 3602.142 kN, enough; at 0.785:
    // β0 0.727011, βhp 0.991667: 3593.8 kN, short. Corner piles (450 kN each) need 0.458 m,
    // shear (1350 kN) 0.484 m.
    const DesignEvaluation e = WorkedExample();
    ASSERT_EQ(e.checks.size(), 3u);
    EXPECT_EQ(e.checks[1].kind, CheckKind::ColumnPunching);
    EXPECT_EQ(e.governing, 1);
    EXPECT_EQ(e.h0Governing, 0.786);
    EXPECT_EQ(e.h0Evaluated, 0.786);
    EXPECT_EQ(e.checks[0].h0Required, 0.458);
    EXPECT_EQ(e.checks[2].h0Required, 0.484);
    // 0.786 + 0.1 = 0.886 m rounds up to 0.9 m.
    EXPECT_EQ(e.thickness, 0.9);
    EXPECT_EQ(e.checks[1].verdict, CheckVerdict::Holds);
    EXPECT_NEAR(e.checks[1].capacity, 3602.142, 1e-3);
    const DesignEvaluation shallower = WorkedExample(0.785);
    EXPECT_EQ(shallower.checks[1].verdict, CheckVerdict::Fails);
    EXPECT_GT(shallower.checks[1].utilisation, 1.0);
    // Every pile's reaction is F/9 = 450 kN.
    ASSERT_EQ(e.reactions.size(), 9u);
    for (double N : e.reactions)
        EXPECT_NEAR(N, 450, 1e-9);
}

TEST(Jgj2008Design, PunchingTakesBetaHpAtTheStatedThickness)
{
    // The worked example with F = 4054.5 kN: Fl = 4054.5·8/9 = 3604 kN. At h0 = 0.786 with
    // βhp at h0 + as = 0.886 m (0.992833) the cone would carry 3606.379 kN; the sheet states
    // h = 0.9 m, where βhp is 0.991667 and the cone carries 3602.142 kN, short. At 0.787
    // (λ 0.952986, β0 0.728543, still h = 0.9): 5·0.728543·0.991667·1270·0.787 = 3610.52 kN.
    const TestPlan plan = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
    const DesignCase designCase = SquarePiles(9, 0.4, 0.5, 4054.5, 2);
    const DesignEvaluation e = EvaluateJgj2008(designCase, plan.piles, plan.outline);
    EXPECT_EQ(e.checks[1].h0Required, 0.787);
    EXPECT_EQ(e.h0Governing, 0.787);
    EXPECT_EQ(e.thickness, 0.9);
    EXPECT_NEAR(e.checks[1].capacity, 3610.52, 0.01);
    const DesignEvaluation shallower = EvaluateJgj2008(designCase, plan.piles, plan.outline, 0.786);
    EXPECT_EQ(shallower.checks[1].verdict, CheckVerdict::Fails);
    EXPECT_NEAR(shallower.checks[1].capacity, 3602.142, 1e-3);
    // The sheet's h is the h the terms give with βhp.
    const std::vector<CheckTerm>& terms = shallower.checks[1].terms;
    const auto term = [&](const char* symbol) {
        const auto found = std::find_if(
            terms.begin(), terms.end(), [&](const CheckTerm& t) { return t.symbol == symbol; });
        return found == terms.end() ? std::nan("") : found->value;
    };
    EXPECT_EQ(term("h"), shallower.thickness);
    EXPECT_NEAR(term("βhp"), 1 - 0.1 * 0.1 / 1.2, 1e-15);
}

TEST(Jgj2008Design, TheRequiredDepthIsTheLeastThatHoldsAtItsStatedThickness)
{
    // The stated thickness steps up every 50 mm and βhp with it, so the capacity drops a
    // little at each step. The worked example with F = 3730 kN: Fl = 3315.556 kN; a0 = 0.75.
    // At h0 = 0.750 (h = 0.85, βhp 0.995833): λ 1, β0 0.7, 4·0.7·1.25·0.995833·1270·0.75 =
    // 3319.859 kN, holds. At 0.751 (h = 0.9, βhp 0.991667): β0 0.700778, 3314.05 kN, fails;
    // at 0.752, 3322.15 kN, holds again. The required depth is the least, 0.750.
    const TestPlan plan = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
    const DesignCase designCase = SquarePiles(9, 0.4, 0.5, 3730, 2);
    const auto at = [&](std::optional<double> h0) {
        return EvaluateJgj2008(designCase, plan.piles, plan.outline, h0).checks[1];
    };
    EXPECT_EQ(at(std::nullopt).h0Required, 0.75);
    EXPECT_NEAR(at(0.75).capacity, 3319.859, 1e-3);
    EXPECT_NEAR(at(0.751).capacity, 3314.05, 0.01);
    EXPECT_NEAR(at(0.752).capacity, 3322.15, 0.01);
    EXPECT_EQ(at(0.749).verdict, CheckVerdict::Fails);
    EXPECT_EQ(at(0.75).verdict, CheckVerdict::Holds);
    EXPECT_EQ(at(0.751).verdict, CheckVerdict::Fails);
}

TEST(Jgj2008Design, AnOverruledDepthReportsEveryCheckThere)
{
    // At the worked example's own h0 = 1.0 m: the published 5474 kN for the column, the
    // corner piles [2·0.589474·(0.6 + 0.375)]·0.975·1270 = 1423.336 kN, shear 3843.494 kN;
    // the governing depth stays what the checks require.
    const DesignEvaluation e = WorkedExample(1.0);
    EXPECT_EQ(e.h0Evaluated, 1.0);
    EXPECT_EQ(e.h0Governing, 0.786);
    EXPECT_EQ(e.governing, 1);
    EXPECT_NEAR(e.checks[0].capacity, 1423.335789, 1e-5);
    EXPECT_NEAR(e.checks[1].capacity, 5474.368421, 1e-5);
    EXPECT_NEAR(e.checks[2].capacity, 3843.493899, 1e-5);
    for (const CheckResult& check : e.checks)
        EXPECT_EQ(check.verdict, CheckVerdict::Holds);
    EXPECT_EQ(e.thickness, 1.1);
}

TEST(Jgj2008Design, ThicknessIsRoundedUpToFiftyMillimetresAndAtLeast300)
{
    EXPECT_EQ(SuggestedThickness(1.0, 0.1), 1.1);
    EXPECT_EQ(SuggestedThickness(1.001, 0.1), 1.15);
    EXPECT_EQ(SuggestedThickness(0.786, 0.1), 0.9);
    EXPECT_EQ(SuggestedThickness(0.05, 0.1), 0.3);
    EXPECT_TRUE(std::isnan(SuggestedThickness(std::nan(""), 0.1)));
}

struct BendingRow {
    const char* name;
    TestPlan (*plan)();
    DesignCase designCase;
    double h0;
    double Mx, My; //!< [kN*m]
    double Asx, Asy; //!< [mm2]
    double AsxMin, AsyMin;
};

void PrintTo(const BendingRow& row, std::ostream* out)
{
    *out << row.name;
}

class Jgj2008Bending : public ::testing::TestWithParam<BendingRow> { };

TEST_P(Jgj2008Bending, MomentsAndBarsMatchTheHandCalculation)
{
    const BendingRow& row = GetParam();
    const TestPlan plan = row.plan();
    const DesignEvaluation e = EvaluateJgj2008(row.designCase, plan.piles, plan.outline, row.h0);
    // Hand values carried to 1e-6; the engine's sums differ by rounding only.
    EXPECT_NEAR(e.Mx, row.Mx, 1e-5);
    EXPECT_NEAR(e.My, row.My, 1e-5);
    EXPECT_NEAR(e.steel.Asx, row.Asx, 1e-3);
    EXPECT_NEAR(e.steel.Asy, row.Asy, 1e-3);
    EXPECT_NEAR(e.steelMinimum.Asx, row.AsxMin, 1e-3);
    EXPECT_NEAR(e.steelMinimum.Asy, row.AsyMin, 1e-3);
}

TestPlan FourPiles()
{
    return GridPlan({ -0.8, 0.8 }, { 0.8, -0.8 }, 0.4);
}
TestPlan ThreePiles()
{
    return TrianglePlan(1.5, 0.4);
}
TestPlan SevenPiles()
{
    return HexagonPlan(1.5, 0.5);
}
TestPlan FourteenPiles()
{
    return OctagonPlan(1.2, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Hand, Jgj2008Bending,
    ::testing::Values(
        // Rectangle: two piles of 1000 kN beyond each face at 0.8 − 0.2 = 0.6 m: 1200 kN·m;
        // As = 1200/(0.9·360000·0.6) = 6172.8395 mm²; least 0.15 %·2.4·0.7 = 2520 mm².
        BendingRow { "FourPileRectangle", FourPiles, SquarePiles(4, 0.4, 0.4, 4000), 0.6, 1200,
            1200, 6172.839506, 6172.839506, 2520, 2520 },
        // Triangle, 5.9.2-3: Nmax = 1000, sa = 1.5, column 0.4: 1000/3·(1.5 − √3/4·0.4) =
        // 442.264973 kN·m for the bottom strip (Asx) and each waist strip (Asy); As =
        // 442.264973/(0.9·360000·0.8) = 1706.269 mm². The least steel is on the whole strip
        // from the centroid to the edge, 0.433013 + 0.4 = 0.833013 m (not from the innermost
        // bar, 0.1 m out): 0.15 %·0.833013·0.9 m (the suggested thickness) = 1124.567 mm².
        BendingRow { "ThreePileStrips", ThreePiles, SquarePiles(3, 0.4, 0.4, 3000), 0.8, 442.264973,
            442.264973, 1706.269195, 1706.269195, 1124.567148, 1124.567148 },
        // Hexagon: My = 1000·(1.5 − 0.25) + 2·1000·(0.75 − 0.25) = 2250; Mx = 2·1000·
        // (1.299038 − 0.25) = 2098.076211; As over 0.9·360000·0.9 = 291600 kN/m: 7716.0494
        // and 7195.0487 mm². Widths at the column faces: across x √3·2.077350 = 3.598076,
        // across y 2·(2.077350 − 0.25/√3) = 3.866025; ×1.0 m (the suggested thickness)×0.15 %:
        // 5397.114, 5799.038.
        BendingRow { "SevenPileHexagon", SevenPiles, SquarePiles(7, 0.5, 0.5, 7000), 0.9,
            2098.076211, 2250, 7716.049383, 7195.048735, 5397.114317, 5799.038106 },
        // Octagon: My = 1000·(2·0.3 + 2·0.9 + 2·1.5) = 5400; Mx = 1000·(4·0.3 + 3·1.339230) =
        // 5217.691454; As over 0.9·360000·1.0: 16666.667, 16103.986 mm². Widths: across x
        // 2·2.139230 = 4.278461, across y 4.754701; ×1.1 m×0.15 %: 7059.461, 7845.256.
        BendingRow { "FourteenPileOctagon", FourteenPiles, SquarePiles(14, 0.4, 0.6, 14000), 1.0,
            5217.691454, 5400, 16666.666667, 16103.985969, 7059.460605, 7845.255960 }),
    [](const ::testing::TestParamInfo<BendingRow>& info) { return std::string(info.param.name); });

TEST(Jgj2008Design, TheTwoPileCapSaysItsPunchingChecksAreNotRequired)
{
    // Two piles 400 at ±0.6 m, column 400, F = 2000 kN: ln = 0.8 m, l0 = 0.92 m, so the cap is
    // a deep flexural member from h = 0.184 m on; 5.9.10 gives way to the deep-beam checks.
    const TestPlan plan = GridPlan({ -0.6, 0.6 }, { 0 }, 0.6);
    const DesignEvaluation e
        = EvaluateJgj2008(SquarePiles(2, 0.4, 0.4, 2000), plan.piles, plan.outline);
    ASSERT_EQ(e.checks.size(), 5u);
    for (int i : { 0, 1, 2 }) {
        EXPECT_FALSE(e.checks[i].required);
        EXPECT_EQ(e.checks[i].verdict, CheckVerdict::Holds);
        EXPECT_TRUE(std::isnan(e.checks[i].demand));
        EXPECT_EQ(e.checks[i].h0Required, 0);
        EXPECT_NE(e.checks[i].detail.find("5.9.7"), std::string::npos);
    }
    EXPECT_NE(e.checks[2].detail.find("G.0.3"), std::string::npos) << e.checks[2].detail;
    EXPECT_EQ(e.checks[3].kind, CheckKind::DeepBeamBending);
    EXPECT_EQ(e.checks[4].kind, CheckKind::DeepBeamShear);
    EXPECT_TRUE(e.checks[3].required && e.checks[4].required);
    EXPECT_EQ(e.governing, 4);
    EXPECT_EQ(e.h0Governing, e.checks[4].h0Required);
    EXPECT_TRUE(HasNoteWith(e, "深受弯构件"));
}

TEST(Jgj2008Design, NotesTellWhatToLookAtAgain)
{
    // My = 5000 kN·m pulls the three piles at x = −1.2 m (piles 1, 4, 7):
    // 450 − 5000·1.2/8.64 = −244.4 kN.
    const TestPlan plan = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
    DesignCase designCase = SquarePiles(9, 0.4, 0.5, 4050, 2);
    designCase.My = 5000;
    const DesignEvaluation tension = EvaluateJgj2008(designCase, plan.piles, plan.outline);
    EXPECT_NEAR(tension.reactions[0], 450 - 5000 * 1.2 / 8.64, 1e-9);
    EXPECT_TRUE(HasNoteWith(tension, "桩1受拉"));
    EXPECT_TRUE(HasNoteWith(tension, "桩7受拉"));
    // Spacing 1.2 m with piles of 0.5 m: below 3d = 1.5 m; edge 0.4 m below d = 0.5 m, and the
    // pile's edge 0.15 m from the cap's edge passes.
    designCase = SquarePiles(9, 0.5, 0.5, 4050, 2);
    const DesignEvaluation tight = EvaluateJgj2008(designCase, plan.piles, plan.outline);
    EXPECT_TRUE(HasNoteWith(tight, "3.3.3"));
    EXPECT_TRUE(HasNoteWith(tight, "小于桩的直径或边长"));
    EXPECT_FALSE(HasNoteWith(tight, "150 mm"));
    // The worked example itself: spacing exactly 3d, edge exactly d: no note on either.
    EXPECT_FALSE(HasNoteWith(WorkedExample(), "3.3.3"));
    EXPECT_FALSE(HasNoteWith(WorkedExample(), "4.2.1"));
}

TEST(Jgj2008Design, ACheckNoDepthCanMeetIsReportedNotInvented)
{
    // 10^8 kN on nine piles: no cap up to 10 m carries it.
    const TestPlan plan = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
    const DesignEvaluation e
        = EvaluateJgj2008(SquarePiles(9, 0.4, 0.5, 1e8, 2), plan.piles, plan.outline);
    // As in the legacy edition, a check without a depth leaves the cap undesigned: no
    // governing check, no governing depth.
    EXPECT_EQ(e.governing, -1);
    EXPECT_TRUE(std::isnan(e.h0Governing));
    EXPECT_TRUE(std::isnan(e.checks[1].h0Required));
    EXPECT_TRUE(std::isnan(e.thickness));
    EXPECT_TRUE(HasNoteWith(e, "任何有效高度都不能满足"));
    // At a depth the engineer gives, every check is still reported, and fails.
    const DesignEvaluation at
        = EvaluateJgj2008(SquarePiles(9, 0.4, 0.5, 1e8, 2), plan.piles, plan.outline, 2.0);
    for (const CheckResult& check : at.checks)
        EXPECT_EQ(check.verdict, CheckVerdict::Fails);
}

TEST(Jgj2008Design, AMomentThePilesCannotShareLeavesTheDesignUndone)
{
    // Two piles on the x axis cannot carry Mx: no reactions, no depths, and a note.
    const TestPlan plan = GridPlan({ -0.6, 0.6 }, { 0 }, 0.6);
    DesignCase designCase = SquarePiles(2, 0.4, 0.4, 2000);
    designCase.Mx = 100;
    const DesignEvaluation e = EvaluateJgj2008(designCase, plan.piles, plan.outline);
    EXPECT_TRUE(std::isnan(e.h0Governing));
    EXPECT_TRUE(HasNoteWith(e, "5.1.1"));
}

//! A column that covers every pile: nothing stands outside it to punch or shear the cap.
struct CoveredRow {
    const char* name;
    DesignCase designCase;
};

void PrintTo(const CoveredRow& row, std::ostream* out)
{
    *out << row.name;
}

DesignCase CoveredCase(PileKind kind, CapForm form, double d, double spacingRatio, double edgeRatio,
    double b, double h, double F)
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = kind;
    designCase.capForm = form;
    designCase.d = d;
    designCase.spacingRatio = spacingRatio;
    designCase.edgeRatio = edgeRatio;
    designCase.b = b;
    designCase.h = h;
    designCase.F = F;
    return designCase;
}

class Jgj2008CoveredPiles : public ::testing::TestWithParam<CoveredRow> { };

TEST_P(Jgj2008CoveredPiles, NoCheckGovernsAndTheCapTakesItsLeastThickness)
{
    const DesignCase& designCase = GetParam().designCase;
    const DesignEvaluation e = EvaluateDesign(designCase);
    ASSERT_EQ(e.checks.size(), 3u);
    for (const CheckResult& check : e.checks) {
        EXPECT_FALSE(check.required) << CheckName(check.kind);
        EXPECT_NE(check.verdict, CheckVerdict::Fails) << CheckName(check.kind);
        EXPECT_EQ(check.h0Required, 0) << CheckName(check.kind);
    }
    EXPECT_NE(e.checks[1].detail.find("柱外没有桩"), std::string::npos) << e.checks[1].detail;
    EXPECT_NE(e.checks[1].detail.find("5.9.7"), std::string::npos) << e.checks[1].detail;
    // No check names the depth: the least cap of 4.2.1, 300 mm, less the bars' cover.
    EXPECT_EQ(e.governing, -1);
    EXPECT_TRUE(e.leastThicknessGoverns);
    EXPECT_NEAR(e.h0Governing, kMinimumCapThickness - designCase.as, 1e-12);
    EXPECT_TRUE(HasNoteWith(e, "4.2.1"));
    EXPECT_EQ(e.h0Evaluated, e.h0Governing);
    EXPECT_EQ(e.thickness, kMinimumCapThickness);
    // The bars are those of that depth: real areas, and at least the least steel placed.
    for (const auto& [area, least] : { std::pair { e.steel.Asx, e.steelMinimum.Asx },
             std::pair { e.steel.Asy, e.steelMinimum.Asy } }) {
        EXPECT_TRUE(std::isfinite(area) && area >= 0) << area;
        EXPECT_TRUE(std::isfinite(least) && least > 0) << least;
    }
    ASSERT_FALSE(e.bars.empty());
    EXPECT_EQ(e.bars[0].bars.status, BarStatus::Chosen);
    EXPECT_GE(e.bars[0].bars.provided, e.steelMinimum.Asx);
}

INSTANTIATE_TEST_SUITE_P(Column, Jgj2008CoveredPiles,
    ::testing::Values(
        // Three round piles 354 at 0.767 m under a column 1.916 × 1.542 m, F = 26084 kN.
        CoveredRow { "ThreeRoundPiles",
            [] {
                DesignCase c
                    = CoveredCase(PileKind::Round, 3, 0.354, 2.166, 1.867, 1.916, 1.542, 26084);
                c.gradeIndex = 6; // C45
                c.Mx = 2723;
                c.My = 1846;
                c.steelIndex = 1; // HRB335
                c.as = 0.1177;
                return c;
            }() },
        // Four square piles 300 at 0.75 m under a column 1.2 m square, F = 8000 kN.
        CoveredRow {
            "FourSquarePiles", CoveredCase(PileKind::Square, 4, 0.3, 2.5, 1, 1.2, 1.2, 8000) }),
    [](const ::testing::TestParamInfo<CoveredRow>& info) { return std::string(info.param.name); });

//! The same number to the bit, or both not a number.
bool Same(double x, double y)
{
    return (std::isnan(x) && std::isnan(y)) || std::memcmp(&x, &y, sizeof x) == 0;
}

bool SameBars(const DistributedBars& x, const DistributedBars& y)
{
    return x.status == y.status && x.diameter == y.diameter && x.spacing == y.spacing
        && Same(x.minimumRatio, y.minimumRatio) && Same(x.ratio, y.ratio);
}

//! Every number of two evaluations agrees; the texts are not compared.
void ExpectSameNumbers(const DesignEvaluation& x, const DesignEvaluation& y)
{
    EXPECT_EQ(x.governing, y.governing);
    for (const auto& [a, b] :
        { std::pair { x.h0Governing, y.h0Governing }, { x.h0Evaluated, y.h0Evaluated },
            { x.steel.Asx, y.steel.Asx }, { x.steel.Asy, y.steel.Asy }, { x.Mx, y.Mx },
            { x.My, y.My }, { x.steelMinimum.Asx, y.steelMinimum.Asx },
            { x.steelMinimum.Asy, y.steelMinimum.Asy }, { x.thickness, y.thickness },
            { x.deepBeam.ln, y.deepBeam.ln }, { x.deepBeam.l0, y.deepBeam.l0 },
            { x.deepBeam.width, y.deepBeam.width }, { x.deepBeam.spanRatio, y.deepBeam.spanRatio },
            { x.deepBeam.longitudinalMinimumRatio, y.deepBeam.longitudinalMinimumRatio } })
        EXPECT_TRUE(Same(a, b)) << a << " against " << b;
    EXPECT_EQ(x.deepBeam.twoPile, y.deepBeam.twoPile);
    EXPECT_EQ(x.deepBeam.member, y.deepBeam.member);
    EXPECT_TRUE(SameBars(x.deepBeam.horizontal, y.deepBeam.horizontal));
    EXPECT_TRUE(SameBars(x.deepBeam.vertical, y.deepBeam.vertical));
    ASSERT_EQ(x.reactions.size(), y.reactions.size());
    for (std::size_t i = 0; i < x.reactions.size(); ++i)
        EXPECT_TRUE(Same(x.reactions[i], y.reactions[i]));
    ASSERT_EQ(x.checks.size(), y.checks.size());
    for (std::size_t i = 0; i < x.checks.size(); ++i) {
        const CheckResult& a = x.checks[i];
        const CheckResult& b = y.checks[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_TRUE(Same(a.h0Required, b.h0Required) && Same(a.demand, b.demand)
            && Same(a.capacity, b.capacity) && Same(a.utilisation, b.utilisation))
            << "check " << i;
        EXPECT_EQ(a.verdict, b.verdict);
        EXPECT_EQ(a.required, b.required);
        EXPECT_EQ(a.metAtNoDepth, b.metAtNoDepth);
        EXPECT_EQ(a.clause, b.clause);
        EXPECT_EQ(a.unit, b.unit);
    }
}

TEST(Jgj2008Design, AnEvaluationOfNumbersOnlyHasTheSameNumbersAndNoTexts)
{
    // Every form and pile kind, loads from light to beyond any depth, moments that put piles
    // in tension, a_s whole and not, at the governing depth and at two the engineer gives.
    int written = 0;
    for (CapForm form : kCapForms) {
        for (PileKind kind : { PileKind::Round, PileKind::Square }) {
            for (double F : { 800.0, 9000.0, 60000.0, 1e8 }) {
                for (double as : { 0.1, 0.0637 }) {
                    DesignCase designCase = SquarePiles(form, 0.5, 0.6, F);
                    designCase.pileKind = kind;
                    designCase.as = as;
                    designCase.Mx = form == 2 ? 0 : 0.4 * F;
                    designCase.My = -0.3 * F;
                    for (const std::optional<double> h0 :
                        { std::optional<double>(), std::optional(0.5), std::optional(1.234) }) {
                        const DesignEvaluation full = EvaluateJgj2008(designCase, h0);
                        const DesignEvaluation numbers
                            = EvaluateJgj2008(designCase, h0, EvaluationTexts::NumbersOnly);
                        SCOPED_TRACE("form " + std::to_string(form) + ", F " + std::to_string(F));
                        ExpectSameNumbers(numbers, full);
                        EXPECT_TRUE(numbers.notes.empty() && numbers.notesInEnglish.empty());
                        EXPECT_TRUE(numbers.bendingTerms.empty());
                        for (const CheckResult& check : numbers.checks)
                            EXPECT_TRUE(check.terms.empty() && check.detail.empty()
                                && check.detailInEnglish.empty());
                        written += !full.notes.empty() && !full.bendingTerms.empty();
                    }
                }
            }
        }
    }
    EXPECT_GT(written, 0); // the written evaluations did have texts to leave out
}

} // namespace
