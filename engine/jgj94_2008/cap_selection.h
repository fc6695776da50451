// The design of a JGJ 94-2008 cap rather than its check: every layout for every pile size the
// engineer lists, each checked by the edition's evaluation, and the one chosen: the cheapest
// where prices are given, else the fewest piles, then the least concrete, then the least steel.
#pragma once

#include "engine/jgj94_2008/candidate.h"
#include "engine/jgj94_2008/pile_spacing.h"

#include <optional>
#include <vector>

//! Where the candidates' D/d and c/d come from.
enum class CapProportioning {
    AsGiven, //!< the engineer's, those of the case
    Smallest, //!< the least spacing of 3.3.3 and the least edge distance of 4.2.1
};

//! Everything a design adds to the case and its loading.
struct SelectionInputs {
    std::vector<PileOption> piles; //!< the sizes to choose from, in the engineer's order
    UnitPrices prices {};
    CapProportioning proportioning = CapProportioning::AsGiven;
    SpacingRule spacing {}; //!< the row of 3.3.3 for the smallest cap
};

//! The most pile sizes one design takes: thirteen layouts each, checked whole.
inline constexpr std::size_t kMaxPileOptions = 50;

//! The inputs a fault of a design can be in, in the order they are checked.
enum class SelectionField {
    Edition, //!< the case is not of JGJ 94-2008, which alone checks the piles
    Loading, //!< the loading itself (SelectionProblem::loading says what)
    Depth, //!< the cap bottom's depth, without which Gk and the pile checks are unknown
    StandardCombinations, //!< none to check the piles by (3.1.7-1)
    BasicCombinations, //!< none to design the cap by (3.1.7-4)
    Piles, //!< the list itself: empty or too long
    PileSize,
    PileCapacities, //!< one pile's R, uplift or Rh (SelectionProblem::loading says which)
    HorizontalCapacity, //!< a horizontal force, and neither the pile nor the case has an Rh
    PileCost,
    ConcretePrice,
    SteelPrice,
    PileLength,
};

enum class SelectionFault {
    NotJgj2008,
    Missing,
    Empty,
    TooMany,
    NotPositive,
    Negative,
    NotFinite,
    //! Some piles of the list have a price and others none: their costs cannot be compared.
    SomeUnpriced,
    LoadingFault, //!< SelectionProblem::loading holds the loading's own
};

struct SelectionProblem {
    SelectionField field;
    SelectionFault fault;
    int pile = -1; //!< index into the pile list for a pile's field, else -1
    std::optional<LoadingProblem> loading {}; //!< for a fault of the loading's own rules
};

//! The first fault of a design of designCase for loading with inputs, in the order of
//! SelectionField and of the pile list; none when every candidate can be checked. The case's
//! own inputs (column, concrete, bars) are not checked here, nor its form, pile size and
//! proportions, which the candidates replace; a moment the two-pile cap cannot carry rejects
//! that layout only.
std::optional<SelectionProblem> FindSelectionProblem(
    const DesignCase& designCase, const CapLoading& loading, const SelectionInputs& inputs);

//! Whether holding candidate a ranks before holding candidate b: with prices (costed) the
//! lesser cost first; then the fewer piles, the less concrete, the less steel; then the pile
//! listed first; then the form listed first (kCapForms). Quantities compare as a schedule
//! rounds them, so that a rounding's difference is no reason: cost to 0.01, concrete to
//! 0.001 m3, steel to 0.1 kg.
bool RanksBefore(const CapCandidate& a, const CapCandidate& b, bool costed);

//! A design: every candidate, ranked.
struct CapSelection {
    //! The holding candidates in the order of RanksBefore, the chosen one first; then the
    //! rejected ones, pile by pile in the list's order, each pile's layouts in kCapForms' order.
    std::vector<CapCandidate> candidates;
    bool costed = false; //!< a price was given, and the choice went by cost

    //! The chosen candidate: the first where it holds; nullptr where none does.
    const CapCandidate* Chosen() const;
};

//! Designs designCase for loading: every form of kCapForms for every pile of inputs, each at
//! the case's D/d and c/d or at the smallest cap's, checked by EvaluateCandidate and ranked.
//! The inputs are taken as FindSelectionProblem leaves them.
CapSelection SelectCap(
    const DesignCase& designCase, const CapLoading& loading, const SelectionInputs& inputs);
