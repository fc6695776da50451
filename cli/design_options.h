// The options of `kelmora-calc design`: what a design adds to the one-case options, the pile
// list, the prices, the proportions and the building's loads, each read from its text.
#pragma once

#include "engine/jgj94_2008/cap_selection.h"
#include "engine/jgj94_2008/combinations.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DesignOptions {
    CapLoading loading;
    SelectionInputs inputs;
    //! The options of the building's loads as given (--combo, --depth …), each name and
    //! value, for the chosen case's command line.
    std::vector<std::string> loadingArguments;
    bool spacingRuleGiven = false; //!< --installation or --soil, which only --smallest reads
};

//! One option a design reads beyond the one case's: its name and how its value is read.
struct DesignValueOption {
    std::string_view name;
    bool (*parse)(std::string_view value, DesignOptions& options, std::string& error);
    bool loading; //!< one of the building's loads, kept in loadingArguments
};

//! The option of that name, or nullptr: --piles, --price-concrete, --price-steel,
//! --pile-length, --installation, --soil, --combo, --depth, --gamma, --water,
//! --horizontal, --column-grade.
const DesignValueOption* FindDesignOption(std::string_view name);

//! Reads "d:R[:uplift[:cost]],…" into piles: each size and capacity positive, an uplift
//! capacity positive or empty, a price zero or more. False with the fault in error.
bool ParsePileList(std::string_view text, std::vector<PileOption>& piles, std::string& error);

//! Reads "NAME:TYPE:F:Mx:My[:Hx:Hy]" (TYPE standard, standard-seismic, basic, basic-seismic).
bool ParseCombination(std::string_view text, LoadCombination& combination, std::string& error);

//! The fault of a design of designCase with options, as a command-line message naming the
//! option: a JGJ 94-94 case, a_s out of range, D/d or c/d below the least, the faults of
//! the engine's FindSelectionProblem (the loads, the piles, the prices), --installation or
//! --soil without --smallest, or --smallest with --D-ratio or --c-ratio. None when every
//! candidate can be checked.
std::optional<std::string> FindDesignProblem(
    const DesignCase& designCase, const DesignOptions& options, bool proportionsGiven);
