// The legacy JGJ 94-94 edition's evaluation: its three checks from the force on one pile,
// each at an effective depth, and the bars there.
#pragma once

#include "engine/design_case.h"
#include "engine/design_evaluation.h"

#include <optional>

//! Evaluates designCase at effective depth h0 [m] when given, else at the governing depth
//! (NaN, with NaN capacities and areas, when a check has no required depth): each check's
//! required depth, capacity, utilisation and verdict there, the governing check
//! (CalculateDesign's rule) and the bars at that depth. A depth that is not positive gives NaN
//! capacities and areas.
DesignEvaluation EvaluateJgj94_94(
    const DesignCase& designCase, std::optional<double> h0 = std::nullopt);

//! The verdict of a check whose utilisation at depth h0 [m] is given, required h0Required
//! [m]: holds up to 1.0. Above it, the check still holds within the solver's tolerance at or
//! above its own required depth as long as its capacity a millimetre deeper than h0,
//! capacityOneMmDeeper [kN], exceeds (1 − kDepthTolerance) × demand [kN]: the search accepts
//! a trial depth whose capacity is within that tolerance and then cuts it to whole
//! millimetres, and the millimetre undoes the cut. Beyond the tolerance, below the required
//! depth, or where the utilisation is not a number, the check fails.
CheckVerdict VerdictOf(
    double utilisation, double h0, double h0Required, double demand, double capacityOneMmDeeper);
