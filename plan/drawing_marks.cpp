#include "plan/drawing_marks.h"

#include "plan/drawing_font.h"
#include "plan/drawing_labels.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double kAxisArm = 8.0; //!< each arm of the axes' sign [mm]
constexpr double kArrowLength = 2.0; //!< the arrowheads' sides [mm]
constexpr double kArrowHalfWidth = 0.7; //!< half an arrowhead's width at its back [mm]
constexpr double kNameGap = 0.8; //!< from an arm's tip to its name [mm]
constexpr double kClearance = 0.5; //!< nothing closer than this to the sign [mm]
constexpr double kOffTheDrawing = 3.0; //!< the sign's gap to the drawing when it stands off it

double NameWidth(const std::string& name)
{
    return DrawingTextAdvance(name) * kDrawingTextSize;
}

double NameHeight()
{
    return (kDrawingFontAscent + kDrawingFontDescent) * kDrawingTextSize;
}

//! The box the sign takes with its origin at origin: the two arms, their arrowheads and names.
PaperBox SignBox(PaperPoint origin)
{
    return { origin.x, origin.y - kAxisArm - kNameGap - NameHeight(),
        origin.x + kAxisArm + kNameGap + NameWidth("x"), origin.y + kArrowHalfWidth };
}

//! One arm from origin along the unit direction (dx, dy) on paper, its arrowhead at the tip.
PaperPoint AddArm(DrawingSketch& sketch, PaperPoint origin, double dx, double dy)
{
    const PaperPoint tip { origin.x + dx * kAxisArm, origin.y + dy * kAxisArm };
    sketch.AddLine(DrawingLayer::Annotation, origin, tip);
    const PaperPoint back { tip.x - dx * kArrowLength, tip.y - dy * kArrowLength };
    const PaperPoint across { -dy * kArrowHalfWidth, dx * kArrowHalfWidth };
    sketch.AddLine(DrawingLayer::Annotation, tip, { back.x + across.x, back.y + across.y });
    sketch.AddLine(DrawingLayer::Annotation, tip, { back.x - across.x, back.y - across.y });
    return tip;
}

} // namespace

void AddPlanAxes(DrawingSketch& sketch)
{
    // In the corner the dimensions leave free below the plan and left of it, else off the
    // drawing to its left.
    const PaperBox drawn = sketch.Bounds();
    PaperPoint origin { drawn.left, drawn.bottom - kArrowHalfWidth };
    if (!sketch.IsClear(SignBox(origin).Grown(kClearance))) {
        const PaperBox box = SignBox({ 0, 0 });
        origin = { drawn.left - kOffTheDrawing - box.Width(), drawn.bottom - kArrowHalfWidth };
    }
    const PaperPoint x = AddArm(sketch, origin, 1, 0);
    const PaperPoint y = AddArm(sketch, origin, 0, -1); // up the page, as the plan's y
    const double middle = (kDrawingFontAscent - kDrawingFontDescent) * kDrawingTextSize / 2;
    sketch.AddText({ x.x + kNameGap, x.y + middle }, TextAlign::Left, false, kDrawingTextSize, "x");
    sketch.AddText({ y.x, y.y - kNameGap - kDrawingFontDescent * kDrawingTextSize },
        TextAlign::Centre, false, kDrawingTextSize, "y");
}

namespace {

//! The sizes a pile's number may take inside its pile, largest first, as drawings letter
//! (GB/T 14691's 2.5 and 1.8 mm) [mm].
constexpr double kNumberSizes[] = { 2.5, 1.8 };
constexpr double kNumberClearance = 0.2; //!< from the number to its pile's outline [mm]

//! The number's box centred on the pile's centre, at size [mm].
PaperBox NumberBox(PaperPoint centre, const std::string& number, double size)
{
    const double w = DrawingTextAdvance(number) * size;
    const double h = (kDrawingFontAscent + kDrawingFontDescent) * size;
    return { centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2 };
}

//! True when the box stands inside a pile of half size half centred at the origin.
bool InsidePile(const PaperBox& box, double half, bool round)
{
    const double w = box.Width() / 2 + kNumberClearance, h = box.Height() / 2 + kNumberClearance;
    return round ? w * w + h * h <= half * half : w <= half && h <= half;
}

//! Each number beside its pile where it stands clear, all at the same place by their piles
//! and of one size, so that one between two piles reads as the one of the pile it stands by as
//! all the others do: the place and size most piles have room for, the upper right and the
//! larger size first, as drawings number their piles; a pile with no room there takes the
//! first place that is clear (PlaceLabel).
void PlaceNumbersBeside(DrawingSketch& sketch, const std::vector<LabelTarget>& piles,
    const std::vector<std::string>& numbers)
{
    static constexpr int kOrder[]
        = { kAboveRight, kBelowRight, kAboveLeft, kBelowLeft, kAbove, kBelow, kRight, kLeft };
    int place = kOrder[0];
    double size = kNumberSizes[0];
    std::size_t most = 0;
    for (double candidateSize : kNumberSizes) {
        for (int candidate : kOrder) {
            std::size_t free = 0;
            for (std::size_t i = 0; i < piles.size(); ++i) {
                if (LabelFitsBeside(sketch, numbers[i], piles[i], candidate, candidateSize))
                    ++free;
            }
            if (free > most) {
                most = free;
                place = candidate;
                size = candidateSize;
            }
        }
    }
    for (std::size_t i = 0; i < piles.size(); ++i) {
        if (TryLabelBeside(sketch, numbers[i], piles[i], place, size))
            continue;
        const auto other = std::find_if(std::begin(kOrder), std::end(kOrder),
            [&](int at) { return TryLabelBeside(sketch, numbers[i], piles[i], at, size); });
        if (other == std::end(kOrder))
            PlaceLabel(sketch, numbers[i], { piles[i] });
    }
}

} // namespace

double PileNumberSizeInside(
    const DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan)
{
    // The widest number is the last one: every number has as many digits or fewer.
    const std::string widest = std::to_string(plan.piles.size());
    const double half = sketch.OnPaper(plan.pileHalfSize);
    for (double size : kNumberSizes) {
        if (InsidePile(NumberBox({ 0, 0 }, widest, size), half, pileKind == PileKind::Round))
            return size;
    }
    return 0;
}

std::vector<bool> PlacePileNumbers(
    DrawingSketch& sketch, PileKind pileKind, const ExactCapPlan& plan)
{
    const double half = sketch.OnPaper(plan.pileHalfSize);
    const double size = PileNumberSizeInside(sketch, pileKind, plan);
    std::vector<bool> inside(plan.piles.size(), false);
    std::vector<LabelTarget> piles;
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < plan.piles.size(); ++i) {
        const PaperPoint c = sketch.ToPaper({ plan.piles[i].x, plan.piles[i].y });
        const std::string number = std::to_string(i + 1);
        // Inside, unless a line runs over the pile there (a column's outline, a bar).
        if (size > 0 && sketch.IsClearOfLines(NumberBox(c, number, size).Grown(kNumberClearance))) {
            // Centred: the baseline half the font's ascent less its descent below the middle.
            const double down = (kDrawingFontAscent - kDrawingFontDescent) * size / 2;
            sketch.AddText({ c.x, c.y + down }, TextAlign::Centre, false, size, number);
            inside[i] = true;
            continue;
        }
        piles.push_back(
            { { c.x - half, c.y - half, c.x + half, c.y + half }, pileKind == PileKind::Round });
        numbers.push_back(number);
    }
    PlaceNumbersBeside(sketch, piles, numbers);
    return inside;
}
