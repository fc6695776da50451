// One design case calculated and reported: the readable summary and the JSON object, for
// either code edition.
#pragma once

#include "engine/cap_bars.h"
#include "engine/design_case.h"
#include "engine/design_evaluation.h"
#include "engine/jgj94_2008/load_design.h"
#include "engine/jgj94_94/design.h"
#include "engine/wording.h"

#include <optional>
#include <string>
#include <vector>

struct CaseReport {
    DesignCase designCase;
    DesignArguments derived; //!< a, D, c, ft, fc as the legacy checks take them
    //! The engine's evaluation at the chosen depth, or at the governing one.
    DesignEvaluation evaluation;
    bool depthChosen; //!< the bars are at a depth the engineer chose
    //! The bars to place for the evaluation's areas, under its edition's rules.
    std::vector<BarGroup> bars;
    //! JGJ 94-2008: the case from the building's loads, its pile checks and the combinations
    //! the cap checks come of; none for the legacy edition.
    std::optional<LoadDesign> loads {};
};

//! Calculates designCase; with chosenDepth [m] the case is evaluated and the bars computed
//! at that depth instead of the governing one, as the results dialog recomputes them.
CaseReport EvaluateCase(const DesignCase& designCase, std::optional<double> chosenDepth);

//! A readable summary: the code edition, inputs, derived values, each check with its required
//! depth (and for JGJ 94-2008 its clause, demand, capacity and utilisation at the selected
//! depth, the pile reactions and the moments), the governing depth, the areas, the bars to
//! place, each with its unit, and the plausibility notes (for JGJ 94-94 those of its results
//! dialog and sheet: a column beyond the cap, whose result stands, among them). The engine's notes
//! and check details come in the wording asked for (the summary's own labels are English, with the
//! Chinese names).
std::string FormatSummary(const CaseReport& report, Wording wording = Wording::Chinese);

//! The same as one JSON object; a value that is not a finite number is null. Its texts are
//! the same whatever the user's language, as a file's are, for the programs that read it.
std::string FormatJson(const CaseReport& report);
