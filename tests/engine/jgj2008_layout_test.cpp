// The current-code design on the program's own layouts of the thirteen cap forms: the worked
// example from its inputs, and the per-form table applied to every form.
#include "engine/cap_layout.h"
#include "engine/design_evaluation.h"
#include "engine/jgj2008_design.h"
#include "engine/jgj2008_forms.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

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
    ASSERT_EQ(e.checks.size(), 3u);
    const FormRules* rules = FindFormRules(row.form);
    for (const CheckResult& check : e.checks) {
        EXPECT_FALSE(check.detail.empty());
        EXPECT_FALSE(check.clause.empty());
        const bool punching = check.kind != CheckKind::Shear;
        if (punching && rules->columnPunching == ColumnPunchingRule::NotRequired) {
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
    if (rules->columnPunching != ColumnPunchingRule::NotRequired) {
        EXPECT_NEAR(
            e.checks[1].demand, 6000.0 * (row.form - row.pilesUnderColumn) / row.form, 1e-9);
    }
    EXPECT_TRUE(std::isfinite(e.steel.Asx) && std::isfinite(e.steel.Asy));
    // D = 3.5 d and c = d exactly: no note on spacing or edge distance, although the layouts'
    // decimal constants put the polygon caps' edges a few parts in 100 000 inside c.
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

} // namespace
