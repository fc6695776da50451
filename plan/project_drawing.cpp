#include "plan/project_drawing.h"

#include "document/text_encoding.h"
#include "document/ui_text.h"
#include "plan/plan_dxf.h"
#include "plan/scratch_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

//! What the grid needs of a cap's own plan.
struct CellPlan {
    DrawingBox bounds;
    double scale;
};

//! The grid of the caps' plans: every cell as large as the largest plan.
struct Grid {
    double scale = 0; //!< the drawing's, every cap's plan's (DrawingScale)
    double cellWidth = 0, cellHeight = 0, gap = 0; // [m]
    std::size_t columns = 1;

    //! Where cap index's plan lies in the grid: its cell's top-left corner [m] (rows go down
    //! the drawing, y up), the label's height and the move of the plan into its cell.
    struct Place {
        double left, top, labelHeight, dx, dy;
    };
    Place PlaceOf(std::size_t index, const CellPlan& plan) const
    {
        const double labelHeight = 2 * kCapLabelSize * plan.scale / 1000; // [m]
        const double left = static_cast<double>(index % columns) * (cellWidth + gap);
        const double top = -static_cast<double>(index / columns) * (cellHeight + labelHeight + gap);
        return { left, top, labelHeight,
            left + (cellWidth - plan.bounds.Width()) / 2 - plan.bounds.left,
            top - plan.bounds.top };
    }
    DrawingBox CellOf(std::size_t index, const CellPlan& plan) const
    {
        const Place place = PlaceOf(index, plan);
        return { place.left, place.top - plan.bounds.Height() - place.labelHeight,
            place.left + cellWidth, place.top };
    }
    //! The label under the plan, centred, as high as on the plan's own sheet.
    DrawingText LabelOf(std::size_t index, const CellPlan& plan, const ProjectCap& cap) const
    {
        const Place place = PlaceOf(index, plan);
        const DrawingPoint under { place.left + cellWidth / 2,
            place.top - plan.bounds.Height() - place.labelHeight * 0.75 };
        return { DrawingLayer::Text, under, TextAlign::Centre, false,
            kCapLabelSize * plan.scale / scale, Label(cap) };
    }
};

//! The items of every cap's plan between composing and writing: the file's entities come
//! by kind (every circle, then every path, then every text), each kind cap by cap.
struct Spills {
    ScratchFile circles, paths, texts;
};

void Keep(Spills& spills, const PlanDrawing& plan)
{
    spills.circles.Put(static_cast<std::uint64_t>(plan.circles.size()));
    for (const DrawingCircle& circle : plan.circles)
        spills.circles.Put(circle);
    spills.paths.Put(static_cast<std::uint64_t>(plan.paths.size()));
    for (const DrawingPath& path : plan.paths) {
        spills.paths.Put(path.layer);
        spills.paths.Put(path.closed);
        spills.paths.Put(static_cast<std::uint64_t>(path.points.size()));
        spills.paths.Write(path.points.data(), path.points.size() * sizeof(DrawingPoint));
    }
    spills.texts.Put(static_cast<std::uint64_t>(plan.texts.size()));
    for (const DrawingText& text : plan.texts) {
        spills.texts.Put(text.layer);
        spills.texts.Put(text.at);
        spills.texts.Put(text.align);
        spills.texts.Put(text.vertical);
        spills.texts.Put(text.size);
        spills.texts.PutText(text.utf8);
    }
}

//! The drawing's one scale: the largest at which some cap alone first fits its own page, so
//! that every cap fits and every text is as high as the same text of any other cap; 1:100
//! where no cap gives a drawing.
double DrawingScale(const Project& project)
{
    double scale = 0;
    for (const ProjectCap& cap : project.caps)
        scale = std::max(scale, PlanDrawingLeastScale(cap.designCase, kCellFrame));
    return scale > 0 ? scale : 100;
}

//! Composes every cap's plan once, at the drawing's scale, keeps its items in spills and what
//! the grid needs in cells; the grid; whether any plan has the bars' layer.
Grid ComposeCaps(const Project& project, Spills& spills, std::vector<CellPlan>& cells, bool& rebar)
{
    Grid grid;
    grid.scale = DrawingScale(project);
    cells.reserve(project.caps.size());
    for (const ProjectCap& cap : project.caps) {
        const PlanDrawing plan
            = ComposePlanDrawingAt(grid.scale, cap.designCase.pileKind, cap.designCase, kCellFrame);
        cells.push_back({ plan.bounds, plan.scale });
        grid.cellWidth = std::max(grid.cellWidth, plan.bounds.Width());
        grid.cellHeight = std::max(grid.cellHeight, plan.bounds.Height());
        rebar = rebar || HasRebarLayer(plan);
        Keep(spills, plan);
    }
    grid.gap = kGridGap * std::max(grid.cellWidth, grid.cellHeight);
    grid.columns
        = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(cells.size()))));
    return grid;
}

//! Goes through the items of every cap kept in spill, cap by cap: item(place, cap) takes each
//! of cap's items from spill and writes it moved into place; then capDone(cap). False when
//! spill ends early or an item or capDone is refused.
template <class Item, class CapDone>
bool ForEachKept(ScratchFile& spill, const Grid& grid, const std::vector<CellPlan>& cells,
    const Item& item, const CapDone& capDone)
{
    for (std::size_t cap = 0; cap < cells.size(); ++cap) {
        const Grid::Place place = grid.PlaceOf(cap, cells[cap]);
        std::uint64_t count = 0;
        if (!spill.Get(count))
            return false;
        for (std::uint64_t n = 0; n < count; ++n) {
            if (!item(place, cap))
                return false;
        }
        if (!capDone(cap))
            return false;
    }
    return true;
}

bool WriteCircles(
    ScratchFile& spill, const Grid& grid, const std::vector<CellPlan>& cells, DxfWriter& writer)
{
    DrawingCircle circle {};
    return ForEachKept(
        spill, grid, cells,
        [&](const Grid::Place& place, std::size_t) {
            if (!spill.Get(circle))
                return false;
            circle.centre = Moved(circle.centre, place.dx, place.dy);
            writer.Circle(circle);
            return true;
        },
        [](std::size_t) { return true; });
}

bool WritePaths(
    ScratchFile& spill, const Grid& grid, const std::vector<CellPlan>& cells, DxfWriter& writer)
{
    DrawingPath path { DrawingLayer::Cap, {}, false };
    return ForEachKept(
        spill, grid, cells,
        [&](const Grid::Place& place, std::size_t) {
            std::uint64_t points = 0;
            if (!spill.Get(path.layer) || !spill.Get(path.closed) || !spill.Get(points))
                return false;
            path.points.resize(static_cast<std::size_t>(points));
            if (!spill.Read(path.points.data(), path.points.size() * sizeof(DrawingPoint)))
                return false;
            for (DrawingPoint& point : path.points)
                point = Moved(point, place.dx, place.dy);
            writer.Path(path);
            return true;
        },
        [](std::size_t) { return true; });
}

//! Each cap's texts, at their height on paper at the drawing's scale, and its label.
bool WriteTexts(ScratchFile& spill, const Grid& grid, const std::vector<CellPlan>& cells,
    const Project& project, DxfWriter& writer, std::string& error)
{
    DrawingText text { DrawingLayer::Text, {}, TextAlign::Left, false, 0, {} };
    return ForEachKept(
        spill, grid, cells,
        [&](const Grid::Place& place, std::size_t) {
            if (!spill.Get(text.layer) || !spill.Get(text.at) || !spill.Get(text.align)
                || !spill.Get(text.vertical) || !spill.Get(text.size) || !spill.GetText(text.utf8))
                return false;
            text.at = Moved(text.at, place.dx, place.dy);
            return writer.Text(text, grid.scale, error);
        },
        [&](std::size_t cap) {
            return writer.Text(grid.LabelOf(cap, cells[cap], project.caps[cap]), grid.scale, error);
        });
}

//! Writes the entities kept in spills, each kind in turn.
bool WriteEntities(Spills& spills, const Grid& grid, const std::vector<CellPlan>& cells,
    const Project& project, DxfWriter& writer, std::string& error)
{
    for (ScratchFile* spill : { &spills.circles, &spills.paths, &spills.texts }) {
        if (!spill->Rewind(error)) {
            error = WithArgs(UiText("ProjectDrawing", "临时文件写入失败：%1"), { error });
            return false;
        }
    }
    error.clear();
    if (!WriteCircles(spills.circles, grid, cells, writer)
        || !WritePaths(spills.paths, grid, cells, writer)
        || !WriteTexts(spills.texts, grid, cells, project, writer, error)) {
        if (error.empty())
            error = UiText("ProjectDrawing", "临时文件读回不完整");
        return false;
    }
    return true;
}

} // namespace

bool WriteProjectDxf(const Project& project, ByteSink& sink, std::string& error)
{
    if (project.caps.empty()) {
        error = UiText("ProjectDrawing", "工程中还没有承台");
        return false;
    }
    Spills spills;
    for (ScratchFile* spill : { &spills.circles, &spills.paths, &spills.texts }) {
        if (!spill->Open(error)) {
            error = WithArgs(UiText("ProjectDrawing", "无法创建临时文件：%1"), { error });
            return false;
        }
    }
    std::vector<CellPlan> cells;
    bool rebar = false;
    const Grid grid = ComposeCaps(project, spills, cells, rebar);
    DrawingBox extents;
    for (std::size_t i = 0; i < cells.size(); ++i)
        Extend(extents, grid.CellOf(i, cells[i]), i == 0);
    DxfWriter writer(sink);
    writer.Begin(extents, rebar);
    if (!WriteEntities(spills, grid, cells, project, writer, error))
        return false;
    writer.End();
    return true;
}
