// What a checker needs on the plan to follow the calculation by hand: the numbers the checks
// give the piles and the axes the pile coordinates are measured on (the sheet says beside it
// which way the column's moments are positive, in its own words).
#pragma once

#include "engine/design_case.h"
#include "plan/drawing_sketch.h"
#include "plan/exact_plan.h"

#include <string>
#include <vector>

//! The sign of the axes the pile coordinates are measured on: two arrows from one point, "x"
//! to the right along b and "y" up along h, their positive ways; in the corner below and left
//! of everything drawn so far when it is clear there, else off the drawing to its left. The
//! origin, the column centre, is for the sheet to say.
void AddPlanAxes(DrawingSketch& sketch);

//! The size [mm] at which every pile's number fits inside its pile at this scale: 2.5, else
//! 1.8; 0 when neither does and the numbers stand beside the piles.
double PileNumberSizeInside(
    const DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan);

//! Each pile's number, counted from 1 in the plan's order: the number the checks give it
//! ("控制：桩3"). Inside its pile, centred, where it fits (PileNumberSizeInside) and no line
//! runs over it there; else beside it, clear of everything drawn so far. Whether each pile's
//! number went inside, so that the piles whose number did not get their centre lines.
std::vector<bool> PlacePileNumbers(
    DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan);
