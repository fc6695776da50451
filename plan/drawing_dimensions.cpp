#include "plan/drawing_dimensions.h"

#include "document/number_entry.h"
#include "plan/drawing_font.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Sizes on paper [mm], after the usual building drawing: extension lines start clear of the
// object and end a little past the dimension line; short oblique ticks mark the points.
constexpr double kBodyGap = 4; //!< from the plan to the content of its first row
constexpr double kRowGap = 3; //!< from one row's content to the next row's
constexpr double kExtensionGap = 1.5; //!< between the object and its extension line
constexpr double kExtensionBeyond = 1.5; //!< extension line past the dimension line
constexpr double kTick = 0.9; //!< half the width and height of the 45° tick
constexpr double kFigureGap = 0.6; //!< between the dimension line and its figure
constexpr double kFigureSpacing = 1.0; //!< least space between two figures of a row
// A row close beside a shape among the others (the column's, between the piles) is drawn
// tighter, so that it finds room where a plan is crowded.
constexpr double kLocalGap = 1.0; //!< from the shape to the row's content [mm]
constexpr double kLocalExtensionGap = 0.5; //!< [mm]
constexpr double kLocalExtensionBeyond = 1.0; //!< [mm]
constexpr double kLocalClearance = 0.25; //!< around a row drawn among the plan's shapes [mm]
//! Points of a row closer than this on paper are drawn as one [mm].
constexpr double kSamePoint = 1e-3;

//! A row of dimensions along one axis of the paper.
struct Row {
    bool alongX; //!< a horizontal row (its points lie along x)
    int outward; //!< +1 or −1: the paper direction away from the plan, across the row
    double extensionFrom; //!< where the extension lines start, across the row [mm]
    std::vector<double> values; //!< the points along the row, at real size, sorted [m]
    double beyond = kExtensionBeyond; //!< extension lines past the dimension line [mm]
};

//! A figure of a row: the length of one span, centred on it.
struct Figure {
    std::string text;
    double middle; //!< the middle of its span along the row [mm]
    //! Wider than its span: it stands beyond the extension lines' ends, on the far side of
    //! the line, where no extension line runs through it.
    bool outer;
    int tier; //!< 0 nearest the line, 1 a text height further, …
};

//! Figures are written on the side of the line that a reader holding the drawing upright,
//! or turned a quarter to read the vertical ones, calls above: −y and −x on paper.
constexpr int kFigureSide = -1;

double FigureHeight()
{
    return (kDrawingFontAscent + kDrawingFontDescent) * kDimensionTextSize;
}

//! From one tier of figures to the next: a figure's height and a little space.
double TierStep()
{
    return FigureHeight() + 0.4;
}

std::vector<double> Distinct(std::vector<double> values, double paperPerMetre)
{
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    for (double value : values) {
        if (distinct.empty() || (value - distinct.back()) * paperPerMetre > kSamePoint)
            distinct.push_back(value);
    }
    return distinct;
}

//! A paper point of a row: along the row at a, across it at b.
PaperPoint At(const Row& row, double along, double across)
{
    return row.alongX ? PaperPoint { along, across } : PaperPoint { across, along };
}

//! Where the figure lies along its row [mm]: the first and the last paper coordinate.
std::pair<double, double> Extent(const Figure& figure)
{
    const double half = DrawingTextAdvance(figure.text) * kDimensionTextSize / 2;
    return { figure.middle - half, figure.middle + half };
}

//! The figures of a row, in tiers where two of one side would overlap.
std::vector<Figure> RowFigures(const Row& row, double paperPerMetre)
{
    std::vector<Figure> figures;
    for (std::size_t i = 0; i + 1 < row.values.size(); ++i) {
        const std::string text = DimensionFigure(row.values[i + 1] - row.values[i]);
        const double from = row.values[i] * paperPerMetre, to = row.values[i + 1] * paperPerMetre;
        const double width = DrawingTextAdvance(text) * kDimensionTextSize;
        figures.push_back({ text, (from + to) / 2, width + kFigureSpacing > to - from, 0 });
    }
    std::vector<double> tierEnds[2]; // per side: where each tier's last figure ends
    for (Figure& figure : figures) {
        std::vector<double>& ends = tierEnds[figure.outer ? 1 : 0];
        const auto [low, high] = Extent(figure);
        std::size_t tier = 0;
        while (tier < ends.size() && ends[tier] + kFigureSpacing > low)
            ++tier;
        if (tier == ends.size())
            ends.push_back(0);
        ends[tier] = high;
        figure.tier = static_cast<int>(tier);
    }
    return figures;
}

int TierCount(const std::vector<Figure>& figures, bool outer)
{
    int tiers = 0;
    for (const Figure& figure : figures) {
        if (figure.outer == outer)
            tiers = std::max(tiers, figure.tier + 1);
    }
    return tiers;
}

//! Where a row's line and figures go when what lies inside it ends at start.
struct RowPlacement {
    std::vector<Figure> figures;
    double line; //!< across the row [mm]
    double far; //!< the far edge of what the row draws, across it [mm]
    double outerFrom; //!< distance from the line to the outer figures' first tier [mm]
};

RowPlacement PlaceRow(const Row& row, double start, double paperPerMetre)
{
    RowPlacement placement { RowFigures(row, paperPerMetre), 0, 0, 0 };
    const double inner = TierCount(placement.figures, false) * TierStep() + kFigureGap;
    const int outerTiers = TierCount(placement.figures, true);
    const bool figuresOutward = kFigureSide == row.outward;
    placement.line = start + row.outward * (figuresOutward ? 0.0 : inner);
    placement.outerFrom = std::max(figuresOutward ? inner : 0.0, row.beyond) + kFigureGap;
    double reach = std::max(figuresOutward ? inner : 0.0, row.beyond);
    if (outerTiers > 0)
        reach = placement.outerFrom + outerTiers * TierStep();
    placement.far = placement.line + row.outward * reach;
    return placement;
}

//! The paper a placed row takes: its lines, ticks and figures.
PaperBox RowBox(const Row& row, const RowPlacement& placement, double paperPerMetre)
{
    double low = row.values.front() * paperPerMetre - kTick;
    double high = row.values.back() * paperPerMetre + kTick;
    for (const Figure& figure : placement.figures) {
        const auto [from, to] = Extent(figure);
        low = std::min(low, from);
        high = std::max(high, to);
    }
    const double near = std::min(row.extensionFrom, placement.far);
    const double far = std::max(row.extensionFrom, placement.far);
    return row.alongX ? PaperBox { low, near, high, far } : PaperBox { near, low, far, high };
}

//! The baseline point of a figure: a text stands on the side of its baseline that faces −y
//! (−x for vertical ones), so a figure below or right of the line starts a text height out.
PaperPoint FigureAt(const Row& row, const RowPlacement& placement, const Figure& figure)
{
    const double descent = kDrawingFontDescent * kDimensionTextSize;
    const int side = figure.outer ? row.outward : kFigureSide;
    const double near = figure.outer ? placement.outerFrom : kFigureGap;
    const double edge = near + figure.tier * TierStep(); // nearer edge of its box
    const double across = side == kFigureSide ? placement.line - edge - descent
                                              : placement.line + edge + FigureHeight() - descent;
    return At(row, figure.middle, across);
}

void DrawRow(DrawingSketch& sketch, const Row& row, const RowPlacement& placement)
{
    const double k = sketch.OnPaper(1);
    const double line = placement.line;
    const double first = row.values.front() * k, last = row.values.back() * k;
    sketch.AddLine(DrawingLayer::Annotation, At(row, first, line), At(row, last, line));
    for (double value : row.values) {
        const double along = value * k;
        sketch.AddLine(DrawingLayer::Annotation, At(row, along, row.extensionFrom),
            At(row, along, line + row.outward * row.beyond));
        // The tick leans the same way on every row: from lower left to upper right.
        const PaperPoint centre = At(row, along, line);
        sketch.AddLine(DrawingLayer::Annotation, { centre.x - kTick, centre.y + kTick },
            { centre.x + kTick, centre.y - kTick });
    }
    for (const Figure& figure : placement.figures) {
        sketch.AddText(FigureAt(row, placement, figure), TextAlign::Centre, !row.alongX,
            kDimensionTextSize, figure.text, DrawingLayer::Annotation);
    }
}

//! Draws the rows of one side one after the other, outward from edge.
void DrawSide(DrawingSketch& sketch, std::vector<Row> rows, double edge)
{
    double reach = edge + rows.front().outward * (kBodyGap - kRowGap);
    for (Row& row : rows) {
        if (row.values.size() < 2)
            continue;
        const RowPlacement placement
            = PlaceRow(row, reach + row.outward * kRowGap, sketch.OnPaper(1));
        DrawRow(sketch, row, placement);
        reach = placement.far;
    }
}

//! Draws row close beside the edge of the shape it measures when nothing stands there;
//! false when something does.
bool DrawBeside(DrawingSketch& sketch, Row row, double edge)
{
    if (row.values.size() < 2)
        return true; // nothing to draw
    row.extensionFrom = edge + row.outward * kLocalExtensionGap;
    row.beyond = kLocalExtensionBeyond;
    const RowPlacement placement = PlaceRow(row, edge + row.outward * kLocalGap, sketch.OnPaper(1));
    if (!sketch.IsClear(RowBox(row, placement, sketch.OnPaper(1)).Grown(kLocalClearance)))
        return false;
    DrawRow(sketch, row, placement);
    return true;
}

//! The column's width above it and its depth to its right, each close beside the column
//! when there is room, else on the other side of it, else in a row outside the plan.
void DrawColumnDimensions(DrawingSketch& sketch, const ExactCapPlan& plan, const PaperBox& body)
{
    const double k = sketch.OnPaper(1);
    const double w = plan.columnHalfWidth * k, h = plan.columnHalfHeight * k;
    const std::vector<double> across = Distinct({ -plan.columnHalfWidth, plan.columnHalfWidth }, k);
    const std::vector<double> down = Distinct({ -plan.columnHalfHeight, plan.columnHalfHeight }, k);
    const Row above { true, -1, -h - kExtensionGap, across };
    const Row below { true, +1, h + kExtensionGap, across };
    if (!DrawBeside(sketch, above, -h) && !DrawBeside(sketch, below, h))
        DrawSide(sketch, { above }, body.top);
    const Row right { false, +1, w + kExtensionGap, down };
    const Row left { false, -1, -w - kExtensionGap, down };
    if (!DrawBeside(sketch, right, w) && !DrawBeside(sketch, left, -w))
        DrawSide(sketch, { right }, body.right);
}

} // namespace

std::string DimensionFigure(double metres)
{
    // To the tenth first, which the noise of a difference of coordinates does not reach, then
    // to the millimetre with a half away from zero: two spans of 1515.5 mm both read 1516.
    const double tenths = std::round(metres * 10000);
    const std::string figure = FormatFixedNumber(std::round(tenths / 10), 0);
    return figure == "-0" ? "0" : figure;
}

void AddPlanDimensions(DrawingSketch& sketch, const ExactCapPlan& plan, const PaperBox& body)
{
    const double k = sketch.OnPaper(1);
    std::vector<double> xs, ys, outlineX, outlineY;
    for (CapPoint vertex : plan.outline) {
        outlineX.push_back(vertex.x);
        outlineY.push_back(vertex.y);
    }
    for (CapPoint pile : plan.piles) {
        xs.push_back(pile.x);
        ys.push_back(pile.y);
    }
    const auto [left, right] = std::minmax_element(outlineX.begin(), outlineX.end());
    const auto [bottom, top] = std::minmax_element(outlineY.begin(), outlineY.end());
    xs.insert(xs.end(), { *left, *right });
    ys.insert(ys.end(), { *bottom, *top });
    // On paper y runs down: the values of a vertical row are the negated real y.
    for (double& y : ys)
        y = -y;
    const std::vector<double> chainX = Distinct(xs, k), chainY = Distinct(ys, k);
    const std::vector<double> overallX = Distinct({ *left, *right }, k);
    const std::vector<double> overallY = Distinct({ -*top, -*bottom }, k);

    const double below = body.bottom + kExtensionGap, beside = body.left - kExtensionGap;
    std::vector<Row> bottomRows { { true, +1, below, chainX } };
    std::vector<Row> leftRows { { false, -1, beside, chainY } };
    if (chainX.size() > 2)
        bottomRows.push_back({ true, +1, below, overallX });
    if (chainY.size() > 2)
        leftRows.push_back({ false, -1, beside, overallY });
    DrawSide(sketch, bottomRows, body.bottom);
    DrawSide(sketch, leftRows, body.left);
    DrawColumnDimensions(sketch, plan, body);
}
