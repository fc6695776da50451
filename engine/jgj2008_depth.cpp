#include "engine/jgj2008_depth.h"

#include <cmath>
#include <limits>

RequiredDepth SolveRequiredDepth(const std::function<double(double)>& capacity, double demand)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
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
