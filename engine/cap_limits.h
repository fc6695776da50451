// The limits of a cap that can be built at all: piles that do not overlap, piles within the
// cap, a column that stands on it and bars within its depth. A case beyond them is no cap the
// formulas describe, whatever numbers they would return for it.
#pragma once

#include "engine/cap_layout.h"

//! The least D/d: at a centre spacing below the pile size, neighbouring piles overlap.
inline constexpr double kLeastSpacingRatio = 1.0;
//! The least c/d: a pile centre nearer the cap edge than half the pile size puts part of the
//! pile outside the cap.
inline constexpr double kLeastEdgeRatio = 0.5;
//! The range of a_s, the cap bottom to the centroid of the bottom bars, that the current code
//! designs for [m]: below 30 mm the bars would have next to no cover; beyond 0.5 m they are
//! no bottom bars of a pile cap.
inline constexpr double kLeastBarCentroid = 0.03;
inline constexpr double kGreatestBarCentroid = 0.5;

//! How far the cap reaches from the column centre [m], along each axis to the nearer edge:
//! a column b × h centred there stands within the cap along x while b ≤ 2 × alongX, along y
//! while h ≤ 2 × alongY.
struct ColumnRoom {
    double alongX;
    double alongY;
};

//! The room of the layout's outline (a convex polygon around the origin, the column centre);
//! 0 both ways for a layout without an outline.
ColumnRoom ColumnRoomOf(const CapLayout& layout);

//! True when a column side [m] is wider than the room 2 × reach [m] allows. A side equal to
//! the room, to a nanometre, stands within the cap.
bool ColumnSideExceeds(double side, double reach);
