#include "engine/jgj94_2008/candidate.h"

#include "engine/cap_limits.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/load_design.h"
#include "engine/jgj94_2008/pile_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! Rank of a utilisation among failing checks: a check without one (its capacity missing,
//! as an uplift capacity not given) is the worst.
double Severity(double utilisation)
{
    return std::isnan(utilisation) ? std::numeric_limits<double>::infinity() : utilisation;
}

//! Of the checks with verdict, the first of the largest utilisation; nullptr where none has it.
const LoadCheck* LargestWith(std::span<const LoadCheck> checks, LoadVerdict verdict)
{
    const LoadCheck* largest = nullptr;
    for (const LoadCheck& check : checks) {
        if (check.verdict == verdict
            && (largest == nullptr || Severity(check.utilisation) > Severity(largest->utilisation)))
            largest = &check;
    }
    return largest;
}

void Take(CapCandidate& candidate, CandidateCheck check, double utilisation, int combination)
{
    candidate.check = check;
    candidate.utilisation = utilisation;
    candidate.combination = combination;
}

//! Rejects the candidate by its worst check of verdict, where one has it.
bool RejectedBy(CapCandidate& candidate, std::span<const LoadCheck> checks, LoadVerdict verdict)
{
    const LoadCheck* worst = LargestWith(checks, verdict);
    if (worst != nullptr)
        Take(candidate, worst->kind, worst->utilisation, worst->combination);
    return worst != nullptr;
}

//! A column beyond the cap, or a moment about the two-pile cap's line of piles: no cap the
//! checks describe.
bool RejectedByLayout(CapCandidate& candidate, const CapLoading& loading, const CapLayout& layout)
{
    const DesignCase& designCase = candidate.designCase;
    const ColumnRoom room = ColumnRoomOf(layout);
    if (ColumnSideExceeds(designCase.b, room.alongX)
        || ColumnSideExceeds(designCase.h, room.alongY)) {
        Take(candidate, LayoutCheck::ColumnWithinCap,
            std::max(designCase.b / (2 * room.alongX), designCase.h / (2 * room.alongY)), -1);
        return true;
    }
    const std::optional<LoadingProblem> problem = FindLoadingProblem(designCase, loading);
    if (problem && problem->fault == LoadingFault::TwoPileMomentAboutX) {
        Take(candidate, LayoutCheck::TwoPileMoment, kNaN, problem->combination);
        return true;
    }
    return false;
}

//! The pile checks where they do not wait for the cap: no standard combination has a
//! horizontal force to turn with the cap's thickness, so they are the ones the whole design
//! finds, and a layout they reject needs no depth designed.
std::optional<PileChecks> PileChecksBeforeTheCap(std::span<const LoadCombination> combinations,
    const CapLoading& loading, const CapLayout& layout)
{
    for (int i : StandardCombinations(combinations)) {
        if (combinations[i].Hx != 0 || combinations[i].Hy != 0)
            return std::nullopt;
    }
    return CheckPiles(combinations, loading, { layout.piles, CapPlanArea(layout), kNaN });
}

//! A cap check no depth carries, or one that fails at the designed depth.
bool RejectedByCap(CapCandidate& candidate, const DesignEvaluation& evaluation)
{
    for (const CheckResult& check : evaluation.checks) {
        if (check.metAtNoDepth || !std::isfinite(check.h0Required)
            || check.verdict == CheckVerdict::Fails) {
            Take(candidate, check.kind, check.utilisation, check.combination);
            return true;
        }
    }
    return false;
}

bool RejectedByBars(CapCandidate& candidate, const std::vector<BarGroup>& bars)
{
    const bool missing = std::any_of(bars.begin(), bars.end(),
        [](const BarGroup& group) { return group.bars.status != BarStatus::Chosen; });
    if (missing)
        Take(candidate, LayoutCheck::Bars, kNaN, -1);
    return missing;
}

//! Everything that decides whether the candidate holds, in the order an engineer sizes a
//! cap: the piles first (3.1.7), then the cap's depth, then what stays to check.
bool Rejected(CapCandidate& candidate, const LoadDesign& design)
{
    const std::vector<LoadCheck>& piles = design.piles.checks;
    if (RejectedBy(candidate, piles, LoadVerdict::Fails)
        || RejectedByCap(candidate, design.cap.evaluation))
        return true;
    // Not checked for want of the cap's thickness, where no depth carries it (said above).
    if (RejectedBy(candidate, piles, LoadVerdict::NotChecked))
        return true;
    const std::optional<LoadCheck>& local = design.localCompression;
    return local
        && (RejectedBy(candidate, { &*local, 1 }, LoadVerdict::Fails)
            || RejectedBy(candidate, { &*local, 1 }, LoadVerdict::NotChecked));
}

//! The holding candidate's largest utilisation among its pile and local-compression checks.
void TakeLargest(CapCandidate& candidate, const LoadDesign& design)
{
    std::vector<LoadCheck> checks = design.piles.checks;
    if (design.localCompression)
        checks.push_back(*design.localCompression);
    if (const LoadCheck* largest = LargestWith(checks, LoadVerdict::Holds))
        Take(candidate, largest->kind, largest->utilisation, largest->combination);
}

} // namespace

const char* LayoutCheckName(LayoutCheck check, Wording wording)
{
    const bool english = wording == Wording::English;
    switch (check) {
    case LayoutCheck::ColumnWithinCap:
        return english ? "column within the cap" : "柱截面与承台尺寸";
    case LayoutCheck::TwoPileMoment:
        return english ? "two-pile cap's moment about x" : "二桩承台绕x轴的弯矩";
    case LayoutCheck::Bars:
        return english ? "bars" : "钢筋选配";
    }
    return "";
}

const char* LayoutCheckKey(LayoutCheck check)
{
    switch (check) {
    case LayoutCheck::ColumnWithinCap:
        return "column_within_cap";
    case LayoutCheck::TwoPileMoment:
        return "two_pile_moment";
    case LayoutCheck::Bars:
        return "bars";
    }
    return "";
}

CapLoading LoadingFor(const CapLoading& loading, const PileOption& pile)
{
    CapLoading forPile = loading;
    forPile.piles.R = pile.R;
    forPile.piles.uplift = pile.uplift;
    if (pile.horizontal)
        forPile.piles.horizontal = pile.horizontal;
    return forPile;
}

std::optional<double> CapCost(
    const CapQuantities& quantities, int n, const PileOption& pile, const UnitPrices& prices)
{
    std::optional<double> cost;
    if (pile.cost)
        cost = n * *pile.cost * prices.pileLength.value_or(1.0);
    if (prices.concrete)
        cost = cost.value_or(0) + quantities.concrete * *prices.concrete;
    // Bars are priced by the tonne and weighed in kilograms.
    if (prices.steel)
        cost = cost.value_or(0) + quantities.steel.Total() / 1000 * *prices.steel;
    return cost;
}

CapCandidate EvaluateCandidate(const DesignCase& designCase, const CapLoading& loading, int pile,
    const PileOption& option, const UnitPrices& prices)
{
    const CapLoading forPile = LoadingFor(loading, option);
    CapCandidate candidate;
    candidate.designCase = designCase;
    candidate.pile = pile;
    const CapLayout layout = ComputeCapLayout(designCase);
    candidate.quantities = { CapOverallSizeOf(layout), kNaN, kNaN, { kNaN, kNaN } };
    candidate.h0 = kNaN;
    if (RejectedByLayout(candidate, forPile, layout))
        return candidate;
    const std::vector<LoadCombination> combinations = CombinationsOf(designCase, forPile);
    const std::optional<PileChecks> before = PileChecksBeforeTheCap(combinations, forPile, layout);
    if (before && RejectedBy(candidate, before->checks, LoadVerdict::Fails))
        return candidate;
    const LoadDesign design = EvaluateLoadDesign(designCase, forPile);
    if (Rejected(candidate, design))
        return candidate;
    const std::vector<BarGroup> bars = CapBarsOf(designCase, layout, design.cap.evaluation);
    if (RejectedByBars(candidate, bars))
        return candidate;
    candidate.holds = true;
    TakeLargest(candidate, design);
    candidate.quantities = CapQuantitiesOf(designCase, design.cap.evaluation, bars);
    candidate.h0 = design.cap.evaluation.h0Evaluated;
    candidate.cost = CapCost(candidate.quantities, candidate.PileCount(), option, prices);
    return candidate;
}
