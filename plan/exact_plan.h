// The cap plan at real size: the layout in metres without the screen's drawing scale and its
// truncation to whole pixels, with the pile and column sizes, for drawings that are measured
// (DXF).
#pragma once

#include "engine/cap_layout.h"
#include "engine/design_case.h"

#include <vector>

struct ExactCapPlan {
    int n = 0; //!< cap form code; 0 for a code outside the forms
    std::vector<CapPoint> piles; //!< pile centres, in the screen plan's order [m]
    double pileHalfSize = 0; //!< d / 2: round pile radius, square pile half side [m]
    double columnHalfWidth = 0; //!< b / 2 [m]
    double columnHalfHeight = 0; //!< h / 2 [m]
    std::vector<CapPoint> outline; //!< cap outline vertices, closed, in drawing order [m]
    //! Where the screen canvas's top-left corner (0, 0) lies, so that a canvas point (X, Y)
    //! [pixels] is at (canvasOrigin.x + X / 50, canvasOrigin.y − Y / 50) [m].
    CapPoint canvasOrigin {};
};

//! The plan of designCase at real size (ComputeCapLayout, x right, y up, the column centre
//! at the origin); rectangular caps have four vertices (top left, top right, bottom right,
//! bottom left). An empty plan for a code outside the thirteen forms.
ExactCapPlan ComputeExactCapPlan(const DesignCase& designCase);
