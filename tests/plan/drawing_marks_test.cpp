// The plan a checker reads the calculation by: the pile numbers the checks name, the axes and
// the moments' sense, against the drawing's geometry and the engine's own naming.
#include "engine/design_evaluation.h"
#include "plan/drawing_font.h"
#include "plan/plan_drawing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

//! The plan's frame on the calculation sheet, with the checker's marks: as tall as the sheet
//! gives a plan that carries them.
const DrawingFrame kMarkedSheetFrame { 156, 100, false, false, true };

struct PageBox {
    double left, top, right, bottom;
};

//! The text's box on the page by the font's metrics (horizontal texts only: the marks have
//! no vertical one).
PageBox BoxOf(const PlanDrawing& drawing, const DrawingText& text)
{
    const PagePoint at = OnPage(drawing, text.at);
    const double length = DrawingTextAdvance(text.utf8) * text.size;
    const double left = text.align == TextAlign::Left ? at.x
        : text.align == TextAlign::Centre             ? at.x - length / 2
                                                      : at.x - length;
    return { left, at.y - kDrawingFontAscent * text.size, left + length,
        at.y + kDrawingFontDescent * text.size };
}

//! A pile as drawn: its centre on the page and its half size [mm], round or square.
struct DrawnPile {
    PagePoint centre;
    double half;
    bool round;
};

std::vector<DrawnPile> PilesOf(const PlanDrawing& drawing)
{
    const double k = 1000 / drawing.scale;
    std::vector<DrawnPile> piles;
    for (const DrawingCircle& circle : drawing.circles)
        piles.push_back({ OnPage(drawing, circle.centre), circle.radius * k, true });
    for (const DrawingPath& path : drawing.paths) {
        if (path.layer != DrawingLayer::Pile)
            continue;
        const PagePoint a = OnPage(drawing, path.points[0]);
        const PagePoint c = OnPage(drawing, path.points[2]);
        piles.push_back({ { (a.x + c.x) / 2, (a.y + c.y) / 2 }, (c.x - a.x) / 2, false });
    }
    return piles;
}

//! The gap between a box and a pile's outline [mm]; 0 where they meet.
double Gap(const PageBox& box, const DrawnPile& pile)
{
    const double dx = std::max({ box.left - pile.centre.x, 0.0, pile.centre.x - box.right });
    const double dy = std::max({ box.top - pile.centre.y, 0.0, pile.centre.y - box.bottom });
    if (pile.round)
        return std::max(0.0, std::hypot(dx, dy) - pile.half);
    return std::max({ 0.0, dx - pile.half, dy - pile.half });
}

//! The pile a label beside a pile names: the nearest, when it is within 2 mm.
std::optional<std::size_t> PileBeside(const std::vector<DrawnPile>& piles, const PageBox& box)
{
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < piles.size(); ++i) {
        if (Gap(box, piles[i]) < Gap(box, piles[nearest]))
            nearest = i;
    }
    if (piles.empty() || Gap(box, piles[nearest]) > 2)
        return std::nullopt;
    return nearest;
}

//! The pile a leadered label names: the shoulder under the text, its elbow, and the leader
//! from there to a pile's outline.
std::optional<std::size_t> PileOnLeader(
    const PlanDrawing& drawing, const std::vector<DrawnPile>& piles, const PageBox& box)
{
    std::vector<std::pair<PagePoint, PagePoint>> lines;
    for (const DrawingPath& path : drawing.paths) {
        if (path.layer == DrawingLayer::Annotation && path.points.size() == 2)
            lines.push_back({ OnPage(drawing, path.points[0]), OnPage(drawing, path.points[1]) });
    }
    const auto near
        = [](PagePoint a, PagePoint b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01; };
    for (const auto& [from, to] : lines) {
        const bool shoulder = std::abs(from.y - to.y) < 1e-6 && from.y > box.bottom
            && from.y < box.bottom + 1.5 && std::min(from.x, to.x) < box.right
            && std::max(from.x, to.x) > box.left;
        if (!shoulder)
            continue;
        for (PagePoint elbow : { from, to }) {
            for (const auto& [a, b] : lines) {
                const std::optional<PagePoint> tip
                    = near(b, elbow) ? std::optional(a) : std::nullopt;
                if (!tip)
                    continue;
                for (std::size_t i = 0; i < piles.size(); ++i) {
                    const PageBox point { tip->x, tip->y, tip->x, tip->y };
                    if (Gap(point, piles[i]) < 0.01)
                        return i;
                }
            }
        }
    }
    return std::nullopt;
}

//! The pile the number text names on the drawing, beside it or on a leader.
std::optional<std::size_t> PileNamedBy(const PlanDrawing& drawing, const DrawingText& text)
{
    const std::vector<DrawnPile> piles = PilesOf(drawing);
    const PageBox box = BoxOf(drawing, text);
    if (const std::optional<std::size_t> beside = PileBeside(piles, box))
        return beside;
    return PileOnLeader(drawing, piles, box);
}

//! The texts of the drawing that read text, on the layer of labels.
std::vector<const DrawingText*> Labels(const PlanDrawing& drawing, const std::string& text)
{
    std::vector<const DrawingText*> found;
    for (const DrawingText& label : drawing.texts) {
        if (label.layer == DrawingLayer::Text && label.utf8 == text)
            found.push_back(&label);
    }
    return found;
}

DesignCase Case(int form, PileKind kind)
{
    DesignCase designCase;
    designCase.capForm = form;
    designCase.pileKind = kind;
    designCase.edition = CodeEdition::Jgj94_2008;
    return designCase;
}

TEST(CheckMarks, EveryPileCarriesItsNumberOnceBesideItOrOnALeaderToIt)
{
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm form : kCapForms) {
            DesignCase small = Case(form, kind);
            small.d = 0.3;
            small.spacingRatio = 3;
            for (const DesignCase& designCase : { Case(form, kind), small }) {
                const PlanDrawing drawing = ComposePlanDrawing(kind, designCase, kMarkedSheetFrame);
                const std::vector<DrawnPile> piles = PilesOf(drawing);
                ASSERT_EQ(piles.size(), static_cast<std::size_t>(form));
                std::vector<bool> named(piles.size(), false);
                for (int number = 1; number <= form; ++number) {
                    const std::vector<const DrawingText*> labels
                        = Labels(drawing, std::to_string(number));
                    ASSERT_EQ(labels.size(), 1u) << "form " << form << ", number " << number;
                    const std::optional<std::size_t> pile = PileNamedBy(drawing, *labels[0]);
                    ASSERT_TRUE(pile.has_value()) << "form " << form << ", number " << number;
                    EXPECT_FALSE(named[*pile]) << "form " << form << ": two numbers by one pile";
                    named[*pile] = true;
                }
            }
        }
    }
}

//! The pile the engine's corner-pile check names ("桩7（角桩）…"), counted from 0.
int CornerPileNamed(const DesignEvaluation& evaluation)
{
    const CheckResult* check = FindCheck(evaluation, CheckKind::CornerPile);
    if (check == nullptr)
        return -1;
    const std::size_t at = check->detail.find("桩");
    if (at == std::string::npos)
        return -1;
    return std::stoi(check->detail.substr(at + std::string("桩").size())) - 1;
}

TEST(CheckMarks, TheCornerPileTheChecksNameStandsOnTheSideTheMomentsPress)
{
    // Nine piles, 3 × 3: with both moments the corner pile most pressed governs its check, on
    // the side of y > 0 for a positive Mx and of x > 0 for a positive My, as the sense line and
    // the axes say; its number on the drawing must stand by that corner.
    struct Moments {
        double Mx, My;
    };
    for (const Moments m : { Moments { 400, 250 }, Moments { -400, 250 }, Moments { 400, -250 },
             Moments { -400, -250 } }) {
        DesignCase designCase = Case(9, PileKind::Square);
        designCase.Mx = m.Mx;
        designCase.My = m.My;
        const int governing = CornerPileNamed(EvaluateDesign(designCase));
        ASSERT_GE(governing, 0) << m.Mx << ", " << m.My;
        const PlanDrawing drawing
            = ComposePlanDrawing(PileKind::Square, designCase, kMarkedSheetFrame);
        const std::vector<const DrawingText*> labels
            = Labels(drawing, std::to_string(governing + 1));
        ASSERT_EQ(labels.size(), 1u);
        const std::optional<std::size_t> pile = PileNamedBy(drawing, *labels[0]);
        ASSERT_TRUE(pile.has_value());
        // On the page x runs right and y down: the pile pressed by +My is the rightmost,
        // by +Mx the topmost.
        const std::vector<DrawnPile> piles = PilesOf(drawing);
        double least = INFINITY, most = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (const DrawnPile& p : piles) {
            least = std::min(least, p.centre.x);
            most = std::max(most, p.centre.x);
            top = std::min(top, p.centre.y);
            bottom = std::max(bottom, p.centre.y);
        }
        EXPECT_DOUBLE_EQ(piles[*pile].centre.x, m.My > 0 ? most : least) << m.Mx << ", " << m.My;
        EXPECT_DOUBLE_EQ(piles[*pile].centre.y, m.Mx > 0 ? top : bottom) << m.Mx << ", " << m.My;
    }
}

TEST(CheckMarks, TheAxesPointRightAndUp)
{
    const PlanDrawing drawing
        = ComposePlanDrawing(PileKind::Round, Case(4, PileKind::Round), kMarkedSheetFrame);
    // Each axis name stands at the tip of its arrow: the arrow's far end from the point both
    // arrows share.
    const std::vector<const DrawingText*> x = Labels(drawing, "x"), y = Labels(drawing, "y");
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(y.size(), 1u);
    const PageBox xBox = BoxOf(drawing, *x[0]), yBox = BoxOf(drawing, *y[0]);
    std::optional<PagePoint> origin;
    PagePoint xTip {}, yTip {};
    for (const DrawingPath& a : drawing.paths) {
        for (const DrawingPath& b : drawing.paths) {
            if (&a == &b || a.layer != DrawingLayer::Annotation || a.points.size() != 2
                || b.points.size() != 2 || !(a.points[0] == b.points[0]))
                continue;
            const PagePoint o = OnPage(drawing, a.points[0]);
            const PagePoint ta = OnPage(drawing, a.points[1]), tb = OnPage(drawing, b.points[1]);
            // Two arms of 8 mm at a right angle from one point.
            if (std::abs(std::hypot(ta.x - o.x, ta.y - o.y) - 8) < 1e-6
                && std::abs(std::hypot(tb.x - o.x, tb.y - o.y) - 8) < 1e-6
                && std::abs((ta.x - o.x) * (tb.x - o.x) + (ta.y - o.y) * (tb.y - o.y)) < 1e-6) {
                origin = o;
                (std::abs(ta.y - o.y) < 1e-6 ? xTip : yTip) = ta;
            }
        }
    }
    ASSERT_TRUE(origin.has_value());
    EXPECT_GT(xTip.x, origin->x); // x to the right
    EXPECT_LT(yTip.y, origin->y); // y up the page
    EXPECT_LT(std::abs(xBox.left - xTip.x), 1.5);
    EXPECT_LT(std::abs(yBox.bottom - yTip.y), 1.5);
}

TEST(CheckMarks, AFrameTooSmallForThemGivesThePlanWithoutThemRatherThanOverTheFrame)
{
    // Sixteen square piles of 0.4 m at 1.0 m on a sheet's 156 × 75 mm: at the scale the plan
    // takes the piles are too small for their numbers, which then stand beside them and need
    // the next scales, where the piles are smaller still.
    DesignCase designCase = Case(16, PileKind::Square);
    designCase.d = 0.4;
    designCase.spacingRatio = 2.5;
    const DrawingFrame small { 156, 75, false, false, true };
    const PlanDrawing drawing = ComposePlanDrawing(PileKind::Square, designCase, small);
    const PaperSize page = DrawingPageSize(drawing);
    EXPECT_LE(page.height - 2 * kDrawingPageMargin, small.height);
    EXPECT_TRUE(Labels(drawing, "x").empty());
    EXPECT_EQ(drawing.scale,
        ComposePlanDrawing(PileKind::Square, designCase, DrawingFrame { 156, 75, false, false })
            .scale);
    // Given the height a sheet gives a plan with them, it has them all.
    const PlanDrawing tall = ComposePlanDrawing(PileKind::Square, designCase, kMarkedSheetFrame);
    EXPECT_EQ(Labels(tall, "x").size(), 1u);
    EXPECT_EQ(Labels(tall, "16").size(), 1u);
}

TEST(CheckMarks, ADrawingWithoutThemHasNone)
{
    const DrawingFrame sheet { 156, 75, false, false };
    const PlanDrawing drawing
        = ComposePlanDrawing(PileKind::Round, Case(9, PileKind::Round), sheet);
    for (const char* text : { "1", "9", "x", "y" })
        EXPECT_TRUE(Labels(drawing, text).empty()) << text;
}

} // namespace
