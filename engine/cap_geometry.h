// Plan geometry the current-code checks read off the real-size layout: clear distances from
// the column to the piles, edge distances, section widths and the corner piles.
#pragma once

#include "engine/cap_layout.h"

#include <cmath>
#include <span>
#include <vector>

//! Clear horizontal distances from the column faces to the near faces of one pile [m]: ex
//! along x, ey along y. A value of zero or below means the pile reaches the column's extent
//! in that direction.
struct PileClearance {
    double ex;
    double ey;
};

//! The clear distances of a pile centred at p, for a square pile of side a and a column b
//! wide along x and h high along y [m].
inline PileClearance ClearanceToColumn(CapPoint p, double a, double b, double h)
{
    return { std::fabs(p.x) - 0.5 * a - 0.5 * b, std::fabs(p.y) - 0.5 * a - 0.5 * h };
}

//! The shortest distance from p to the edges of the closed outline (vertices in order) [m].
double DistanceToOutline(CapPoint p, std::span<const CapPoint> outline);

//! Length of the convex outline cut by the line x = const (a section across x), or by the
//! line y = const (a section across y) [m]; 0 where the line misses the outline.
double ChordAcrossX(std::span<const CapPoint> outline, double x);
double ChordAcrossY(std::span<const CapPoint> outline, double y);

//! How far the outline reaches from the origin in the direction of the unit vector (ux, uy)
//! [m]: the distance to its supporting line across that direction.
double OutlineReach(std::span<const CapPoint> outline, double ux, double uy);

//! The run along the cap edge from a pile to the end of that edge [m]: of the outline's edges
//! parallel to the unit vector (ux, uy), the one nearest p; from the foot of p on it to its end
//! in the direction (ux, uy). On the three-pile cap, whose corners are cut, this is where the
//! cut begins. NaN when no edge runs that way.
double RunAlongEdge(CapPoint p, std::span<const CapPoint> outline, double ux, double uy);

//! The smallest centre-to-centre distance between two piles [m]; +inf for fewer than two.
double SmallestPileSpacing(std::span<const CapPoint> piles);

//! The corner piles: for each vertex of the outline the pile nearest to it, each pile once,
//! in the piles' own order (indices into piles).
std::vector<int> CornerPiles(std::span<const CapPoint> piles, std::span<const CapPoint> outline);
