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
