#include "cli/design_options.h"

#include "cli/message_text.h"
#include "cli/number_text.h"
#include "engine/cap_limits.h"
#include "engine/design_case.h"

#include <optional>

namespace {

bool BadValue(
    std::string_view option, std::string_view value, std::string_view reason, std::string& error)
{
    error
        = std::string(option) + ": " + QuotedText(value, value.size()) + " " + std::string(reason);
    return false;
}

//! The fields of text between separator, empty ones kept.
std::vector<std::string_view> Fields(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

//! A price or a capacity: finite, above zero or (zeroAllowed) at least zero.
bool ParseAmount(std::string_view option, std::string_view text, bool zeroAllowed, double& value,
    std::string& error)
{
    std::string reason;
    if (!ParseFiniteNumber(text, value, reason))
        return BadValue(option, text, reason, error);
    if (zeroAllowed ? value < 0 : !(value > 0))
        return BadValue(option, text,
            zeroAllowed ? "is not a number of zero or more" : "is not a positive number", error);
    return true;
}

bool ParseOptionalAmount(std::string_view option, std::string_view text, bool zeroAllowed,
    std::optional<double>& value, std::string& error)
{
    double amount = 0;
    if (!ParseAmount(option, text, zeroAllowed, amount, error))
        return false;
    value = amount;
    return true;
}

//! One pile of the list: d:R, then an uplift capacity (may be empty) and a price.
bool ParsePile(std::string_view text, PileOption& pile, std::string& error)
{
    const std::vector<std::string_view> fields = Fields(text, ':');
    if (fields.size() < 2 || fields.size() > 4)
        return BadValue(
            "--piles", text, "is not d:R[:uplift[:cost]] (as 0.5:1200:300:1500)", error);
    if (!ParseAmount("--piles d", fields[0], false, pile.d, error)
        || !ParseAmount("--piles R", fields[1], false, pile.R, error))
        return false;
    if (fields.size() > 2 && !fields[2].empty()
        && !ParseOptionalAmount("--piles uplift", fields[2], false, pile.uplift, error))
        return false;
    return fields.size() < 4
        || ParseOptionalAmount("--piles cost", fields[3], true, pile.cost, error);
}

bool ParsePiles(std::string_view value, DesignOptions& options, std::string& error)
{
    return ParsePileList(value, options.inputs.piles, error);
}

bool ParseConcretePrice(std::string_view value, DesignOptions& options, std::string& error)
{
    return ParseOptionalAmount(
        "--price-concrete", value, true, options.inputs.prices.concrete, error);
}

bool ParseSteelPrice(std::string_view value, DesignOptions& options, std::string& error)
{
    return ParseOptionalAmount("--price-steel", value, true, options.inputs.prices.steel, error);
}

bool ParsePileLength(std::string_view value, DesignOptions& options, std::string& error)
{
    return ParseOptionalAmount(
        "--pile-length", value, false, options.inputs.prices.pileLength, error);
}

bool ParseInstallation(std::string_view value, DesignOptions& options, std::string& error)
{
    const std::optional<PileInstallation> installation = FindPileInstallation(value);
    if (!installation)
        return BadValue("--installation", value,
            "is not how the piles are made (non-displacement, partial-displacement or "
            "displacement)",
            error);
    options.inputs.spacing.installation = *installation;
    options.spacingRuleGiven = true;
    return true;
}

bool ParseSoil(std::string_view value, DesignOptions& options, std::string& error)
{
    const std::optional<PileSoil> soil = FindPileSoil(value);
    if (!soil)
        return BadValue(
            "--soil", value, "is not a soil of table 3.3.3 (other or saturated-clay)", error);
    options.inputs.spacing.soil = *soil;
    options.spacingRuleGiven = true;
    return true;
}

bool ParseCombo(std::string_view value, DesignOptions& options, std::string& error)
{
    LoadCombination combination;
    if (!ParseCombination(value, combination, error))
        return false;
    options.loading.combinations.push_back(std::move(combination));
    return true;
}

bool ParseForce(std::string_view option, std::string_view text, double& value, std::string& error)
{
    std::string reason;
    if (!ParseFiniteNumber(text, value, reason))
        return BadValue(option, text, reason, error);
    return true;
}

bool ParseDepth(std::string_view value, DesignOptions& options, std::string& error)
{
    return ParseOptionalAmount("--depth", value, false, options.loading.foundation.depth, error);
}

bool ParseUnitWeight(std::string_view value, DesignOptions& options, std::string& error)
{
    return ParseAmount("--gamma", value, false, options.loading.foundation.unitWeight, error);
}

bool ParseWater(std::string_view value, DesignOptions& options, std::string& error)
{
    return ParseOptionalAmount(
        "--water", value, true, options.loading.foundation.waterDepth, error);
}

bool ParseHorizontal(std::string_view value, DesignOptions& options, std::string& error)
{
    return ParseOptionalAmount(
        "--horizontal", value, false, options.loading.piles.horizontal, error);
}

bool ParseColumnGrade(std::string_view value, DesignOptions& options, std::string& error)
{
    const int row = FindConcreteGrade(value);
    if (row < 0)
        return BadValue("--column-grade", value, "is not a concrete grade (C15 … C60)", error);
    options.loading.columnGradeIndex = row;
    return true;
}

constexpr DesignValueOption kDesignOptions[] = {
    { "--piles", ParsePiles, false },
    { "--price-concrete", ParseConcretePrice, false },
    { "--price-steel", ParseSteelPrice, false },
    { "--pile-length", ParsePileLength, false },
    { "--installation", ParseInstallation, false },
    { "--soil", ParseSoil, false },
    { "--combo", ParseCombo, true },
    { "--depth", ParseDepth, true },
    { "--gamma", ParseUnitWeight, true },
    { "--water", ParseWater, true },
    { "--horizontal", ParseHorizontal, true },
    { "--column-grade", ParseColumnGrade, true },
};

} // namespace

const DesignValueOption* FindDesignOption(std::string_view name)
{
    for (const DesignValueOption& option : kDesignOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

bool ParsePileList(std::string_view text, std::vector<PileOption>& piles, std::string& error)
{
    piles.clear();
    for (std::string_view field : Fields(text, ',')) {
        PileOption pile;
        if (!ParsePile(field, pile, error))
            return false;
        piles.push_back(pile);
    }
    return true;
}

bool ParseCombination(std::string_view text, LoadCombination& combination, std::string& error)
{
    const std::vector<std::string_view> fields = Fields(text, ':');
    if (fields.size() != 5 && fields.size() != 7)
        return BadValue("--combo", text, "is not NAME:TYPE:F:Mx:My[:Hx:Hy]", error);
    combination.name = fields[0];
    const std::optional<CombinationType> type = FindCombinationType(fields[1]);
    if (!type)
        return BadValue("--combo", fields[1],
            "is not a combination type (standard, standard-seismic, basic, basic-seismic)", error);
    combination.type = *type;
    double* values[]
        = { &combination.F, &combination.Mx, &combination.My, &combination.Hx, &combination.Hy };
    for (std::size_t i = 2; i < fields.size(); ++i) {
        if (!ParseForce("--combo", fields[i], *values[i - 2], error))
            return false;
    }
    return true;
}

namespace {

std::string Ordinal(int index)
{
    return std::to_string(index + 1);
}

std::string LoadingProblemText(const LoadingProblem& problem, const CapLoading& loading)
{
    const std::string combo = problem.combination >= 0 ? "--combo " + Ordinal(problem.combination)
            + (static_cast<std::size_t>(problem.combination) < loading.combinations.size()
                    ? " (" + PrintableText(loading.combinations[problem.combination].name) + ")"
                    : "")
                                                       : "";
    switch (problem.fault) {
    case LoadingFault::TooMany:
        return "--combo: more than " + std::to_string(kMaxCombinations) + " combinations";
    case LoadingFault::Empty:
        return combo + ": a combination needs a name";
    case LoadingFault::Duplicate:
        return combo + ": an earlier combination has the same name";
    case LoadingFault::BelowWaterWeight:
        return "--gamma: below the groundwater the weight counts 10 kN/m3 less, so the mean "
               "unit weight must be at least 10 kN/m3";
    case LoadingFault::NoSuchGrade:
        return "--column-grade: not a concrete grade";
    case LoadingFault::TwoPileMomentAboutX:
    case LoadingFault::NotFinite:
    case LoadingFault::NotPositive:
    case LoadingFault::Negative:
        break;
    }
    return (combo.empty() ? std::string("the loads") : combo) + ": a value out of range";
}

std::string SelectionProblemText(const SelectionProblem& problem, const DesignOptions& options)
{
    const std::string pile = "--piles: pile " + Ordinal(problem.pile);
    switch (problem.field) {
    case SelectionField::Edition:
        return "design follows JGJ 94-2008 only (--code 2008, the default of design)";
    case SelectionField::Loading:
        return LoadingProblemText(*problem.loading, options.loading);
    case SelectionField::Depth:
        return "--depth: the depth of the cap bottom is needed for the weight of cap and soil "
               "on the piles (5.1.1)";
    case SelectionField::StandardCombinations:
        return "--combo: a standard combination (standard or standard-seismic) is needed to "
               "check the piles (3.1.7-1)";
    case SelectionField::BasicCombinations:
        return "--combo: a basic combination (basic or basic-seismic) is needed to design the "
               "cap (3.1.7-4)";
    case SelectionField::Piles:
        return problem.fault == SelectionFault::TooMany
            ? "--piles: more than " + std::to_string(kMaxPileOptions) + " piles"
            : "--piles: the list of piles to choose from is needed (d:R,…)";
    case SelectionField::PileSize:
    case SelectionField::PileCapacities:
        return pile + ": a size or capacity out of range";
    case SelectionField::HorizontalCapacity:
        return pile + " has no horizontal capacity for the horizontal forces (--horizontal)";
    case SelectionField::PileCost:
        return problem.fault == SelectionFault::SomeUnpriced
            ? pile + " has no price, others have: give every pile a price or none"
            : pile + ": the price is out of range";
    case SelectionField::ConcretePrice:
    case SelectionField::SteelPrice:
    case SelectionField::PileLength:
        break;
    }
    return "a price or the pile length is out of range";
}

} // namespace

std::optional<std::string> FindDesignProblem(
    const DesignCase& designCase, const DesignOptions& options, bool proportionsGiven)
{
    const bool smallest = options.inputs.proportioning == CapProportioning::Smallest;
    if (designCase.edition != CodeEdition::Jgj94_2008)
        return "design follows JGJ 94-2008 only (--code 2008, the default of design)";
    if (smallest && proportionsGiven)
        return "--smallest takes D/d and c/d from 3.3.3 and 4.2.1; give --D-ratio and "
               "--c-ratio without it";
    if (!smallest && options.spacingRuleGiven)
        return "--installation and --soil choose the least spacing of --smallest; give "
               "--smallest with them";
    if (!smallest && designCase.spacingRatio < kLeastSpacingRatio)
        return "--D-ratio: below 1 the piles overlap";
    if (!smallest && designCase.edgeRatio < kLeastEdgeRatio)
        return "--c-ratio: below 0.5 a pile stands partly outside the cap";
    if (!(designCase.as >= kLeastBarCentroid && designCase.as <= kGreatestBarCentroid))
        return "--as: not between 0.03 and 0.5 m";
    if (const std::optional<SelectionProblem> problem
        = FindSelectionProblem(designCase, options.loading, options.inputs))
        return SelectionProblemText(*problem, options);
    return std::nullopt;
}
