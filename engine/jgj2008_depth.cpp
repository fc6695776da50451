#include "engine/jgj2008_depth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! The least whole millimetre from low to high [mm] at which capacity carries demand, where
//! it carries it at high and the capacity grows from low to high.
long BisectMillimetres(
    const std::function<double(double)>& capacity, double demand, long low, long high)
{
    if (capacity(low / 1000.0) >= demand)
        return low;
    for (int step = 0; step < kDepthSearchSteps && high - low > 1; ++step) {
        const long middle = low + (high - low) / 2;
        if (capacity(middle / 1000.0) >= demand)
            high = middle;
        else
            low = middle;
    }
    return high;
}

} // namespace

RequiredDepth SolveRequiredDepthInPieces(const std::function<double(double)>& capacity,
    double demand, std::span<const double> pieceStarts)
{
    if (std::isnan(demand) || std::isinf(demand))
        return { kNaN, DepthOutcome::Undefined };
    if (demand <= 0)
        return { 0, DepthOutcome::NotNeeded };
    const long ceiling = std::lround(kDepthSearchCeiling * 1000);
    for (std::size_t i = 0; i < pieceStarts.size(); ++i) {
        const long low = std::max(1L, std::lround(pieceStarts[i] * 1000));
        const long next
            = i + 1 < pieceStarts.size() ? std::lround(pieceStarts[i + 1] * 1000) : ceiling + 1;
        const long high = std::min(next - 1, ceiling);
        if (low > high)
            continue;
        const double deepest = capacity(high / 1000.0);
        if (std::isnan(deepest))
            return { kNaN, DepthOutcome::Undefined };
        if (deepest >= demand)
            return { BisectMillimetres(capacity, demand, low, high) / 1000.0, DepthOutcome::Found };
    }
    return { kNaN, DepthOutcome::NotMet };
}

RequiredDepth SolveRequiredDepth(const std::function<double(double)>& capacity, double demand)
{
    if (std::isnan(demand) || std::isinf(demand))
        return { kNaN, DepthOutcome::Undefined };
    if (demand <= 0)
        return { 0, DepthOutcome::NotNeeded };
    const double deepest = capacity(kDepthSearchCeiling);
    if (std::isnan(deepest))
        return { kNaN, DepthOutcome::Undefined };
    if (!(deepest >= demand))
        return { kNaN, DepthOutcome::NotMet };
    // Whole millimetres: at low the capacity falls short (at 0 mm there is no cap), at high
    // it carries the demand. A capacity that is not a number counts as falling short.
    long low = 0;
    long high = std::lround(kDepthSearchCeiling * 1000);
    for (int step = 0; step < kDepthSearchSteps && high - low > 1; ++step) {
        const long middle = low + (high - low) / 2;
        if (capacity(middle / 1000.0) >= demand)
            high = middle;
        else
            low = middle;
    }
    return { high / 1000.0, DepthOutcome::Found };
}
