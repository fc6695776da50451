#include "cli/load_options.h"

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

std::vector<std::string_view> SplitAtColons(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        fields.push_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos)
            return fields;
        start = colon + 1;
    }
}

//! --combo NAME:TYPE:F:Mx:My[:Hx:Hy], as an engineer copies a row of an analysis program's
//! table: five or seven fields, the forces in kN and the moments in kN·m at the cap top.
bool ParseCombo(std::string_view value, CaseOptions& options, std::string& error)
{
    const std::vector<std::string_view> fields = SplitAtColons(value);
    if (fields.size() != 5 && fields.size() != 7)
        return BadValue("--combo", value,
            "is not NAME:TYPE:F:Mx:My or NAME:TYPE:F:Mx:My:Hx:Hy (five or seven fields "
            "separated by colons)",
            error);
    LoadCombination combination;
    combination.name = fields[0];
    const std::optional<CombinationType> type = FindCombinationType(fields[1]);
    if (!type)
        return BadValue("--combo", value,
            "has the type " + QuotedText(fields[1], fields[1].size())
                + ", not standard, standard-seismic, basic or basic-seismic",
            error);
    combination.type = *type;
    constexpr std::array<const char*, 5> kNames = { "F", "Mx", "My", "Hx", "Hy" };
    double* const numbers[]
        = { &combination.F, &combination.Mx, &combination.My, &combination.Hx, &combination.Hy };
    for (std::size_t i = 2; i < fields.size(); ++i) {
        std::string reason;
        if (!ParseFiniteNumber(fields[i], *numbers[i - 2], reason))
            return BadValue("--combo", value,
                std::string("has ") + kNames[i - 2] + " " + QuotedText(fields[i], fields[i].size())
                    + ", which " + reason,
                error);
    }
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
