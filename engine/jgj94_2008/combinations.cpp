#include "engine/jgj94_2008/combinations.h"

#include <array>
#include <cmath>

namespace {

struct TypeNames {
    const char* chinese;
    const char* english;
    const char* key;
};

//! In the order of CombinationType.
constexpr std::array<TypeNames, kCombinationTypeCount> kTypeNames = { {
    { "标准组合", "standard", "standard" },
    { "标准组合·地震", "standard with seismic action", "standard-seismic" },
    { "基本组合", "basic", "basic" },
    { "基本组合·地震", "basic with seismic action", "basic-seismic" },
} };

const TypeNames& NamesOf(CombinationType type)
{
    return kTypeNames[static_cast<std::size_t>(type)];
}

std::vector<int> IndicesWhere(
    std::span<const LoadCombination> combinations, bool (*wanted)(CombinationType))
{
    std::vector<int> indices;
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        if (wanted(combinations[i].type))
            indices.push_back(static_cast<int>(i));
    }
    return indices;
}

bool IsBasic(CombinationType type)
{
    return !IsStandard(type);
}

std::optional<LoadingProblem> CombinationProblem(
    const LoadCombination& combination, int index, bool twoPile)
{
    if (combination.name.empty())
        return LoadingProblem { LoadingField::CombinationName, LoadingFault::Empty, index };
    const std::array<std::pair<LoadingField, double>, 5> numbers { {
        { LoadingField::CombinationF, combination.F },
        { LoadingField::CombinationMx, combination.Mx },
        { LoadingField::CombinationMy, combination.My },
        { LoadingField::CombinationHx, combination.Hx },
        { LoadingField::CombinationHy, combination.Hy },
    } };
    for (const auto& [field, value] : numbers) {
        if (!std::isfinite(value))
            return LoadingProblem { field, LoadingFault::NotFinite, index };
    }
    if (twoPile && combination.Mx != 0)
        return LoadingProblem { LoadingField::CombinationMx, LoadingFault::TwoPileMomentAboutX,
            index };
    if (twoPile && combination.Hy != 0)
        return LoadingProblem { LoadingField::CombinationHy, LoadingFault::TwoPileMomentAboutX,
            index };
    return std::nullopt;
}

std::optional<LoadingProblem> CombinationsProblem(
    std::span<const LoadCombination> combinations, bool twoPile)
{
    if (combinations.size() > kMaxCombinations)
        return LoadingProblem { LoadingField::Combinations, LoadingFault::TooMany };
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        const int index = static_cast<int>(i);
        if (auto problem = CombinationProblem(combinations[i], index, twoPile))
            return problem;
        for (std::size_t j = 0; j < i; ++j) {
            if (combinations[j].name == combinations[i].name)
                return LoadingProblem { LoadingField::CombinationName, LoadingFault::Duplicate,
                    index };
        }
    }
    return std::nullopt;
}

//! A number that must be finite and positive where it is given.
std::optional<LoadingProblem> PositiveProblem(LoadingField field, std::optional<double> value)
{
    if (!value)
        return std::nullopt;
    if (!std::isfinite(*value))
        return LoadingProblem { field, LoadingFault::NotFinite };
    if (!(*value > 0))
        return LoadingProblem { field, LoadingFault::NotPositive };
    return std::nullopt;
}

std::optional<LoadingProblem> FoundationProblem(const Foundation& foundation)
{
    if (auto problem = PositiveProblem(LoadingField::Depth, foundation.depth))
        return problem;
    if (auto problem = PositiveProblem(LoadingField::UnitWeight, foundation.unitWeight))
        return problem;
    if (const std::optional<double> water = foundation.waterDepth) {
        if (!std::isfinite(*water))
            return LoadingProblem { LoadingField::WaterDepth, LoadingFault::NotFinite };
        if (*water < 0)
            return LoadingProblem { LoadingField::WaterDepth, LoadingFault::Negative };
        // Only water above the cap bottom takes weight off.
        const bool waterAbove = foundation.depth && *water < *foundation.depth;
        if (waterAbove && foundation.unitWeight < kWaterUnitWeight)
            return LoadingProblem { LoadingField::UnitWeight, LoadingFault::BelowWaterWeight };
    }
    return std::nullopt;
}

} // namespace

bool IsStandard(CombinationType type)
{
    return type == CombinationType::Standard || type == CombinationType::StandardSeismic;
}

bool IsSeismic(CombinationType type)
{
    return type == CombinationType::StandardSeismic || type == CombinationType::BasicSeismic;
}

const char* CombinationTypeName(CombinationType type, Wording wording)
{
    return wording == Wording::English ? NamesOf(type).english : NamesOf(type).chinese;
}

const char* CombinationTypeKey(CombinationType type)
{
    return NamesOf(type).key;
}

std::optional<CombinationType> FindCombinationType(std::string_view text)
{
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (text == kTypeNames[i].key || text == kTypeNames[i].chinese)
            return static_cast<CombinationType>(i);
    }
    return std::nullopt;
}

CapBottomMoments MomentsAtCapBottom(const LoadCombination& combination, double h)
{
    // A zero force adds nothing, even where the thickness is not known, and leaves the
    // moment's bits as they are.
    return { combination.Hy == 0 ? combination.Mx : combination.Mx + combination.Hy * h,
        combination.Hx == 0 ? combination.My : combination.My + combination.Hx * h };
}

std::vector<LoadCombination> CombinationsOf(const DesignCase& designCase, const CapLoading& loading)
{
    if (!loading.combinations.empty())
        return loading.combinations;
    return { { kCaseCombinationName, CombinationType::Basic, designCase.F, designCase.Mx,
        designCase.My, loading.Hx, loading.Hy } };
}

std::vector<int> StandardCombinations(std::span<const LoadCombination> combinations)
{
    return IndicesWhere(combinations, IsStandard);
}

std::vector<int> BasicCombinations(std::span<const LoadCombination> combinations)
{
    return IndicesWhere(combinations, IsBasic);
}

std::optional<LoadingProblem> FindLoadingProblem(
    const DesignCase& designCase, const CapLoading& loading)
{
    const bool twoPile = designCase.capForm == 2;
    if (auto problem = CombinationsProblem(CombinationsOf(designCase, loading), twoPile))
        return problem;
    if (auto problem = FoundationProblem(loading.foundation))
        return problem;
    if (auto problem = PositiveProblem(LoadingField::PileCapacity, loading.piles.R))
        return problem;
    if (auto problem = PositiveProblem(LoadingField::UpliftCapacity, loading.piles.uplift))
        return problem;
    if (auto problem = PositiveProblem(LoadingField::HorizontalCapacity, loading.piles.horizontal))
        return problem;
    const int grade = loading.columnGradeIndex;
    if (grade != -1 && (grade < 0 || grade >= kConcreteGradeCount))
        return LoadingProblem { LoadingField::ColumnGrade, LoadingFault::NoSuchGrade };
    return std::nullopt;
}
