#include "web/cap_form_sketch.h"

#include "plan/cap_plan.h"

#include <algorithm>
#include <string>

namespace {

//! Space around the plan, in drawing units of the plan.
constexpr double kMargin = 6;
//! Outlines one pixel wide however large the page shows the sketch.
constexpr const char* kThinLine = " vector-effect=\"non-scaling-stroke\"";

struct Bounds {
    double left, top, right, bottom;

    void Include(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

//! The plan's extent: the outline and every pile.
Bounds PlanBounds(const CapPlan& plan)
{
    Bounds bounds { plan.centre.x, plan.centre.y, plan.centre.x, plan.centre.y };
    if (plan.outlineIsPolygon) {
        for (int i = 0; i < plan.outlineVertexCount; ++i)
            bounds.Include(plan.outline[i].x, plan.outline[i].y);
    } else {
        bounds.Include(plan.outlineRect[0], plan.outlineRect[1]);
        bounds.Include(plan.outlineRect[2], plan.outlineRect[3]);
    }
    for (int i = 0; i < plan.n; ++i) {
        bounds.Include(plan.piles[i].x - plan.r, plan.piles[i].y - plan.r);
        bounds.Include(plan.piles[i].x + plan.r, plan.piles[i].y + plan.r);
    }
    return bounds;
}

std::string Number(double value)
{
    return std::to_string(value);
}

std::string Outline(const CapPlan& plan)
{
    const std::string style = std::string(kThinLine) + " fill=\"none\" stroke=\"#ffffff\"/>";
    if (plan.outlineIsPolygon) {
        std::string points;
        for (int i = 0; i < plan.outlineVertexCount; ++i)
            points += (i ? " " : "") + std::to_string(plan.outline[i].x) + ","
                + std::to_string(plan.outline[i].y);
        return "<polygon points=\"" + points + "\"" + style;
    }
    const auto& box = plan.outlineRect;
    return "<rect x=\"" + std::to_string(box[0]) + "\" y=\"" + std::to_string(box[1])
        + "\" width=\"" + std::to_string(box[2] - box[0]) + "\" height=\""
        + std::to_string(box[3] - box[1]) + "\"" + style;
}

std::string Column(const CapPlan& plan)
{
    return "<rect x=\"" + Number(plan.centre.x - plan.columnHalfWidth) + "\" y=\""
        + Number(plan.centre.y - plan.columnHalfHeight) + "\" width=\""
        + Number(2 * plan.columnHalfWidth) + "\" height=\"" + Number(2 * plan.columnHalfHeight)
        + "\"" + kThinLine + " fill=\"#ffff00\" stroke=\"#ffff00\"/>";
}

//! The piles after the column, so that a pile under the column (forms 5, 7, 9, 11) is seen.
std::string Piles(const CapPlan& plan, PileKind kind)
{
    std::string piles;
    for (int i = 0; i < plan.n; ++i) {
        const PlanPoint& p = plan.piles[i];
        if (kind == PileKind::Round)
            piles += "<circle cx=\"" + Number(p.x) + "\" cy=\"" + Number(p.y) + "\" r=\""
                + Number(plan.r) + "\"";
        else
            piles += "<rect x=\"" + Number(p.x - plan.r) + "\" y=\"" + Number(p.y - plan.r)
                + "\" width=\"" + Number(2 * plan.r) + "\" height=\"" + Number(2 * plan.r) + "\"";
        piles += std::string(kThinLine) + " fill=\"none\" stroke=\"#ff0000\"/>";
    }
    return piles;
}

} // namespace

std::string CapFormSketchSvg(PileKind kind, CapForm code)
{
    DesignCase sample;
    sample.pileKind = kind;
    sample.capForm = code;
    const CapPlan plan = ComputeCapPlan(sample);
    const Bounds bounds = PlanBounds(plan);
    const std::string viewBox = Number(bounds.left - kMargin) + " " + Number(bounds.top - kMargin)
        + " " + Number(bounds.right - bounds.left + 2 * kMargin) + " "
        + Number(bounds.bottom - bounds.top + 2 * kMargin);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox
        + "\" preserveAspectRatio=\"xMidYMid meet\" stroke-width=\"1\" "
          "style=\"background:#000000\">";
    if (plan.n > 0)
        svg += Outline(plan) + Column(plan) + Piles(plan, kind);
    return svg + "</svg>";
}
