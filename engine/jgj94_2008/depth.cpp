#include "engine/jgj94_2008/depth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! How many steps of a search interpolate the square roots of the capacities.
constexpr int kRootSteps = 3;

long CeilingMillimetres()
{
    return std::lround(kDepthSearchCeiling * 1000);
}

//! A search's bracket in whole millimetres: the capacity falls short of the demand at low and
//! carries it at high; gLow and gHigh are the capacities there less the demand, as false
//! position takes them.
struct Bracket {
    long low;
    double gLow; //!< below zero (or not a number)
    long high;
    double gHigh; //!< at or above zero
    int kept = 0; //!< the end the last step kept: −1 low, +1 high

    //! Where the straight line between the ends reaches the demand, as a fraction of the
    //! bracket (not a number where it cannot say): through the capacities, or through their
    //! square roots (roots), demandRoot being the demand's.
    double Fraction(bool roots, double demand, double demandRoot) const
    {
        if (!roots)
            return gLow / (gLow - gHigh);
        const double lowRoot = std::sqrt(std::max(gLow + demand, 0.0));
        return (demandRoot - lowRoot) / (std::sqrt(gHigh + demand) - lowRoot);
    }

    //! The trial millimetre, whose capacity less the demand is g, replaces the end on its
    //! side (g not a number: the low end's); the end kept twice running is pulled toward the
    //! demand (Anderson and Björck).
    void Take(long trial, double g)
    {
        if (g >= 0) {
            if (kept == -1) {
                const double factor = 1 - g / gHigh;
                gLow *= factor > 0 ? factor : 0.5;
            }
            high = trial;
            gHigh = g;
            kept = -1;
        } else {
            if (kept == 1) {
                const double factor = 1 - g / gLow;
                gHigh *= factor > 0 ? factor : 0.5;
            }
            low = trial;
            gLow = g;
            kept = 1;
        }
    }
};

//! The least whole millimetre in (low, high] [mm] at which capacity carries demand, where it
//! falls short at low (atLow the capacity there, or 0 at 0 mm) and carries it at high (atHigh).
//! Each step tries the millimetre where the straight line between the bracket's ends reaches
//! the demand (false position, both ends closing in on a curved capacity by Anderson and
//! Björck's factor). The first steps draw the line through the square roots instead: the
//! capacities grow about as h0 to a power from 1 to 2, whose root is nearer straight over a
//! bracket metres wide. Where interpolation stalls (two steps running that do not halve the
//! bracket, or a capacity that is not a number, which counts as falling short) the next step
//! halves it. Only the whole millimetres of the bracket decide, so any capacity that grows
//! with h0 gives the same millimetre as a plain bisection.
long LeastCarryingMillimetre(FunctionRef<double(double)> capacity, double demand, long low,
    double atLow, long high, double atHigh)
{
    Bracket bracket { low, atLow - demand, high, atHigh - demand };
    const double demandRoot = std::sqrt(demand);
    int slow = 0; // steps running that did not halve the bracket
    for (int step = 0; step < kDepthSearchSteps && bracket.high - bracket.low > 1; ++step) {
        const long width = bracket.high - bracket.low;
        long trial = bracket.low + width / 2;
        const double t = bracket.Fraction(step < kRootSteps, demand, demandRoot);
        if (slow < 2 && std::isfinite(t)) {
            const double x
                = std::ceil(static_cast<double>(bracket.low) + t * static_cast<double>(width));
            trial = static_cast<long>(std::clamp(
                x, static_cast<double>(bracket.low + 1), static_cast<double>(bracket.high - 1)));
        }
        bracket.Take(trial, capacity(trial / 1000.0) - demand);
        slow = 2 * (bracket.high - bracket.low) > width + 1 ? slow + 1 : 0;
    }
    return bracket.high;
}

//! One piece from low to high [mm]: the depth when its deepest millimetre carries the demand,
//! Undefined where that capacity is not a number, nothing where the piece falls short.
std::optional<RequiredDepth> SearchPiece(
    FunctionRef<double(double)> capacity, double demand, long low, long high)
{
    const double deepest = capacity(high / 1000.0);
    if (std::isnan(deepest))
        return RequiredDepth { kNaN, DepthOutcome::Undefined };
    if (!(deepest >= demand))
        return std::nullopt;
    const double first = low == high ? deepest : capacity(low / 1000.0);
    const long millimetres = first >= demand
        ? low
        : LeastCarryingMillimetre(capacity, demand, low, first, high, deepest);
    return RequiredDepth { millimetres / 1000.0, DepthOutcome::Found };
}

//! The outcome for a demand no depth is searched for, if it is one.
std::optional<RequiredDepth> WithoutSearch(double demand)
{
    if (std::isnan(demand) || std::isinf(demand))
        return RequiredDepth { kNaN, DepthOutcome::Undefined };
    if (demand <= 0)
        return RequiredDepth { 0, DepthOutcome::NotNeeded };
    return std::nullopt;
}

} // namespace

RequiredDepth SolveRequiredDepthInPieces(FunctionRef<double(double)> capacity, double demand,
    long firstPiece, FunctionRef<long(long)> nextPiece)
{
    if (const std::optional<RequiredDepth> outcome = WithoutSearch(demand))
        return *outcome;
    const long ceiling = CeilingMillimetres();
    for (long start = firstPiece; start <= ceiling;) {
        const long following = std::max(nextPiece(start), start + 1);
        const long low = std::max(1L, start);
        const long high = std::min(following - 1, ceiling);
        if (low <= high) {
            if (const std::optional<RequiredDepth> depth = SearchPiece(capacity, demand, low, high))
                return *depth;
        }
        start = following;
    }
    return { kNaN, DepthOutcome::NotMet };
}

RequiredDepth SolveRequiredDepthInPieces(
    FunctionRef<double(double)> capacity, double demand, std::span<const double> pieceStarts)
{
    if (pieceStarts.empty())
        return WithoutSearch(demand).value_or(RequiredDepth { kNaN, DepthOutcome::NotMet });
    const auto next = [pieceStarts](long start) {
        for (double piece : pieceStarts) {
            if (std::lround(piece * 1000) > start)
                return std::lround(piece * 1000);
        }
        return CeilingMillimetres() + 1;
    };
    return SolveRequiredDepthInPieces(
        capacity, demand, std::lround(pieceStarts.front() * 1000), next);
}

RequiredDepth SolveRequiredDepth(
    FunctionRef<double(double)> capacity, double demand, ShortDepth from)
{
    if (const std::optional<RequiredDepth> outcome = WithoutSearch(demand))
        return *outcome;
    const long ceiling = CeilingMillimetres();
    const double deepest = capacity(ceiling / 1000.0);
    if (std::isnan(deepest))
        return { kNaN, DepthOutcome::Undefined };
    if (!(deepest >= demand))
        return { kNaN, DepthOutcome::NotMet };
    // Whole millimetres: at low the capacity falls short (at 0 mm there is no cap), at high
    // it carries the demand.
    const long low = std::clamp(std::lround(from.h0 * 1000), 0L, ceiling);
    const long millimetres
        = LeastCarryingMillimetre(capacity, demand, low, from.capacity, ceiling, deepest);
    return { millimetres / 1000.0, DepthOutcome::Found };
}
