#include "cli/load_options.h"

#include "cli/design_options.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "document/loading_text.h"
#include "engine/jgj94_2008/combinations.h"

#include <array>
#include <vector>

namespace {

bool BadValue(
    std::string_view option, std::string_view value, std::string_view reason, std::string& error)
{
    error
        = std::string(option) + ": " + QuotedText(value, value.size()) + " " + std::string(reason);
    return false;
}

//! --combo NAME:TYPE:F:Mx:My[:Hx:Hy], as an engineer copies a row of an analysis program's
//! table, read as the design's --combo reads it.
bool ParseCombo(std::string_view value, CaseOptions& options, std::string& error)
{
    LoadCombination combination;
    if (!ParseCombination(value, combination, error))
        return false;
    options.designCase.loading.combinations.push_back(std::move(combination));
    return true;
}

bool ParseSigned(std::string_view option, std::string_view value, double& out, std::string& error)
{
    std::string reason;
    if (!ParseFiniteNumber(value, out, reason))
        return BadValue(option, value, reason, error);
    return true;
}

bool ParsePositive(
    std::string_view option, std::string_view value, std::optional<double>& out, std::string& error)
{
    double number = 0;
    std::string reason;
    if (!ParsePositiveNumber(value, number, reason))
        return BadValue(option, value, reason, error);
    out = number;
    return true;
}

bool ParseNotNegative(
    std::string_view option, std::string_view value, std::optional<double>& out, std::string& error)
{
    double number = 0;
    std::string reason;
    if (!ParseFiniteNumber(value, number, reason))
        return BadValue(option, value, reason, error);
    if (!(number >= 0))
        return BadValue(option, value, "is negative", error);
    out = number;
    return true;
}

bool ParseColumnGrade(std::string_view value, CaseOptions& options, std::string& error)
{
    const int row = FindConcreteGrade(value);
    if (row < 0 || value != kConcreteGrades[static_cast<std::size_t>(row)].name)
        return BadValue("--column-grade", value,
            "is not a concrete grade (C15, C20, C25, C30, C35, C40, C45, C50, C55, C60)", error);
    options.designCase.loading.columnGradeIndex = row;
    return true;
}

constexpr std::array<std::string_view, 10> kLoadOptions = { "--combo", "--Hx", "--Hy", "--depth",
    "--gamma", "--water", "--Ra", "--uplift", "--horizontal", "--column-grade" };

//! The option of a field of the loads outside a combination.
std::string_view OptionOf(LoadingField field)
{
    switch (field) {
    case LoadingField::Depth:
        return "--depth";
    case LoadingField::UnitWeight:
        return "--gamma";
    case LoadingField::WaterDepth:
        return "--water";
    case LoadingField::PileCapacity:
        return "--Ra";
    case LoadingField::UpliftCapacity:
        return "--uplift";
    case LoadingField::HorizontalCapacity:
        return "--horizontal";
    case LoadingField::ColumnGrade:
        return "--column-grade";
    case LoadingField::CombinationMx:
        return "--Mx";
    case LoadingField::CombinationHy:
        return "--Hy";
    default:
        return "--combo";
    }
}

} // namespace

bool IsLoadOption(std::string_view name)
{
    for (std::string_view option : kLoadOptions) {
        if (name == option)
            return true;
    }
    return false;
}

bool ParseLoadOption(std::string_view name, std::string_view value, CaseOptions& options,
    std::string& error, bool& found)
{
    found = IsLoadOption(name);
    if (!found)
        return true;
    if (options.loadOption.empty())
        options.loadOption = name;
    CapLoading& loading = options.designCase.loading;
    if (name == "--combo")
        return ParseCombo(value, options, error);
    if (name == "--Hx" || name == "--Hy") {
        if (options.ownCombinationOption.empty())
            options.ownCombinationOption = name;
        return ParseSigned(name, value, name == "--Hx" ? loading.Hx : loading.Hy, error);
    }
    if (name == "--gamma") {
        std::optional<double> gamma;
        if (!ParsePositive(name, value, gamma, error))
            return false;
        loading.foundation.unitWeight = *gamma;
        return true;
    }
    if (name == "--water")
        return ParseNotNegative(name, value, loading.foundation.waterDepth, error);
    if (name == "--column-grade")
        return ParseColumnGrade(value, options, error);
    std::optional<double>& number = name == "--depth" ? loading.foundation.depth
        : name == "--Ra"                              ? loading.piles.R
        : name == "--uplift"                          ? loading.piles.uplift
                                                      : loading.piles.horizontal;
    return ParsePositive(name, value, number, error);
}

bool CheckLoadOptions(const CaseOptions& options, std::string& error)
{
    const CapLoading& loading = options.designCase.loading;
    if (!loading.combinations.empty() && !options.ownCombinationOption.empty()) {
        error = options.ownCombinationOption
            + " gives the case's one basic combination (--F, --Mx, --My, --Hx, --Hy); with "
              "--combo give every combination with --combo";
        return false;
    }
    const std::optional<LoadingProblem> problem = FindCaseLoadingProblem(options.designCase);
    if (!problem)
        return true;
    const std::string fault = LoadingFaultText(*problem, options.designCase, Wording::English);
    if (problem->combination >= 0 && !loading.combinations.empty()) {
        const auto index = static_cast<std::size_t>(problem->combination);
        error = "--combo " + std::to_string(index + 1) + " ("
            + PrintableText(loading.combinations[index].name)
            + "): " + LoadingFieldKey(problem->field) + ": " + fault;
    } else {
        error = std::string(OptionOf(problem->field)) + ": " + fault;
    }
    return false;
}
