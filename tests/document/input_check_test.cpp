#include "document/input_check.h"
#include "engine/design_evaluation.h"
#include "engine/edition.h"
#include "engine/inputs.h"
#include "interface_language.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct InputCase {
    const char* name;
    double DesignCase::*field;
    double value;
    const char* message; //!< the field named as the input dialog labels it
};

// Test names carry the row name; printing it keeps the raw bytes out of them.
void PrintTo(const InputCase& row, std::ostream* out)
{
    *out << row.name;
}

class BadInputTable : public ::testing::TestWithParam<InputCase> { };

TEST_P(BadInputTable, NamesTheField)
{
    const InputCase& c = GetParam();
    DesignCase designCase;
    designCase.*c.field = c.value;
    EXPECT_EQ(FindInputProblem(designCase), std::optional<std::string>(c.message));
}

INSTANTIATE_TEST_SUITE_P(InputCheck, BadInputTable,
    ::testing::Values(InputCase { "ZeroPileSize", &DesignCase::d, 0.0, "桩尺寸d必须为正数。" },
        InputCase { "NegativePileSize", &DesignCase::d, -0.5, "桩尺寸d必须为正数。" },
        InputCase { "NaNPileSize", &DesignCase::d, kNaN, "桩尺寸d必须为正数。" },
        InputCase { "InfinitePileSize", &DesignCase::d, kInfinity, "桩尺寸d必须为正数。" },
        InputCase { "ZeroSpacing", &DesignCase::spacingRatio, 0.0, "桩距D/桩尺寸d必须为正数。" },
        InputCase { "NaNSpacing", &DesignCase::spacingRatio, kNaN, "桩距D/桩尺寸d必须为正数。" },
        InputCase {
            "NegativeEdge", &DesignCase::edgeRatio, -1.0, "桩心至承台边c/桩尺寸d必须为正数。" },
        InputCase { "ZeroColumnWidth", &DesignCase::b, 0.0, "柱宽b必须为正数。" },
        InputCase { "NegativeZeroColumnWidth", &DesignCase::b, -0.0, "柱宽b必须为正数。" },
        InputCase { "InfiniteColumnHeight", &DesignCase::h, kInfinity, "柱高h必须为正数。" },
        InputCase { "ZeroForce", &DesignCase::R, 0.0, "单桩承载力设计值R必须为正数。" },
        InputCase {
            "NegativeInfiniteForce", &DesignCase::R, -kInfinity, "单桩承载力设计值R必须为正数。" }),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST(InputCheck, AcceptsTheDefaultsAndTinyPositiveValues)
{
    DesignCase designCase;
    EXPECT_EQ(FindInputProblem(designCase), std::nullopt);
    designCase.d = std::numeric_limits<double>::denorm_min();
    designCase.R = 1e-300;
    EXPECT_EQ(FindInputProblem(designCase), std::nullopt);
}

TEST(InputCheck, NamesOnlyTheFirstBadFieldInDialogOrder)
{
    DesignCase designCase;
    designCase.R = 0;
    designCase.b = -1;
    designCase.edgeRatio = kNaN;
    EXPECT_EQ(FindInputProblem(designCase),
        std::optional<std::string>("桩心至承台边c/桩尺寸d必须为正数。"));
}

TEST(InputCheck, RefusesCapFormsAndGradesThatDoNotExist)
{
    for (int capForm : { 0, 1, 13, 15, 17 }) {
        DesignCase designCase;
        designCase.capForm = capForm;
        EXPECT_EQ(FindInputProblem(designCase),
            std::optional<std::string>("承台形式无效，请重新选择承台形式。"))
            << capForm;
    }
    for (int gradeIndex : { -1, kConcreteGradeCount }) {
        DesignCase designCase;
        designCase.gradeIndex = gradeIndex;
        EXPECT_EQ(FindInputProblem(designCase),
            std::optional<std::string>("混凝土等级无效，请重新选择混凝土等级。"))
            << gradeIndex;
    }
}

//! A case of the current code: the legacy defaults with JGJ 94-2008 chosen.
DesignCase CurrentCode()
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    return designCase;
}

struct CurrentCodeInput {
    const char* name;
    void (*spoil)(DesignCase&);
    const char* message;
};

void PrintTo(const CurrentCodeInput& row, std::ostream* out)
{
    *out << row.name;
}

class CurrentCodeBadInput : public ::testing::TestWithParam<CurrentCodeInput> { };

TEST_P(CurrentCodeBadInput, NamesTheInput)
{
    DesignCase designCase = CurrentCode();
    GetParam().spoil(designCase);
    EXPECT_EQ(FindInputProblem(designCase), std::optional<std::string>(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(InputCheck, CurrentCodeBadInput,
    ::testing::Values(CurrentCodeInput { "ZeroForce", [](DesignCase& c) { c.F = 0; },
                          "柱底竖向力设计值F必须为正数。" },
        CurrentCodeInput {
            "NegativeForce", [](DesignCase& c) { c.F = -4050; }, "柱底竖向力设计值F必须为正数。" },
        CurrentCodeInput {
            "NaNForce", [](DesignCase& c) { c.F = kNaN; }, "柱底竖向力设计值F必须为正数。" },
        CurrentCodeInput { "InfiniteForce", [](DesignCase& c) { c.F = kInfinity; },
            "柱底竖向力设计值F必须为正数。" },
        CurrentCodeInput {
            "NaNMomentX", [](DesignCase& c) { c.Mx = kNaN; }, "弯矩Mx必须为有限的数。" },
        CurrentCodeInput {
            "InfiniteMomentY", [](DesignCase& c) { c.My = -kInfinity; }, "弯矩My必须为有限的数。" },
        CurrentCodeInput { "SteelRowThatDoesNotExist", [](DesignCase& c) { c.steelIndex = 4; },
            "钢筋牌号无效，请重新选择钢筋牌号。" },
        CurrentCodeInput { "ZeroCover", [](DesignCase& c) { c.as = 0; },
            "钢筋合力点至承台底的距离as必须为正数。" },
        CurrentCodeInput { "MomentAboutTheTwoPileLine",
            [](DesignCase& c) {
                c.capForm = 2;
                c.Mx = 50;
            },
            "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。" },
        // The sizes come first, with the legacy messages, in both editions.
        CurrentCodeInput { "SizeBeforeForce",
            [](DesignCase& c) {
                c.b = 0;
                c.F = 0;
            },
            "柱宽b必须为正数。" },
        CurrentCodeInput { "EditionThatDoesNotExist",
            [](DesignCase& c) { c.edition = static_cast<CodeEdition>(7); },
            "规范版本无效，请重新选择规范版本。" }),
    [](const ::testing::TestParamInfo<CurrentCodeInput>& info) {
        return std::string(info.param.name);
    });

TEST(InputCheck, EachEditionChecksOnlyTheForcesItReads)
{
    // The current code takes the column's loads, not R; the legacy edition the reverse.
    DesignCase current = CurrentCode();
    current.R = 0;
    current.Mx = -300; // moments of either sign
    current.My = 0;
    EXPECT_EQ(FindInputProblem(current), std::nullopt);
    current.capForm = 2;
    current.Mx = 0;
    current.My = 300; // the two-pile cap carries My on its arm along x
    EXPECT_EQ(FindInputProblem(current), std::nullopt);
    DesignCase legacy;
    legacy.F = kNaN;
    legacy.as = -1;
    legacy.steelIndex = 9;
    EXPECT_EQ(FindInputProblem(legacy), std::nullopt);
}

// Every number an edition reads is refused in words of its own that name it, when it is no
// number at all: not in the words for an input that has none.
TEST(InputCheck, NamesEveryNumberAnEditionReadsWhenItIsNoNumber)
{
    for (const Edition& edition : Editions()) {
        for (const InputSpec& input : AllInputs()) {
            if (input.kind != InputKind::Number || !Reads(edition, input.id))
                continue;
            DesignCase designCase;
            designCase.edition = edition.id;
            designCase.*input.number = kNaN;
            const std::optional<std::string> message = FindInputProblem(designCase);
            ASSERT_TRUE(message.has_value()) << edition.name << " " << input.fileKey;
            EXPECT_NE(message->find(input.label), std::string::npos) << *message;
            EXPECT_FALSE(message->ends_with("的值无效。")) << *message;
        }
    }
}

struct LimitCase {
    const char* name;
    CodeEdition edition;
    void (*change)(DesignCase&);
    InputField field; //!< the dialog's focus; unused where message is null
    const char* message; //!< nullptr: the case is calculated
};

void PrintTo(const LimitCase& row, std::ostream* out)
{
    *out << row.name;
}

class CapLimitTable : public ::testing::TestWithParam<LimitCase> { };

TEST_P(CapLimitTable, RefusesACapThatCannotBeBuilt)
{
    const LimitCase& c = GetParam();
    DesignCase designCase;
    designCase.edition = c.edition;
    c.change(designCase);
    const std::optional<InputProblem> problem = FindInputFieldProblem(designCase);
    if (c.message == nullptr) {
        EXPECT_EQ(problem.has_value(), false) << problem->message;
        EXPECT_EQ(FindCapLimitProblem(designCase).has_value(), false);
        return;
    }
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->field, c.field);
    EXPECT_EQ(problem->message, c.message);
    // The same rule alone, for what a project file holds; it is no unusable input.
    EXPECT_EQ(FindCapLimitProblem(designCase, MessageLanguage::AsWritten)->message, c.message);
    EXPECT_EQ(FindUnusableInputProblem(designCase), std::nullopt);
}

constexpr CodeEdition kLegacy = CodeEdition::Jgj94_1994;
constexpr CodeEdition kCurrent = CodeEdition::Jgj94_2008;

// The default cap: form 3, d = 0.5 m, D/d = 3.5, c/d = 1, which the current code lays out
// exactly. Its room for a column, from the column centre to the nearer edge: D/3 + 2c/√3 =
// 1.16068 m along x (to a waist), D/(2√3) + c = 1.00518 m along y (to the base), so b and h
// may be up to 2.321 m and 2.010 m (see the engine's column-room tests).
INSTANTIATE_TEST_SUITE_P(InputCheck, CapLimitTable,
    ::testing::Values(LimitCase { "OverlappingPiles", kLegacy,
                          [](DesignCase& c) { c.spacingRatio = 0.99; }, InputField::SpacingRatio,
                          "桩距D/桩尺寸d为0.99，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。" },
        LimitCase { "OverlappingPilesCurrentCode", kCurrent,
            [](DesignCase& c) { c.spacingRatio = 0.35; }, InputField::SpacingRatio,
            "桩距D/桩尺寸d为0.35，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。" },
        LimitCase { "TouchingPiles", kLegacy, [](DesignCase& c) { c.spacingRatio = 1; },
            InputField::SpacingRatio, nullptr },
        LimitCase { "PileOutOfTheCap", kLegacy, [](DesignCase& c) { c.edgeRatio = 0.49; },
            InputField::EdgeRatio,
            "桩心至承台边c/桩尺寸d为0.49，不能小于0.5：桩心至承台边的距离小于桩尺寸的一半时，"
            "桩伸出承台之外。" },
        LimitCase { "PileOutOfTheCapCurrentCode", kCurrent,
            [](DesignCase& c) { c.edgeRatio = 0.1; }, InputField::EdgeRatio,
            "桩心至承台边c/桩尺寸d为0.1，不能小于0.5：桩心至承台边的距离小于桩尺寸的一半时，"
            "桩伸出承台之外。" },
        LimitCase { "PileFlushWithTheEdge", kCurrent, [](DesignCase& c) { c.edgeRatio = 0.5; },
            InputField::EdgeRatio, nullptr },
        // The spacing is named before the edge, as the dialog orders them.
        LimitCase { "SpacingBeforeEdge", kLegacy,
            [](DesignCase& c) {
                c.spacingRatio = 0.5;
                c.edgeRatio = 0.2;
            },
            InputField::SpacingRatio,
            "桩距D/桩尺寸d为0.5，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。" },
        LimitCase { "ColumnWiderThanTheCap", kCurrent, [](DesignCase& c) { c.b = 2.4; },
            InputField::ColumnWidth,
            "柱宽b为2.4 m，柱截面超出承台：柱中心至x向较近的承台边为1.161 m，b不能大于2.321 m。" },
        LimitCase { "ColumnBelowTheThreePileBase", kCurrent, [](DesignCase& c) { c.h = 2.1; },
            InputField::ColumnHeight,
            "柱高h为2.1 m，柱截面超出承台：柱中心至y向较近的承台边为1.005 m，h不能大于2.010 m。" },
        LimitCase { "ColumnDeeperThanTheFourPileCap", kCurrent,
            [](DesignCase& c) {
                c.capForm = 4;
                c.h = 2.8; // the cap is D + 2c = 2.75 m square
            },
            InputField::ColumnHeight,
            "柱高h为2.8 m，柱截面超出承台：柱中心至y向较近的承台边为1.375 m，h不能大于2.750 m。" },
        LimitCase { "ColumnAsLargeAsTheFourPileCap", kCurrent,
            [](DesignCase& c) {
                c.capForm = 4;
                c.b = 2.75;
                c.h = 2.75;
            },
            InputField::ColumnWidth, nullptr },
        // The legacy formulas keep their result for any column, with a note.
        LimitCase { "LegacyColumnWiderThanTheCap", kLegacy, [](DesignCase& c) { c.b = 4; },
            InputField::ColumnWidth, nullptr },
        LimitCase { "BarsTooNearTheBottom", kCurrent, [](DesignCase& c) { c.as = 0.029; },
            InputField::BarCover, "钢筋合力点至承台底的距离as为0.029 m，应在0.03～0.5 m之间。" },
        LimitCase { "BarsTooHighUp", kCurrent, [](DesignCase& c) { c.as = 0.501; },
            InputField::BarCover, "钢筋合力点至承台底的距离as为0.501 m，应在0.03～0.5 m之间。" },
        LimitCase { "LeastBarCentroid", kCurrent, [](DesignCase& c) { c.as = 0.03; },
            InputField::BarCover, nullptr },
        LimitCase { "GreatestBarCentroid", kCurrent, [](DesignCase& c) { c.as = 0.5; },
            InputField::BarCover, nullptr },
        // The legacy edition reads no a_s.
        LimitCase { "LegacyIgnoresBarCentroid", kLegacy, [](DesignCase& c) { c.as = 2; },
            InputField::BarCover, nullptr }),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(InputCheck, NamesAnUnusableInputBeforeALimit)
{
    DesignCase designCase;
    designCase.spacingRatio = 0.5;
    designCase.R = 0;
    EXPECT_EQ(
        FindInputProblem(designCase), std::optional<std::string>("单桩承载力设计值R必须为正数。"));
}

TEST(InputCheck, SteelGradesByTheirExactNames)
{
    for (const char* known : { "HPB300", "HRB335", "HRB400", "HRB500" })
        EXPECT_EQ(FindSteelGradeProblem(known), std::nullopt) << known;
    EXPECT_EQ(FindSteelGradeProblem("HRB600"),
        std::optional<std::string>("钢筋牌号“HRB600”无效，请选择HPB300、HRB335、HRB400或HRB500。"));
    EXPECT_EQ(FindSteelGradeProblem("hrb400"),
        std::optional<std::string>("钢筋牌号“hrb400”无效，请选择HPB300、HRB335、HRB400或HRB500。"));
    EXPECT_NE(FindSteelGradeProblem(""), std::nullopt);
}

//! Square piles, cap form 4, the other inputs at their defaults: every check finds its depth.
DesignEvaluation CompleteResult()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return EvaluateDesign(designCase);
}

void MissDepth(DesignEvaluation& evaluation, CheckKind kind)
{
    for (CheckResult& check : evaluation.checks) {
        if (check.kind == kind)
            check.h0Required = kNaN;
    }
}

TEST(ResultCheck, AcceptsACompleteResult)
{
    EXPECT_EQ(FindResultProblem(CompleteResult()), std::nullopt);
    DesignEvaluation negativeBars = CompleteResult();
    negativeBars.steel.Asx = -150.5; // a column wider than the piles: a number, shown as it is
    EXPECT_EQ(FindResultProblem(negativeBars), std::nullopt);
}

TEST(ResultCheck, NamesTheFirstCheckWithoutADepthInTheOrderTheyRun)
{
    DesignEvaluation result = CompleteResult();
    MissDepth(result, CheckKind::Shear);
    EXPECT_EQ(FindResultProblem(result),
        std::optional<std::string>("剪切验算求不出所需的有效高度h0，请检查输入数据。"));
    MissDepth(result, CheckKind::ColumnPunching);
    EXPECT_EQ(FindResultProblem(result),
        std::optional<std::string>("整体冲切验算求不出所需的有效高度h0，请检查输入数据。"));
    MissDepth(result, CheckKind::CornerPile);
    EXPECT_EQ(FindResultProblem(result),
        std::optional<std::string>("角桩冲切验算求不出所需的有效高度h0，请检查输入数据。"));
}

// Real current-code evaluations of the nine-pile cap of 0.4 m square piles: 10⁸ kN on the
// column is more than any depth up to 10 m carries, which the message must say (with the check
// and its clause) instead of blaming the inputs; a concrete grade outside the table gives no
// strength at all, which is the inputs' fault.
TEST(ResultCheck, TellsACapNoDepthMakesStrongEnoughFromOneWithoutAnyDepth)
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.capForm = 9;
    designCase.pileKind = PileKind::Square;
    designCase.d = 0.4;
    designCase.b = 0.5;
    designCase.h = 0.5;
    designCase.F = 1e8;
    EXPECT_EQ(FindResultProblem(EvaluateDesign(designCase)),
        std::optional<std::string>("角桩冲切验算（5.9.8）在10 m以内的任何有效高度h0都不能满足，"
                                   "请调整桩、承台或柱的尺寸，或核对荷载。"));
    designCase.F = 4050;
    EXPECT_EQ(FindResultProblem(EvaluateDesign(designCase)), std::nullopt);
    designCase.gradeIndex = 99;
    EXPECT_EQ(FindResultProblem(EvaluateDesign(designCase)),
        std::optional<std::string>("角桩冲切验算求不出所需的有效高度h0，请检查输入数据。"));
}

TEST(ResultCheck, RefusesBarsThatCouldNotBeComputed)
{
    const std::optional<std::string> expected(
        "在选定的有效高度h0下无法计算钢筋面积Asx、Asy，请检查输入数据。");
    DesignEvaluation result = CompleteResult();
    result.steel.Asy = kNaN;
    EXPECT_EQ(FindResultProblem(result), expected);
    result = CompleteResult();
    result.steel.Asx = kNaN;
    EXPECT_EQ(FindResultProblem(result), expected);
}

struct EnglishCase {
    const char* name;
    void (*change)(DesignCase&);
    const char* english; //!< the message of the English interface
};

void PrintTo(const EnglishCase& row, std::ostream* out)
{
    *out << row.name;
}

class EnglishInputMessages : public ::testing::TestWithParam<EnglishCase> { };

// An English desktop says every word of a message in English, the input's name within it
// too, with the numbers the Chinese message gives; a project file's and a schedule's message
// (as written) stays Chinese whatever the interface speaks.
TEST_P(EnglishInputMessages, SayEveryWordInTheInterfacesLanguage)
{
    const EnglishCase& c = GetParam();
    DesignCase designCase;
    c.change(designCase);
    const std::string chinese = FindInputProblem(designCase).value_or("");
    const InterfaceIn english(EnglishCatalogue());
    EXPECT_EQ(FindInputProblem(designCase), std::optional<std::string>(c.english));
    if (FindUnusableInputProblem(designCase) == std::nullopt) {
        EXPECT_EQ(FindCapLimitProblem(designCase, MessageLanguage::AsWritten)->message, chinese);
    }
}

INSTANTIATE_TEST_SUITE_P(InputCheck, EnglishInputMessages,
    ::testing::Values(EnglishCase { "NoPileSize", [](DesignCase& c) { c.d = 0; },
                          "Pile size d must be a positive number." },
        EnglishCase { "BarsTooNearTheBottom",
            [](DesignCase& c) {
                c.edition = CodeEdition::Jgj94_2008;
                c.as = 0.029;
            },
            "The bar centroid to cap bottom as is 0.029 m; it must lie between 0.03 and 0.5 m." },
        EnglishCase { "OverlappingPiles", [](DesignCase& c) { c.spacingRatio = 0.99; },
            "The spacing D/d is 0.99 and must be at least 1: at a spacing below the pile size, "
            "neighbouring piles overlap." },
        EnglishCase { "ColumnWiderThanTheCap",
            [](DesignCase& c) {
                c.edition = CodeEdition::Jgj94_2008;
                c.b = 2.4;
            },
            "The column width b is 2.4 m and reaches beyond the cap: the nearer cap edge along x "
            "is 1.161 m from the column centre, so b can be at most 2.321 m." }),
    [](const ::testing::TestParamInfo<EnglishCase>& info) { return std::string(info.param.name); });

TEST(ResultCheck, NamesTheCheckInTheInterfacesLanguage)
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.capForm = 9;
    designCase.pileKind = PileKind::Square;
    designCase.d = 0.4;
    designCase.F = 1e8; // more than any depth up to 10 m carries
    const InterfaceIn english(EnglishCatalogue());
    EXPECT_EQ(FindResultProblem(EvaluateDesign(designCase)),
        std::optional<std::string>("Corner-pile punching (5.9.8): no effective depth h0 up to 10 m "
                                   "holds; change the piles, the cap or the column, or check the "
                                   "loads."));
    EXPECT_EQ(FindSteelGradeProblem("hrb400"),
        std::optional<std::string>(
            "The bar grade “hrb400” is not valid; choose HPB300, HRB335, HRB400 or HRB500."));
}

} // namespace
