#include "engine/cap_limits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

//! The distance from the origin to the outline along the direction (ux, uy), a unit vector
//! along an axis: the nearest crossing of the ray with an edge of the polygon.
double ReachAlong(const std::vector<CapPoint>& outline, double ux, double uy)
{
    double reach = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CapPoint& p = outline[i];
        const CapPoint& q = outline[(i + 1) % outline.size()];
        // Along x the ray is y = 0, along y it is x = 0: the edge crosses it where its
        // coordinate across the ray changes sign.
        const double pAcross = ux != 0 ? p.y : p.x;
        const double qAcross = ux != 0 ? q.y : q.x;
        if ((pAcross > 0 && qAcross > 0) || (pAcross < 0 && qAcross < 0) || pAcross == qAcross)
            continue;
        const double t = pAcross / (pAcross - qAcross);
        const double pAlong = ux != 0 ? p.x * ux : p.y * uy;
        const double qAlong = ux != 0 ? q.x * ux : q.y * uy;
        const double along = pAlong + t * (qAlong - pAlong);
        if (along > 0)
            reach = std::min(reach, along);
    }
    return std::isfinite(reach) ? reach : 0;
}

} // namespace

ColumnRoom ColumnRoomOf(const CapLayout& layout)
{
    if (layout.outline.size() < 3)
        return { 0, 0 };
    return { std::min(ReachAlong(layout.outline, 1, 0), ReachAlong(layout.outline, -1, 0)),
        std::min(ReachAlong(layout.outline, 0, 1), ReachAlong(layout.outline, 0, -1)) };
}

bool ColumnSideExceeds(double side, double reach)
{
    // The layouts' decimals put an edge a rounding away from where a typed size meets it.
    constexpr double kSlack = 1e-9; // [m]
    return side > 2 * reach + kSlack;
}
