#include "document/input_check.h"
#include "document/input_view.h"
#include "document/result_depth.h"
#include "engine/design_evaluation.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

//! Square piles under a four-pile cap, evaluated at its governing depth, as a calculation
//! first shows it.
CapResultRecord FourPileRecord()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    designCase.h = 0.8;
    return { designCase, EvaluateDesign(designCase) };
}

TEST(ResultDepth, ATypedDepthReadsAsTheDialogsReadIt)
{
    struct Row {
        const char* text;
        std::optional<double> h0; //!< the depth taken, or none when refused
        std::optional<std::string> message;
    };
    const Row rows[] = {
        { "1.2", 1.2, std::nullopt },
        { " 1.5 ", 1.5, std::nullopt },
        { "１．３", 1.3, std::nullopt }, // a Chinese input method's digits and point
        { "x", std::nullopt, "用户选定h0：请输入一个数字。" },
        { "0,9", std::nullopt, "用户选定h0：请用小数点“.”，不要用逗号“,”。" },
        { "-1", std::nullopt, kDepthMustBePositiveMessage },
        { "0", std::nullopt, kDepthMustBePositiveMessage },
        { "0.0000001", std::nullopt, kDepthTooSmallMessage },
    };
    const CapResultRecord record = FourPileRecord();
    for (const Row& row : rows) {
        double h0 = -7;
        EXPECT_EQ(ReadSelectedDepth(record, row.text, h0), row.message) << row.text;
        EXPECT_EQ(h0, row.h0.value_or(-7)) << row.text;
    }
}

// The depth's own shown text (15 digits) keeps the depth exactly, beyond those digits.
TEST(ResultDepth, TheShownTextKeepsTheExactDepth)
{
    CapResultRecord record = FourPileRecord();
    record.evaluation = EvaluateDesign(record.designCase, 0.1 + 1.1); // 1.2000000000000002
    double h0 = 0;
    EXPECT_FALSE(ReadSelectedDepth(record, "1.2", h0));
    EXPECT_EQ(h0, 0.1 + 1.1);
    EXPECT_FALSE(ReadSelectedDepth(record, "1.20", h0));
    EXPECT_EQ(h0, 1.2);
}

// 确定 evaluates at the depth typed; a refused one leaves the bars of the previous depth.
TEST(ResultDepth, RecomputeEvaluatesAtTheTypedOrThePreviousDepth)
{
    CapResultRecord record = FourPileRecord();
    EXPECT_FALSE(RecomputeAtDepth(record, "1.2"));
    EXPECT_EQ(record.evaluation.h0Evaluated, 1.2);
    EXPECT_EQ(record.evaluation.steel.Asx, EvaluateDesign(record.designCase, 1.2).steel.Asx);
    EXPECT_EQ(
        RecomputeAtDepth(record, "-1"), std::optional<std::string>(kDepthMustBePositiveMessage));
    EXPECT_EQ(record.evaluation.h0Evaluated, 1.2);
    EXPECT_EQ(record.evaluation.steel.Asx, EvaluateDesign(record.designCase, 1.2).steel.Asx);
}

// 计算结果存盘 takes a depth typed without 确定 with its own bars; the depth left as shown
// keeps the record as it was, evaluated nowhere anew; a refused one leaves the record.
TEST(ResultDepth, SavingTakesTheTypedDepthWithItsOwnBars)
{
    CapResultRecord record = FourPileRecord();
    const double governing = record.evaluation.h0Evaluated;
    record.evaluation.steel.Asx = 123; // a sign that nothing was evaluated anew
    EXPECT_FALSE(AcceptDepth(record, InputText(governing)));
    EXPECT_EQ(record.evaluation.steel.Asx, 123);
    EXPECT_EQ(
        AcceptDepth(record, "abc"), std::optional<std::string>("用户选定h0：请输入一个数字。"));
    EXPECT_EQ(record.evaluation.steel.Asx, 123);
    EXPECT_FALSE(AcceptDepth(record, "1.3"));
    EXPECT_EQ(record.evaluation.h0Evaluated, 1.3);
    EXPECT_EQ(record.evaluation.steel.Asx, EvaluateDesign(record.designCase, 1.3).steel.Asx);
}

} // namespace
