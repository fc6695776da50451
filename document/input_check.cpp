#include "document/input_check.h"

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

} // namespace

std::optional<std::string> FindInputProblem(const DesignCase& designCase)
{
    if (!IsCapForm(designCase.capForm))
        return "承台形式无效，请重新选择承台形式。";
    if (designCase.gradeIndex < 0 || designCase.gradeIndex >= kConcreteGradeCount)
        return "混凝土等级无效，请重新选择混凝土等级。";
    const std::array<NamedInput, 6> inputs = { {
        { "桩尺寸d", designCase.d },
        { "桩距D/桩尺寸d", designCase.spacingRatio },
        { "桩心至承台边c/桩尺寸d", designCase.edgeRatio },
        { "柱宽b", designCase.b },
        { "柱高h", designCase.h },
        { "单桩承载力设计值R", designCase.R },
    } };
    for (const NamedInput& input : inputs) {
        if (!IsPositiveNumber(input.value))
            return std::string(input.name) + "必须为正数。";
    }
    return std::nullopt;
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
