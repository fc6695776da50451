// What an engineer reads first of one evaluated design: the check nearest its capacity and
// whether the cap holds at the evaluated depth. The schedule of a project lists these.
#pragma once

#include "engine/design_evaluation.h"

#include <limits>

struct DesignSummary {
    //! Index of the check with the largest utilisation in evaluation.checks; -1 when no check
    //! has a utilisation that is a number.
    int largestCheck = -1;
    //! Largest demand / capacity of the checks at the evaluated depth; NaN when none has one.
    double largestUtilisation = std::numeric_limits<double>::quiet_NaN();
    //! Every check holds at the evaluated depth (within the depth search's tolerance at or
    //! above its own required depth), every check has a required depth, and both areas of
    //! steel are numbers. False for a cap without checks.
    bool holds = false;
    //! The cap's verdict, as the sheet words it (VerdictText): Fails unless it holds; holding,
    //! HoldsWithinSolverTolerance when a check holds only within the legacy depth search's
    //! tolerance (a utilisation a little above 1 at or above its required depth), else Holds.
    CheckVerdict verdict = CheckVerdict::Fails;
};

//! The summary of an evaluation, from the verdicts the engine gave each check.
DesignSummary SummariseDesign(const DesignEvaluation& evaluation);
