#include "engine/jgj94_2008/cap_selection.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

//! The fault of a number that must be finite and above zero, or at least zero.
std::optional<SelectionFault> NumberFault(double value, bool zeroAllowed)
{
    if (!std::isfinite(value))
        return SelectionFault::NotFinite;
    if (value < 0)
        return zeroAllowed ? SelectionFault::Negative : SelectionFault::NotPositive;
    if (value == 0 && !zeroAllowed)
        return SelectionFault::NotPositive;
    return std::nullopt;
}

std::optional<SelectionProblem> ProblemOf(
    SelectionField field, std::optional<double> value, bool zeroAllowed, int pile = -1)
{
    if (value) {
        if (const std::optional<SelectionFault> fault = NumberFault(*value, zeroAllowed))
            return SelectionProblem { field, *fault, pile };
    }
    return std::nullopt;
}

bool HasHorizontalForce(const std::vector<LoadCombination>& combinations)
{
    const std::vector<int> standard = StandardCombinations(combinations);
    return std::any_of(standard.begin(), standard.end(),
        [&](int i) { return combinations[i].Hx != 0 || combinations[i].Hy != 0; });
}

//! The loading's own faults, read at a layout that carries moments both ways: the two-pile
//! cap's refusal of Mx rejects that layout alone. Its R and uplift capacity are the piles'.
std::optional<SelectionProblem> LoadingProblemOf(DesignCase designCase, CapLoading loading)
{
    designCase.capForm = 4;
    loading.piles.R.reset();
    loading.piles.uplift.reset();
    if (const std::optional<LoadingProblem> problem = FindLoadingProblem(designCase, loading))
        return SelectionProblem { SelectionField::Loading, SelectionFault::LoadingFault, -1,
            problem };
    const std::vector<LoadCombination> combinations = CombinationsOf(designCase, loading);
    if (!loading.foundation.depth)
        return SelectionProblem { SelectionField::Depth, SelectionFault::Missing };
    if (StandardCombinations(combinations).empty())
        return SelectionProblem { SelectionField::StandardCombinations, SelectionFault::Missing };
    if (BasicCombinations(combinations).empty())
        return SelectionProblem { SelectionField::BasicCombinations, SelectionFault::Missing };
    return std::nullopt;
}

//! One pile of the list: its size, its capacities by the loading's rules, a horizontal
//! capacity where a force needs one, its price.
std::optional<SelectionProblem> PileProblemOf(
    DesignCase designCase, const CapLoading& loading, const PileOption& pile, int index)
{
    if (auto problem = ProblemOf(SelectionField::PileSize, pile.d, false, index))
        return problem;
    designCase.capForm = 4;
    designCase.d = pile.d;
    const CapLoading forPile = LoadingFor(loading, pile);
    if (const std::optional<LoadingProblem> problem = FindLoadingProblem(designCase, forPile))
        return SelectionProblem { SelectionField::PileCapacities, SelectionFault::LoadingFault,
            index, problem };
    if (!forPile.piles.horizontal && HasHorizontalForce(CombinationsOf(designCase, forPile)))
        return SelectionProblem { SelectionField::HorizontalCapacity, SelectionFault::Missing,
            index };
    return ProblemOf(SelectionField::PileCost, pile.cost, true, index);
}

std::optional<SelectionProblem> PilesProblemOf(
    const DesignCase& designCase, const CapLoading& loading, const std::vector<PileOption>& piles)
{
    if (piles.empty())
        return SelectionProblem { SelectionField::Piles, SelectionFault::Empty };
    if (piles.size() > kMaxPileOptions)
        return SelectionProblem { SelectionField::Piles, SelectionFault::TooMany };
    for (std::size_t i = 0; i < piles.size(); ++i) {
        if (auto problem = PileProblemOf(designCase, loading, piles[i], static_cast<int>(i)))
            return problem;
    }
    const bool anyPriced = std::any_of(
        piles.begin(), piles.end(), [](const PileOption& p) { return p.cost.has_value(); });
    const auto unpriced
        = std::find_if(piles.begin(), piles.end(), [](const PileOption& p) { return !p.cost; });
    if (anyPriced && unpriced != piles.end())
        return SelectionProblem { SelectionField::PileCost, SelectionFault::SomeUnpriced,
            static_cast<int>(unpriced - piles.begin()) };
    return std::nullopt;
}

//! A quantity as a schedule rounds it, in whole units.
double Rounded(double value, double unit)
{
    return std::round(value / unit);
}

int FormOrder(CapForm form)
{
    return static_cast<int>(
        std::find(kCapForms.begin(), kCapForms.end(), form) - kCapForms.begin());
}

} // namespace

std::optional<SelectionProblem> FindSelectionProblem(
    const DesignCase& designCase, const CapLoading& loading, const SelectionInputs& inputs)
{
    if (designCase.edition != CodeEdition::Jgj94_2008)
        return SelectionProblem { SelectionField::Edition, SelectionFault::NotJgj2008 };
    if (auto problem = LoadingProblemOf(designCase, loading))
        return problem;
    if (auto problem = PilesProblemOf(designCase, loading, inputs.piles))
        return problem;
    if (auto problem = ProblemOf(SelectionField::ConcretePrice, inputs.prices.concrete, true))
        return problem;
    if (auto problem = ProblemOf(SelectionField::SteelPrice, inputs.prices.steel, true))
        return problem;
    return ProblemOf(SelectionField::PileLength, inputs.prices.pileLength, false);
}

bool RanksBefore(const CapCandidate& a, const CapCandidate& b, bool costed)
{
    const auto key = [costed](const CapCandidate& c) {
        return std::make_tuple(costed ? Rounded(c.cost.value_or(0), 0.01) : 0.0, c.PileCount(),
            Rounded(c.quantities.concrete, 0.001), Rounded(c.quantities.steel.Total(), 0.1), c.pile,
            FormOrder(c.designCase.capForm));
    };
    return key(a) < key(b);
}

const CapCandidate* CapSelection::Chosen() const
{
    return !candidates.empty() && candidates.front().holds ? &candidates.front() : nullptr;
}

CapSelection SelectCap(
    const DesignCase& designCase, const CapLoading& loading, const SelectionInputs& inputs)
{
    CapSelection selection;
    selection.costed = inputs.prices.concrete || inputs.prices.steel
        || std::any_of(inputs.piles.begin(), inputs.piles.end(),
            [](const PileOption& p) { return p.cost.has_value(); });
    selection.candidates.reserve(inputs.piles.size() * kCapForms.size());
    for (std::size_t i = 0; i < inputs.piles.size(); ++i) {
        const PileOption& pile = inputs.piles[i];
        for (CapForm form : kCapForms) {
            DesignCase candidate = designCase;
            candidate.capForm = form;
            candidate.d = pile.d;
            if (inputs.proportioning == CapProportioning::Smallest) {
                const CapProportions smallest = SmallestCapProportions(candidate, inputs.spacing);
                candidate.spacingRatio = smallest.spacingRatio;
                candidate.edgeRatio = smallest.edgeRatio;
            }
            selection.candidates.push_back(
                EvaluateCandidate(candidate, loading, static_cast<int>(i), pile, inputs.prices));
        }
    }
    std::vector<CapCandidate>& all = selection.candidates;
    const auto rejected = std::stable_partition(
        all.begin(), all.end(), [](const CapCandidate& c) { return c.holds; });
    std::stable_sort(all.begin(), rejected, [&](const CapCandidate& a, const CapCandidate& b) {
        return RanksBefore(a, b, selection.costed);
    });
    return selection;
}
