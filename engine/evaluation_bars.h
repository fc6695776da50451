// The bars of an evaluated design, under the rules of its code edition.
#pragma once

#include "engine/cap_bars.h"
#include "engine/design_evaluation.h"

#include <vector>

//! The steel of the bars in a code edition: the legacy formulas' grade II bars, or the
//! current code's grade at row steelIndex of kSteelGrades (DesignCase::steelIndex).
BarGrade BarGradeOf(CodeEdition edition, int steelIndex);

//! The minimum-steel rule of a code edition, for bars of its grade (BarGradeOf): none for
//! the legacy formulas, the 0.15 % of JGJ 94-2008 4.2.3 for the current code.
BarRules BarRulesOf(CodeEdition edition, int steelIndex);

//! The bars to place for an evaluation of designCase: its areas at the evaluated depth, over
//! the strips of the case's real-size layout with the outermost bars cover [m] in from the
//! sides, under the rules of the evaluation's edition at its cap thickness, in the steel the
//! case chose for it. In SelectCapBars' order: x then y, or the three-pile cap's base band and
//! its two waist bands; then, where piles in tension hog the cap, its top bars along x and
//! along y (each only where its area is above 0), over the whole cap under the same rules.
std::vector<BarGroup> CapBarsOf(
    const DesignCase& designCase, const DesignEvaluation& evaluation, double cover = kBarSideCover);
//! The same over the case's real-size layout (ComputeCapLayout) that the caller has already.
std::vector<BarGroup> CapBarsOf(const DesignCase& designCase, const CapLayout& layout,
    const DesignEvaluation& evaluation, double cover = kBarSideCover);
