#include "engine/cap_bars.h"

#include "engine/cap_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <utility>

namespace {

//! The distance of the innermost bars of a three-pile cap's band from the column centre [m]:
//! the largest that keeps the triangle of the three bands' innermost bars within the column,
//! never beyond the band's pile line pileLine [m] (ThreePileBandStrip).
double ThreePileInnermost(double pileLine, double b, double h)
{
    return std::min({ h / 4, b / (2 * std::numbers::sqrt3), pileLine });
}

double ColumnCentreToBasePiles(const CapLayout& layout)
{
    double baseLine = 0;
    for (const CapPoint& pile : layout.piles)
        baseLine = std::max(baseLine, -pile.y);
    return baseLine;
}

//! A group's bars run along `along` and lie side by side across it, the first at the distance
//! first and the last at last from the column centre, measured along `across` [m]; both unit
//! vectors.
struct BarSpread {
    CapPoint along;
    CapPoint across;
    double first;
    double last;
};

BarSpread SpreadOf(const CapLayout& layout, BarRun run, double b, double h, double cover)
{
    const std::span<const CapPoint> outline = layout.outline;
    switch (run) {
    case BarRun::AlongX:
    case BarRun::TopX:
        return { { 1, 0 }, { 0, 1 }, cover - OutlineReach(outline, 0, -1),
            OutlineReach(outline, 0, 1) - cover };
    case BarRun::AlongY:
    case BarRun::TopY:
        return { { 0, 1 }, { 1, 0 }, cover - OutlineReach(outline, -1, 0),
            OutlineReach(outline, 1, 0) - cover };
    case BarRun::BaseBand:
    case BarRun::LeftWaistBand:
    case BarRun::RightWaistBand:
        break;
    }
    const double inner = ThreePileInnermost(ColumnCentreToBasePiles(layout), b, h);
    const double last = OutlineReach(outline, 0, -1) - cover;
    // The base band lies below the centre; the waist bands face up to the left and right.
    const double half = std::numbers::sqrt3 / 2;
    if (run == BarRun::LeftWaistBand)
        return { { 0.5, half }, { -half, 0.5 }, inner, last };
    if (run == BarRun::RightWaistBand)
        return { { 0.5, -half }, { half, 0.5 }, inner, last };
    return { { 1, 0 }, { 0, -1 }, inner, last };
}

//! The stretch of the line base + u × along that lies within the convex outline, as the
//! range of u [m]; empty (low > high) where the line misses it.
std::pair<double, double> Chord(std::span<const CapPoint> outline, CapPoint base, CapPoint along)
{
    double area = 0; // twice the signed area: positive when the vertices turn left
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CapPoint& p = outline[i];
        const CapPoint& q = outline[(i + 1) % outline.size()];
        area += p.x * q.y - q.x * p.y;
    }
    const double side = area >= 0 ? 1 : -1;
    double low = -std::numeric_limits<double>::infinity();
    double high = -low;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CapPoint& p = outline[i];
        const CapPoint& q = outline[(i + 1) % outline.size()];
        const double ex = q.x - p.x, ey = q.y - p.y;
        // Inside this edge where side × (e × (point − p)) ≥ 0: a linear function of u.
        const double at = side * (ex * (base.y - p.y) - ey * (base.x - p.x));
        const double slope = side * (ex * along.y - ey * along.x);
        if (slope == 0) {
            if (at < 0)
                return { 1, 0 };
            continue;
        }
        const double u = -at / slope;
        if (slope > 0)
            low = std::max(low, u);
        else
            high = std::min(high, u);
    }
    return { low, high };
}

} // namespace

BarStrip CapWidthStrip(double extent, double cover)
{
    return { extent - 2 * cover, extent };
}

BarStrip ThreePileBandStrip(double reach, double pileLine, double b, double h, double cover)
{
    // The section for the least steel is the whole strip from the cap's centroid to its edge
    // (4.2.3 with 5.9.2-3's strip), not only where the bars lie.
    const double innermost = ThreePileInnermost(pileLine, b, h);
    return { reach - cover - innermost, reach };
}

CapBarStrips CapBarStripsOf(const CapLayout& layout, double b, double h, double cover)
{
    const std::span<const CapPoint> outline = layout.outline;
    if (layout.n == 0 || outline.empty())
        return {};
    if (layout.n == 3) {
        const BarStrip band = ThreePileBandStrip(
            OutlineReach(outline, 0, -1), ColumnCentreToBasePiles(layout), b, h, cover);
        return { band, band };
    }
    return OrthogonalBarStrips(layout, b, h, cover);
}

CapBarStrips OrthogonalBarStrips(const CapLayout& layout, double b, double h, double cover)
{
    const std::span<const CapPoint> outline = layout.outline;
    if (layout.n == 0 || outline.empty())
        return {};
    const double extentY = OutlineReach(outline, 0, 1) + OutlineReach(outline, 0, -1);
    const double extentX = OutlineReach(outline, 1, 0) + OutlineReach(outline, -1, 0);
    const double faceX = std::max(ChordAcrossX(outline, -0.5 * b), ChordAcrossX(outline, 0.5 * b));
    const double faceY = std::max(ChordAcrossY(outline, -0.5 * h), ChordAcrossY(outline, 0.5 * h));
    return { { extentY - 2 * cover, faceX }, { extentX - 2 * cover, faceY } };
}

std::vector<BarGroup> SelectCapBars(int n, const SteelAreas& areas, const CapBarStrips& strips,
    double thickness, const BarRules& rules)
{
    return SelectCapBars(n, areas, strips, thickness, rules, rules);
}

std::vector<BarGroup> SelectCapBars(int n, const SteelAreas& areas, const CapBarStrips& strips,
    double thickness, const BarRules& rulesX, const BarRules& rulesY)
{
    const BarChoice x = SelectBars(areas.Asx, strips.x, thickness, rulesX);
    BarChoice y = SelectBars(areas.Asy, strips.y, thickness, rulesY);
    if (n == 3)
        return { { BarRun::BaseBand, x }, { BarRun::LeftWaistBand, y },
            { BarRun::RightWaistBand, y } };
    if (n == 2 && y.status == BarStatus::Chosen && y.basis == BarBasis::ColumnCoversPiles)
        y.basis = BarBasis::TwoPileCrossBars;
    return { { BarRun::AlongX, x }, { BarRun::AlongY, y } };
}

namespace {

//! Calls visit(from, to) for each bar of the group, as BarLinesOf places them.
template <typename Visit>
void VisitBarLines(
    const CapLayout& layout, double b, double h, const BarGroup& group, double cover, Visit visit)
{
    const BarChoice& bars = group.bars;
    if (bars.status != BarStatus::Chosen || bars.count < 2 || layout.outline.empty())
        return;
    const BarSpread spread = SpreadOf(layout, group.run, b, h, cover);
    for (int i = 0; i < bars.count; ++i) {
        // The last bar exactly on the strip's far edge, not a rounding short of it.
        const double s = i + 1 == bars.count
            ? spread.last
            : spread.first + (spread.last - spread.first) * i / (bars.count - 1);
        const CapPoint base { s * spread.across.x, s * spread.across.y };
        auto [low, high] = Chord(layout.outline, base, spread.along);
        low += cover;
        high -= cover;
        // An outline of no area (a degenerate layout) bounds no bar.
        if (!(high > low) || !std::isfinite(low) || !std::isfinite(high))
            continue;
        const auto at = [&](double u) {
            return CapPoint { base.x + u * spread.along.x, base.y + u * spread.along.y };
        };
        visit(at(low), at(high), high - low);
    }
}

} // namespace

std::vector<BarLine> BarLinesOf(
    const CapLayout& layout, double b, double h, const BarGroup& group, double cover)
{
    std::vector<BarLine> lines;
    VisitBarLines(layout, b, h, group, cover, [&lines](CapPoint from, CapPoint to, double) {
        lines.push_back({ from, to });
    });
    return lines;
}

double BarGroupLength(
    const CapLayout& layout, double b, double h, const BarGroup& group, double cover)
{
    if (group.bars.count > kMostMeasuredBars)
        return std::numeric_limits<double>::quiet_NaN();
    double length = 0;
    VisitBarLines(layout, b, h, group, cover,
        [&length](CapPoint, CapPoint, double along) { length += along; });
    return length;
}
