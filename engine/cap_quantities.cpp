#include "engine/cap_quantities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

CapOverallSize CapOverallSizeOf(const CapLayout& layout)
{
    if (layout.outline.empty())
        return { 0, 0 };
    const auto [left, right] = std::minmax_element(layout.outline.begin(), layout.outline.end(),
        [](const CapPoint& p, const CapPoint& q) { return p.x < q.x; });
    const auto [bottom, top] = std::minmax_element(layout.outline.begin(), layout.outline.end(),
        [](const CapPoint& p, const CapPoint& q) { return p.y < q.y; });
    return { right->x - left->x, top->y - bottom->y };
}

double CapPlanArea(const CapLayout& layout)
{
    // The shoelace sum: twice the signed area, whichever way the vertices turn.
    const std::vector<CapPoint>& outline = layout.outline;
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CapPoint& p = outline[i];
        const CapPoint& q = outline[(i + 1) % outline.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) / 2;
}

double CapConcreteVolume(const CapLayout& layout, double thickness)
{
    if (!(thickness > 0) || !std::isfinite(thickness))
        return std::numeric_limits<double>::quiet_NaN();
    return CapPlanArea(layout) * thickness;
}

double BarUnitMass(int d)
{
    // π d²/4 [mm2] is 1e-6 m2 of section per metre of bar.
    return kSteelDensity * std::numbers::pi * d * d / 4 * 1e-6;
}

double BarGroupMass(
    const CapLayout& layout, double b, double h, const BarGroup& group, double cover)
{
    if (group.bars.status != BarStatus::Chosen)
        return std::numeric_limits<double>::quiet_NaN();
    return BarGroupLength(layout, b, h, group, cover) * BarUnitMass(group.bars.diameter);
}

CapSteelMass CapSteelMassOf(
    const CapLayout& layout, double b, double h, const std::vector<BarGroup>& groups, double cover)
{
    CapSteelMass mass { 0, 0 };
    for (const BarGroup& group : groups)
        (IsTopRun(group.run) ? mass.top : mass.bottom) += BarGroupMass(layout, b, h, group, cover);
    return mass;
}

CapQuantities CapQuantitiesOf(const DesignCase& designCase, const DesignEvaluation& evaluation,
    const std::vector<BarGroup>& bars)
{
    const CapLayout layout = ComputeCapLayout(designCase);
    const bool stated = evaluation.edition == CodeEdition::Jgj94_2008;
    const double thickness
        = stated ? evaluation.thickness : std::numeric_limits<double>::quiet_NaN();
    return { CapOverallSizeOf(layout), thickness, CapConcreteVolume(layout, thickness),
        CapSteelMassOf(layout, designCase.b, designCase.h, bars) };
}
