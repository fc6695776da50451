#include "plan/project_drawing.h"

#include "document/text_encoding.h"
#include "plan/plan_dxf.h"

#include <algorithm>
#include <cmath>

namespace {

//! The frame each cap's plan is drawn for: its own page, without the title and legend,
//! which the label under it replaces.
constexpr DrawingFrame kCellFrame { kPlanPageFrame.width, kPlanPageFrame.height, false, false };

//! text with every character that GBK cannot hold replaced by "?", for the DXF's code page.
std::string GbkSafe(const std::string& utf8)
{
    std::string safe;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = utf8.substr(at, length);
        std::string gbk;
        std::string ignored;
        safe += Utf8ToGbk(character, gbk, ignored) ? character : "?";
        at += length;
    }
    return safe;
}

std::string Label(const ProjectCap& cap)
{
    return GbkSafe(cap.name) + " ×" + std::to_string(cap.count);
}

DrawingPoint Moved(DrawingPoint point, double dx, double dy)
{
    return { point.x + dx, point.y + dy };
}

//! Adds drawing to into, moved by (dx, dy) [m], its texts scaled to keep their real height.
void Place(PlanDrawing& into, const PlanDrawing& drawing, double dx, double dy)
{
    for (DrawingPath path : drawing.paths) {
        for (DrawingPoint& point : path.points)
            point = Moved(point, dx, dy);
        into.paths.push_back(std::move(path));
    }
    for (DrawingCircle circle : drawing.circles) {
        circle.centre = Moved(circle.centre, dx, dy);
        into.circles.push_back(circle);
    }
    for (DrawingText text : drawing.texts) {
        text.at = Moved(text.at, dx, dy);
        text.size *= drawing.scale / into.scale;
        into.texts.push_back(std::move(text));
    }
}

void Extend(DrawingBox& box, const DrawingBox& more, bool first)
{
    if (first) {
        box = more;
        return;
    }
    box.left = std::min(box.left, more.left);
    box.right = std::max(box.right, more.right);
    box.bottom = std::min(box.bottom, more.bottom);
    box.top = std::max(box.top, more.top);
}

} // namespace

PlanDrawing ComposeProjectDrawing(const Project& project)
{
    PlanDrawing grid;
    if (project.caps.empty())
        return grid;
    std::vector<PlanDrawing> plans;
    plans.reserve(project.caps.size());
    double cellWidth = 0;
    double cellHeight = 0;
    for (const ProjectCap& cap : project.caps) {
        plans.push_back(ComposePlanDrawing(cap.designCase.pileKind, cap.designCase, kCellFrame));
        cellWidth = std::max(cellWidth, plans.back().bounds.Width());
        cellHeight = std::max(cellHeight, plans.back().bounds.Height());
    }
    grid.scale = plans.front().scale;
    const double gap = kGridGap * std::max(cellWidth, cellHeight);
    const std::size_t columns
        = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(plans.size()))));
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const PlanDrawing& plan = plans[i];
        const double labelHeight = 2 * kCapLabelSize * plan.scale / 1000; // [m]
        // The cell's top-left corner; rows go down the drawing, y up.
        const double left = static_cast<double>(i % columns) * (cellWidth + gap);
        const double top = -static_cast<double>(i / columns) * (cellHeight + labelHeight + gap);
        const double dx = left + (cellWidth - plan.bounds.Width()) / 2 - plan.bounds.left;
        const double dy = top - plan.bounds.top;
        Place(grid, plan, dx, dy);
        const DrawingPoint under { left + cellWidth / 2,
            top - plan.bounds.Height() - labelHeight * 0.75 };
        grid.texts.push_back({ DrawingLayer::Text, under, TextAlign::Centre, false,
            kCapLabelSize * plan.scale / grid.scale, Label(project.caps[i]) });
        DrawingBox cell { left, top - plan.bounds.Height() - labelHeight, left + cellWidth, top };
        Extend(grid.bounds, cell, i == 0);
    }
    return grid;
}

std::string ProjectDxf(const Project& project, std::string& error)
{
    if (project.caps.empty()) {
        error = "工程中还没有承台";
        return {};
    }
    return PlanDrawingDxf(ComposeProjectDrawing(project), error);
}
