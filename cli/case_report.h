// One design case calculated and reported: the readable summary and the JSON object.
#pragma once

#include "engine/design.h"
#include "engine/design_case.h"
#include "engine/design_evaluation.h"

#include <optional>
#include <string>

struct CaseReport {
    DesignCase designCase;
    DesignArguments derived; //!< a, D, c, ft, fc as the checks take them
    //! The engine's evaluation at the chosen depth, or at the governing one.
    DesignEvaluation evaluation;
    bool depthChosen; //!< the bars are at a depth the engineer chose
};

//! Calculates designCase; with chosenDepth [m] the case is evaluated and the bars computed
//! at that depth instead of the governing one, as the results dialog recomputes them.
CaseReport EvaluateCase(const DesignCase& designCase, std::optional<double> chosenDepth);

//! A readable summary: inputs, derived values, the three required depths with their checks'
//! names, the governing depth and the bars, each with its unit.
std::string FormatSummary(const CaseReport& report);

//! The same as one JSON object; a value that is not a finite number is null.
std::string FormatJson(const CaseReport& report);
