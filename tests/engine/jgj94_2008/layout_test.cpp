// The current-code design on the program's own layouts of the thirteen cap forms: the worked
// example from its inputs, the per-form table applied to every form, the checks and the cone
// on the layouts by hand, and what the exact geometry keeps true: reactions and notes.
#include "engine/cap_layout.h"
#include "engine/design_evaluation.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/forms.h"
#include "engine/jgj94_2008/punching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace {

DesignCase CurrentCode(CapForm n)
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.capForm = n;
    return designCase;
}

TEST(Jgj2008Layout, WorkedExampleFromTheEngineersInputs)
{
    // The nine-pile cap as the input dialog takes it: square piles d = 0.4 m, D/d = 3,
    // c/d = 1, column 0.5 × 0.5, C25, F = 4050 kN. At h0 = 1.0 m (h = 1.1 m): Fl = 3600 kN and
    // the column punching capacity 5474.37 kN, the published 5474 kN.
    DesignCase designCase = CurrentCode(9);
    designCase.pileKind = PileKind::Square;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.b = 0.5;
    designCase.h = 0.5;
    designCase.gradeIndex = 2;
    designCase.F = 4050;
    const DesignEvaluation e = EvaluateJgj2008(designCase, 1.0);
    ASSERT_EQ(e.checks.size(), 3u);
    EXPECT_NEAR(e.checks[1].demand, 3600, 1e-9);
    EXPECT_NEAR(e.checks[1].capacity, 5474, 0.5); // printed to whole kN
    EXPECT_NEAR(e.checks[1].capacity, 5474.368421, 1e-5);
    EXPECT_EQ(e.h0Governing, 0.786);
    // The design result of either edition comes from EvaluateDesign.
    const DesignEvaluation same = EvaluateDesign(designCase, 1.0);
    EXPECT_EQ(same.edition, CodeEdition::Jgj94_2008);
    EXPECT_EQ(same.checks[1].capacity, e.checks[1].capacity);
    EXPECT_EQ(EvaluateDesign(designCase).h0Evaluated, 0.786);
}

struct FormRow {
    CapForm form;
    int cornerPiles; //!< piles the corner-pile check takes
    int pilesUnderColumn; //!< piles inside the column's cone: their reactions leave Fl
};

class Jgj2008EveryForm : public ::testing::TestWithParam<FormRow> { };

TEST_P(Jgj2008EveryForm, ReportsEveryCheckOrSaysWhyNot)
{
    // The default case (round piles d = 0.5 m, so a = 0.4 m; D = 1.75 m, c = 0.5 m; column
    // 0.6 × 0.6; F = 6000 kN) on each form's own layout.
    const FormRow& row = GetParam();
    const DesignCase designCase = CurrentCode(row.form);
    const CapLayout layout = ComputeCapLayout(designCase);
    ASSERT_EQ(layout.piles.size(), static_cast<std::size_t>(row.form));
    EXPECT_EQ(static_cast<int>(CornerPiles(layout.piles, layout.outline).size()), row.cornerPiles);

    const DesignEvaluation e = EvaluateJgj2008(designCase);
    // The two-pile cap (l0/h = 1.15 × 1.25 / h, a deep flexural member at every depth it
    // needs) takes its shear by the deep-beam checks in place of 5.9.10.
    const bool twoPile = row.form == 2;
    ASSERT_EQ(e.checks.size(), twoPile ? 5u : 3u);
    for (const CheckResult& check : e.checks) {
        EXPECT_FALSE(check.detail.empty());
        EXPECT_FALSE(check.clause.empty());
        const bool deep
            = check.kind == CheckKind::DeepBeamBending || check.kind == CheckKind::DeepBeamShear;
        if (twoPile && !deep) {
            EXPECT_FALSE(check.required);
            continue;
        }
        EXPECT_TRUE(check.required);
        EXPECT_EQ(check.verdict, CheckVerdict::Holds) << check.detail;
        EXPECT_GT(check.h0Required, 0) << check.detail;
        EXPECT_LE(check.h0Required, e.h0Governing);
        EXPECT_LE(check.utilisation, 1.0);
    }
    // Fl = F less the reaction F/n of each pile under the column.
    if (!twoPile) {
        EXPECT_NEAR(
            e.checks[1].demand, 6000.0 * (row.form - row.pilesUnderColumn) / row.form, 1e-9);
    }
    EXPECT_TRUE(std::isfinite(e.steel.Asx) && std::isfinite(e.steel.Asy));
    // D = 3.5 d and c = d exactly: no note on spacing or edge distance.
    for (const std::string& note : e.notes) {
        EXPECT_EQ(note.find("3.3.3"), std::string::npos) << note;
        EXPECT_EQ(note.find("4.2.1"), std::string::npos) << note;
    }
    EXPECT_GE(e.thickness, e.h0Governing + designCase.as);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Jgj2008EveryForm,
    ::testing::Values(FormRow { 2, 2, 0 }, FormRow { 3, 3, 0 }, FormRow { 4, 4, 0 },
        FormRow { 5, 4, 1 }, FormRow { 6, 4, 0 }, FormRow { 7, 6, 1 }, FormRow { 8, 4, 0 },
        FormRow { 9, 4, 1 }, FormRow { 10, 6, 0 }, FormRow { 11, 4, 1 }, FormRow { 12, 4, 0 },
        FormRow { 14, 8, 0 }, FormRow { 16, 4, 0 }),
    [](const ::testing::TestParamInfo<FormRow>& info) {
        return "Form" + std::to_string(info.param.form);
    });

//! A check of a design on the program's own layout, at a chosen depth.
struct LayoutCheckRow {
    const char* name;
    DesignCase designCase;
    CheckKind kind;
    double h0; //!< read at [m]
    double demand; //!< [kN]
    double capacity; //!< [kN], from the hand arithmetic at the row
    const char* part; //!< the governing part
    double h0Required; //!< [m]
};

DesignCase ElevenPileCase()
{
    DesignCase designCase = CurrentCode(11);
    designCase.d = 0.36;
    designCase.spacingRatio = 3.13;
    designCase.edgeRatio = 1.43;
    designCase.b = 0.5;
    designCase.h = 0.3;
    designCase.gradeIndex = 4; // C35
    designCase.F = 24477.5;
    designCase.Mx = 2735.4;
    designCase.My = -666.6;
    designCase.steelIndex = 3; // HRB500
    designCase.as = 0.07;
    return designCase;
}

DesignCase ThreePileCase()
{
    DesignCase designCase = CurrentCode(3);
    designCase.pileKind = PileKind::Square;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.b = 0.5;
    designCase.h = 0.5;
    designCase.F = 2400;
    return designCase;
}

void PrintTo(const LayoutCheckRow& row, std::ostream* out)
{
    *out << row.name;
}

class Jgj2008LayoutChecks : public ::testing::TestWithParam<LayoutCheckRow> { };

TEST_P(Jgj2008LayoutChecks, MatchTheHandArithmetic)
{
    const LayoutCheckRow& row = GetParam();
    const DesignEvaluation e = EvaluateJgj2008(row.designCase, row.h0);
    const auto check = std::find_if(e.checks.begin(), e.checks.end(),
        [&](const CheckResult& result) { return result.kind == row.kind; });
    ASSERT_NE(check, e.checks.end());
    EXPECT_NEAR(check->demand, row.demand, 1e-6);
    EXPECT_NEAR(check->capacity, row.capacity, 1e-4);
    EXPECT_EQ(check->detail, row.part);
    EXPECT_EQ(
        check->verdict, row.demand <= row.capacity ? CheckVerdict::Holds : CheckVerdict::Fails);
    EXPECT_EQ(check->h0Required, row.h0Required);
    // The depth found holds and a millimetre less does not.
    const DesignEvaluation atRequired = EvaluateJgj2008(row.designCase, row.h0Required);
    const DesignEvaluation shallower = EvaluateJgj2008(row.designCase, row.h0Required - 0.001);
    const std::size_t index = static_cast<std::size_t>(check - e.checks.begin());
    EXPECT_EQ(atRequired.checks[index].verdict, CheckVerdict::Holds);
    EXPECT_EQ(shallower.checks[index].verdict, CheckVerdict::Fails);
}

INSTANTIATE_TEST_SUITE_P(Hand, Jgj2008LayoutChecks,
    ::testing::Values(
        // Eleven round piles d = 0.36 (a = 0.288), D = 1.1268, column 0.5 × 0.3, C35 (ft 1570),
        // F = 24477.5 kN. The middle pile stands under the column: Fl = F − F/11 = 22252.2727
        // kN (the moments give it nothing). The outer rows' piles at (±0.5634, ±0.975837) stand
        // outside the column both ways, so they bound the x faces as well as the y faces:
        // a0x = 0.5634 − 0.144 − 0.25 = 0.1694, a0y = √3/2·1.1268 − 0.144 − 0.15 = 0.681837.
        // At h0 = 2.201 (h = 2.3 m, βhp 0.9): λ0x = 0.077 → 0.25, β0x = 0.84/0.45 = 1.866667;
        // λ0y = 0.309785, β0y = 1.647753; 2·[1.866667·(0.3 + 0.681837) + 1.647753·(0.5 +
        // 0.1694)]·0.9·1570·2.201 = 18260.5579 kN: it fails. It holds from h0 = 2.586 m
        // (λ0y 0.263665, β0y 1.811653: 22256.51 kN; at 2.585, 22245.95 kN).
        LayoutCheckRow { "ElevenPilesCornerPilesBoundBothWays", ElevenPileCase(),
            CheckKind::ColumnPunching, 2.201, 22252.272727, 18260.557852,
            "柱对承台的冲切，锥体内：桩10", 2.586 },
        // Three square piles 0.4 at D = 1.2, c = 0.4, column 0.5, C30 (ft 1430), F = 2400 kN:
        // Nl = 800 kN on each. The apex pile (0, 1.2/√3 = 0.692820): a12 = 0.692820 − 0.2 −
        // 0.25 = 0.242820; c2 up the waist edge of the drawn cap, whose corner is cut c beyond
        // the pile: 0.4·tan 30° + 0.2 = 0.430940. At h0 = 0.798 (h = 0.9, βhp 0.991667): λ12 =
        // 0.304286, β12 = 0.56/0.504286 = 1.110481; 1.110481·(2·0.430940 + 0.242820)·
        // 0.991667·tan 30°·1430·0.798 = 801.4927 kN ≥ 800; at 0.797, 799.88 kN. (To where the
        // uncut edges would meet, c2 = √3·0.4 + 0.2, it would hold from 0.549 m.)
        LayoutCheckRow { "ThreePilesApexOnTheCutCorner", ThreePileCase(), CheckKind::CornerPile,
            0.798, 800, 801.492745, "桩3（顶部角桩）", 0.798 }),
    [](const ::testing::TestParamInfo<LayoutCheckRow>& info) {
        return std::string(info.param.name);
    });

//! The column's cone on one form's layout: a0 of the faces +x, −x, +y, −y [m].
struct ConeRow {
    CapForm form;
    std::array<double, 4> nearestEachWay;
    std::array<double, 4> largerClearance; //!< the hexagons' and octagon's other reading
};

void PrintTo(const ConeRow& row, std::ostream* out)
{
    *out << "form " << row.form;
}

class Jgj2008ConeOnEveryLayout : public ::testing::TestWithParam<ConeRow> { };

TEST_P(Jgj2008ConeOnEveryLayout, EachFaceRunsToItsNearestPile)
{
    // One case for every form: round piles d = 0.5 (a = 0.4), D = 1.75, c = 0.5, a column
    // 0.8 wide and 0.4 high (so that x and y differ), h0 = 3 m (no face limited by it). A
    // pile's clear distances are ex = |x| − 0.2 − 0.4 and ey = |y| − 0.2 − 0.2. Rows staggered
    // by half a spacing stand √3/2·1.75 = 1.515544 apart, the triangle's piles 1.75/√3 =
    // 1.010363 above and 0.505181 below the centre, the five-pile cap's corners 1.75/√2 =
    // 1.237437 out each way, the octagon's outer rows (1 + √3)/2·1.75 = 2.390544 out.
    const ConeRow& row = GetParam();
    DesignCase designCase = CurrentCode(row.form);
    designCase.b = 0.8;
    designCase.h = 0.4;
    const CapLayout layout = ComputeCapLayout(designCase);
    const double a = designCase.EquivalentPileSide();
    for (const auto& [reading, expected] :
        { std::pair { ConeReading::NearestEachWay, row.nearestEachWay },
            std::pair { ConeReading::LargerClearance, row.largerClearance } }) {
        if (reading == ConeReading::LargerClearance
            && FindFormRules(row.form)->columnPunching != ColumnPunchingRule::PolygonCone)
            continue;
        const PunchingCone cone = ColumnPunchingCone(
            layout.piles, layout.outline, a, 0.8, 0.4, 3.0, reading, OpenSide::ToDepth);
        for (int face = 0; face < 4; ++face) {
            EXPECT_NEAR(cone.a0[face], expected[face], 1e-6) << "face " << face;
            EXPECT_FALSE(cone.open[face]) << "face " << face;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Jgj2008ConeOnEveryLayout,
    ::testing::Values(
        // Bottom piles (±0.875, −0.505181): ex 0.275 for both x faces, ey 0.105181 below; the
        // apex (0, 1.010363) above, ey 0.610363.
        ConeRow { 3, { 0.275, 0.275, 0.610363, 0.105181 }, {} },
        // (±0.875, ±0.875): ex 0.275, ey 0.475.
        ConeRow { 4, { 0.275, 0.275, 0.475, 0.475 }, {} },
        // Corner piles (±1.237437, ±1.237437): ex 0.637437, ey 0.837437.
        ConeRow { 5, { 0.637437, 0.637437, 0.837437, 0.837437 }, {} },
        // (±1.75, ±0.875): ex 1.15; the middle piles (0, ±0.875) only ey, 0.475.
        ConeRow { 6, { 1.15, 1.15, 0.475, 0.475 }, {} },
        // Diagonal piles (±0.875, ±1.515544): ex 0.275, ey 1.115544; the axis piles (±1.75, 0)
        // ex 1.15. The other reading gives the diagonal piles to y alone (ey > ex), so the
        // x faces reach the axis piles.
        ConeRow { 7, { 0.275, 0.275, 1.115544, 1.115544 }, { 1.15, 1.15, 1.115544, 1.115544 } },
        // The middle row (±0.875, 0) bounds x, 0.275; the outer rows' middle piles y, 1.115544.
        ConeRow { 8, { 0.275, 0.275, 1.115544, 1.115544 }, {} },
        // (±1.75, 0): ex 1.15; (0, ±1.75): ey 1.35.
        ConeRow { 9, { 1.15, 1.15, 1.35, 1.35 }, {} },
        // (±0.875, 0) bound x, (0, ±1.515544) y; no pile stands outside both ways nearer, so
        // both readings agree.
        ConeRow { 10, { 0.275, 0.275, 1.115544, 1.115544 }, { 0.275, 0.275, 1.115544, 1.115544 } },
        // The outer rows' inner piles (±0.875, ±1.515544) bound both: ex 0.275, ey 1.115544.
        ConeRow { 11, { 0.275, 0.275, 1.115544, 1.115544 }, {} },
        // (±0.875, 0) ex 0.275; (±0.875, ±1.75) ey 1.35.
        ConeRow { 12, { 0.275, 0.275, 1.35, 1.35 }, {} },
        // The inner rows' inner piles (±0.875, ±0.875): ex 0.275, ey 0.475. The other reading
        // gives them to y (ey > ex); x reaches the inner rows' end piles (±2.625, ±0.875),
        // ex 2.025.
        ConeRow { 14, { 0.275, 0.275, 0.475, 0.475 }, { 2.025, 2.025, 0.475, 0.475 } },
        // (±0.875, ±0.875): ex 0.275, ey 0.475.
        ConeRow { 16, { 0.275, 0.275, 0.475, 0.475 }, {} }),
    [](const ::testing::TestParamInfo<ConeRow>& info) {
        return "Form" + std::to_string(info.param.form);
    });

TEST(Jgj2008Layout, ReactionsSumToTheColumnForceOnEveryForm)
{
    // F = 10 000 kN with moments both ways (Mx none on the two-pile cap, whose piles lie on
    // the x axis): the moment shares cancel over piles whose centroid is the column centre,
    // as the exact layout's is. (With the legacy decimals form 3's Σ yi is 0.0002 D, and
    // Mx = 300 kN·m alone puts Σ Ni at 10 000.069 kN.)
    for (CapForm form : kCapForms) {
        DesignCase designCase = CurrentCode(form);
        designCase.F = 10000;
        designCase.Mx = form == 2 ? 0 : 300;
        designCase.My = -450;
        const DesignEvaluation e = EvaluateJgj2008(designCase);
        ASSERT_EQ(e.reactions.size(), static_cast<std::size_t>(form));
        const double sum = std::accumulate(e.reactions.begin(), e.reactions.end(), 0.0);
        EXPECT_NEAR(sum, 10000, 1e-9 * 10000) << "form " << form;
        EXPECT_NE(e.reactions.front(), e.reactions.back()) << "form " << form;
    }
}

TEST(Jgj2008Layout, SpacingAndEdgeNotesCompareTheTrueDistances)
{
    // D = 3 d and c = d exactly meet 3.3.3 and 4.2.1 on every form, the five-pile cap's
    // corner piles D from its centre pile too; 1 mm less spacing does not.
    for (CapForm form : kCapForms) {
        DesignCase designCase = CurrentCode(form);
        designCase.spacingRatio = 3;
        for (const std::string& note : EvaluateJgj2008(designCase).notes) {
            EXPECT_EQ(note.find("3.3.3"), std::string::npos) << form << ": " << note;
            EXPECT_EQ(note.find("4.2.1"), std::string::npos) << form << ": " << note;
        }
        designCase.spacingRatio = 2.998; // D = 1.499 m
        const std::vector<std::string> notes = EvaluateJgj2008(designCase).notes;
        EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
            [](const std::string& note) { return note.find("最小桩距1.499 m小于3d") == 0; }))
            << "form " << form;
    }
}

} // namespace
