#include "engine/jgj94_2008/reactions.h"

#include <limits>

namespace {

//! The share of a moment M [kN*m] a pile at lever arm u [m] takes, Σu² being the sum over all
//! piles [m2]. A zero moment needs no arms, so a single row carries it without dividing.
double MomentShare(double M, double u, double sumOfSquares)
{
    return M == 0 ? 0 : M * u / sumOfSquares;
}

} // namespace

std::vector<double> PileReactions(double F, double Mx, double My, std::span<const CapPoint> piles)
{
    double sumX2 = 0;
    double sumY2 = 0;
    for (const CapPoint& p : piles) {
        sumX2 += p.x * p.x;
        sumY2 += p.y * p.y;
    }
    const bool shareable = !piles.empty() && (Mx == 0 || sumY2 > 0) && (My == 0 || sumX2 > 0);
    std::vector<double> reactions(piles.size(), std::numeric_limits<double>::quiet_NaN());
    if (!shareable)
        return reactions;
    const double n = static_cast<double>(piles.size());
    for (std::size_t i = 0; i < piles.size(); ++i)
        reactions[i]
            = F / n + MomentShare(Mx, piles[i].y, sumY2) + MomentShare(My, piles[i].x, sumX2);
    return reactions;
}
