#include "document/input_check.h"

#include "engine/jgj2008_materials.h"

#include <array>
#include <cmath>

namespace {

struct NamedInput {
    const char* name; //!< as the input dialog labels the field
    double value;
};

bool IsPositiveNumber(double value)
{
    return std::isfinite(value) && value > 0;
}

//! The message for an input that is zero, negative or not finite, by its dialog label.
std::optional<std::string> NotPositive(const NamedInput& input)
{
    if (IsPositiveNumber(input.value))
        return std::nullopt;
    return std::string(input.name) + "必须为正数。";
}

//! The first of the inputs that is zero, negative or not finite.
template <std::size_t N>
std::optional<std::string> FirstNotPositive(const std::array<NamedInput, N>& inputs)
{
    for (const NamedInput& input : inputs) {
        if (auto problem = NotPositive(input))
            return problem;
    }
    return std::nullopt;
}

//! The inputs only the current code reads: the column's loads, the bars and their cover.
std::optional<std::string> FindCurrentCodeProblem(const DesignCase& designCase)
{
    if (auto problem = NotPositive({ "柱底竖向力设计值F", designCase.F }))
        return problem;
    if (!std::isfinite(designCase.Mx))
        return "弯矩Mx必须为有限的数。";
    if (!std::isfinite(designCase.My))
        return "弯矩My必须为有限的数。";
    if (designCase.steelIndex < 0 || designCase.steelIndex >= kSteelGradeCount)
        return "钢筋牌号无效，请重新选择钢筋牌号。";
    if (auto problem = NotPositive({ "钢筋合力点至承台底的距离as", designCase.as }))
        return problem;
    // Both piles of the two-pile cap stand on the x axis: no arm to carry a moment about it.
    if (designCase.capForm == 2 && designCase.Mx != 0)
        return "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。";
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindInputProblem(const DesignCase& designCase)
{
    if (!IsCapForm(designCase.capForm))
        return "承台形式无效，请重新选择承台形式。";
    if (designCase.gradeIndex < 0 || designCase.gradeIndex >= kConcreteGradeCount)
        return "混凝土等级无效，请重新选择混凝土等级。";
    const std::array<NamedInput, 5> sizes = { {
        { "桩尺寸d", designCase.d },
        { "桩距D/桩尺寸d", designCase.spacingRatio },
        { "桩心至承台边c/桩尺寸d", designCase.edgeRatio },
        { "柱宽b", designCase.b },
        { "柱高h", designCase.h },
    } };
    if (auto problem = FirstNotPositive(sizes))
        return problem;
    switch (designCase.edition) {
    case CodeEdition::Jgj94_1994:
        return NotPositive({ "单桩承载力设计值R", designCase.R });
    case CodeEdition::Jgj94_2008:
        return FindCurrentCodeProblem(designCase);
    }
    return "规范版本无效，请重新选择规范版本。";
}

std::optional<std::string> FindSteelGradeProblem(std::string_view name)
{
    if (FindSteelGrade(name) >= 0)
        return std::nullopt;
    return "钢筋牌号“" + std::string(name) + "”无效，请选择HPB300、HRB335、HRB400或HRB500。";
}

std::optional<std::string> FindResultProblem(const DesignEvaluation& evaluation)
{
    for (const CheckResult& check : evaluation.checks) {
        if (!std::isfinite(check.h0Required))
            return std::string(CheckName(check.kind))
                + "验算求不出所需的有效高度h0，请检查输入数据。";
    }
    if (!std::isfinite(evaluation.steel.Asx) || !std::isfinite(evaluation.steel.Asy))
        return "在选定的有效高度h0下无法计算钢筋面积Asx、Asy，请检查输入数据。";
    return std::nullopt;
}

std::optional<std::string> FindSelectedDepthProblem(const DesignCase& designCase, double h0)
{
    if (!IsPositiveNumber(h0))
        return kDepthMustBePositiveMessage;
    // A depth of a fraction of a millimetre needs areas beyond what can be computed (NaN);
    // saved, they would print as "nan" in the results file.
    const SteelAreas areas = EvaluateDesign(designCase, h0).steel;
    if (!std::isfinite(areas.Asx) || !std::isfinite(areas.Asy))
        return kDepthTooSmallMessage;
    return std::nullopt;
}
