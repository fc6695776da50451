#include "plan/plan_drawing.h"

#include "document/number_entry.h"
#include "plan/draw_cap_plan.h"
#include "plan/drawing_bars.h"
#include "plan/drawing_dimensions.h"
#include "plan/drawing_font.h"
#include "plan/drawing_labels.h"
#include "plan/drawing_marks.h"
#include "plan/drawing_sketch.h"
#include "plan/exact_plan.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr double kCentreMark = 0; //!< a pile's centre lines reach its outline and stop [mm]
constexpr double kTitleGap = 4; //!< from the drawing down to the title [mm]
constexpr double kLineGap = 1.2; //!< between two lines of the title and the legend [mm]
//! The scales a drawing may take: these times a power of ten, from 1:20 on.
constexpr double kScaleMantissas[] = { 1, 2, 2.5, 5 };
constexpr int kFirstScale = 5; //!< 1:20, the second mantissa with exponent 1
constexpr int kScaleTries = 64; //!< enough for any cap: each try doubles the scale or more
constexpr int kMarkSteps = 2; //!< scales a checker's marks may take beyond the plan's own

//! The n-th scale of the series 1:10, 1:20, 1:25, 1:50, 1:100, …
double ScaleAt(int index)
{
    return kScaleMantissas[index % 4] * std::pow(10.0, index / 4);
}

//! The index of the first scale from 1:20 on that is at least least.
int FirstScaleIndex(double least)
{
    int index = std::max(kFirstScale, 4 * static_cast<int>(std::floor(std::log10(least))) - 4);
    while (ScaleAt(index) < least)
        ++index;
    return index;
}

bool PositiveSize(double value)
{
    return std::isfinite(value) && value > 0;
}

bool Drawable(const DesignCase& designCase, const ExactCapPlan& plan)
{
    if (plan.n == 0)
        return false;
    for (double size : { designCase.d, designCase.spacingRatio, designCase.edgeRatio, designCase.b,
             designCase.h }) {
        if (!PositiveSize(size))
            return false;
    }
    for (const std::vector<CapPoint>* points : { &plan.piles, &plan.outline }) {
        for (CapPoint point : *points) {
            if (!std::isfinite(point.x) || !std::isfinite(point.y))
                return false;
        }
    }
    return true;
}

//! The real-size box of the cap outline, the piles and the column [m].
DrawingBox PlanExtent(const ExactCapPlan& plan)
{
    DrawingBox box { -plan.columnHalfWidth, -plan.columnHalfHeight, plan.columnHalfWidth,
        plan.columnHalfHeight };
    const auto add = [&box](double x, double y, double half) {
        box = { std::min(box.left, x - half), std::min(box.bottom, y - half),
            std::max(box.right, x + half), std::max(box.top, y + half) };
    };
    for (CapPoint vertex : plan.outline)
        add(vertex.x, vertex.y, 0);
    for (CapPoint pile : plan.piles)
        add(pile.x, pile.y, plan.pileHalfSize);
    return box;
}

//! A pile's centre lines, across it to its outline.
void AddCentreLines(DrawingSketch& sketch, const ExactCapPlan& plan, CapPoint pile)
{
    const PaperPoint c = sketch.ToPaper({ pile.x, pile.y });
    const double reach = sketch.OnPaper(plan.pileHalfSize) + kCentreMark;
    sketch.AddLine(DrawingLayer::Annotation, { c.x - reach, c.y }, { c.x + reach, c.y });
    sketch.AddLine(DrawingLayer::Annotation, { c.x, c.y - reach }, { c.x, c.y + reach });
}

//! Draws the piles, with their centre lines unless told not to (their numbers may stand
//! there), the column and the cap outline; returns the paper box they cover.
PaperBox DrawPlan(
    DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan, bool centreLines)
{
    AddPlanShapes(sketch, pileKind, plan);
    const PaperBox body = sketch.Bounds();
    for (CapPoint pile : centreLines ? plan.piles : std::vector<CapPoint> {})
        AddCentreLines(sketch, plan, pile);
    return body;
}

//! The legend in lines no wider than width [mm], broken after its commas.
std::vector<std::string> WrapLegend(const std::string& legend, double width)
{
    std::vector<std::string> lines { "" };
    std::size_t start = 0;
    while (start < legend.size()) {
        std::size_t end = legend.find(',', start);
        end = end == std::string::npos ? legend.size() : end + 1;
        std::string piece = legend.substr(start, end - start);
        start = end;
        const std::string joined = lines.back() + piece;
        if (lines.back().empty() || DrawingTextAdvance(joined) * kDrawingTextSize <= width) {
            lines.back() = joined;
            continue;
        }
        piece.erase(0, piece.find_first_not_of(' '));
        lines.push_back(piece);
    }
    return lines;
}

//! Writes lines centred under everything drawn so far.
void AddLinesBelow(DrawingSketch& sketch, const std::vector<std::string>& lines)
{
    const PaperBox drawn = sketch.Bounds();
    const double middle = (drawn.left + drawn.right) / 2;
    double baseline
        = drawn.bottom + (sketch.Empty() ? 0 : kTitleGap) + kDrawingFontAscent * kDrawingTextSize;
    const double step = (kDrawingFontAscent + kDrawingFontDescent) * kDrawingTextSize + kLineGap;
    for (const std::string& line : lines) {
        sketch.AddText({ middle, baseline }, TextAlign::Centre, false, kDrawingTextSize, line);
        baseline += step;
    }
}

//! The scale's number in full: 1:1000000, not 1:1e+06.
std::string ScaleText(double scale)
{
    return FormatEntryNumber(scale);
}

DrawingSketch ComposeAt(double scale, PileKind pileKind, const ExactCapPlan& plan,
    const PlanTexts& texts, const DrawingFrame& frame, const std::vector<PlanBarGroup>& bars)
{
    DrawingSketch sketch(scale);
    const PaperBox body = DrawPlan(sketch, pileKind, plan, !frame.checkMarks);
    // The bars first, so that the labels of the piles and the column keep off them.
    AddPlanBars(sketch, bars);
    AddPlanDimensions(sketch, plan, body);
    // The pile numbers before the other labels, so that each stands nearest its own pile.
    if (frame.checkMarks) {
        const std::vector<bool> inside = PlacePileNumbers(sketch, pileKind, plan);
        for (std::size_t i = 0; i < plan.piles.size(); ++i) {
            if (!inside[i])
                AddCentreLines(sketch, plan, plan.piles[i]);
        }
        AddPlanAxes(sketch);
    }
    PlaceShapeLabels(sketch, pileKind, plan, texts.pileLabel, texts.columnLabel);
    LabelPlanBars(sketch, bars);
    std::vector<std::string> lines;
    if (frame.title)
        lines.push_back(PlanDrawingTitle(scale));
    if (frame.legend) {
        for (const std::string& line : WrapLegend(texts.legend, frame.width))
            lines.push_back(line);
    }
    AddLinesBelow(sketch, lines);
    return sketch;
}

bool Fits(const DrawingSketch& sketch, const DrawingFrame& frame)
{
    const PaperBox bounds = sketch.Bounds();
    return bounds.Width() <= frame.width && bounds.Height() <= frame.height;
}

//! The drawing of a case that cannot be drawn to scale: the title, why, and the legend.
PlanDrawing Undrawable(
    const DesignCase& designCase, const PlanTexts& texts, const DrawingFrame& frame, double scale)
{
    DrawingSketch sketch(scale);
    std::vector<std::string> lines { "承台平面图",
        IsCapForm(designCase.capForm) ? "（尺寸须为正数，且不能过大，无法按比例绘制平面图）"
                                      : "（承台形式无效，无法绘制平面图）" };
    if (frame.legend) {
        for (const std::string& line : WrapLegend(texts.legend, frame.width))
            lines.push_back(line);
    }
    AddLinesBelow(sketch, lines);
    return sketch.Finish();
}

} // namespace

std::string PlanDrawingTitle(double scale)
{
    return "承台平面图 1:" + ScaleText(scale) + "（尺寸单位：mm）";
}

DrawingPen PenOf(DrawingLayer layer)
{
    switch (layer) {
    case DrawingLayer::Cap:
        return { 0, 0, 0, 0.35 };
    case DrawingLayer::Pile:
        return { 255, 0, 0, 0.25 };
    case DrawingLayer::Column:
        return { 0, 0, 255, 0.35 };
    case DrawingLayer::Rebar:
        return { 200, 0, 200, 0.25 };
    case DrawingLayer::TopRebar:
        return { 0, 150, 0, 0.25 };
    case DrawingLayer::Annotation:
    case DrawingLayer::Text:
        break;
    }
    return { 0, 0, 0, 0.18 };
}

PaperSize DrawingPageSize(const PlanDrawing& drawing)
{
    const double k = 1000 / drawing.scale;
    return { drawing.bounds.Width() * k + 2 * kDrawingPageMargin,
        drawing.bounds.Height() * k + 2 * kDrawingPageMargin };
}

PagePoint OnPage(const PlanDrawing& drawing, DrawingPoint point)
{
    const double k = 1000 / drawing.scale;
    return { (point.x - drawing.bounds.left) * k + kDrawingPageMargin,
        (drawing.bounds.top - point.y) * k + kDrawingPageMargin };
}

namespace {

//! The least scale at which the cap alone fits frame, not yet rounded to the series; 0 when
//! the case gives no drawing or one too large for any scale.
double LeastScale(const DesignCase& designCase, const ExactCapPlan& plan, const DrawingFrame& frame)
{
    if (!Drawable(designCase, plan))
        return 0;
    const DrawingBox extent = PlanExtent(plan);
    const double least
        = std::max(extent.Width() * 1000 / frame.width, extent.Height() * 1000 / frame.height);
    // Far beyond any cap, and far enough below the largest double that the scales tried
    // after it stay finite.
    return least < 1e280 ? std::max(least, 1.0) : 0;
}

} // namespace

namespace {

//! The plan's texts, its legend saying what the letter of the bars' marks stands for when it
//! draws bars.
PlanTexts TextsOf(
    PileKind pileKind, const DesignCase& designCase, const std::vector<BarGroup>& bars)
{
    PlanTexts texts = PlanTextsOf(pileKind, designCase);
    texts.legend += BarGradeLegend(bars);
    return texts;
}

} // namespace

double PlanDrawingLeastScale(const DesignCase& designCase, const DrawingFrame& frame)
{
    const double least = LeastScale(designCase, ComputeExactCapPlan(designCase), frame);
    return least > 0 ? ScaleAt(FirstScaleIndex(least)) : 0;
}

PlanDrawing ComposePlanDrawing(PileKind pileKind, const DesignCase& designCase,
    const DrawingFrame& frame, const std::vector<BarGroup>& bars)
{
    const ExactCapPlan plan = ComputeExactCapPlan(designCase);
    const PlanTexts texts = TextsOf(pileKind, designCase, bars);
    DrawingFrame plain = frame;
    plain.checkMarks = false;
    // The cap alone must fit: no smaller scale can hold it with its dimensions.
    const double least = LeastScale(designCase, plan, plain);
    if (least == 0)
        return Undrawable(designCase, texts, frame, 100);
    const std::vector<PlanBarGroup> barLines = PlanBarsOf(designCase, bars);
    int index = FirstScaleIndex(least);
    DrawingSketch sketch = ComposeAt(ScaleAt(index), pileKind, plan, texts, plain, barLines);
    for (int tries = 1; !Fits(sketch, plain) && tries < kScaleTries; ++tries)
        sketch = ComposeAt(ScaleAt(++index), pileKind, plan, texts, plain, barLines);
    if (!frame.checkMarks)
        return sketch.Finish();
    // The marks take that plan's scale, or the next where they need more room; no further,
    // where the piles would shrink and their numbers, pushed off them, need room again. Where
    // they do not fit even so, the plan is drawn as it is without them rather than over its
    // frame.
    for (int step = 0; step <= kMarkSteps; ++step) {
        DrawingSketch marked
            = ComposeAt(ScaleAt(index + step), pileKind, plan, texts, frame, barLines);
        if (Fits(marked, frame))
            return marked.Finish();
    }
    DrawingFrame without = frame;
    without.checkMarks = false;
    return ComposePlanDrawing(pileKind, designCase, without, bars);
}

PlanDrawing ComposePlanDrawingAt(double scale, PileKind pileKind, const DesignCase& designCase,
    const DrawingFrame& frame, const std::vector<BarGroup>& bars)
{
    const ExactCapPlan plan = ComputeExactCapPlan(designCase);
    const PlanTexts texts = TextsOf(pileKind, designCase, bars);
    if (LeastScale(designCase, plan, frame) == 0 || !(scale > 0) || !std::isfinite(scale))
        return Undrawable(
            designCase, texts, frame, scale > 0 && std::isfinite(scale) ? scale : 100);
    return ComposeAt(scale, pileKind, plan, texts, frame, PlanBarsOf(designCase, bars)).Finish();
}
