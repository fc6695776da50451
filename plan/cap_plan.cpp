#include "plan/cap_plan.h"

#include <cmath>

namespace {

constexpr int kOffsetX = static_cast<int>(kPlanOffsetX);
constexpr int kOffsetY = static_cast<int>(kPlanOffsetY);

//! The rectangle of a rectangular cap of size W × H in the local frame, offset applied.
void SetOutlineRectangle(CapPlan& plan, double W, double H)
{
    plan.outlineIsPolygon = false;
    plan.outlineRect
        = { kOffsetX, kOffsetY, TruncateToInt(W) + kOffsetX, TruncateToInt(H) + kOffsetY };
}

//! The polygon's vertices in pixels, offset applied: each polar point is truncated, then
//! moved by its shift of the half spacing truncated on its own.
void SetOutlinePolygon(CapPlan& plan, const CapLayoutFrame& layout)
{
    plan.outlineIsPolygon = true;
    plan.outlineVertexCount = layout.vertexCount;
    const int half = TruncateToInt(layout.halfSpacing);
    for (int i = 0; i < layout.vertexCount; ++i) {
        const LayoutVertex& vertex = layout.vertices[i];
        const LayoutPoint point = PolarPoint(layout.centre, vertex);
        IntPoint pixel { TruncateToInt(point.x) + kOffsetX, TruncateToInt(point.y) + kOffsetY };
        if (vertex.shiftX != 0)
            pixel.x = pixel.x + vertex.shiftX * half;
        if (vertex.shiftY != 0)
            pixel.y = pixel.y + vertex.shiftY * half;
        plan.outline[i] = pixel;
    }
}

} // namespace

int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= kMaxPlanCoordinate)
        return kMaxPlanCoordinate;
    if (value <= -kMaxPlanCoordinate)
        return -kMaxPlanCoordinate;
    return static_cast<int>(value); // truncates toward zero
}

CapPlan ComputeCapPlan(const DesignCase& designCase)
{
    CapPlan plan;
    const double u = designCase.d * kPlanUnitsPerMetre;
    const double Dp = designCase.spacingRatio * u;
    const double cp = designCase.edgeRatio * u;
    plan.r = u * 0.5;
    plan.columnHalfWidth = designCase.b * 25;
    plan.columnHalfHeight = designCase.h * 25;

    // The layout in drawing units; the outline's pixels come from its local-frame centre, and
    // the offset is added to the centres only afterwards.
    const CapLayoutFrame layout = LayOutCap(designCase.capForm, Dp, cp, designCase.edition);
    plan.n = layout.n;
    if (layout.n != 0) {
        plan.centre = { layout.centre.x, layout.centre.y };
        for (int k = 0; k < layout.n; ++k)
            plan.piles[k] = { layout.piles[k].x, layout.piles[k].y };
        if (layout.outlineIsPolygon)
            SetOutlinePolygon(plan, layout);
        else
            SetOutlineRectangle(plan, layout.width, layout.height);
    }

    plan.centre = { plan.centre.x + kPlanOffsetX, plan.centre.y + kPlanOffsetY };
    for (int k = 0; k < plan.n; ++k)
        plan.piles[k] = { plan.piles[k].x + kPlanOffsetX, plan.piles[k].y + kPlanOffsetY };
    return plan;
}
