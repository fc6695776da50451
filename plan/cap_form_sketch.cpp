#include "plan/cap_form_sketch.h"

#include "plan/cap_plan.h"
#include "plan/svg_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

//! The plan's extent in drawing units: the outline and every pile. A rectangle's right and
//! bottom edges are exclusive: its last pixels are one unit inside them.
struct Extent {
    double left, top, right, bottom;

    void Include(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

Extent PlanExtent(const CapPlan& plan)
{
    Extent extent { plan.centre.x, plan.centre.y, plan.centre.x, plan.centre.y };
    if (plan.outlineIsPolygon) {
        for (int i = 0; i < plan.outlineVertexCount; ++i)
            extent.Include(plan.outline[i].x, plan.outline[i].y);
    } else {
        extent.Include(plan.outlineRect[0], plan.outlineRect[1]);
        extent.Include(plan.outlineRect[2] - 1, plan.outlineRect[3] - 1);
    }
    for (int i = 0; i < plan.n; ++i) {
        extent.Include(plan.piles[i].x - plan.r, plan.piles[i].y - plan.r);
        extent.Include(plan.piles[i].x + plan.r, plan.piles[i].y + plan.r);
    }
    return extent;
}

//! The pixel a point of the picture falls in: pixel i covers i … i + 1, as an aliased painter
//! fills it, so that the rectangles keep the pixels the desktop's pictures always had.
int PixelOf(double coordinate)
{
    return static_cast<int>(std::floor(coordinate));
}

//! Maps drawing units onto the picture: one scale both ways, the plan's extent centred.
class SketchMapping {
public:
    SketchMapping(const Extent& extent, SketchSize size)
        : m_scale(std::min((size.width - 1 - 2 * kSketchMargin) / (extent.right - extent.left),
            (size.height - 1 - 2 * kSketchMargin) / (extent.bottom - extent.top)))
        , m_planX((extent.left + extent.right) / 2)
        , m_planY((extent.top + extent.bottom) / 2)
        , m_pictureX((size.width - 1) / 2.0)
        , m_pictureY((size.height - 1) / 2.0)
    {
    }
    double X(double x) const { return m_pictureX + (x - m_planX) * m_scale; }
    double Y(double y) const { return m_pictureY + (y - m_planY) * m_scale; }
    CanvasPoint Pixel(double x, double y) const { return { PixelOf(X(x)), PixelOf(Y(y)) }; }
    //! The pixel whose corner is nearest: the centre of a ring of whole pixels.
    CanvasPoint Nearest(double x, double y) const
    {
        return { static_cast<int>(std::lround(X(x))), static_cast<int>(std::lround(Y(y))) };
    }
    double Scale(double length) const { return length * m_scale; }

private:
    double m_scale;
    double m_planX, m_planY;
    double m_pictureX, m_pictureY;
};

//! The one-pixel outline of the pixels from one corner to the other, both included.
void OutlineBox(Canvas& canvas, CanvasPoint from, CanvasPoint to, CanvasColor color)
{
    const int left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const int top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
    canvas.FillRectangle({ left, top, right + 1, top + 1 }, color);
    canvas.FillRectangle({ left, bottom, right + 1, bottom + 1 }, color);
    canvas.FillRectangle({ left, top, left + 1, bottom + 1 }, color);
    canvas.FillRectangle({ right, top, right + 1, bottom + 1 }, color);
}

//! The pixels of an edge from (x1, y1) to (x2, y2) on the picture: along its longer
//! direction, each row or column of pixels whose centre the edge spans lights the pixel the
//! edge crosses at that centre, as an aliased painter draws a polygon's edges.
void AddEdgePixels(std::vector<CanvasPoint>& pixels, double x1, double y1, double x2, double y2)
{
    const bool steep = std::fabs(y2 - y1) > std::fabs(x2 - x1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double slope = x2 == x1 ? 0 : (y2 - y1) / (x2 - x1);
    const int first = static_cast<int>(std::ceil(x1 - 0.5));
    const int last = static_cast<int>(std::floor(x2 - 0.5));
    for (int i = first; i <= last; ++i) {
        const int j = PixelOf(y1 + (i + 0.5 - x1) * slope);
        pixels.push_back(steep ? CanvasPoint { j, i } : CanvasPoint { i, j });
    }
}

void DrawOutline(Canvas& canvas, const CapPlan& plan, const SketchMapping& mapping)
{
    if (!plan.outlineIsPolygon) {
        const auto& box = plan.outlineRect;
        OutlineBox(canvas, mapping.Pixel(box[0], box[1]), mapping.Pixel(box[2] - 1, box[3] - 1),
            kSketchOutlineColor);
        return;
    }
    std::vector<CanvasPoint> pixels;
    for (int i = 0; i < plan.outlineVertexCount; ++i) {
        const IntPoint& from = plan.outline[i];
        const IntPoint& to = plan.outline[(i + 1) % plan.outlineVertexCount];
        AddEdgePixels(
            pixels, mapping.X(from.x), mapping.Y(from.y), mapping.X(to.x), mapping.Y(to.y));
    }
    canvas.SetPen(kSketchOutlineColor);
    canvas.Pixels(pixels);
}

void DrawColumn(Canvas& canvas, const CapPlan& plan, const SketchMapping& mapping)
{
    const CanvasPoint from = mapping.Pixel(
        plan.centre.x - plan.columnHalfWidth, plan.centre.y - plan.columnHalfHeight);
    const CanvasPoint to = mapping.Pixel(
        plan.centre.x + plan.columnHalfWidth, plan.centre.y + plan.columnHalfHeight);
    canvas.FillRectangle({ from.x, from.y, to.x + 1, to.y + 1 }, kSketchColumnColor);
}

//! A ring of whole pixels about a whole-pixel centre (the midpoint circle): the same in all
//! eight octants, so that a small pile reads round, where an ellipse at a fraction of a pixel
//! comes out lumpy. Pixels outside the picture are left out.
void AddRingPixels(
    std::vector<CanvasPoint>& pixels, CanvasPoint centre, int radius, SketchSize size)
{
    const auto plot = [&](int dx, int dy) {
        const int offsets[8][2] = { { dx, dy }, { -dx, dy }, { dx, -dy }, { -dx, -dy }, { dy, dx },
            { -dy, dx }, { dy, -dx }, { -dy, -dx } };
        for (const auto& offset : offsets) {
            const CanvasPoint pixel { centre.x + offset[0], centre.y + offset[1] };
            if (pixel.x >= 0 && pixel.x < size.width && pixel.y >= 0 && pixel.y < size.height)
                pixels.push_back(pixel);
        }
    };
    int x = radius;
    int y = 0;
    int error = 1 - radius;
    while (x >= y) {
        plot(x, y);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void DrawPiles(Canvas& canvas, const CapPlan& plan, PileKind kind, const SketchMapping& mapping,
    SketchSize size)
{
    // At least a few pixels across, so that a pile stays a ring or a box, not a dot.
    const double radius = std::max(mapping.Scale(plan.r), 1.5);
    if (kind == PileKind::Square) {
        for (int i = 0; i < plan.n; ++i) {
            const PlanPoint& p = plan.piles[i];
            const double x = mapping.X(p.x), y = mapping.Y(p.y);
            OutlineBox(canvas, { PixelOf(x - radius), PixelOf(y - radius) },
                { PixelOf(x + radius), PixelOf(y + radius) }, kSketchPileColor);
        }
        return;
    }
    const int ring = std::max(static_cast<int>(std::lround(radius)), 2);
    std::vector<CanvasPoint> pixels;
    for (int i = 0; i < plan.n; ++i)
        AddRingPixels(pixels, mapping.Nearest(plan.piles[i].x, plan.piles[i].y), ring, size);
    canvas.SetPen(kSketchPileColor);
    canvas.Pixels(pixels);
}

} // namespace

void DrawCapFormSketch(Canvas& canvas, PileKind kind, CapForm code, SketchSize size)
{
    canvas.FillRectangle({ 0, 0, size.width, size.height }, kSketchGroundColor);
    DesignCase sample;
    sample.pileKind = kind;
    sample.capForm = code;
    const CapPlan plan = ComputeCapPlan(sample);
    if (plan.n == 0)
        return;
    const SketchMapping mapping(PlanExtent(plan), size);
    DrawOutline(canvas, plan, mapping);
    DrawColumn(canvas, plan, mapping);
    DrawPiles(canvas, plan, kind, mapping, size);
}

std::string CapFormSketchSvg(PileKind kind, CapForm code, SketchSize size)
{
    SvgCanvas canvas(size.width, size.height);
    DrawCapFormSketch(canvas, kind, code, size);
    const std::string document = canvas.Document();
    const std::size_t start = document.find("<svg");
    return start == std::string::npos ? document : document.substr(start);
}
