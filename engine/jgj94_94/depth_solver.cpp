#include "engine/jgj94_94/depth_solver.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNoDepth = std::numeric_limits<double>::quiet_NaN();

//! The depth [m] cut toward zero to whole millimetres through a 32-bit integer, or NaN
//! where that integer cannot hold it (converting such a double would be undefined).
double TruncateToMillimetres(double depth)
{
    const double millimetres = depth * 1000;
    if (!(millimetres > -2147483649.0 && millimetres < 2147483648.0))
        return kNoDepth;
    return static_cast<int>(millimetres) * kDepthStep;
}

} // namespace

double SolveDepth(CapacityFunction capacity, double R, int n, double a, double b, double h,
    double c, double D, double strength)
{
    if (!(R > 0) || !std::isfinite(R))
        return kNoDepth;
    auto f = [&](double h0) { return capacity(n, a, b, h, c, D, h0, strength); };

    const double f1 = f(kTrialDepthLow);
    const double f2 = f(kTrialDepthHigh);
    if (!std::isfinite(f1) || !std::isfinite(f2) || f2 == f1)
        return kNoDepth;
    // The interpolation from 0.1 m written with the span folded into one quotient, as the
    // reference results were computed.
    double trial = kTrialDepthLow - ((-kTrialDepthSpan / (f2 - f1)) * (R - f1));
    double lo = kTrialDepthLow;
    double hi = kTrialDepthHigh;
    double fTrial = f(trial);

    for (int iteration = 0;; ++iteration) {
        if (!std::isfinite(trial) || !std::isfinite(fTrial))
            return kNoDepth;
        if (std::fabs((R - fTrial) / R) < kDepthTolerance)
            return TruncateToMillimetres(trial);
        if (iteration == kMaxDepthIterations)
            return kNoDepth;
        // The end that the trial replaces jumps to it; the other end only moves halfway.
        if (fTrial > R) {
            hi = trial;
            lo = (trial + lo) * 0.5;
        } else {
            lo = trial;
            hi = (trial + hi) * 0.5;
        }
        // Both ends are evaluated afresh each time, so that every search costs 3 + 3k
        // evaluations however the capacity function is written.
        const double fLo = f(lo);
        const double fHi = f(hi);
        if (!std::isfinite(fLo) || !std::isfinite(fHi) || fHi == fLo)
            return kNoDepth;
        trial = (hi - lo) / (fHi - fLo) * (R - fLo) + lo;
        fTrial = f(trial);
    }
}
