// The piles under the standard combinations, JGJ 94-2008: the weight of the cap and the soil
// on it (Gk), each pile's force (5.1.1), the vertical bearing (5.2.1), the uplift (5.4.5) and
// the horizontal force on each pile (5.7.1).
#pragma once

#include "engine/cap_layout.h"
#include "engine/jgj94_2008/combinations.h"
#include "engine/jgj94_2008/load_checks.h"

#include <optional>
#include <span>
#include <vector>

//! Gk, the characteristic weight of the cap and the soil on it (5.1.1): the cap's plan area
//! times the depth of its bottom times the mean unit weight, below the groundwater that weight
//! less the water's (buoyancy). Where the cap's top stands above the ground the cap's own
//! weight above it is not counted: a heavier Gk would take pull off the piles in tension.
struct CapAndSoilWeight {
    double A; //!< plan area of the cap [m2]
    double d; //!< cap bottom below the ground [m]
    double gamma; //!< mean unit weight above the groundwater [kN/m3]
    double dAbove; //!< of d, the part above the groundwater [m]
    double dBelow; //!< of d, the part below it [m]
    double gammaBelow; //!< gamma − kWaterUnitWeight [kN/m3]
    double Gk; //!< A·(gamma·dAbove + gammaBelow·dBelow) [kN]
};

//! Gk of a cap of plan area A [m2] with its bottom foundation.depth below the ground; none
//! where the depth is not given.
std::optional<CapAndSoilWeight> CapAndSoilWeightOf(double A, const Foundation& foundation);

//! The intermediate values of Gk for the sheet: A, d, γ, dw (where there is water), γ', Gk.
std::vector<CheckTerm> CapAndSoilWeightTerms(const CapAndSoilWeight& weight);

//! The pile forces of one standard combination at the cap bottom (5.1.1-2), Gk included.
struct StandardReactions {
    int combination; //!< index into the combinations
    double Mx; //!< at the cap bottom [kN*m]
    double My;
    double H; //!< the horizontal force's resultant, √(Hx² + Hy²) [kN]
    std::vector<double> N {}; //!< each pile's force, the plan's pile order [kN]
    double Nmean = 0; //!< (Fk + Gk)/n [kN]
    int maxPile = -1; //!< index of the pile of the largest force; -1 where none is known
    int minPile = -1; //!< of the smallest, the largest pull where it is negative
};

//! The forces of combination on piles (the plan's pile centres [m], origin at the pile
//! group's centroid) with Gk [kN], the cap-top moments carried through a cap h thick [m].
StandardReactions StandardReactionsOf(const LoadCombination& combination, int index, double Gk,
    double h, std::span<const CapPoint> piles);

//! What the pile checks of a cap read beyond its combinations.
struct PileCheckInputs {
    std::span<const CapPoint> piles; //!< pile centres [m], origin at the group's centroid
    double A; //!< the cap's plan area [m2]
    double h; //!< the cap's thickness, the horizontal forces' lever arm [m]; NaN: not known
};

//! Every pile check of every standard combination, in the combinations' order; each
//! combination's bearing checks, then its uplift where a pile is in tension, then its
//! horizontal check where a horizontal capacity is given or a horizontal force needs one.
struct PileChecks {
    std::optional<CapAndSoilWeight> weight; //!< Gk; none where the depth is not given
    std::vector<StandardReactions> reactions; //!< of each standard combination that has them
    std::vector<LoadCheck> checks;
};

//! The pile checks of the combinations for loading's foundation and pile capacities. Without
//! a standard combination, R, the depth of the cap bottom, or (for a combination with a
//! horizontal force) the cap's thickness, the checks that need it read NotChecked and say
//! what is missing: never a silent pass.
PileChecks CheckPiles(std::span<const LoadCombination> combinations, const CapLoading& loading,
    const PileCheckInputs& inputs);

//! The check of kind with the highest utilisation (a NotChecked or failing one first), or
//! nullptr where there is none of that kind: the schedule's largest Nk,max/1.2R.
const LoadCheck* GoverningLoadCheck(std::span<const LoadCheck> checks, LoadCheckKind kind);
