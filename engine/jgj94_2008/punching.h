// Punching of the cap, JGJ 94-2008: by the column (5.9.7) and by a corner pile (5.9.8).
// Lengths [m], forces [kN], strengths [kN/m2]; h0 is the effective depth, h the thickness.
#pragma once

#include "engine/cap_geometry.h"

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

//! How the piles outside the column bound the punching cone (5.9.7-4). a0x, a0y run from the
//! column faces to the near faces of the nearest piles outside the column in x and in y.
enum class ConeReading {
    //! A pile outside the column in x bounds the x face on its side, one outside in y the y
    //! face, a pile outside both ways (a corner pile) both: the clause's rectangular cap.
    NearestEachWay,
    //! A pile outside the column both ways bounds only the faces toward which its clear
    //! distance is the larger, both when they are equal: the other reading of an oblique pile
    //! of a hexagonal or octagonal cap, which the clause does not draw.
    LargerClearance,
};

//! Where a side of the column with no pile outside it in that direction runs to.
enum class OpenSide {
    ToDepth, //!< a0 = h0: the 45° cone, the flattest the clause allows
    ToCapEdge, //!< to the cap edge on that side where it is nearer than h0: a steeper cone
};

//! The punching cone under a rectangular column at one depth.
struct PunchingCone {
    //! Column face to the near pile faces [m], faces +x, −x, +y, −y; not more than h0, as the
    //! cone is not flatter than 45°.
    double a0[4];
    bool open[4]; //!< no pile outside the column on that side: a0 is the OpenSide's
    std::vector<int> inside; //!< the piles inside the cone: PilesUnderColumn
};

//! The cone for piles of side a under a column b × h, at effective depth h0 [m], read as
//! reading says, a side with no pile outside the column as openSide says. A pile whose clear
//! distances are both zero or below stands under the column and inside the cone.
PunchingCone ColumnPunchingCone(std::span<const CapPoint> piles, std::span<const CapPoint> outline,
    double a, double b, double h, double h0, ConeReading reading, OpenSide openSide);

//! What bounds the cone whatever the depth: the piles and the cap edge. The depth search
//! takes the cone at many depths; the piles are looked at once.
struct ConeBounds {
    //! Faces +x, −x, +y, −y: the column face to the near faces of the nearest pile outside
    //! the column on that side; on an open side the cap edge's distance (ToCapEdge) or +inf
    //! (ToDepth) [m]. The cone at h0 takes none of them beyond h0.
    double a0[4];
    bool open[4]; //!< no pile outside the column on that side
    OpenSide openSide;
};

//! The bounds of the cone of ColumnPunchingCone.
ConeBounds ColumnPunchingConeBounds(std::span<const CapPoint> piles,
    std::span<const CapPoint> outline, double a, double b, double h, ConeReading reading,
    OpenSide openSide);

//! Resistance of the cone's four faces [kN]: βhp·ft·h0·Σ β0·(face length at mid-depth), the x
//! faces h + (a0,+y + a0,−y)/2 long and the y faces b + (a0,+x + a0,−x)/2. For a cone
//! symmetric about both axes this is 2[β0x(h + a0y) + β0y(b + a0x)]·βhp·ft·h0 (5.9.7-4).
//! @param thickness cap thickness h [m], for βhp
double ColumnPunchingCapacity(
    const PunchingCone& cone, double b, double h, double h0, double thickness, double ft);
//! The same for the cone of these bounds at h0: to the bit that of ColumnPunchingCone at h0.
double ColumnPunchingCapacity(
    const ConeBounds& bounds, double b, double h, double h0, double thickness, double ft);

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
