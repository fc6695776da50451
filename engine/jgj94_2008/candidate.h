// One candidate of a JGJ 94-2008 cap design: a layout and a pile size for the column's loads,
// checked by the edition's own evaluation (the piles, then the cap's depth and bars), with
// what it takes to build and what it costs.
#pragma once

#include "engine/cap_quantities.h"
#include "engine/design_evaluation.h"
#include "engine/jgj94_2008/combinations.h"
#include "engine/jgj94_2008/load_checks.h"

#include <optional>
#include <variant>

//! One pile size of the engineer's list, with its characteristic capacities [kN] (5.2.2,
//! 5.4.5, 5.7.2) and its price.
struct PileOption {
    double d = 0; //!< diameter (round) or side (square) [m]
    double R = 0; //!< 单桩竖向承载力特征值 [kN]
    std::optional<double> uplift {}; //!< uplift capacity [kN]; none: a pile may not pull
    //! Horizontal capacity Rh [kN]; none: the loading's, the one the engineer gave the case.
    std::optional<double> horizontal {};
    //! Price of one pile, or of one metre of it where UnitPrices gives the piles' length.
    std::optional<double> cost {};

    bool operator==(const PileOption&) const = default;
};

//! The unit prices of a cap, each in the engineer's currency; a part without a price is left
//! out of the cost.
struct UnitPrices {
    std::optional<double> concrete {}; //!< per m3
    std::optional<double> steel {}; //!< per t of bars
    //! The length of each pile [m]: given, a pile's cost is its price per metre times this.
    std::optional<double> pileLength {};

    bool operator==(const UnitPrices&) const = default;
};

//! What decides about a candidate beyond the edition's checks: the cap it lays out.
enum class LayoutCheck {
    ColumnWithinCap, //!< the column stands on the cap (cap_limits.h)
    TwoPileMoment, //!< the two piles on the x axis carry no Mx nor Hy of any combination
    Bars, //!< bars that fit, each way, at the designed depth
};

//! "柱截面在承台内", "二桩承台不能承受绕x轴的弯矩", "钢筋选配"; in English "column within the
//! cap", "two-pile cap's moment about x", "bars".
const char* LayoutCheckName(LayoutCheck check, Wording wording = Wording::Chinese);
//! "column_within_cap", "two_pile_moment", "bars": the JSON's word.
const char* LayoutCheckKey(LayoutCheck check);

//! The check a candidate's utilisation is of: a pile or local-compression check, one of the
//! cap's depth checks, or one of the layout's.
using CandidateCheck = std::variant<LoadCheckKind, CheckKind, LayoutCheck>;

//! One candidate, checked: a case the command line and the dialogs take as it is.
struct CapCandidate {
    //! The engineer's case with this form, pile size and proportions (D/d, c/d); the rest as
    //! given.
    DesignCase designCase;
    int pile = -1; //!< index into the pile list
    //! Every pile check holds under every standard combination, local compression too, and
    //! the cap has a depth and bars.
    bool holds = false;
    //! Holding: the pile or local-compression check of the largest utilisation (the cap's
    //! depth checks are designed to carry, so theirs is 1 at the designed depth); else the
    //! check that rejected it.
    CandidateCheck check = LoadCheckKind::NkMean;
    double utilisation = 0; //!< of check; NaN where it has none
    int combination = -1; //!< whose check that is (index into CombinationsOf); -1: none
    //! The cap's size always; its thickness, concrete and steel where it holds, else NaN.
    CapQuantities quantities {};
    double h0 = 0; //!< the governing effective depth [m] where it holds, else NaN
    std::optional<double> cost; //!< the priced parts where any price is given and it holds

    int PileCount() const { return designCase.capForm; }
};

//! The case's loading with the pile's capacities in place of its own: the one the candidate
//! of that pile is checked for, and the one its case is run again with.
CapLoading LoadingFor(const CapLoading& loading, const PileOption& pile);

//! Cost of building a cap of n piles of pile's price with quantities at prices: each priced
//! part, the piles per piece or per metre of prices.pileLength, the concrete per m3, the
//! bars per t. None where no part is priced.
std::optional<double> CapCost(
    const CapQuantities& quantities, int n, const PileOption& pile, const UnitPrices& prices);

//! designCase (its form, pile size and proportions those of the candidate) checked for loading
//! with pile's capacities: the layout's own limits, then the piles under every standard
//! combination, then the cap's depth over the basic ones, the local compression and the bars
//! (EvaluateLoadDesign, CapBarsOf), the first that fails rejecting it. The inputs are taken as
//! FindSelectionProblem leaves them.
CapCandidate EvaluateCandidate(const DesignCase& designCase, const CapLoading& loading, int pile,
    const PileOption& option, const UnitPrices& prices);
