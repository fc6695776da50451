// A design case evaluated to JGJ 94-2008 from the column's loads, with materials of
// GB 50010-2010: reactions, the three depth checks, the governing depth, the bars, notes.
#pragma once

#include "engine/cap_geometry.h"
#include "engine/design_evaluation.h"

#include <optional>
#include <span>

//! The least cap thickness of 4.2.1 [m].
inline constexpr double kMinimumCapThickness = 0.3;

//! The suggested cap thickness for effective depth h0 and bar centroid as [m]: h0 + as
//! rounded up to whole 50 mm, at least kMinimumCapThickness; NaN for a depth that is not a
//! number.
double SuggestedThickness(double h0, double as);

//! Evaluates the case on its real-size plan: piles are the pile centres in the plan's pile
//! order and outline the cap outline's vertices in order [m], x along b, y along h, origin
//! at the column centre. Every check is reported at h0Selected [m] when the engineer gives
//! one, otherwise at the governing depth. The case's inputs are not range-checked here
//! (FindInputProblem does that); inputs out of range give NaN results, never a crash.
//! NumbersOnly leaves every text out (EvaluationTexts); the numbers are the same.
DesignEvaluation EvaluateJgj2008(const DesignCase& designCase, std::span<const CapPoint> piles,
    std::span<const CapPoint> outline, std::optional<double> h0Selected = std::nullopt,
    EvaluationTexts texts = EvaluationTexts::Written);

//! The same on the case's own real-size layout (ComputeCapLayout): the design the dialog, the
//! sheet and the command line present for the current code.
DesignEvaluation EvaluateJgj2008(const DesignCase& designCase,
    std::optional<double> h0Selected = std::nullopt,
    EvaluationTexts texts = EvaluationTexts::Written);

//! Where the suggested thickness for as next steps up: the least whole millimetre of h0
//! above millimetres [mm] at which SuggestedThickness differs from its value there, at most
//! one past the depth search's ceiling. The capacities that read the stated thickness change
//! their formula there.
long NextThicknessStep(long millimetres, double as);
