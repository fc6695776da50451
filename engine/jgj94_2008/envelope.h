// The JGJ 94-2008 cap over every basic combination: each combination evaluated as a case of
// its own (EvaluateJgj2008), and the envelope of them, the worst of each check with the
// combination that governs it named, the bars the largest each way.
#pragma once

#include "engine/cap_geometry.h"
#include "engine/design_evaluation.h"
#include "engine/jgj94_2008/combinations.h"

#include <optional>
#include <span>
#include <vector>

//! γRE of GB 50010 11.1.6, by which 5.9.16 (with GB 50011) divides the cap's capacities under
//! a combination with seismic action: 0.75 for bending (受弯构件), 0.85 for punching (受冲切)
//! and shear (斜截面). A capacity over γRE against the effect is the effect times γRE against
//! the capacity, which is how the evaluation takes it: its loads times γRE.
inline constexpr double kSeismicBendingFactor = 0.75;
inline constexpr double kSeismicShearFactor = 0.85;

//! One basic combination's own design at the envelope's depth.
struct CombinationDesign {
    int combination; //!< index into the combinations
    double gammaRE; //!< of its checks: kSeismicShearFactor for a seismic one, else 1
    CapBottomMoments moments; //!< at the cap bottom [kN*m]
    std::vector<double> reactions; //!< net pile reactions (5.9), the plan's pile order [kN]
    //! Its checks, evaluated with its loads times gammaRE (the capacities over γRE); for a
    //! seismic combination also the deep-beam bending, which is one requirement with the
    //! two-pile cap's shear and so takes the shear's 0.85, the larger effect.
    DesignEvaluation checks;
    //! A seismic combination's bars: its loads times kSeismicBendingFactor. None for another
    //! combination, whose bars are those of checks.
    std::optional<DesignEvaluation> bending {};
};

//! The cap checks over every basic combination.
struct CapEnvelope {
    //! Every check the worst over the combinations at one depth (the largest of their
    //! governing depths, or the engineer's), with its combination; the bars the largest each
    //! way; reactions and notes as below. Without a basic combination it has no checks.
    DesignEvaluation evaluation;
    std::vector<CombinationDesign> combinations {}; //!< each basic combination, in order
    //! The thickness the horizontal forces' moments at the cap bottom were taken at [m]:
    //! evaluation.thickness; NaN where it is not known or no force needs it.
    double h = 0;
    int governingCombination = -1; //!< whose governing depth governs (index into the list)
    int bendingX = -1; //!< combinations of the largest Asx and Asy, and of the top bars'
    int bendingY = -1;
    int topX = -1;
    int topY = -1;
};

//! The cap of designCase (its F, Mx and My not read) for the basic combinations among
//! combinations, on the plan of piles and outline [m] (EvaluateJgj2008's), at h0Selected [m]
//! where the engineer gives it, else at the governing depth. Each check of the envelope is
//! the worst of the combinations' at that depth: one that fails before one that holds, then
//! the larger required depth, then the larger utilisation; its h0Required the largest of
//! theirs. A seismic combination's demand, capacity and every force or moment among its
//! terms are reported over γRE ("capacity over γRE"), with γRE among its terms. Notes shared
//! by every combination are said once; another combination's own notes are named after it.
//!
//! Horizontal forces turn about the cap bottom with the cap's stated thickness h. Without an
//! engineer's depth that thickness is found from the least cap (kMinimumCapThickness) up: the
//! combinations are designed with their moments at a thickness, and where the design states
//! a thicker cap they are designed again at a thicker one (the one stated, where every force
//! turns with its moment; else the next 50 mm), until the design states the thickness its
//! moments were taken at. Where a force turns against its moment the design may state a
//! thinner cap than that: the thickness the moments were taken at is kept, and the cap
//! evaluated at its effective depth h − as.
CapEnvelope EvaluateCapEnvelope(const DesignCase& designCase,
    std::span<const LoadCombination> combinations, std::span<const CapPoint> piles,
    std::span<const CapPoint> outline, std::optional<double> h0Selected = std::nullopt);
