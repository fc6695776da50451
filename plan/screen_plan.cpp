#include "plan/screen_plan.h"

#include "plan/draw_cap_plan.h"
#include "plan/drawing_bars.h"
#include "plan/drawing_font.h"
#include "plan/drawing_labels.h"
#include "plan/drawing_sketch.h"
#include "plan/exact_plan.h"

#include <algorithm>
#include <cmath>

namespace {

//! The labels are laid out as on paper at 4 pixels a millimetre, so that the drawings' 3 mm
//! text is the screen's 12-pixel font.
constexpr double kPixelsPerPaperMm = 4;
//! The screen font's size [pixels em].
constexpr double kScreenTextSize = kDrawingTextSize * kPixelsPerPaperMm;
//! How many times the fit composes the plan before it settles for the last zoom that fitted.
constexpr int kFitTries = 12;

double Clamped(double zoom)
{
    return std::isfinite(zoom) ? std::clamp(zoom, kLeastScreenZoom, kGreatestScreenZoom) : 1.0;
}

//! The case as the pixel plan would draw it zoom times larger: its sizes, not its ratios.
DesignCase Zoomed(const DesignCase& designCase, double zoom)
{
    DesignCase zoomed = designCase;
    zoomed.d *= zoom;
    zoomed.b *= zoom;
    zoomed.h *= zoom;
    return zoomed;
}

void Shift(CapPlan& plan, CanvasPoint shift)
{
    plan.centre = { plan.centre.x + shift.x, plan.centre.y + shift.y };
    for (int k = 0; k < plan.n; ++k)
        plan.piles[k] = { plan.piles[k].x + shift.x, plan.piles[k].y + shift.y };
    for (int i = 0; i < 4; i += 2) {
        plan.outlineRect[i] += shift.x;
        plan.outlineRect[i + 1] += shift.y;
    }
    for (int i = 0; i < plan.outlineVertexCount; ++i)
        plan.outline[i] = { plan.outline[i].x + shift.x, plan.outline[i].y + shift.y };
}

//! From the real-size plan [m] to the view's pixels: the pixel plan's point, then the zoom
//! about the plan offset (x · z + 30 (1 − z), exactly x at zoom 1) and the shift.
struct PixelMap {
    CapPoint origin; //!< the real point at the canvas's (0, 0) at zoom 1 [m]
    ScreenView view;

    double X(double x) const
    {
        const double legacy = (x - origin.x) * kPlanUnitsPerMetre;
        return legacy * view.zoom + kPlanOffsetX * (1 - view.zoom) + view.shift.x;
    }
    double Y(double y) const
    {
        const double legacy = (origin.y - y) * kPlanUnitsPerMetre;
        return legacy * view.zoom + kPlanOffsetY * (1 - view.zoom) + view.shift.y;
    }
    CanvasPoint Point(DrawingPoint p) const
    {
        return { TruncateToInt(X(p.x)), TruncateToInt(Y(p.y)) };
    }
    //! A box on the sketch's paper: its millimetres, 4 pixels each, from the column centre.
    CanvasBox Box(const PaperBox& box) const
    {
        const double cx = X(0), cy = Y(0);
        return { static_cast<int>(std::lround(cx + box.left * kPixelsPerPaperMm)),
            static_cast<int>(std::lround(cy + box.top * kPixelsPerPaperMm)),
            static_cast<int>(std::lround(cx + box.right * kPixelsPerPaperMm)),
            static_cast<int>(std::lround(cy + box.bottom * kPixelsPerPaperMm)) };
    }
    PaperBox Paper(const CanvasBox& box) const
    {
        const double cx = X(0), cy = Y(0);
        return { (box.left - cx) / kPixelsPerPaperMm, (box.top - cy) / kPixelsPerPaperMm,
            (box.right - cx) / kPixelsPerPaperMm, (box.bottom - cy) / kPixelsPerPaperMm };
    }
};

CanvasBox LegendBox(const std::string& legend)
{
    const double width = DrawingTextAdvance(legend) * kScreenTextSize;
    return { kLegendAt.x, kLegendAt.y, kLegendAt.x + static_cast<int>(std::ceil(width)),
        ScreenLegendBottom() };
}

//! The sketch of the plan's shapes at the view's scale, on which the labels find their places.
DrawingSketch SketchOf(PileKind pileKind, const ExactCapPlan& plan, double zoom)
{
    // 1:80 on paper is 50 pixels a metre at 4 pixels a millimetre.
    DrawingSketch sketch(80 / zoom);
    AddPlanShapes(sketch, pileKind, plan);
    return sketch;
}

void Extend(CanvasBox& extent, bool& any, const CanvasBox& box)
{
    const CanvasBox sorted { std::min(box.left, box.right), std::min(box.top, box.bottom),
        std::max(box.left, box.right), std::max(box.top, box.bottom) };
    extent = any ? CanvasBox { std::min(extent.left, sorted.left), std::min(extent.top, sorted.top),
        std::max(extent.right, sorted.right), std::max(extent.bottom, sorted.bottom) }
                 : sorted;
    any = true;
}

CanvasBox ShapesBox(const CapPlan& plan)
{
    CanvasBox box { TruncateToInt(plan.centre.x - plan.columnHalfWidth),
        TruncateToInt(plan.centre.y - plan.columnHalfHeight),
        TruncateToInt(plan.centre.x + plan.columnHalfWidth),
        TruncateToInt(plan.centre.y + plan.columnHalfHeight) };
    bool any = true;
    for (int k = 0; k < plan.n; ++k) {
        const PlanPoint& p = plan.piles[k];
        Extend(box, any,
            { TruncateToInt(p.x - plan.r), TruncateToInt(p.y - plan.r), TruncateToInt(p.x + plan.r),
                TruncateToInt(p.y + plan.r) });
    }
    if (plan.outlineIsPolygon) {
        for (int i = 0; i < plan.outlineVertexCount; ++i)
            Extend(box, any,
                { plan.outline[i].x, plan.outline[i].y, plan.outline[i].x, plan.outline[i].y });
    } else {
        const auto& r = plan.outlineRect;
        Extend(box, any, { r[0], r[1], r[2], r[3] });
    }
    return box;
}

//! The labels, leaders and bars the sketch placed, in pixels.
void TakeSketch(ScreenPlan& screen, const DrawingSketch& sketch, const PixelMap& map)
{
    const PlanDrawing drawing = sketch.Finish();
    for (const DrawingText& text : drawing.texts) {
        const PaperBox box = DrawingSketch::TextBox(
            sketch.ToPaper(text.at), text.align, text.vertical, text.size, text.utf8);
        screen.labels.push_back({ map.Box(box), text.utf8 });
    }
    ScreenBars bottom { false, {} }, top { true, {} };
    for (const DrawingPath& path : drawing.paths) {
        if (path.points.size() != 2 || path.closed)
            continue;
        const ScreenLine line { map.Point(path.points[0]), map.Point(path.points[1]) };
        if (path.layer == DrawingLayer::Annotation)
            screen.leaders.push_back(line);
        else if (path.layer == DrawingLayer::Rebar)
            bottom.lines.push_back(line);
        else if (path.layer == DrawingLayer::TopRebar)
            top.lines.push_back(line);
    }
    for (ScreenBars* bars : { &bottom, &top }) {
        if (!bars->lines.empty())
            screen.bars.push_back(std::move(*bars));
    }
}

void MeasureExtent(ScreenPlan& screen)
{
    if (screen.shapes.n == 0)
        return;
    CanvasBox extent = ShapesBox(screen.shapes);
    bool any = true;
    for (const ScreenLabel& label : screen.labels)
        Extend(extent, any, label.box);
    for (const ScreenLine& line : screen.leaders)
        Extend(extent, any, { line.from.x, line.from.y, line.to.x, line.to.y });
    for (const ScreenBars& bars : screen.bars) {
        for (const ScreenLine& line : bars.lines)
            Extend(extent, any, { line.from.x, line.from.y, line.to.x, line.to.y });
    }
    screen.extent = extent;
}

void DrawShapes(Canvas& canvas, const ScreenPlan& plan)
{
    const CapPlan& shapes = plan.shapes;
    canvas.SetPen(kPileColor);
    for (int k = 0; k < shapes.n; ++k) {
        const PlanPoint& p = shapes.piles[k];
        const CanvasBox box { TruncateToInt(p.x - shapes.r), TruncateToInt(p.y - shapes.r),
            TruncateToInt(p.x + shapes.r), TruncateToInt(p.y + shapes.r) };
        if (plan.pileKind == PileKind::Round)
            canvas.Ellipse(box);
        else
            canvas.Rectangle(box);
    }
    canvas.SetPen(kColumnColor);
    canvas.Rectangle({ TruncateToInt(shapes.centre.x - shapes.columnHalfWidth),
        TruncateToInt(shapes.centre.y - shapes.columnHalfHeight),
        TruncateToInt(shapes.centre.x + shapes.columnHalfWidth),
        TruncateToInt(shapes.centre.y + shapes.columnHalfHeight) });
    canvas.SetPen(kCapOutlineColor);
    if (shapes.outlineIsPolygon) {
        std::vector<CanvasPoint> vertices;
        for (int i = 0; i < shapes.outlineVertexCount; ++i)
            vertices.push_back({ shapes.outline[i].x, shapes.outline[i].y });
        canvas.Polygon(vertices);
    } else {
        const auto& r = shapes.outlineRect;
        canvas.Rectangle({ r[0], r[1], r[2], r[3] });
    }
}

} // namespace

int ScreenLegendBottom()
{
    const double height = (kDrawingFontAscent + kDrawingFontDescent) * kScreenTextSize;
    return kLegendAt.y + static_cast<int>(std::ceil(height));
}

ScreenPlan ComposeScreenPlan(PileKind pileKind, const DesignCase& designCase,
    const ScreenView& requested, Wording wording, const std::vector<BarGroup>& bars)
{
    const ScreenView view { Clamped(requested.zoom), requested.shift };
    ScreenPlan screen;
    screen.pileKind = pileKind;
    const PlanTexts texts = PlanTextsOf(pileKind, designCase, wording);
    screen.legend = texts.legend + BarGradeLegend(bars, wording);
    screen.shapes = ComputeCapPlan(Zoomed(designCase, view.zoom));
    Shift(screen.shapes, view.shift);
    const ExactCapPlan exact = ComputeExactCapPlan(designCase);
    if (screen.shapes.n == 0 || exact.n == 0)
        return screen;
    const PixelMap map { exact.canvasOrigin, view };
    DrawingSketch sketch = SketchOf(pileKind, exact, view.zoom);
    // The legend stands where it always stood, and the canvas starts at (0, 0): no label or
    // leader is placed over the one or beyond the other.
    sketch.AddObstacle(map.Paper(LegendBox(screen.legend)));
    constexpr int kFar = 1'000'000;
    sketch.AddObstacle(map.Paper({ -kFar, -kFar, 0, kFar }));
    sketch.AddObstacle(map.Paper({ -kFar, -kFar, kFar, 0 }));
    const std::vector<PlanBarGroup> barLines = PlanBarsOf(designCase, bars);
    AddPlanBars(sketch, barLines);
    PlaceShapeLabels(sketch, pileKind, exact, texts.pileLabel, texts.columnLabel);
    LabelPlanBars(sketch, barLines);
    TakeSketch(screen, sketch, map);
    MeasureExtent(screen);
    return screen;
}

void DrawScreenPlan(Canvas& canvas, const ScreenPlan& plan)
{
    canvas.SetPen(kCapOutlineColor);
    canvas.SetTextBackground(kTextBackgroundColor);
    canvas.SetTextAnchor(TextAnchor::LeftTop);
    canvas.Text(kLegendAt, plan.legend);
    for (const ScreenLabel& label : plan.labels)
        canvas.Text({ label.box.left, label.box.top }, label.utf8);
    for (const ScreenLine& leader : plan.leaders)
        canvas.Line(leader.from, leader.to);
    for (const ScreenBars& bars : plan.bars) {
        canvas.SetPen(bars.top ? kTopRebarColor : kRebarColor);
        for (const ScreenLine& line : bars.lines)
            canvas.Line(line.from, line.to);
    }
    if (plan.shapes.n > 0)
        DrawShapes(canvas, plan);
}

ScreenView PlacedScreenView(PileKind pileKind, const DesignCase& designCase, double zoom,
    Wording wording, const std::vector<BarGroup>& bars)
{
    ScreenView view { Clamped(zoom), { 0, 0 } };
    const ScreenPlan plan = ComposeScreenPlan(pileKind, designCase, view, wording, bars);
    if (plan.shapes.n == 0)
        return view;
    // The labels stand where the same zoom placed them, as the shift moves everything alike.
    view.shift = { kScreenMargin - plan.extent.left,
        ScreenLegendBottom() + kScreenMargin - plan.extent.top };
    return view;
}

ScreenView FitScreenPlan(PileKind pileKind, const DesignCase& designCase, int width, int height,
    Wording wording, const std::vector<BarGroup>& bars)
{
    const double roomX = width - 2.0 * kScreenMargin;
    const double roomY = height - ScreenLegendBottom() - 2.0 * kScreenMargin;
    ScreenView view { 1, { 0, 0 } };
    ScreenPlan plan = ComposeScreenPlan(pileKind, designCase, view, wording, bars);
    if (plan.shapes.n == 0 || !(roomX > 0) || !(roomY > 0))
        return view;
    // The shapes grow with the zoom, the labels do not: start from the shapes alone and shrink
    // until the labels fit as well.
    const CanvasBox shapes = ShapesBox(plan.shapes);
    double zoom = Clamped(std::min(roomX / std::max(1, shapes.right - shapes.left),
        roomY / std::max(1, shapes.bottom - shapes.top)));
    for (int tries = 0; tries < kFitTries; ++tries) {
        plan = ComposeScreenPlan(pileKind, designCase, { zoom, { 0, 0 } }, wording, bars);
        const double w = plan.extent.right - plan.extent.left;
        const double h = plan.extent.bottom - plan.extent.top;
        if (w <= roomX && h <= roomY)
            break;
        const double shrink = std::min(roomX / std::max(w, 1.0), roomY / std::max(h, 1.0));
        const double next = Clamped(zoom * std::min(shrink, 0.97));
        if (next == zoom)
            break;
        zoom = next;
    }
    view.zoom = zoom;
    const double middleX = kScreenMargin + roomX / 2;
    const double middleY = ScreenLegendBottom() + kScreenMargin + roomY / 2;
    view.shift = { static_cast<int>(
                       std::lround(middleX - (plan.extent.left + plan.extent.right) / 2.0)),
        static_cast<int>(std::lround(middleY - (plan.extent.top + plan.extent.bottom) / 2.0)) };
    return view;
}
