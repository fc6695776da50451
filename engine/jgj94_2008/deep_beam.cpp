#include "engine/jgj94_2008/deep_beam.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! From its value up to C50 to its value at C80, linear in the cube strength [N/mm2].
double UpToC80(double fcuk, double atC50, double atC80)
{
    const double t = std::clamp((fcuk - 50) / 30, 0.0, 1.0);
    return atC50 + (atC80 - atC50) * t;
}

} // namespace

StressBlock StressBlockOf(double fcuk)
{
    return { UpToC80(fcuk, 1.0, 0.94), UpToC80(fcuk, 0.80, 0.74),
        std::min(0.0033, 0.0033 - (fcuk - 50) * 1e-5), UpToC80(fcuk, 1.0, 0.8) };
}

double BalancedDepthRatio(const StressBlock& block, double fy, double Es)
{
    return block.beta1 / (1 + fy / (Es * block.epsilonCu));
}

double DeepEffectiveDepth(double l0, double h, double as)
{
    const double cover = l0 / h <= kDeepBeamSpanRatio ? std::max(as, 0.1 * h) : as;
    return h - cover;
}

DeepBending DeepBeamBending(
    const DeepSection& s, double M, double fc, double fy, const StressBlock& block)
{
    DeepBending result { 0.80 + 0.04 * s.SpanRatio(), kNaN, kNaN, kNaN };
    const double concrete = block.alpha1 * fc * s.b; // compression per metre of zone [kN/m]
    if (s.l0 < s.h) {
        result.z = 0.6 * s.l0;
        result.As = M / (fy * result.z) * 1e6;
        result.x = M / result.z / concrete;
        return result;
    }
    // M = αd·α1·fc·b·x·(h0 − x/2), solved for the smaller root.
    const double discriminant = s.h0 * s.h0 - 2 * M / (result.alphaD * concrete);
    if (!(discriminant >= 0))
        return result;
    result.x = s.h0 - std::sqrt(discriminant);
    const double x = std::max(result.x, 0.2 * s.h0);
    result.z = result.alphaD * (s.h0 - 0.5 * x);
    result.As = M / (fy * result.z) * 1e6;
    result.x = x;
    return result;
}

double DeepBeamLargestMoment(const DeepSection& s, double fc, double xiB, const StressBlock& block)
{
    const double xb = xiB * s.h0;
    const double force = block.alpha1 * fc * s.b * xb; // compression = tension [kN]
    if (s.l0 < s.h)
        return force * 0.6 * s.l0;
    return force * (0.80 + 0.04 * s.SpanRatio()) * (s.h0 - 0.5 * xb);
}

double DeepBeamShearLimit(const DeepSection& s, double fc, double betaC)
{
    const double ratio = std::max(s.l0, 2 * s.h) / s.h;
    const double slenderness = s.h0 / s.b; // hw/b of a rectangular section
    const double t = std::clamp((slenderness - 4) / 2, 0.0, 1.0);
    const double coefficient = (10 + ratio) - 3 * t;
    return coefficient / 60 * betaC * fc * s.b * s.h0;
}

DeepShear DeepBeamShearCapacity(
    const DeepSection& s, double a, double ft, double fyv, double rhoSv, double fyh, double rhoSh)
{
    const double ratio = std::max(s.SpanRatio(), kDeepBeamSpanRatio);
    const double lambda = ratio <= kDeepBeamSpanRatio
        ? 0.25
        : std::clamp(a / s.h0, 0.42 * ratio - 0.58, 0.92 * ratio - 1.58);
    const double bh0 = s.b * s.h0;
    return { ratio, lambda, 1.75 / (lambda + 1) * ft * bh0, (ratio - 2) / 3 * fyv * rhoSv * bh0,
        (5 - ratio) / 6 * fyh * rhoSh * bh0 };
}
