#include "document/loading_text.h"

#include <array>
#include <cstddef>

namespace {

//! In the order of LoadingField.
constexpr std::array<const char*, 14> kFieldKeys = { "combinations", "name", "F", "Mx", "My", "Hx",
    "Hy", "depth", "gamma", "water", "Ra", "uplift", "horizontal", "column_grade" };

std::string Say(Wording wording, const char* chinese, const char* english)
{
    return wording == Wording::English ? english : chinese;
}

//! The earlier combination of the same name as the one at index, 1-based.
std::size_t EarlierOfTheSameName(const CapLoading& loading, int index)
{
    const auto at = static_cast<std::size_t>(index);
    for (std::size_t i = 0; i < at && at < loading.combinations.size(); ++i) {
        if (loading.combinations[i].name == loading.combinations[at].name)
            return i + 1;
    }
    return 0;
}

} // namespace

const char* LoadingFieldKey(LoadingField field)
{
    return kFieldKeys[static_cast<std::size_t>(field)];
}

std::string LoadingFaultText(
    const LoadingProblem& problem, const DesignCase& designCase, Wording wording)
{
    switch (problem.fault) {
    case LoadingFault::TooMany:
        return Say(wording, "荷载组合最多 ", "at most ") + std::to_string(kMaxCombinations)
            + Say(wording, " 个", " load combinations");
    case LoadingFault::Empty:
        return Say(wording, "组合名称不能为空", "the combination has no name");
    case LoadingFault::Duplicate: {
        const std::string earlier
            = std::to_string(EarlierOfTheSameName(designCase.loading, problem.combination));
        return Say(wording, "与第 ", "the same name as combination ") + earlier
            + Say(wording, " 个组合同名", "");
    }
    case LoadingFault::NotFinite:
        return Say(wording, "应为有限的数", "should be a finite number");
    case LoadingFault::NotPositive:
        return Say(wording, "应为正数", "should be a positive number");
    case LoadingFault::Negative:
        return Say(wording, "不能为负数", "cannot be negative");
    case LoadingFault::BelowWaterWeight:
        return Say(wording,
            "地下水位高于承台底时，平均重度不能小于水的重度 10 kN/m³（水位以下扣除 10 kN/m³）",
            "with the groundwater above the cap bottom the mean unit weight cannot be below the "
            "water's 10 kN/m³, which is taken off below it");
    case LoadingFault::TwoPileMomentAboutX:
        return Say(wording,
            "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩（Mx，及Hy在承台底的弯矩）",
            "the two piles of the two-pile cap stand on the x axis and carry no moment about it "
            "(Mx, nor Hy's at the cap bottom)");
    case LoadingFault::NoSuchGrade:
        return Say(
            wording, "应为混凝土等级 C15、C20 … C60", "should be a concrete grade C15, C20 … C60");
    }
    return {};
}

std::optional<LoadingProblem> FindCaseLoadingProblem(const DesignCase& designCase)
{
    if (designCase.edition != CodeEdition::Jgj94_2008)
        return std::nullopt;
    return FindLoadingProblem(designCase, designCase.loading);
}
