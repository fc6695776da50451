#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/jgj94_94/cap_steel.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(CapBarsOf, LegacyThreePileCapOverItsBands)
{
    // The default case at h0 = 1.056 m: Asx 2509.5 mm2, Asy 2784.5 mm2, each band
    // 0.780248 m wide (CapBarStripsTable.ThreePileBands). Base: 200: 5×28²=3920; 190 … 160:
    // 6×25²=3750; 150, 140: 7×22²=3388; 130, 120: 8×20²=3200; 110, 100: 9×20²=3600 →
    // 8Φ20@130. Waist: 200: 5×28²=3920; 190 … 160: 6×25²=3750; 150, 140: 7×25²=4375;
    // 130, 120: 8×22²=3872; 110, 100: 9×20²=3600 → 9Φ20@110.
    const DesignCase designCase;
    const std::vector<BarGroup> groups = CapBarsOf(designCase, EvaluateDesign(designCase, 1.056));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].run, BarRun::BaseBand);
    EXPECT_EQ(BarText(groups[0].bars), "8B20@130");
    EXPECT_EQ(groups[0].bars.required, 2509.5);
    EXPECT_EQ(BarText(groups[1].bars), "9B20@110");
    EXPECT_EQ(BarText(groups[2].bars), "9B20@110");
    EXPECT_EQ(groups[2].bars.required, 2784.5);
}

TEST(CapBarsOf, ColumnCoveringThePilesKeepsTheLegacyAreas)
{
    // Form 4, d 0.5 m, D = 2 d = 1.0 m under a 1.2 m column, R 100 kN, h0 1.0 m: CapSteel
    // gives −71.6 mm2 each way, and the evaluation keeps it for the results row. The cap is
    // 2c + D = 2.0 m square, the bars spread over 1.85 m: 12 mm at 200 mm, ceil(9.25) + 1
    // = 11 bars, by detailing.
    DesignCase designCase;
    designCase.capForm = 4;
    designCase.spacingRatio = 2;
    designCase.b = designCase.h = 1.2;
    designCase.R = 100;
    const DesignEvaluation evaluation = EvaluateDesign(designCase, 1.0);
    const SteelAreas legacy = CapSteel(100, 4, 1.2, 1.2, 1.0, 1.0);
    // −716 tenths × 0.1: within 1e-9 mm2 of the printed −71.6.
    EXPECT_NEAR(legacy.Asx, -71.6, 1e-9);
    const std::vector<BarGroup> groups = CapBarsOf(designCase, evaluation);
    ASSERT_EQ(groups.size(), 2u);
    for (const BarGroup& group : groups) {
        EXPECT_EQ(BarText(group.bars), "11B12@200");
        EXPECT_EQ(group.bars.basis, BarBasis::ColumnCoversPiles);
        EXPECT_EQ(group.bars.required, legacy.Asx);
    }
    EXPECT_EQ(evaluation.steel.Asx, legacy.Asx);
    EXPECT_EQ(evaluation.steel.Asy, legacy.Asy);
}

TEST(CapBarsOf, CurrentCodeTakesTheMinimumAtTheThickness)
{
    // A JGJ 94-2008 evaluation of the default square cap (form 4, 2.75 m) with 3000 mm2 of
    // bending each way at h = 1.2 m: the minimum 0.0015 × 2.75 × 1.2 m2 = 4950 mm2 governs.
    // Over 2.6 m: 200: 14×22²=6776; 190: 15×22²=7260; 180: 16×20²=6400; 170: 17×20²=6800;
    // 160: 18×20²=7200; 150: 19×20²=7600; 140: 20×18²=6480; 130: 21×18²=6804;
    // 120: 23×18²=7452; 110: 25×16²=6400; 100: 27×16²=6912. 16Φ20@180 and 25Φ16@110 are the
    // same steel; the larger spacing wins.
    DesignCase designCase;
    designCase.capForm = 4;
    DesignEvaluation evaluation;
    evaluation.edition = CodeEdition::Jgj94_2008;
    evaluation.steel = { 3000, 3000 };
    evaluation.thickness = 1.2;
    for (const BarGroup& group : CapBarsOf(designCase, evaluation)) {
        EXPECT_EQ(BarText(group.bars), "16C20@180");
        EXPECT_EQ(group.bars.basis, BarBasis::MinimumRatio);
        EXPECT_NEAR(group.bars.minimum, 4950, 1e-9);
    }
    // The legacy edition of the same areas sets no minimum: 3000 mm2 alone, in its grade II
    // bars whatever grade the case holds for the current code.
    evaluation.edition = CodeEdition::Jgj94_1994;
    designCase.steelIndex = 3;
    for (const BarGroup& group : CapBarsOf(designCase, evaluation)) {
        EXPECT_EQ(group.bars.minimum, 0);
        EXPECT_EQ(group.bars.basis, BarBasis::Bending);
        EXPECT_EQ(group.bars.grade, BarGrade::GradeII);
        EXPECT_EQ(BarText(group.bars)[2], 'B');
    }
}

TEST(CapBarsOf, CurrentCodeBarsAreOfTheCasesGrade)
{
    // The grade decides the letter of every mark, bottom bars and a deep beam's side bars.
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.capForm = 2;
    designCase.F = 2000;
    for (int row = 0; row < kSteelGradeCount; ++row) {
        designCase.steelIndex = row;
        const DesignEvaluation evaluation = EvaluateDesign(designCase);
        const char letter = "ABCD"[row];
        for (const BarGroup& group : CapBarsOf(designCase, evaluation)) {
            ASSERT_EQ(group.bars.status, BarStatus::Chosen);
            EXPECT_EQ(group.bars.grade, static_cast<BarGrade>(row));
            EXPECT_NE(BarText(group.bars).find(letter), std::string::npos) << BarText(group.bars);
        }
        ASSERT_TRUE(evaluation.deepBeam.member);
        EXPECT_EQ(DistributedBarText(evaluation.deepBeam.horizontal)[0], letter);
        EXPECT_EQ(DistributedBarText(evaluation.deepBeam.vertical)[0], letter);
    }
}

} // namespace
