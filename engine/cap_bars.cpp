#include "engine/cap_bars.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <span>

namespace {

//! How far the outline reaches from the column centre along the unit vector (ux, uy) [m].
double Reach(std::span<const CapPoint> outline, double ux, double uy)
{
    double reach = -std::numeric_limits<double>::infinity();
    for (const CapPoint& vertex : outline)
        reach = std::max(reach, vertex.x * ux + vertex.y * uy);
    return reach;
}

//! Length of the convex outline's cut along the line where the coordinate `across` of a
//! point equals at [m]; 0 where the line misses the outline.
template <double CapPoint::*across, double CapPoint::*along>
double Cut(std::span<const CapPoint> outline, double at)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CapPoint& p = outline[i];
        const CapPoint& q = outline[(i + 1) % outline.size()];
        if ((p.*across - at) * (q.*across - at) > 0 || p.*across == q.*across)
            continue;
        const double s = (at - p.*across) / (q.*across - p.*across);
        const double point = p.*along + s * (q.*along - p.*along);
        low = std::min(low, point);
        high = std::max(high, point);
    }
    return high > low ? high - low : 0;
}

} // namespace

BarStrip CapWidthStrip(double extent, double cover)
{
    return { extent - 2 * cover, extent };
}

BarStrip ThreePileBandStrip(double reach, double pileLine, double b, double h, double cover)
{
    const double innermost = std::min({ h / 4, b / (2 * std::numbers::sqrt3), pileLine });
    return { reach - cover - innermost, reach - innermost };
}

CapBarStrips CapBarStripsOf(const CapLayout& layout, double b, double h, double cover)
{
    const std::span<const CapPoint> outline = layout.outline;
    if (layout.n == 0 || outline.empty())
        return {};
    if (layout.n == 3) {
        double baseLine = 0; // column centre to the line of the two bottom piles
        for (const CapPoint& pile : layout.piles)
            baseLine = std::max(baseLine, -pile.y);
        const BarStrip band = ThreePileBandStrip(Reach(outline, 0, -1), baseLine, b, h, cover);
        return { band, band };
    }
    const double extentY = Reach(outline, 0, 1) + Reach(outline, 0, -1);
    const double extentX = Reach(outline, 1, 0) + Reach(outline, -1, 0);
    const auto acrossX = Cut<&CapPoint::x, &CapPoint::y>;
    const auto acrossY = Cut<&CapPoint::y, &CapPoint::x>;
    const double faceX = std::max(acrossX(outline, -0.5 * b), acrossX(outline, 0.5 * b));
    const double faceY = std::max(acrossY(outline, -0.5 * h), acrossY(outline, 0.5 * h));
    return { { extentY - 2 * cover, faceX }, { extentX - 2 * cover, faceY } };
}

std::vector<BarGroup> SelectCapBars(int n, const SteelAreas& areas, const CapBarStrips& strips,
    double thickness, const BarRules& rules)
{
    const BarChoice x = SelectBars(areas.Asx, strips.x, thickness, rules);
    BarChoice y = SelectBars(areas.Asy, strips.y, thickness, rules);
    if (n == 3)
        return { { BarRun::BaseBand, x }, { BarRun::LeftWaistBand, y },
            { BarRun::RightWaistBand, y } };
    if (n == 2 && y.status == BarStatus::Chosen && y.basis == BarBasis::ColumnCoversPiles)
        y.basis = BarBasis::TwoPileCrossBars;
    return { { BarRun::AlongX, x }, { BarRun::AlongY, y } };
}
