// The cap plan at real size: the screen plan's geometry in metres, without its drawing scale
// and without its truncation to whole pixels, for drawings that are measured (DXF).
#pragma once

#include "engine/design_case.h"

#include <vector>

//! A point of the real-size plan [m]: x right, y up, origin at the column centre.
struct PlanPointMetres {
    double x, y;
};

struct ExactCapPlan {
    int n = 0; //!< cap form code; 0 for a code outside the forms
    std::vector<PlanPointMetres> piles; //!< pile centres, in the screen plan's order
    double pileHalfSize = 0; //!< d / 2: round pile radius, square pile half side [m]
    double columnHalfWidth = 0; //!< b / 2 [m]
    double columnHalfHeight = 0; //!< h / 2 [m]
    std::vector<PlanPointMetres> outline; //!< cap outline vertices, closed, in drawing order
    //! Where the screen canvas's top-left corner (0, 0) lies, so that a canvas point (X, Y)
    //! [pixels] is at (canvasOrigin.x + X / 50, canvasOrigin.y − Y / 50) [m].
    PlanPointMetres canvasOrigin {};
};

//! The plan of designCase by the screen plan's formulas with d, D and c in metres in place
//! of their drawing units; rectangular caps become four vertices (top left, top right,
//! bottom right, bottom left). An empty plan for a code outside the thirteen forms.
ExactCapPlan ComputeExactCapPlan(const DesignCase& designCase);
