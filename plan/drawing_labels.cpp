#include "plan/drawing_labels.h"

#include "engine/portable_math.h"
#include "plan/drawing_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double kLabelGap = 1.0; //!< from a shape to its label [mm]
constexpr double kClearance = 0.5; //!< nothing closer than this to a label [mm]
constexpr double kLeaderReach = 3.0; //!< a leadered label stands this far off the drawing
constexpr double kShoulderGap = 0.6; //!< from a leader's shoulder up to the text [mm]

double TextWidth(const std::string& text, double size = kDrawingTextSize)
{
    return DrawingTextAdvance(text) * size;
}

double TextHeight(double size = kDrawingTextSize)
{
    return (kDrawingFontAscent + kDrawingFontDescent) * size;
}

//! The baseline start of a label of size whose box has its top-left corner at corner.
PaperPoint BaselineFromTopLeft(PaperPoint corner, double size = kDrawingTextSize)
{
    return { corner.x, corner.y + kDrawingFontAscent * size };
}

//! The eight top-left corners of a w × h label next to target: below, above, right, left,
//! then below right, below left, above right, above left.
std::array<PaperPoint, 8> Beside(const LabelTarget& target, double w, double h)
{
    const PaperBox& b = target.box;
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    // A circle leaves its box's corners free: a corner label can come nearer by the gap
    // between the circle and the corner along the diagonal.
    const double r = b.Width() / 2;
    const double in = target.round ? r - r / std::sqrt(2.0) : 0;
    const double g = kLabelGap;
    return { { { cx - w / 2, b.bottom + g }, { cx - w / 2, b.top - g - h },
        { b.right + g, cy - h / 2 }, { b.left - g - w, cy - h / 2 },
        { b.right + g - in, b.bottom + g - in }, { b.left - g - w + in, b.bottom + g - in },
        { b.right + g - in, b.top - g - h + in }, { b.left - g - w + in, b.top - g - h + in } } };
}

//! Writes text of size with its box's top-left corner at corner when the box stands clear.
bool TryAt(DrawingSketch& sketch, const std::string& text, PaperPoint corner, DrawingLayer layer,
    double size = kDrawingTextSize)
{
    const double w = TextWidth(text, size), h = TextHeight(size);
    const PaperBox box { corner.x, corner.y, corner.x + w, corner.y + h };
    if (!sketch.IsClear(box.Grown(kClearance)))
        return false;
    sketch.AddText(BaselineFromTopLeft(corner, size), TextAlign::Left, false, size, text, layer);
    return true;
}

bool TryBeside(
    DrawingSketch& sketch, const std::string& text, const LabelTarget& target, DrawingLayer layer)
{
    for (PaperPoint corner : Beside(target, TextWidth(text), TextHeight())) {
        if (TryAt(sketch, text, corner, layer))
            return true;
    }
    return false;
}

//! The point of the target's edge on the way from its centre to towards.
PaperPoint EdgeTowards(const LabelTarget& target, PaperPoint towards)
{
    const PaperBox& b = target.box;
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    const double dx = towards.x - cx, dy = towards.y - cy;
    const double length = PortableHypot(dx, dy);
    if (!(length > 0))
        return { cx, cy };
    if (target.round)
        return { cx + dx / length * b.Width() / 2, cy + dy / length * b.Width() / 2 };
    // The box's edge: the ray leaves through the side it reaches first.
    const double tx = dx != 0 ? (b.Width() / 2) / std::abs(dx) : INFINITY;
    const double ty = dy != 0 ? (b.Height() / 2) / std::abs(dy) : INFINITY;
    const double t = std::min(tx, ty);
    return { cx + dx * t, cy + dy * t };
}

struct LeaderPlace {
    PaperPoint elbow; //!< where the leader meets the shoulder under the text
    int side; //!< −1: the text runs left of the elbow, +1: right
    const LabelTarget* target;
};

//! The text's box on the shoulder that runs from the elbow to one side.
PaperBox ShoulderBox(const LeaderPlace& place, double w)
{
    const double left = place.side > 0 ? place.elbow.x : place.elbow.x - w;
    const double bottom = place.elbow.y - kShoulderGap;
    return { left, bottom - TextHeight(), left + w, bottom };
}

void DrawOnLeader(
    DrawingSketch& sketch, const std::string& text, const LeaderPlace& place, DrawingLayer layer)
{
    const double w = TextWidth(text);
    const PaperPoint end { place.elbow.x + place.side * w, place.elbow.y };
    sketch.AddLine(DrawingLayer::Annotation, EdgeTowards(*place.target, place.elbow), place.elbow);
    sketch.AddLine(DrawingLayer::Annotation, place.elbow, end);
    const double baseline = place.elbow.y - kShoulderGap - kDrawingFontDescent * kDrawingTextSize;
    sketch.AddText({ std::min(place.elbow.x, end.x), baseline }, TextAlign::Left, false,
        kDrawingTextSize, text, layer);
}

//! Where a leadered label may stand off its target: sixteen directions, diagonals first
//! (a leader along an axis would run down a pile's centre line), each a number of steps
//! out from the target's edge.
constexpr int kLeaderDirections = 16;
constexpr double kLeaderStep = 4; //!< [mm]
constexpr int kLeaderSteps = 8;

PaperPoint Direction(int index)
{
    // 45°, 135°, 225°, 315°, then 0°, 90°, …, then the eight between them.
    static constexpr double kOrder[kLeaderDirections] = { 45, 135, 225, 315, 0, 90, 180, 270, 22.5,
        67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5 };
    const double angle = kOrder[index] * 3.14159265358979323846 / 180;
    return { PortableCos(angle), PortableSin(angle) };
}

//! A leader from the target out to the elbow, the text on a shoulder from there, where the
//! leader, the shoulder and the text all stand clear; the nearest such place.
bool TryNearLeader(
    DrawingSketch& sketch, const std::string& text, const LabelTarget& target, DrawingLayer layer)
{
    const double w = TextWidth(text);
    const PaperBox& b = target.box;
    const PaperPoint centre { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
    const double reach = PortableHypot(b.Width(), b.Height()) / 2;
    for (int step = 1; step <= kLeaderSteps; ++step) {
        for (int i = 0; i < kLeaderDirections; ++i) {
            const PaperPoint direction = Direction(i);
            const double along = reach + step * kLeaderStep;
            const LeaderPlace place { { centre.x + direction.x * along,
                                          centre.y + direction.y * along },
                direction.x < -1e-9 ? -1 : +1, &target };
            const PaperPoint tip = EdgeTowards(target, place.elbow);
            // The leader's first stretch leaves the target, which it touches.
            const double lead = PortableHypot(place.elbow.x - tip.x, place.elbow.y - tip.y);
            const double t = std::min(1.0, kClearance / std::max(lead, 1e-9));
            const PaperPoint clear { tip.x + (place.elbow.x - tip.x) * t,
                tip.y + (place.elbow.y - tip.y) * t };
            const PaperPoint end { place.elbow.x + place.side * w, place.elbow.y };
            if (sketch.IsClear(ShoulderBox(place, w).Grown(kClearance))
                && sketch.IsClearForLeader(clear, place.elbow)
                && sketch.IsClearForLeader(place.elbow, end)) {
                DrawOnLeader(sketch, text, place, layer);
                return true;
            }
        }
    }
    return false;
}

//! The place off the drawing, at a corner or the middle of a side, where a leadered label goes
//! when no place near any target is clear: of those where the label and its leader stand
//! clear, the nearest a target; else of those where the label does; else the nearest of all
//! (on paper nothing lies beyond the drawing, but a screen has its edges and its legend).
LeaderPlace PlaceOffTheDrawing(
    const DrawingSketch& sketch, const std::vector<LabelTarget>& targets, double width)
{
    const PaperBox drawing = sketch.Bounds();
    const double off = kLeaderReach;
    const double h = TextHeight() + kShoulderGap;
    const double top = drawing.top - off, bottom = drawing.bottom + off + h;
    const double left = drawing.left - off, right = drawing.right + off;
    const double middleX = (drawing.left + drawing.right) / 2;
    const double middleY = (drawing.top + drawing.bottom) / 2;
    const std::array<LeaderPlace, 8> places { {
        { { left, top }, -1, nullptr },
        { { right, top }, +1, nullptr },
        { { left, bottom }, -1, nullptr },
        { { right, bottom }, +1, nullptr },
        { { middleX, top }, +1, nullptr },
        { { middleX, bottom }, +1, nullptr },
        { { left, middleY }, -1, nullptr },
        { { right, middleY }, +1, nullptr },
    } };
    LeaderPlace best { places[0].elbow, places[0].side, &targets.front() };
    double nearest = std::numeric_limits<double>::infinity();
    int bestRank = -1; // 2: label and leader clear, 1: the label, 0: neither
    for (const LabelTarget& target : targets) {
        const double cx = (target.box.left + target.box.right) / 2;
        const double cy = (target.box.top + target.box.bottom) / 2;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const LeaderPlace place { places[i].elbow, places[i].side, &target };
            // The four corners as before, the middles of the sides only where they are clear.
            const bool labelClear = sketch.IsClear(ShoulderBox(place, width).Grown(kClearance));
            const bool leaderClear = labelClear
                && sketch.IsClearForLeader(EdgeTowards(target, place.elbow), place.elbow);
            const int rank = leaderClear ? 2 : labelClear ? 1 : 0;
            if (i >= 4 && rank < 2)
                continue;
            const double distance = PortableHypot(place.elbow.x - cx, place.elbow.y - cy);
            if (rank > bestRank || (rank == bestRank && distance < nearest)) {
                nearest = distance;
                best = place;
                bestRank = rank;
            }
        }
    }
    return best;
}

} // namespace

void PlaceLabel(DrawingSketch& sketch, const std::string& text,
    const std::vector<LabelTarget>& targets, DrawingLayer layer)
{
    if (targets.empty())
        return;
    for (const LabelTarget& target : targets) {
        if (TryBeside(sketch, text, target, layer))
            return;
    }
    for (const LabelTarget& target : targets) {
        if (TryNearLeader(sketch, text, target, layer))
            return;
    }
    DrawOnLeader(sketch, text, PlaceOffTheDrawing(sketch, targets, TextWidth(text)), layer);
}

bool LabelFitsBeside(const DrawingSketch& sketch, const std::string& text,
    const LabelTarget& target, int place, double size)
{
    const double w = TextWidth(text, size), h = TextHeight(size);
    const PaperPoint corner = Beside(target, w, h)[place];
    return sketch.IsClear(
        PaperBox { corner.x, corner.y, corner.x + w, corner.y + h }.Grown(kClearance));
}

bool TryLabelBeside(DrawingSketch& sketch, const std::string& text, const LabelTarget& target,
    int place, double size, DrawingLayer layer)
{
    const PaperPoint corner = Beside(target, TextWidth(text, size), TextHeight(size))[place];
    return TryAt(sketch, text, corner, layer, size);
}

void AddPlanShapes(DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan)
{
    for (CapPoint pile : plan.piles) {
        const DrawingPoint centre { pile.x, pile.y };
        if (pileKind == PileKind::Round)
            sketch.AddCircle(DrawingLayer::Pile, centre, plan.pileHalfSize);
        else
            sketch.AddSquare(DrawingLayer::Pile, centre, plan.pileHalfSize);
    }
    const double w = plan.columnHalfWidth, h = plan.columnHalfHeight;
    sketch.AddShape(DrawingLayer::Column, { { -w, h }, { w, h }, { w, -h }, { -w, -h } });
    std::vector<DrawingPoint> outline;
    for (CapPoint vertex : plan.outline)
        outline.push_back({ vertex.x, vertex.y });
    sketch.AddShape(DrawingLayer::Cap, outline);
}

void PlaceShapeLabels(DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan,
    const std::string& pileLabel, const std::string& columnLabel)
{
    const auto boxOf = [&sketch](DrawingPoint centre, double halfWidth, double halfHeight) {
        const PaperPoint c = sketch.ToPaper(centre);
        const double w = sketch.OnPaper(halfWidth), h = sketch.OnPaper(halfHeight);
        return PaperBox { c.x - w, c.y - h, c.x + w, c.y + h };
    };
    PlaceLabel(sketch, columnLabel,
        { { boxOf({ 0, 0 }, plan.columnHalfWidth, plan.columnHalfHeight), false } });
    std::vector<LabelTarget> piles;
    for (CapPoint pile : plan.piles) {
        piles.push_back({ boxOf({ pile.x, pile.y }, plan.pileHalfSize, plan.pileHalfSize),
            pileKind == PileKind::Round });
    }
    PlaceLabel(sketch, pileLabel, piles);
}
