// Punching of the cap, JGJ 94-2008: by the column (5.9.7) and by a corner pile (5.9.8).
// Lengths [m], forces [kN], strengths [kN/m2]; h0 is the effective depth, h the thickness.
#pragma once

#include "engine/jgj2008_geometry.h"

#include <span>
#include <vector>

//! Punching span ratio λ = a/h0, limited to 0.25 … 1.0 (5.9.7, 5.9.8). a [m], h0 [m].
double PunchingSpanRatio(double a, double h0);

//! Column punching coefficient β0 = 0.84 / (λ + 0.2) (5.9.7-3).
double ColumnPunchingCoefficient(double lambda);

//! Corner-pile punching coefficient β1 = 0.56 / (λ1 + 0.2) (5.9.8-2, -3, -5, -7).
double CornerPunchingCoefficient(double lambda);

//! Depth factor βhp of punching: 1.0 for a cap thickness h ≤ 0.8 m, 0.9 for h ≥ 2.0 m,
//! straight between (5.9.7). h [m].
double PunchingDepthFactor(double h);

//! The piles standing under a column b × h, whose clear distances are both zero or below:
//! they lie inside the punching cone at any depth (indices into piles). Piles of side a [m].
std::vector<int> PilesUnderColumn(std::span<const CapPoint> piles, double a, double b, double h);

//! The punching cone under a rectangular column, from each column face to the near faces of
//! the piles in front of it. A pile stands in front of the face toward which its clear
//! distance is the larger (the column's corner diagonals share the plan out among the four
//! faces; a pile on a diagonal stands in front of both). A pile whose clear distances are
//! both zero or below stands under the column and inside the cone.
struct PunchingCone {
    //! Column face to the near pile faces [m], faces +x, −x, +y, −y; not more than h0, as the
    //! cone is not flatter than 45°. A face with no pile in front runs to the cap edge, or 45°.
    double a0[4];
    std::vector<int> inside; //!< the piles inside the cone: PilesUnderColumn
};

//! The cone for piles of side a under a column b × h, at effective depth h0 [m].
PunchingCone ColumnPunchingCone(std::span<const CapPoint> piles, std::span<const CapPoint> outline,
    double a, double b, double h, double h0);

//! Resistance of the cone's four faces [kN]: βhp·ft·h0·Σ β0·(face length at mid-depth), the x
//! faces h + (a0,+y + a0,−y)/2 long and the y faces b + (a0,+x + a0,−x)/2. For a cone
//! symmetric about both axes this is 2[β0x(h + a0y) + β0y(b + a0x)]·βhp·ft·h0 (5.9.7-4).
//! @param thickness cap thickness h0 + as [m], for βhp
double ColumnPunchingCapacity(
    const PunchingCone& cone, double b, double h, double h0, double thickness, double ft);

//! Resistance above a corner pile at a right-angled cap corner [kN] (5.9.8-1):
//! [β1x(c2 + a1y/2) + β1y(c1 + a1x/2)]·βhp·ft·h0, with a1x, a1y the distances from the
//! pile's inner faces to the column faces, already limited to 0 … h0, and c1, c2 from the
//! pile's inner faces to the cap edges along x and y [m].
double RightAngleCornerCapacity(
    double a1x, double a1y, double c1, double c2, double h0, double thickness, double ft);

//! Resistance above a corner pile of a triangular cap [kN] (5.9.8-4, -6):
//! β1·(2c + a1)·βhp·tan(θ/2)·ft·h0, with a1 limited to 0 … h0, c from the pile's inner face
//! along the cap edge to the corner [m] and tanHalfTheta = tan(θ/2) of the corner angle θ
//! (taken once by the caller: the depth search evaluates this at every step).
double TriangleCornerCapacity(
    double a1, double c, double tanHalfTheta, double h0, double thickness, double ft);
