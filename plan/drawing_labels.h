// Labels of the plan's shapes, placed where they touch nothing drawn: beside the shape they
// name, or outside the drawing with a leader to it.
#pragma once

#include "engine/design_case.h"
#include "plan/drawing_sketch.h"
#include "plan/exact_plan.h"

#include <string>
#include <vector>

//! A shape a label may name, on paper.
struct LabelTarget {
    PaperBox box; //!< what the shape covers [mm]
    bool round; //!< a circle inscribed in box, not the box itself
};

//! Places text [size kDrawingTextSize] beside the first of targets that has a clear place
//! next to it (below, above, right, left, then at a corner); when none has, a little way off
//! the first target that has a clear place there, on a short leader; when none has either,
//! off the drawing so far, at a corner or the middle of a side, on a leader that runs to a
//! target's edge: the nearest place where the label and its leader stand clear, else where the
//! label does, else the nearest corner. Does nothing without targets. The text goes on layer, a
//! leader always with the annotations, so that a layer of bars holds the bars and their
//! labels alone.
void PlaceLabel(DrawingSketch& sketch, const std::string& text,
    const std::vector<LabelTarget>& targets, DrawingLayer layer = DrawingLayer::Text);

//! The places next to a target PlaceLabel tries first, in its order.
enum BesidePlace : int {
    kBelow,
    kAbove,
    kRight,
    kLeft,
    kBelowRight,
    kBelowLeft,
    kAboveRight,
    kAboveLeft,
};

//! True when text of size [mm em] would stand clear at that place next to target.
bool LabelFitsBeside(const DrawingSketch& sketch, const std::string& text,
    const LabelTarget& target, int place, double size);
//! Writes text of size at that place next to target when it stands clear there; false when
//! not.
bool TryLabelBeside(DrawingSketch& sketch, const std::string& text, const LabelTarget& target,
    int place, double size, DrawingLayer layer = DrawingLayer::Text);

//! Adds the plan's shapes the labels keep clear of: the piles as the pile kind draws them,
//! the column and the cap outline, at real size.
void AddPlanShapes(DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan);

//! Places the plan's two labels: columnLabel beside the column, pileLabel beside the first
//! pile that has room (PlaceLabel), the piles drawn as the pile kind draws them.
void PlaceShapeLabels(DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan,
    const std::string& pileLabel, const std::string& columnLabel);
