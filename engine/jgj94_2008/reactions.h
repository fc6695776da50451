// Pile reactions from the column's loads, JGJ 94-2008 clause 5.1.1, for the cap checks of 5.9.
#pragma once

#include "engine/cap_geometry.h"

#include <span>
#include <vector>

//! Net reaction of each pile [kN], in the order of piles: Ni = F/n + Mx·yi/Σyj² + My·xi/Σxj²
//! (5.1.1-2). F [kN] is the column force at the cap top and Mx, My [kN*m] its moments, with
//! the signs of DesignCase (a positive Mx presses the piles at y > 0 harder, a positive My
//! those at x > 0). The cap's own weight and the soil on it are left out, as 5.9 requires for
//! the cap checks. Coordinates are measured from the centre of the pile group [m]. A moment
//! that the layout cannot share out (Mx with every pile on the x axis, or My with every pile
//! on the y axis) gives NaN for every pile; so do no piles at all.
std::vector<double> PileReactions(double F, double Mx, double My, std::span<const CapPoint> piles);
