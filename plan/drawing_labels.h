// Labels of the plan's shapes, placed where they touch nothing drawn: beside the shape they
// name, or outside the drawing with a leader to it.
#pragma once

#include "plan/drawing_sketch.h"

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
//! at the corner of the drawing so far that is nearest a target, outside it, on a leader
//! that runs to that target's edge. Does nothing without targets. The text goes on layer, a
//! leader always with the annotations, so that a layer of bars holds the bars and their
//! labels alone.
void PlaceLabel(DrawingSketch& sketch, const std::string& text,
    const std::vector<LabelTarget>& targets, DrawingLayer layer = DrawingLayer::Text);
