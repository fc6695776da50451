#include "plan/drawing_dimensions.h"
#include "plan/drawing_font.h"
#include "plan/exact_plan.h"
#include "plan/plan_drawing.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

DesignCase Case(int form, PileKind kind = PileKind::Round)
{
    DesignCase designCase;
    designCase.capForm = form;
    designCase.pileKind = kind;
    return designCase;
}

//! Every length changed from the defaults, so that nothing is right by coincidence.
DesignCase Changed(int form, PileKind kind)
{
    DesignCase designCase = Case(form, kind);
    designCase.d = 0.8;
    designCase.spacingRatio = 3;
    designCase.edgeRatio = 1.25;
    designCase.b = 0.9;
    designCase.h = 0.5;
    return designCase;
}

//! The caps an engineer meets, from a small one to a large one, and a column larger than its
//! cap: the drawing must read for all of them.
std::vector<DesignCase> Sizes(int form, PileKind kind)
{
    DesignCase small = Case(form, kind);
    small.d = 0.1;
    small.spacingRatio = 2;
    small.b = small.h = 0.3;
    DesignCase large = Case(form, kind);
    large.d = 2.5;
    large.spacingRatio = 2.5;
    large.edgeRatio = 3;
    DesignCase wideColumn = Case(form, kind);
    wideColumn.d = 0.25;
    wideColumn.spacingRatio = 2.5;
    wideColumn.edgeRatio = 0.5;
    wideColumn.b = wideColumn.h = 6;
    return { Case(form, kind), Changed(form, kind), small, large, wideColumn };
}

const DrawingFrame kSheetFrame { 156, 75, false, false };
//! The sheet's frame with the pile numbers, the axes and the moments' sense.
const DrawingFrame kMarkedSheetFrame { 156, 75, false, false, true };

std::vector<DrawingPoint> ExactOutline(const ExactCapPlan& plan)
{
    std::vector<DrawingPoint> points;
    for (CapPoint vertex : plan.outline)
        points.push_back({ vertex.x, vertex.y });
    return points;
}

const DrawingPath* FindPath(const PlanDrawing& drawing, DrawingLayer layer)
{
    for (const DrawingPath& path : drawing.paths) {
        if (path.layer == layer)
            return &path;
    }
    return nullptr;
}

bool IsSeriesScale(double scale)
{
    for (double power = 10; power <= 1e12; power *= 10) {
        for (double mantissa : { 1.0, 2.0, 2.5, 5.0 }) {
            if (scale == mantissa * power)
                return scale >= 20;
        }
    }
    return false;
}

TEST(PlanDrawing, DrawsTheExactRealSizePlan)
{
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm form : kCapForms) {
            for (const DesignCase& designCase : { Case(form, kind), Changed(form, kind) }) {
                SCOPED_TRACE(testing::Message()
                    << "form " << form << " d " << designCase.d
                    << (kind == PileKind::Round ? " round" : " square"));
                const ExactCapPlan plan = ComputeExactCapPlan(designCase);
                const PlanDrawing drawing = ComposePlanDrawing(kind, designCase, kPlanPageFrame);
                // The real-size plan itself, not a copy through screen pixels or paper: every
                // coordinate is the exact plan's, bit for bit.
                const DrawingPath* cap = FindPath(drawing, DrawingLayer::Cap);
                ASSERT_NE(cap, nullptr);
                EXPECT_EQ(cap->points, ExactOutline(plan));
                const double w = designCase.b / 2, h = designCase.h / 2;
                const DrawingPath* column = FindPath(drawing, DrawingLayer::Column);
                ASSERT_NE(column, nullptr);
                EXPECT_EQ(column->points,
                    (std::vector<DrawingPoint> { { -w, h }, { w, h }, { w, -h }, { -w, -h } }));
                std::vector<DrawingPoint> centres;
                for (const DrawingCircle& circle : drawing.circles) {
                    EXPECT_EQ(circle.radius, designCase.d / 2);
                    centres.push_back(circle.centre);
                }
                for (const DrawingPath& path : drawing.paths) {
                    if (path.layer == DrawingLayer::Pile) // a square: its top-left corner
                        centres.push_back({ path.points[0].x + designCase.d / 2,
                            path.points[0].y - designCase.d / 2 });
                }
                ASSERT_EQ(centres.size(), plan.piles.size());
                for (std::size_t i = 0; i < centres.size(); ++i) {
                    EXPECT_NEAR(centres[i].x, plan.piles[i].x, 1e-12);
                    EXPECT_NEAR(centres[i].y, plan.piles[i].y, 1e-12);
                }
            }
        }
    }
}

struct ScaleCase {
    const char* name;
    DesignCase designCase;
    DrawingFrame frame;
    double scale;
};

class PlanDrawingScale : public testing::TestWithParam<ScaleCase> { };

TEST_P(PlanDrawingScale, IsTheLargestOfTheSeriesThatFits)
{
    const ScaleCase& c = GetParam();
    const PlanDrawing drawing = ComposePlanDrawing(c.designCase.pileKind, c.designCase, c.frame);
    EXPECT_EQ(drawing.scale, c.scale);
    const PaperSize page = DrawingPageSize(drawing);
    EXPECT_LE(page.width - 2 * kDrawingPageMargin, c.frame.width + 1e-9);
    EXPECT_LE(page.height - 2 * kDrawingPageMargin, c.frame.height + 1e-9);
    // The title states the scale the drawing is at.
    const std::string title = PlanDrawingTitle(drawing.scale);
    const bool titled = std::any_of(drawing.texts.begin(), drawing.texts.end(),
        [&](const DrawingText& text) { return text.utf8 == title; });
    EXPECT_EQ(titled, c.frame.title) << title;
}

DesignCase LargeForm14()
{
    DesignCase designCase = Case(14);
    designCase.d = 2.5;
    designCase.spacingRatio = 2.5;
    designCase.edgeRatio = 3;
    return designCase;
}

// By hand: the default three-pile cap is 2.905 m × 2.516 m. On the A4 landscape page
// (267 × 180 mm) it is 145 × 126 mm at 1:20, 165 × 160 mm with its dimensions, title and
// legend. On the sheet (156 × 75 mm) 1:25 gives it 101 mm of height alone; at 1:50 it is 50 mm,
// 70 mm with the dimensions below it. The large fourteen-pile cap (36.1 m × 32.1 m) takes
// 160 mm of height at 1:200 before its dimensions; at 1:250 128 mm, 166 mm in all.
INSTANTIATE_TEST_SUITE_P(Cases, PlanDrawingScale,
    testing::Values(ScaleCase { "DefaultOnItsPage", Case(3), kPlanPageFrame, 20 },
        ScaleCase { "DefaultOnTheSheet", Case(3), kSheetFrame, 50 },
        ScaleCase { "LargeFourteenPiles", LargeForm14(), kPlanPageFrame, 250 }),
    [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST(PlanDrawing, ScaleComesFromTheSeriesAndTheDrawingFitsItsFrame)
{
    for (CapForm form : kCapForms) {
        for (const DesignCase& designCase : Sizes(form, PileKind::Round)) {
            for (const DrawingFrame& frame : { kPlanPageFrame, kSheetFrame, kMarkedSheetFrame }) {
                const PlanDrawing drawing = ComposePlanDrawing(PileKind::Round, designCase, frame);
                EXPECT_TRUE(IsSeriesScale(drawing.scale)) << drawing.scale;
                const PaperSize page = DrawingPageSize(drawing);
                EXPECT_LE(page.width - 2 * kDrawingPageMargin, frame.width + 1e-9) << form;
                EXPECT_LE(page.height - 2 * kDrawingPageMargin, frame.height + 1e-9) << form;
            }
        }
    }
}

//! A box on the page [mm], y down.
struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Contains(double x, double y) const
    {
        return left < x && x < right && top < y && y < bottom;
    }
};

//! The text's box on the page by the font's metrics; vertical texts read upwards.
Box TextBox(const PlanDrawing& drawing, const DrawingText& text)
{
    const PagePoint at = OnPage(drawing, text.at);
    const double length = DrawingTextAdvance(text.utf8) * text.size;
    const double before = text.align == TextAlign::Left ? 0
        : text.align == TextAlign::Centre               ? length / 2
                                                        : length;
    const double up = kDrawingFontAscent * text.size, down = kDrawingFontDescent * text.size;
    if (text.vertical)
        return { at.x - up, at.y + before - length, at.x + down, at.y + before };
    return { at.x - before, at.y - up, at.x - before + length, at.y + down };
}

//! True when the segment a–b passes through the box: sampled finely enough for a test,
//! every 0.05 mm.
bool Crosses(PagePoint a, PagePoint b, const Box& box)
{
    const int steps = 1 + static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.05);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        if (box.Contains(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t))
            return true;
    }
    return false;
}

//! What a text of the drawing stands on: a pile, the column or the cap outline.
std::string Collision(const PlanDrawing& drawing, const Box& box)
{
    const double k = 1000 / drawing.scale;
    for (const DrawingCircle& circle : drawing.circles) {
        const PagePoint c = OnPage(drawing, circle.centre);
        const double x = std::clamp(c.x, box.left, box.right);
        const double y = std::clamp(c.y, box.top, box.bottom);
        if (std::hypot(c.x - x, c.y - y) < circle.radius * k)
            return "a pile";
    }
    for (const DrawingPath& path : drawing.paths) {
        if (path.layer == DrawingLayer::Annotation)
            continue;
        const std::size_t n = path.points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const PagePoint a = OnPage(drawing, path.points[i]);
            const PagePoint b = OnPage(drawing, path.points[(i + 1) % n]);
            if (Crosses(a, b, box))
                return path.layer == DrawingLayer::Cap ? "the cap outline"
                    : path.layer == DrawingLayer::Pile ? "a pile"
                                                       : "the column";
        }
        if (path.layer == DrawingLayer::Pile) {
            const PagePoint a = OnPage(drawing, path.points[0]);
            const PagePoint b = OnPage(drawing, path.points[2]);
            if (Box { a.x, a.y, b.x, b.y }.Overlaps(box))
                return "a pile";
        }
    }
    return {};
}

//! True when the box lies wholly inside one of the drawing's piles: a pile's number.
bool InsideAPile(const PlanDrawing& drawing, const Box& box)
{
    const double k = 1000 / drawing.scale;
    for (const DrawingCircle& circle : drawing.circles) {
        const PagePoint c = OnPage(drawing, circle.centre);
        const double x = std::max(c.x - box.left, box.right - c.x);
        const double y = std::max(c.y - box.top, box.bottom - c.y);
        if (std::hypot(x, y) < circle.radius * k)
            return true;
    }
    for (const DrawingPath& path : drawing.paths) {
        if (path.layer != DrawingLayer::Pile)
            continue;
        const PagePoint a = OnPage(drawing, path.points[0]);
        const PagePoint b = OnPage(drawing, path.points[2]);
        if (a.x < box.left && box.right < b.x && a.y < box.top && box.bottom < b.y)
            return true;
    }
    return false;
}

TEST(PlanDrawing, TextsStayClearOfThePlanAndOfEachOther)
{
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm form : kCapForms) {
            for (const DesignCase& designCase : Sizes(form, kind)) {
                for (const DrawingFrame& frame :
                    { kPlanPageFrame, kSheetFrame, kMarkedSheetFrame }) {
                    const PlanDrawing drawing = ComposePlanDrawing(kind, designCase, frame);
                    std::vector<Box> boxes;
                    for (const DrawingText& text : drawing.texts) {
                        const Box box = TextBox(drawing, text);
                        // A pile's number may stand inside its pile, and nothing else may.
                        const bool number = frame.checkMarks
                            && text.utf8.find_first_not_of("0123456789") == std::string::npos;
                        const std::string hit
                            = number && InsideAPile(drawing, box) ? "" : Collision(drawing, box);
                        EXPECT_EQ(hit, "") << "form " << form << " d " << designCase.d
                                           << " 1:" << drawing.scale << ": \"" << text.utf8 << "\"";
                        for (std::size_t i = 0; i < boxes.size(); ++i) {
                            EXPECT_FALSE(boxes[i].Overlaps(box))
                                << "form " << form << " d " << designCase.d << ": \"" << text.utf8
                                << "\" over \"" << drawing.texts[i].utf8 << "\"";
                        }
                        boxes.push_back(box);
                    }
                }
            }
        }
    }
}

TEST(PlanDrawing, TextsHaveAPaperSizeWhateverTheScale)
{
    for (const DesignCase& designCase : Sizes(14, PileKind::Round)) {
        const PlanDrawing drawing = ComposePlanDrawing(PileKind::Round, designCase, kPlanPageFrame);
        for (const DrawingText& text : drawing.texts) {
            EXPECT_GE(text.size, 2.5) << text.utf8;
            EXPECT_LE(text.size, 3.5) << text.utf8;
        }
    }
}

//! The dimension figures of a drawing, each with how often it appears.
std::map<std::string, int> Figures(const PlanDrawing& drawing)
{
    std::map<std::string, int> figures;
    for (const DrawingText& text : drawing.texts) {
        if (text.layer == DrawingLayer::Annotation)
            ++figures[text.utf8];
    }
    return figures;
}

TEST(PlanDrawing, DimensionsGiveSpacingsEdgeDistancesCapAndColumnSizes)
{
    // Four piles at D = 1.75 m with c = 0.5 m: along each axis 500 | 1750 | 500 and 2750
    // overall; the column b × h = 0.9 m × 0.5 m.
    DesignCase four = Case(4, PileKind::Square);
    four.b = 0.9;
    four.h = 0.5;
    EXPECT_EQ(Figures(ComposePlanDrawing(PileKind::Square, four, kPlanPageFrame)),
        (std::map<std::string, int> { { "500", 5 }, { "1750", 2 }, { "2750", 2 }, { "900", 1 } }));
    // Eight staggered piles: along x c | D/2 four times | c, the rows 0.866 D = 1515.5 mm
    // apart, to the millimetre 1516 (or 1515: the double of 0.866 × 1.75 lies a hair below
    // 1.5155), 2 × 0.5 + 2 × 1.75 = 4.5 m wide and 1 + 1.732 × 1.75 = 4.031 m deep.
    std::map<std::string, int> eight
        = Figures(ComposePlanDrawing(PileKind::Round, Case(8), kPlanPageFrame));
    const std::string rows = eight.count("1516") ? "1516" : "1515";
    EXPECT_EQ(eight,
        (std::map<std::string, int> {
            { "500", 4 }, { "875", 4 }, { rows, 2 }, { "4500", 1 }, { "4031", 1 }, { "600", 2 } }));
}

TEST(PlanDrawing, CasesThatCannotBeDrawnToScaleSayWhy)
{
    const double max = std::numeric_limits<double>::max();
    for (double d : { 0.0, -1.0, max, std::numeric_limits<double>::quiet_NaN() }) {
        DesignCase designCase = Case(9);
        designCase.d = d;
        const PlanDrawing drawing = ComposePlanDrawing(PileKind::Round, designCase, kPlanPageFrame);
        EXPECT_TRUE(drawing.circles.empty()) << d;
        EXPECT_TRUE(drawing.paths.empty()) << d;
        ASSERT_GE(drawing.texts.size(), 3u) << d;
        EXPECT_NE(drawing.texts[1].utf8.find("无法按比例绘制"), std::string::npos);
        const PaperSize page = DrawingPageSize(drawing);
        EXPECT_TRUE(std::isfinite(page.width) && page.width > 0) << d;
        EXPECT_LE(page.width, kPlanPageFrame.width + 2 * kDrawingPageMargin) << d;
    }
    const PlanDrawing unknown = ComposePlanDrawing(PileKind::Round, Case(13), kPlanPageFrame);
    ASSERT_GE(unknown.texts.size(), 2u);
    EXPECT_NE(unknown.texts[1].utf8.find("承台形式无效"), std::string::npos);
}

TEST(DimensionFigure, IsWholeMillimetres)
{
    EXPECT_EQ(DimensionFigure(0.875), "875");
    EXPECT_EQ(DimensionFigure(0.4001), "400");
    EXPECT_EQ(DimensionFigure(2.1239), "2124");
    EXPECT_EQ(DimensionFigure(2.90491), "2905");
    EXPECT_EQ(DimensionFigure(-0.0), "0");
    EXPECT_EQ(DimensionFigure(-0.0002), "0");
    // A half millimetre rounds away from zero, also where the double lies a hair below it.
    EXPECT_EQ(DimensionFigure(1.5155), "1516");
    EXPECT_EQ(DimensionFigure(std::nextafter(1.5155, 0.0)), "1516");
}

TEST(PlanDrawing, EveryDimensionOfEveryFormIsWholeMillimetres)
{
    // The three-pile cap's edge and waist distances, the hexagons' and the staggered rows'
    // √3 spacings, in either edition: no figure with a decimal point.
    for (CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 }) {
        for (CapForm form : kCapForms) {
            DesignCase designCase = Changed(form, PileKind::Round);
            designCase.edition = edition;
            for (const auto& [figure, count] :
                Figures(ComposePlanDrawing(PileKind::Round, designCase, kPlanPageFrame)))
                EXPECT_EQ(figure.find_first_not_of("0123456789"), std::string::npos)
                    << "form " << form << ": " << figure;
        }
    }
}

} // namespace
