// Bending of the cap and its bottom bars, JGJ 94-2008 clauses 5.9.2 and 4.2.3.
// Lengths [m], forces [kN], moments [kN*m], fy [kN/m2], areas [mm2].
#pragma once

#include "engine/cap_geometry.h"

#include <span>

//! Design moments at the column faces [kN*m] (5.9.2-1, -2): Mx = Σ Ni·yi about the x axis,
//! carried by the bars along y, and My = Σ Ni·xi about the y axis, carried by the bars along
//! x; each arm runs from a pile centre to the column face it lies beyond, and of the two faces
//! across an axis the one with the larger moment is taken. reactions in the order of piles.
struct FaceMoments {
    double Mx;
    double My;
};
FaceMoments ColumnFaceMoments(
    std::span<const double> reactions, std::span<const CapPoint> piles, double b, double h);

//! The hogging moments at the column faces [kN*m] of the piles in tension: ColumnFaceMoments
//! of their pulls (−Ni where Ni < 0), the compression piles left out, so that the top bars
//! never count on a pile pressing beyond the face. Zero while no pile is in tension.
FaceMoments TensionFaceMoments(
    std::span<const double> reactions, std::span<const CapPoint> piles, double b, double h);

//! Moment of one bar strip of a three-pile cap [kN*m] (5.9.2-4, -5; with α = 1 it is 5.9.2-3):
//! Nmax/3·(s − 0.75/√(4 − α²)·c). Nmax is the largest of the three reactions [kN], s the pile
//! spacing along the strip (the long spacing sa for the waist strips, α·sa for the bottom
//! one) [m], α the short spacing over the long one and c the column side perpendicular to the
//! bottom edge (waist strips) or parallel to it (bottom strip) [m].
double ThreePileStripMoment(double Nmax, double s, double alpha, double c);

//! Bar area for a moment M [kN*m] at effective depth h0 [m], As = M / (0.9·fy·h0) [mm2];
//! fy [kN/m2]. NaN when h0 is not a positive finite depth.
double BendingBarArea(double M, double fy, double h0);

//! The least bar area of 4.2.3 for a section b0 wide and h thick [m]: the minimum ratio of
//! kJgj2008MinimumRatio (0.15 %) of b0·h [mm2], on the whole section as the bar selection takes it.
double MinimumBarArea(double b0, double h);
