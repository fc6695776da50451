#include "document/result_notes.h"
#include "engine/jgj94_94/design.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

DesignCase SquareFourPileCap()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return designCase;
}

TEST(DescribeResult, NamesTheGoverningCheckAndADepthBelowWhatAnyCheckRequires)
{
    // The published example: column punching needs 1.047 m, corner piles 0.871 m, shear
    // 0.643 m.
    const DesignCase designCase = SquareFourPileCap();
    const ResultNotes atGoverning = DescribeResult(designCase, EvaluateDesign(designCase));
    EXPECT_EQ(atGoverning.governing, "控制验算：整体冲切，所需h0 = 1.047 m");
    EXPECT_EQ(atGoverning.warnings, Lines {});
    EXPECT_EQ(atGoverning.notes, Lines {});

    const ResultNotes shallow = DescribeResult(designCase, EvaluateDesign(designCase, 0.8));
    EXPECT_EQ(shallow.governing, "控制验算：整体冲切，所需h0 = 1.047 m");
    EXPECT_EQ(shallow.warnings,
        Lines { "选定h0 = 0.8 m，小于角桩冲切所需的 0.871 m、整体冲切所需的 1.047 m：不满足。" });
    // At a required depth itself the check holds (the solver's own depth).
    EXPECT_EQ(DescribeResult(designCase, EvaluateDesign(designCase, 0.871)).warnings,
        Lines { "选定h0 = 0.871 m，小于整体冲切所需的 1.047 m：不满足。" });
}

TEST(DescribeResult, NegativeBarsWhereTheColumnCoversThePileGroupAreByDetailing)
{
    // d 0.4, D = 1.2 m: the piles stand at ±0.6 m, inside the 1.4 m column.
    DesignCase designCase = SquareFourPileCap();
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.b = designCase.h = 1.4;
    designCase.R = 1000;
    const DesignEvaluation evaluation = EvaluateDesign(designCase);
    ASSERT_LT(evaluation.steel.Asx, 0);
    EXPECT_EQ(DescribeResult(designCase, evaluation).notes,
        Lines { "柱截面覆盖了桩群，算得的钢筋面积为负值：承台底部钢筋按构造配置。" });
}

TEST(DescribeResult, ALegacyColumnBeyondTheCapKeepsItsResultWithANote)
{
    // The four-pile cap of 0.5 m piles at D = 1.75 m, c = 0.5 m is 2.75 m square: a 3 m wide
    // column reaches 0.125 m beyond each side. The legacy formulas still give their numbers,
    // as results files of the time hold them.
    DesignCase wide = SquareFourPileCap();
    wide.b = 3;
    const DesignEvaluation evaluation = EvaluateDesign(wide);
    EXPECT_EQ(LegacyResult(evaluation), CalculateDesign(wide));
    const Lines notes = DescribeResult(wide, evaluation).notes;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0],
        "柱宽b = 3 m，柱截面超出承台：柱中心至x向较近的承台边为1.375 m，b大于2.750 "
        "m。结果仍按原算法给出，请核查柱截面和承台尺寸。");
    // Both sides, each once; a column as wide as the cap stands on it.
    wide.h = 2.8;
    EXPECT_EQ(DescribeResult(wide, EvaluateDesign(wide)).notes[1],
        "柱高h = 2.8 m，柱截面超出承台：柱中心至y向较近的承台边为1.375 m，h大于2.750 "
        "m。结果仍按原算法给出，请核查柱截面和承台尺寸。");
    DesignCase flush = SquareFourPileCap();
    flush.b = flush.h = 2.75;
    for (const std::string& note : DescribeResult(flush, EvaluateDesign(flush)).notes)
        EXPECT_EQ(note.find("超出承台"), std::string::npos) << note;
}

TEST(DescribeResult, NotesPilesCloserThanTwoAndAHalfDiametersAndDepthsAboveTenMetres)
{
    DesignCase close = SquareFourPileCap();
    close.spacingRatio = 2.4;
    EXPECT_EQ(DescribeResult(close, EvaluateDesign(close)).notes,
        Lines { "桩距D = 2.4d，小于2.5d：桩距偏小，请核查。" });
    DesignCase atLimit = SquareFourPileCap();
    atLimit.spacingRatio = 2.5;
    EXPECT_EQ(DescribeResult(atLimit, EvaluateDesign(atLimit)).notes, Lines {});

    // A depth typed far beyond any cap, and one that a huge force requires.
    const DesignCase designCase = SquareFourPileCap();
    EXPECT_EQ(DescribeResult(designCase, EvaluateDesign(designCase, 12)).notes,
        Lines { "有效高度h0达 12 m，超过10 m，不合常理：请核查输入数据。" });
    EXPECT_EQ(DescribeResult(designCase, EvaluateDesign(designCase, 10)).notes, Lines {});
    DesignCase heavy = SquareFourPileCap();
    heavy.R = 2e6;
    const ResultNotes huge = DescribeResult(heavy, EvaluateDesign(heavy));
    ASSERT_EQ(huge.notes.size(), 1u);
    EXPECT_NE(huge.notes[0].find("超过10 m"), std::string::npos) << huge.notes[0];
}

} // namespace
