#include "document/input_check.h"

#include "document/catalogue.h"
#include "document/number_entry.h"
#include "document/ui_text.h"
#include "engine/cap_layout.h"
#include "engine/inputs.h"
#include "engine/jgj94_2008/depth.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/number_format.h"
#include "engine/steel_areas.h"

#include <cmath>
#include <utility>

namespace {

std::string Text(const char* source)
{
    return UiText("InputCheck", source);
}

//! An input's name (InputSpec::label), translated where the message is said.
MessageArg Label(InputId input)
{
    return MessageArg::Word({ "InputCheck", Input(input).label });
}

//! A check's name, translated where the message is said.
MessageArg CheckWord(CheckKind kind)
{
    return MessageArg::Word({ "InputCheck", CheckName(kind) });
}

MessageArg Number(std::string text)
{
    return MessageArg::Verbatim(std::move(text));
}

bool IsPositiveNumber(double value)
{
    return std::isfinite(value) && value > 0;
}

// The inputs' labels (InputSpec::label), as the messages name them; marked here so that the
// translation files keep them in the context the messages say them in.
[[maybe_unused]] constexpr const char* kInputLabels[] = {
    UI_TEXT_NOOP("InputCheck", "桩尺寸d"),
    UI_TEXT_NOOP("InputCheck", "桩距D/桩尺寸d"),
    UI_TEXT_NOOP("InputCheck", "桩心至承台边c/桩尺寸d"),
    UI_TEXT_NOOP("InputCheck", "柱宽b"),
    UI_TEXT_NOOP("InputCheck", "柱高h"),
    UI_TEXT_NOOP("InputCheck", "单桩承载力设计值R"),
    UI_TEXT_NOOP("InputCheck", "柱底竖向力设计值F"),
    UI_TEXT_NOOP("InputCheck", "钢筋合力点至承台底的距离as"),
};

//! The words for an input that has none of its own for what is wrong with it.
constexpr TextKey kInvalidValue = TEXT_KEY("InputCheck", "%1的值无效。");

//! The input dialog's field of an input of the table (the same names; the pile kind is a
//! pair of buttons no value of which is refused).
InputField FieldOf(InputId input)
{
    switch (input) {
    case InputId::PileKind:
    case InputId::CapForm:
        return InputField::CapForm;
    case InputId::Grade:
        return InputField::Grade;
    case InputId::PileSize:
        return InputField::PileSize;
    case InputId::SpacingRatio:
        return InputField::SpacingRatio;
    case InputId::EdgeRatio:
        return InputField::EdgeRatio;
    case InputId::ColumnWidth:
        return InputField::ColumnWidth;
    case InputId::ColumnHeight:
        return InputField::ColumnHeight;
    case InputId::CodeEdition:
        return InputField::CodeEdition;
    case InputId::PileForce:
        return InputField::PileForce;
    case InputId::ColumnForce:
        return InputField::ColumnForce;
    case InputId::MomentX:
        return InputField::MomentX;
    case InputId::MomentY:
        return InputField::MomentY;
    case InputId::SteelGrade:
        return InputField::SteelGrade;
    case InputId::BarCover:
        return InputField::BarCover;
    }
    return InputField::CapForm;
}

//! The message of a choice that is no row of its table, or of a moment that is no finite
//! number: each input has words of its own.
Message InvalidValueMessage(InputId input)
{
    switch (input) {
    case InputId::CapForm:
        return { TEXT_KEY("InputCheck", "承台形式无效，请重新选择承台形式。") };
    case InputId::Grade:
        return { TEXT_KEY("InputCheck", "混凝土等级无效，请重新选择混凝土等级。") };
    case InputId::MomentX:
        return { TEXT_KEY("InputCheck", "弯矩Mx必须为有限的数。") };
    case InputId::MomentY:
        return { TEXT_KEY("InputCheck", "弯矩My必须为有限的数。") };
    case InputId::SteelGrade:
        return { TEXT_KEY("InputCheck", "钢筋牌号无效，请重新选择钢筋牌号。") };
    case InputId::CodeEdition:
        return { TEXT_KEY("InputCheck", "规范版本无效，请重新选择规范版本。") };
    default:
        return { kInvalidValue, { Label(input) } };
    }
}

//! The message of a fault of FindUnusableInput.
Message UnusableMessage(const InputFault& fault)
{
    switch (fault.kind) {
    case InputFaultKind::NotPositive:
        return { TEXT_KEY("InputCheck", "%1必须为正数。"), { Label(fault.input) } };
    case InputFaultKind::MomentWithoutArm:
        return { TEXT_KEY(
            "InputCheck", "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。") };
    default:
        return InvalidValueMessage(fault.input);
    }
}

//! The message of a usable input beyond its limits: piles that overlap or reach out of the
//! cap (both editions), a column wider than the cap, bars outside the cap's depth.
Message LimitMessage(const InputFault& fault, const DesignCase& designCase)
{
    const InputSpec& input = Input(fault.input);
    const MessageArg value = Number(FormatEntryNumber(designCase.*input.number));
    // A column's room: to the nearer edge from its centre, and twice that, to the millimetre.
    const MessageArg room = Number(FormatNumber(fault.limit / 2, FixedStyle(3)));
    const MessageArg side = Number(FormatNumber(fault.limit, FixedStyle(3)));
    switch (fault.input) {
    case InputId::SpacingRatio:
        return { TEXT_KEY("InputCheck",
                     "桩距D/桩尺寸d为%1，不能小于%2：桩距小于桩尺寸时，相邻的桩相互重叠。"),
            { value, Number(FormatEntryNumber(fault.limit)) } };
    case InputId::EdgeRatio:
        return { TEXT_KEY("InputCheck",
                     "桩心至承台边c/桩尺寸d为%1，不能小于%2："
                     "桩心至承台边的距离小于桩尺寸的一半时，桩伸出承台之外。"),
            { value, Number(FormatEntryNumber(fault.limit)) } };
    case InputId::ColumnWidth:
        return { TEXT_KEY("InputCheck",
                     "柱宽b为%1 m，柱截面超出承台：柱中心至x向较近的承台边为%2 m，"
                     "b不能大于%3 m。"),
            { value, room, side } };
    case InputId::ColumnHeight:
        return { TEXT_KEY("InputCheck",
                     "柱高h为%1 m，柱截面超出承台：柱中心至y向较近的承台边为%2 m，"
                     "h不能大于%3 m。"),
            { value, room, side } };
    case InputId::BarCover:
        return { TEXT_KEY("InputCheck", "钢筋合力点至承台底的距离as为%1 m，应在%2～%3 m之间。"),
            { value, Number(FormatEntryNumber(input.limits.least)),
                Number(FormatEntryNumber(input.limits.greatest)) } };
    default:
        return { kInvalidValue, { Label(fault.input) } };
    }
}

//! message in the language asked for: the interface's, or Chinese as the source writes it.
std::string SayIn(const Message& message, MessageLanguage language)
{
    return language == MessageLanguage::Interface ? SayInInterface(message)
                                                  : Say(message, ChineseCatalogue());
}

} // namespace

std::optional<InputProblem> FindUnusableInputProblem(const DesignCase& designCase)
{
    if (std::optional<InputFault> fault = FindUnusableInput(designCase))
        return InputProblem { FieldOf(fault->input), SayInInterface(UnusableMessage(*fault)) };
    return std::nullopt;
}

std::optional<InputProblem> FindCapLimitProblem(
    const DesignCase& designCase, MessageLanguage language, const CapLayout* layout)
{
    if (std::optional<InputFault> fault = FindInputBeyondLimits(designCase, layout))
        return InputProblem { FieldOf(fault->input),
            SayIn(LimitMessage(*fault, designCase), language) };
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
    return SayInInterface(
        { TEXT_KEY("InputCheck", "钢筋牌号“%1”无效，请选择HPB300、HRB335、HRB400或HRB500。"),
            { MessageArg::Verbatim(std::string(name)) } });
}

std::optional<std::string> FindResultProblem(const DesignEvaluation& evaluation)
{
    for (const CheckResult& check : evaluation.checks) {
        // A cap that no depth makes strong enough asks for other piles, column or loads; the
        // inputs themselves may be fine.
        if (check.metAtNoDepth)
            return SayInInterface({ TEXT_KEY("InputCheck",
                                        "%1验算（%2）在%3 m以内的任何有效高度h0都不能满足，"
                                        "请调整桩、承台或柱的尺寸，或核对荷载。"),
                { CheckWord(check.kind), MessageArg::Verbatim(check.clause),
                    Number(FormatNumber(kDepthSearchCeiling, FixedStyle(0))) } });
        if (!std::isfinite(check.h0Required))
            return SayInInterface(
                { TEXT_KEY("InputCheck", "%1验算求不出所需的有效高度h0，请检查输入数据。"),
                    { CheckWord(check.kind) } });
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
