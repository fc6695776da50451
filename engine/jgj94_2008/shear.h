// Shear on the inclined sections of the cap, JGJ 94-2008 clause 5.9.10.
// Lengths [m], forces [kN], strengths [kN/m2].
#pragma once

#include "engine/cap_geometry.h"

#include <span>
#include <vector>

//! Shear span ratio λ = a/h0, limited to 0.25 … 3 (5.9.10). a, h0 [m].
double ShearSpanRatio(double a, double h0);

//! Shear coefficient α = 1.75 / (λ + 1) (5.9.10-2).
double ShearCoefficient(double lambda);

//! Depth factor βhs = (800 / h0)^(1/4) with h0 in millimetres taken as 800 … 2000 mm
//! (5.9.10-3). h0 [m].
double ShearDepthFactor(double h0);

//! Resistance of one inclined section, βhs·α·ft·b0·h0 [kN] (5.9.10-1); a is the clear
//! distance from the column face to the near faces of the section's pile row, b0 the width
//! of the section [m].
double ShearSectionCapacity(double a, double b0, double h0, double ft);

//! One inclined section: from a column face down to the near faces of one row of piles
//! beyond it. Every row beyond the face makes its own section (5.9.9), the inner rows too.
struct ShearSection {
    bool acrossX; //!< true: the section crosses x (rows of piles at one x), else y
    int side; //!< +1 on the side of positive coordinates, −1 on the other
    double position; //!< the row's pile centres, as a coordinate along the section's axis [m]
    double a; //!< clear distance from the column face to the row's near pile faces, 0
              //!< where those faces lie under the column [m]
    double V; //!< sum of the reactions of the row and every pile beyond it [kN]
    double b0; //!< width: the narrower of the cap's widths at the column face and at
               //!< the row's near pile faces [m]
    int piles; //!< how many piles V sums
};

//! Every section of the cap, across x then across y, each side from the column outward.
//! reactions are in the order of piles [kN]; piles of side a, column b × h [m].
std::vector<ShearSection> ShearSections(std::span<const double> reactions,
    std::span<const CapPoint> piles, std::span<const CapPoint> outline, double a, double b,
    double h);
