// Local compression of the cap under a column of stronger concrete: JGJ 94-2008 5.9.15 asks
// for it, GB 50010-2010 6.6 gives it. The cap holds no indirect bars (mesh or spirals) under
// the column, so its capacity is 6.6.3's without them, 0.9·βc·βl·fc·Al, which is below the
// section limit of 6.6.1 (1.35·βc·βl·fc·Aln) that applies once such bars are placed: the
// reading that does not count on bars the design does not provide.
#pragma once

#include "engine/cap_layout.h"
#include "engine/jgj94_2008/combinations.h"
#include "engine/jgj94_2008/load_checks.h"

#include <optional>
#include <span>

//! βc of GB 50010 6.3.1 for concrete of grade C<grade>: 1.0 up to C50, 0.8 at C80, straight
//! between.
double ConcreteStrengthFactor(int grade);

//! The local compression area of a b × h column [m] at the origin and its base area (6.6.2):
//! the column's rectangle widened by the same margin on every side, as far as the shorter
//! column side and no further than the cap's convex outline allows [m2].
struct LocalCompressionAreas {
    double Al; //!< b·h
    double margin; //!< the widening on each side [m]
    double Ab; //!< (b + 2·margin)(h + 2·margin)
};
LocalCompressionAreas LocalCompressionAreasOf(
    double b, double h, std::span<const CapPoint> outline);

//! The check under the column for the basic combinations of combinations (the largest force
//! F governs; γRE is 1.0 for local compression, GB 50010 11.1.6, so seismic ones count as
//! they are), on the cap of designCase's grade with outline [m]. None where the column's
//! grade is not given; NotRequired where it is no stronger than the cap's; NotChecked where
//! there is no basic combination.
std::optional<LoadCheck> CheckLocalCompression(const DesignCase& designCase,
    std::span<const LoadCombination> combinations, int columnGradeIndex,
    std::span<const CapPoint> outline);
