// The parts of a JGJ 94-2008 case's summary and JSON object that come from the building's
// loads: the foundation and the pile capacities given, the combinations, the weight of the cap
// and the soil on it (Gk), each standard combination's pile forces, the pile checks and the
// local compression under the column, and the combination that governs each cap check.
#pragma once

#include "engine/design_case.h"
#include "engine/jgj94_2008/load_design.h"
#include "engine/wording.h"

#include <string>
#include <string_view>

//! The summary lines of the case's loads beyond F, Mx, My: Hx, Hy, the foundation, the pile
//! capacities, the column's grade and every combination.
void AppendLoadInputs(std::string& out, const DesignCase& designCase);
//! The summary's section of the pile checks: Gk with its terms, each standard combination's
//! moments at the cap bottom and pile forces, every pile check with its clause and
//! combination, and the local compression; details in the wording asked for.
void AppendPileChecks(std::string& out, const LoadDesign& loads, Wording wording);
//! The combination's name for a check line, or "" where the check names none.
std::string CombinationName(const LoadDesign& loads, int combination);

//! The JSON members of the loads among the inputs: Hx, Hy, depth, gamma, water, Ra, uplift,
//! horizontal, column_grade (null where not given), each followed by a comma.
void AppendJsonLoadInputs(std::string& out, std::string_view indent, const DesignCase& designCase);
//! The JSON members Gk_kN, combinations (each with its loads and its moments at the cap bottom
//! and pile forces: with Gk for a standard one, net for a basic one), pile_checks and
//! local_compression, each followed by a comma.
void AppendJsonLoads(std::string& out, std::string_view indent, const LoadDesign& loads);
//! A check's combination as JSON: its name, or null.
std::string JsonCombination(const LoadDesign& loads, int combination);
