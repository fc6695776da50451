// The quantities of one cap: its overall size, its concrete and the mass of its bars, worked
// out once here for the schedule and for whatever weighs one design against another.
#pragma once

#include "engine/cap_bars.h"
#include "engine/cap_layout.h"
#include "engine/design_case.h"
#include "engine/design_evaluation.h"

#include <vector>

//! Density of reinforcing steel [kg/m3], the figure bar tables are worked out from.
inline constexpr double kSteelDensity = 7850;

//! The cap's overall size: the extent of its outline along x (A, the direction of the
//! column side b) and along y (B, that of h) [m]; 0 for a layout without an outline.
struct CapOverallSize {
    double A;
    double B;
};
CapOverallSize CapOverallSizeOf(const CapLayout& layout);

//! The plan area of the cap's outline [m2], its corners cut as drawn; 0 without an outline.
double CapPlanArea(const CapLayout& layout);

//! The concrete of the cap [m3]: plan area [m2] × thickness [m]. NaN when the thickness is
//! not a positive number, as for the legacy edition, which designs an effective depth only.
double CapConcreteVolume(const CapLayout& layout, double thickness);

//! Mass of one metre of bar of diameter d [mm]: kSteelDensity × π d²/4 [kg/m], exact
//! (2.466 kg/m for 20 mm, not a table's rounded figure).
double BarUnitMass(int d);

//! Mass of one group's bars [kg]: BarGroupLength [m] (each bar between its ends, cover [m]
//! in from the outline) × BarUnitMass. NaN unless the bars were chosen (their mass is not
//! known where none fit), and for more bars than can be measured.
double BarGroupMass(
    const CapLayout& layout, double b, double h, const BarGroup& group, double cover);

//! The mass of a cap's bars [kg]: the bottom bars (the bands of a three-pile cap) and the
//! top bars of piles in tension, where there are any. A deep beam's distributed bars in its
//! side faces are not counted. A part is NaN when one of its groups has no bars chosen.
struct CapSteelMass {
    double bottom;
    double top;
    double Total() const { return bottom + top; }
};
CapSteelMass CapSteelMassOf(const CapLayout& layout, double b, double h,
    const std::vector<BarGroup>& groups, double cover = kBarSideCover);

//! What one cap takes to build, at the evaluated depth.
struct CapQuantities {
    CapOverallSize size; //!< [m]
    double thickness; //!< h [m]; NaN for the legacy edition
    double concrete; //!< [m3]; NaN without a thickness
    CapSteelMass steel; //!< [kg]
};

//! The quantities of designCase at evaluation, with its bars (CapBarsOf's for them): the
//! real-size layout's size and area, the evaluation's thickness, the bars' mass.
CapQuantities CapQuantitiesOf(const DesignCase& designCase, const DesignEvaluation& evaluation,
    const std::vector<BarGroup>& bars);
