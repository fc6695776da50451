#include "document/input_check.h"

#include "document/number_entry.h"
#include "document/ui_text.h"
#include "engine/cap_layout.h"
#include "engine/cap_limits.h"
#include "engine/jgj94_2008/depth.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/steel_areas.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

struct NamedInput {
    InputField field;
    const char* name; //!< as the input dialog labels the field
    double value;
};

std::string Text(const char* source)
{
    return UiText("InputCheck", source);
}

bool IsPositiveNumber(double value)
{
    return std::isfinite(value) && value > 0;
}

//! The problem of an input that is zero, negative or not finite, by its dialog label.
std::optional<InputProblem> NotPositive(const NamedInput& input)
{
    if (IsPositiveNumber(input.value))
        return std::nullopt;
    return InputProblem { input.field,
        WithArgs(UiText("InputCheck", "%1必须为正数。"), { Text(input.name) }) };
}

//! The first of the inputs that is zero, negative or not finite.
template <std::size_t N>
std::optional<InputProblem> FirstNotPositive(const std::array<NamedInput, N>& inputs)
{
    for (const NamedInput& input : inputs) {
        if (auto problem = NotPositive(input))
            return problem;
    }
    return std::nullopt;
}

//! The inputs only the current code reads: the column's loads, the bars and their cover.
std::optional<InputProblem> FindCurrentCodeProblem(const DesignCase& designCase)
{
    if (auto problem = NotPositive({ InputField::ColumnForce,
            UI_TEXT_NOOP("InputCheck", "柱底竖向力设计值F"), designCase.F }))
        return problem;
    if (!std::isfinite(designCase.Mx))
        return InputProblem { InputField::MomentX, UiText("InputCheck", "弯矩Mx必须为有限的数。") };
    if (!std::isfinite(designCase.My))
        return InputProblem { InputField::MomentY, UiText("InputCheck", "弯矩My必须为有限的数。") };
    if (designCase.steelIndex < 0 || designCase.steelIndex >= kSteelGradeCount)
        return InputProblem { InputField::SteelGrade,
            UiText("InputCheck", "钢筋牌号无效，请重新选择钢筋牌号。") };
    if (auto problem = NotPositive({ InputField::BarCover,
            UI_TEXT_NOOP("InputCheck", "钢筋合力点至承台底的距离as"), designCase.as }))
        return problem;
    // Both piles of the two-pile cap stand on the x axis: no arm to carry a moment about it.
    if (designCase.capForm == 2 && designCase.Mx != 0)
        return InputProblem { InputField::MomentX,
            UiText(
                "InputCheck", "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。") };
    return std::nullopt;
}

//! The text in the language asked for: the interface's, or as the source writes it.
std::string Say(const char* source, MessageLanguage language)
{
    return language == MessageLanguage::Interface ? Text(source) : std::string(source);
}

//! The limits of both editions: piles that overlap, a pile that reaches out of the cap.
std::optional<InputProblem> FindPileLimitProblem(
    const DesignCase& designCase, MessageLanguage language)
{
    if (designCase.spacingRatio < kLeastSpacingRatio)
        return InputProblem { InputField::SpacingRatio,
            WithArgs(Say(UI_TEXT_NOOP("InputCheck",
                             "桩距D/桩尺寸d为%1，不能小于%2：桩距小于桩尺寸时，相邻的桩相互重叠。"),
                         language),
                { FormatEntryNumber(designCase.spacingRatio),
                    FormatEntryNumber(kLeastSpacingRatio) }) };
    if (designCase.edgeRatio < kLeastEdgeRatio)
        return InputProblem { InputField::EdgeRatio,
            WithArgs(Say(UI_TEXT_NOOP("InputCheck",
                             "桩心至承台边c/桩尺寸d为%1，不能小于%2："
                             "桩心至承台边的距离小于桩尺寸的一半时，桩伸出承台之外。"),
                         language),
                { FormatEntryNumber(designCase.edgeRatio), FormatEntryNumber(kLeastEdgeRatio) }) };
    return std::nullopt;
}

//! The current code's own limits: a column that stands on the cap, bars within its depth.
std::optional<InputProblem> FindCurrentCodeLimitProblem(
    const DesignCase& designCase, MessageLanguage language, const CapLayout* layout)
{
    const ColumnRoom room
        = layout != nullptr ? ColumnRoomOf(*layout) : ColumnRoomOf(ComputeCapLayout(designCase));
    if (ColumnSideExceeds(designCase.b, room.alongX))
        return InputProblem { InputField::ColumnWidth,
            WithArgs(Say(UI_TEXT_NOOP("InputCheck",
                             "柱宽b为%1 m，柱截面超出承台：柱中心至x向较近的承台边为%2 m，"
                             "b不能大于%3 m。"),
                         language),
                { FormatEntryNumber(designCase.b), FormatFixedNumber(room.alongX, 3),
                    FormatFixedNumber(2 * room.alongX, 3) }) };
    if (ColumnSideExceeds(designCase.h, room.alongY))
        return InputProblem { InputField::ColumnHeight,
            WithArgs(Say(UI_TEXT_NOOP("InputCheck",
                             "柱高h为%1 m，柱截面超出承台：柱中心至y向较近的承台边为%2 m，"
                             "h不能大于%3 m。"),
                         language),
                { FormatEntryNumber(designCase.h), FormatFixedNumber(room.alongY, 3),
                    FormatFixedNumber(2 * room.alongY, 3) }) };
    if (designCase.as < kLeastBarCentroid || designCase.as > kGreatestBarCentroid)
        return InputProblem { InputField::BarCover,
            WithArgs(Say(UI_TEXT_NOOP(
                             "InputCheck", "钢筋合力点至承台底的距离as为%1 m，应在%2～%3 m之间。"),
                         language),
                { FormatEntryNumber(designCase.as), FormatEntryNumber(kLeastBarCentroid),
                    FormatEntryNumber(kGreatestBarCentroid) }) };
    return std::nullopt;
}

} // namespace

std::optional<InputProblem> FindUnusableInputProblem(const DesignCase& designCase)
{
    if (!IsCapForm(designCase.capForm))
        return InputProblem { InputField::CapForm,
            UiText("InputCheck", "承台形式无效，请重新选择承台形式。") };
    if (designCase.gradeIndex < 0 || designCase.gradeIndex >= kConcreteGradeCount)
        return InputProblem { InputField::Grade,
            UiText("InputCheck", "混凝土等级无效，请重新选择混凝土等级。") };
    const std::array<NamedInput, 5> sizes = { {
        { InputField::PileSize, UI_TEXT_NOOP("InputCheck", "桩尺寸d"), designCase.d },
        { InputField::SpacingRatio, UI_TEXT_NOOP("InputCheck", "桩距D/桩尺寸d"),
            designCase.spacingRatio },
        { InputField::EdgeRatio, UI_TEXT_NOOP("InputCheck", "桩心至承台边c/桩尺寸d"),
            designCase.edgeRatio },
        { InputField::ColumnWidth, UI_TEXT_NOOP("InputCheck", "柱宽b"), designCase.b },
        { InputField::ColumnHeight, UI_TEXT_NOOP("InputCheck", "柱高h"), designCase.h },
    } };
    if (auto problem = FirstNotPositive(sizes))
        return problem;
    switch (designCase.edition) {
    case CodeEdition::Jgj94_1994:
        return NotPositive({ InputField::PileForce, UI_TEXT_NOOP("InputCheck", "单桩承载力设计值R"),
            designCase.R });
    case CodeEdition::Jgj94_2008:
        return FindCurrentCodeProblem(designCase);
    }
    return InputProblem { InputField::CodeEdition,
        UiText("InputCheck", "规范版本无效，请重新选择规范版本。") };
}

std::optional<InputProblem> FindCapLimitProblem(
    const DesignCase& designCase, MessageLanguage language, const CapLayout* layout)
{
    if (std::optional<InputProblem> problem = FindPileLimitProblem(designCase, language))
        return problem;
    if (designCase.edition == CodeEdition::Jgj94_2008)
        return FindCurrentCodeLimitProblem(designCase, language, layout);
    return std::nullopt;
}

std::optional<InputProblem> FindInputFieldProblem(
    const DesignCase& designCase, const CapLayout* layout)
{
    if (std::optional<InputProblem> problem = FindUnusableInputProblem(designCase))
        return problem;
    return FindCapLimitProblem(designCase, MessageLanguage::Interface, layout);
}

std::optional<std::string> FindInputProblem(const DesignCase& designCase, const CapLayout* layout)
{
    if (std::optional<InputProblem> problem = FindInputFieldProblem(designCase, layout))
        return std::move(problem->message);
    return std::nullopt;
}

std::optional<std::string> FindSteelGradeProblem(std::string_view name)
{
    if (FindSteelGrade(name) >= 0)
        return std::nullopt;
    return WithArgs(
        UiText("InputCheck", "钢筋牌号“%1”无效，请选择HPB300、HRB335、HRB400或HRB500。"),
        { std::string(name) });
}

std::optional<std::string> FindResultProblem(const DesignEvaluation& evaluation)
{
    for (const CheckResult& check : evaluation.checks) {
        // A cap that no depth makes strong enough asks for other piles, column or loads; the
        // inputs themselves may be fine.
        if (check.metAtNoDepth)
            return WithArgs(
                UiText("InputCheck",
                    "%1验算（%2）在%3 "
                    "m以内的任何有效高度h0都不能满足，请调整桩、承台或柱的尺寸，或核对荷载。"),
                { Text(CheckName(check.kind)), check.clause,
                    FormatFixedNumber(kDepthSearchCeiling, 0) });
        if (!std::isfinite(check.h0Required))
            return WithArgs(UiText("InputCheck", "%1验算求不出所需的有效高度h0，请检查输入数据。"),
                { Text(CheckName(check.kind)) });
    }
    if (!std::isfinite(evaluation.steel.Asx) || !std::isfinite(evaluation.steel.Asy))
        return UiText(
            "InputCheck", "在选定的有效高度h0下无法计算钢筋面积Asx、Asy，请检查输入数据。");
    return std::nullopt;
}

std::optional<std::string> FindSelectedDepthProblem(const DesignCase& designCase, double h0)
{
    if (!IsPositiveNumber(h0))
        return Text(kDepthMustBePositiveMessage);
    // A depth of a fraction of a millimetre needs areas beyond what can be computed (NaN);
    // saved, they would print as "nan" in the results file.
    const SteelAreas areas = EvaluateDesign(designCase, h0).steel;
    if (!std::isfinite(areas.Asx) || !std::isfinite(areas.Asy))
        return Text(kDepthTooSmallMessage);
    return std::nullopt;
}
