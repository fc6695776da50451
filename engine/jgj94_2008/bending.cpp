#include "engine/jgj94_2008/bending.h"

#include "engine/bar_selection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

//! The larger moment of the two faces across one axis: each sums Ni times the arm from the
//! pile centre to that face, over the piles whose centres lie beyond it [kN*m].
template <typename Coordinate>
double LargerFaceMoment(std::span<const double> reactions, std::span<const CapPoint> piles,
    double halfColumn, Coordinate u)
{
    double plus = 0;
    double minus = 0;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const double at = u(piles[i]);
        if (at > halfColumn)
            plus += reactions[i] * (at - halfColumn);
        else if (at < -halfColumn)
            minus += reactions[i] * (-at - halfColumn);
    }
    return std::max(plus, minus);
}

} // namespace

FaceMoments ColumnFaceMoments(
    std::span<const double> reactions, std::span<const CapPoint> piles, double b, double h)
{
    const auto x = [](const CapPoint& p) { return p.x; };
    const auto y = [](const CapPoint& p) { return p.y; };
    return { LargerFaceMoment(reactions, piles, 0.5 * h, y),
        LargerFaceMoment(reactions, piles, 0.5 * b, x) };
}

FaceMoments TensionFaceMoments(
    std::span<const double> reactions, std::span<const CapPoint> piles, double b, double h)
{
    std::vector<double> pulls;
    for (double reaction : reactions)
        pulls.push_back(std::max(-reaction, 0.0));
    return ColumnFaceMoments(pulls, piles, b, h);
}

double ThreePileStripMoment(double Nmax, double s, double alpha, double c)
{
    return Nmax / 3 * (s - 0.75 / std::sqrt(4 - alpha * alpha) * c);
}

double BendingBarArea(double M, double fy, double h0)
{
    // No cap is that deep: an infinite h0 would read as needing no bars at all.
    if (!(h0 > 0) || !std::isfinite(h0))
        return std::numeric_limits<double>::quiet_NaN();
    // M / (0.9 fy h0) is in m2 with fy in kN/m2; 1 m2 is 1e6 mm2.
    return M / (0.9 * fy * h0) * 1e6;
}

double MinimumBarArea(double b0, double h)
{
    return kJgj2008MinimumRatio * b0 * h * 1e6;
}
