// The three depth checks of JGJ 94-2008 as the design assembles them: each check is a list
// of parts (the cone, each corner pile, each section) with a fixed demand and a capacity that
// grows with the effective depth.
#pragma once

#include "engine/cap_geometry.h"
#include "engine/design_evaluation.h"
#include "engine/inline_function.h"
#include "engine/jgj94_2008/depth.h"
#include "engine/jgj94_2008/forms.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

//! Everything the checks of one design case read. The spans point into the caller's plan.
struct Jgj2008Inputs {
    std::span<const CapPoint> piles; //!< pile centres, in the plan's pile order [m]
    std::span<const CapPoint> outline; //!< cap outline, vertices in order [m]
    std::span<const double> reactions; //!< net pile reactions, in the order of piles [kN]
    FormRules rules;
    double F; //!< column force [kN]
    double a; //!< side of the equivalent square pile (0.8 d for round piles) [m]
    double b; //!< column width along x [m]
    double h; //!< column height along y [m]
    double as; //!< cap bottom to the bar centroid [m]
    double ft; //!< concrete tensile strength [kN/m2]
    //! NumbersOnly: the parts get no label and no terms, a check not required no reason.
    EvaluationTexts texts = EvaluationTexts::Written;
};

//! Room for the numbers a part's capacity is worked out from [bytes]: the two-pile cap's beam
//! and one more are the most.
inline constexpr std::size_t kPartCapacityBytes = 144;
//! A part's capacity [kN] (or [kN*m]) at h0 [m], held in the part: the search calls it often,
//! and a batch builds the parts of every row.
using PartCapacity = InlineFunction<double(double h0), kPartCapacityBytes>;

//! One part of a check: the punching cone, one corner pile or one inclined section.
struct CheckPart {
    WordedText label; //!< which part, as the sheet names it
    double demand; //!< [kN], or [kN*m] for a check of a moment
    PartCapacity capacity; //!< [kN] (or [kN*m]) at h0 [m]
    //! Its intermediate values; empty in an evaluation of numbers only.
    std::function<std::vector<CheckTerm>(double h0)> terms;
    //! Where capacity does not grow steadily with h0 (βhp read at the stated thickness, which
    //! steps up every 50 mm), a bound that does: the capacity with βhp at h0 + as, never below
    //! capacity and equal to it where h0 + as is the stated thickness. The depth search
    //! brackets on it. Empty where capacity itself grows with h0.
    PartCapacity searchBound = {};
};

//! One check: its parts, or the reason the code does not ask for it.
struct CheckModel {
    CheckKind kind;
    std::string clause;
    std::vector<CheckPart> parts;
    //! Set: the check is not required, and why (empty in an evaluation of numbers only).
    std::optional<WordedText> notRequired {};
    //! Where the capacity's formula changes with the depth (SolveRequiredDepthInPieces): the
    //! first piece, at the least depth the check applies at [mm], and where the piece after
    //! each begins; empty: one formula from 0.
    long firstPiece = 0;
    std::function<long(long start)> nextPiece {};
    std::string unit = "kN"; //!< of the demand and capacities: "kN", or "kN·m" for a moment
};

//! The depth a check requires: the largest of its parts', each the least whole millimetre at
//! which the part's capacity carries its demand (SolveRequiredDepth, with its searchBound, or
//! SolveRequiredDepthInPieces over the check's pieces). One part that cannot be met, or whose
//! depth is undefined, leaves the whole check so. A check not required needs none (0).
RequiredDepth RequiredDepthOf(const CheckModel& model);

//! Column punching, 5.9.7: one part, the cone; Fl = F less the reactions inside it.
CheckModel ColumnPunchingModel(const Jgj2008Inputs& in);

//! Corner-pile punching, 5.9.8: one part per corner pile outside the column, Nl its reaction.
CheckModel CornerPileModel(const Jgj2008Inputs& in);

//! Shear, 5.9.10: one part per inclined section.
CheckModel ShearModel(const Jgj2008Inputs& in);
