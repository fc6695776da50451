// The plan geometry of a cap on screen: piles, column and outline in drawing units (50 per
// metre), from the one table of the cap layouts, truncated to whole pixels as drawn.
#pragma once

#include "engine/cap_layout.h"
#include "engine/design_case.h"

#include <array>

struct PlanPoint {
    double x, y; //!< drawing units, x right, y down, plan offset applied
};

struct IntPoint {
    int x, y;
};

inline constexpr double kPlanUnitsPerMetre = 50;
inline constexpr double kPlanOffsetX = 30;
inline constexpr double kPlanOffsetY = 50;

struct CapPlan {
    int n = 0; //!< cap form code, also the number of piles drawn (0: an empty plan)
    PlanPoint centre{};                          //!< P0, cap and column centre
    std::array<PlanPoint, kMaxCapPiles> piles {}; //!< P1 … Pn in drawing order
    double r = 0;                                //!< half the pile size
    double columnHalfWidth = 0;                  //!< b × 25
    double columnHalfHeight = 0;                 //!< h × 25
    bool outlineIsPolygon = false;               //!< forms 3, 7, 10, 14
    //! Rectangular caps: left, top, right, bottom (right and bottom exclusive).
    std::array<int, 4> outlineRect{};
    std::array<IntPoint, kMaxOutlineVertices> outline{}; //!< polygon vertices in order
    int outlineVertexCount = 0;                          //!< 6 or 8 for a polygon
};

//! The plan of a design case; an empty plan (n = 0) for a code outside the thirteen forms.
//! An empty plan keeps r and the column half-sizes; its centre is the plan offset.
CapPlan ComputeCapPlan(const DesignCase& designCase);

//! Largest magnitude a truncated coordinate takes [drawing units]. Far beyond any canvas, yet
//! small enough that adding the plan offset and the outline shifts cannot overflow an int.
inline constexpr int kMaxPlanCoordinate = 1'000'000'000;

//! value truncated toward zero to an integer; values beyond ±kMaxPlanCoordinate saturate and
//! NaN gives 0, so absurd inputs (the dialog accepts any number) cannot overflow.
int TruncateToInt(double value);
