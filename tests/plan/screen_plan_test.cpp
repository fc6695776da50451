// The plan on screen at any zoom: its labels clear of every pile, the column, the outline,
// the bars, the legend and each other at small, own and large zooms; at its own scale the
// shapes on the pixels they always took; the fit within its window; the piles over the bars.
#include "engine/evaluation_bars.h"
#include "plan/cap_plan.h"
#include "plan/drawing_font.h"
#include "plan/screen_plan.h"
#include "recording_canvas.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

bool Overlap(const CanvasBox& a, const CanvasBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

//! Whether the segment crosses into the box: it has a point inside it, found by clipping
//! the segment to the box (Liang–Barsky).
bool SegmentEnters(CanvasPoint from, CanvasPoint to, const CanvasBox& box)
{
    double low = 0, high = 1;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double p[] = { -dx, dx, -dy, dy };
    const double q[] = { from.x - static_cast<double>(box.left), box.right - 1.0 - from.x,
        from.y - static_cast<double>(box.top), box.bottom - 1.0 - from.y };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
    }
    return low <= high;
}

//! The closed outline's edges, the column's sides.
std::vector<std::pair<CanvasPoint, CanvasPoint>> Lines(const CapPlan& plan)
{
    std::vector<CanvasPoint> outline;
    if (plan.outlineIsPolygon) {
        for (int i = 0; i < plan.outlineVertexCount; ++i)
            outline.push_back({ plan.outline[i].x, plan.outline[i].y });
    } else {
        const auto& r = plan.outlineRect;
        outline
            = { { r[0], r[1] }, { r[2] - 1, r[1] }, { r[2] - 1, r[3] - 1 }, { r[0], r[3] - 1 } };
    }
    const int l = TruncateToInt(plan.centre.x - plan.columnHalfWidth);
    const int t = TruncateToInt(plan.centre.y - plan.columnHalfHeight);
    const int r = TruncateToInt(plan.centre.x + plan.columnHalfWidth) - 1;
    const int b = TruncateToInt(plan.centre.y + plan.columnHalfHeight) - 1;
    const std::vector<CanvasPoint> column { { l, t }, { r, t }, { r, b }, { l, b } };
    std::vector<std::pair<CanvasPoint, CanvasPoint>> lines;
    for (const std::vector<CanvasPoint>* shape :
        std::initializer_list<const std::vector<CanvasPoint>*> { &outline, &column }) {
        for (std::size_t i = 0; i < shape->size(); ++i)
            lines.push_back({ (*shape)[i], (*shape)[(i + 1) % shape->size()] });
    }
    return lines;
}

//! Whether a label's box touches a pile as drawn: a round pile's circle, a square pile's box.
bool TouchesPile(const ScreenPlan& plan, int k, const CanvasBox& box)
{
    const PlanPoint& p = plan.shapes.piles[k];
    const double r = plan.shapes.r;
    if (plan.pileKind == PileKind::Square)
        return Overlap(box,
            { TruncateToInt(p.x - r), TruncateToInt(p.y - r), TruncateToInt(p.x + r) + 1,
                TruncateToInt(p.y + r) + 1 });
    const double nearX = std::clamp(p.x, static_cast<double>(box.left), box.right - 1.0);
    const double nearY = std::clamp(p.y, static_cast<double>(box.top), box.bottom - 1.0);
    return std::hypot(nearX - p.x, nearY - p.y) <= r + 1;
}

struct Zoomed {
    PileKind kind;
    CodeEdition edition;
    int form;
};

std::string Name(const Zoomed& c)
{
    return std::string(c.kind == PileKind::Round ? "Round" : "Square")
        + (c.edition == CodeEdition::Jgj94_2008 ? "Jgj2008" : "Legacy") + "Form"
        + std::to_string(c.form);
}

std::vector<Zoomed> EveryForm()
{
    std::vector<Zoomed> cases;
    for (PileKind kind : { PileKind::Round, PileKind::Square })
        for (CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 })
            for (CapForm form : kCapForms)
                cases.push_back({ kind, edition, form });
    return cases;
}

class ScreenPlanLabels : public ::testing::TestWithParam<Zoomed> { };

TEST_P(ScreenPlanLabels, StayClearOfPilesOutlineBarsAndEachOtherAtThreeZooms)
{
    const Zoomed& c = GetParam();
    DesignCase designCase;
    designCase.pileKind = c.kind;
    designCase.edition = c.edition;
    designCase.capForm = c.form;
    designCase.F = 1000.0 * c.form;
    const std::vector<BarGroup> bars = CapBarsOf(designCase, EvaluateDesign(designCase));
    // Half, the plan's own and four times its scale: the labels keep their size, so that
    // what fits beside a pile at one zoom must move at another.
    for (double zoom : { 0.5, 1.0, 4.0 }) {
        for (bool withBars : { false, true }) {
            const ScreenPlan plan = ComposeScreenPlan(c.kind, designCase, { zoom, { 0, 0 } },
                Wording::Chinese, withBars ? bars : std::vector<BarGroup> {});
            const std::string what
                = "zoom " + std::to_string(zoom) + (withBars ? " with bars" : "");
            ASSERT_EQ(plan.labels.size(), 2u + (withBars ? bars.size() : 0)) << what;
            const std::vector<std::pair<CanvasPoint, CanvasPoint>> lines = Lines(plan.shapes);
            const CanvasBox legend { kLegendAt.x, kLegendAt.y,
                kLegendAt.x + static_cast<int>(DrawingTextAdvance(plan.legend) * 12),
                ScreenLegendBottom() };
            for (std::size_t i = 0; i < plan.labels.size(); ++i) {
                const ScreenLabel& label = plan.labels[i];
                const std::string about = what + ": " + label.utf8;
                EXPECT_GE(label.box.left, 0) << about;
                EXPECT_GE(label.box.top, 0) << about;
                EXPECT_FALSE(Overlap(label.box, legend)) << about << " on the legend";
                for (int k = 0; k < plan.shapes.n; ++k)
                    EXPECT_FALSE(TouchesPile(plan, k, label.box)) << about << " on pile " << k + 1;
                for (const auto& [from, to] : lines)
                    EXPECT_FALSE(SegmentEnters(from, to, label.box)) << about << " across a line";
                for (const ScreenBars& group : plan.bars)
                    for (const ScreenLine& line : group.lines)
                        EXPECT_FALSE(SegmentEnters(line.from, line.to, label.box))
                            << about << " across a bar";
                for (std::size_t j = i + 1; j < plan.labels.size(); ++j)
                    EXPECT_FALSE(Overlap(label.box, plan.labels[j].box))
                        << about << " on " << plan.labels[j].utf8;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ScreenPlanLabels, ::testing::ValuesIn(EveryForm()),
    [](const ::testing::TestParamInfo<Zoomed>& info) { return Name(info.param); });

TEST(ScreenPlan, AtItsOwnScaleTheShapesAreThePixelPlans)
{
    for (const Zoomed& c : EveryForm()) {
        DesignCase designCase;
        designCase.pileKind = c.kind;
        designCase.edition = c.edition;
        designCase.capForm = c.form;
        const CapPlan own = ComputeCapPlan(designCase);
        const CapPlan shown = ComposeScreenPlan(c.kind, designCase, ScreenView {}).shapes;
        ASSERT_EQ(shown.n, own.n) << Name(c);
        EXPECT_EQ(shown.outlineRect, own.outlineRect) << Name(c);
        for (int i = 0; i < own.outlineVertexCount; ++i)
            EXPECT_TRUE(
                shown.outline[i].x == own.outline[i].x && shown.outline[i].y == own.outline[i].y);
        for (int k = 0; k < own.n; ++k)
            EXPECT_TRUE(shown.piles[k].x == own.piles[k].x && shown.piles[k].y == own.piles[k].y);
        EXPECT_EQ(shown.r, own.r);
    }
}

TEST(ScreenPlan, ZoomGrowsTheShapesAboutThePlanOffsetAndShiftMovesThem)
{
    // Form 4's cap is the rectangle (30, 50, 167, 187) at its own scale: 2.75 m, 137.5
    // pixels truncated. Twice as large it is 275 pixels from the same corner; moved by
    // (7, −3) it starts there.
    DesignCase designCase;
    designCase.capForm = 4;
    const CapPlan twice = ComposeScreenPlan(PileKind::Round, designCase, { 2, { 0, 0 } }).shapes;
    EXPECT_EQ(twice.outlineRect, (std::array<int, 4> { 30, 50, 305, 325 }));
    const CapPlan moved = ComposeScreenPlan(PileKind::Round, designCase, { 2, { 7, -3 } }).shapes;
    EXPECT_EQ(moved.outlineRect, (std::array<int, 4> { 37, 47, 312, 322 }));
    EXPECT_EQ(moved.r, 2 * 12.5);
}

BarGroup Chosen(BarRun run, int count, int d, int spacing)
{
    BarChoice bars;
    bars.status = BarStatus::Chosen;
    bars.count = count;
    bars.diameter = d;
    bars.spacing = spacing;
    return { run, bars };
}

TEST(ScreenPlan, BarsLieOnThePixelPlanAtItsScale)
{
    // Form 4 with the defaults: the cap is 2.75 m square, drawn as the rectangle
    // (30, 50, 167, 187); its top-left corner (−1.375, 1.375) m is at pixel (30, 50), so a
    // real point (x, y) is at ((x + 1.975) × 50, (2.375 − y) × 50), truncated. 14 bars along
    // x, 0.2 m apart from y = −1.3 m, lie at 183.75 − 10 i pixels (183, 173, … 53) and run
    // from x = −1.3 to 1.3 m: pixels 33.75 and 163.75, 0.075 m (3.75 pixels) inside the cap.
    // The same bars as the top bars of piles in tension lie on the same pixels, apart.
    DesignCase designCase;
    designCase.capForm = 4;
    const ScreenPlan plan
        = ComposeScreenPlan(PileKind::Round, designCase, ScreenView {}, Wording::Chinese,
            { Chosen(BarRun::AlongX, 14, 22, 200), Chosen(BarRun::TopX, 14, 22, 200) });
    ASSERT_EQ(plan.bars.size(), 2u);
    for (const ScreenBars& group : plan.bars) {
        ASSERT_EQ(group.lines.size(), 14u);
        for (int i = 0; i < 14; ++i) {
            const ScreenLine& line = group.lines[static_cast<std::size_t>(i)];
            EXPECT_EQ(std::minmax(line.from.x, line.to.x), std::minmax(33, 163)) << i;
            EXPECT_EQ(line.from.y, 183 - 10 * i);
            EXPECT_EQ(line.to.y, 183 - 10 * i);
        }
    }
    EXPECT_FALSE(plan.bars[0].top);
    EXPECT_TRUE(plan.bars[1].top);
    std::vector<std::string> texts;
    for (const ScreenLabel& label : plan.labels)
        texts.push_back(label.utf8);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "14C22@200"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "顶 14C22@200"), texts.end());

    // No bars where none were chosen, nor on a plan without a cap.
    BarGroup none = Chosen(BarRun::AlongY, 14, 22, 200);
    none.bars.status = BarStatus::NothingFits;
    EXPECT_TRUE(ComposeScreenPlan(PileKind::Round, designCase, {}, Wording::Chinese, { none })
                    .bars.empty());
    designCase.capForm = 13;
    EXPECT_TRUE(ComposeScreenPlan(
        PileKind::Round, designCase, {}, Wording::Chinese, { Chosen(BarRun::AlongY, 14, 22, 200) })
                    .bars.empty());
}

TEST(ScreenPlan, PilesAreDrawnOverTheBarsAndTheLegendStaysAtItsPlace)
{
    DesignCase designCase;
    designCase.capForm = 9;
    const std::vector<BarGroup> bars = CapBarsOf(designCase, EvaluateDesign(designCase));
    RecordingCanvas canvas;
    DrawScreenPlan(canvas,
        ComposeScreenPlan(PileKind::Square, designCase, { 3, { 0, 0 } }, Wording::Chinese, bars));
    const auto& ops = canvas.operations;
    const auto first = [&ops](const std::string& operation) {
        return std::find(ops.begin(), ops.end(), operation) - ops.begin();
    };
    const auto lastBar = std::find(ops.rbegin(), ops.rend(), "pen 200,0,200");
    ASSERT_NE(lastBar, ops.rend());
    EXPECT_GT(first("pen 255,0,0"), ops.rend() - lastBar) << "a pile under the bars";
    // The legend says which grade the letter of the bars' marks stands for.
    const auto legend = std::find_if(ops.begin(), ops.end(),
        [](const std::string& op) { return op.starts_with("text 10,10 "); });
    ASSERT_NE(legend, ops.end());
    EXPECT_TRUE(legend->ends_with(", 钢筋B为II级")) << *legend;
}

TEST(ScreenPlan, FitFillsItsWindowBelowTheLegend)
{
    for (const auto& [width, height] : { std::pair { 400, 300 }, { 1600, 900 }, { 300, 1000 } }) {
        for (CapForm form : { 2, 3, 14, 16 }) {
            DesignCase designCase;
            designCase.capForm = form;
            const ScreenView view
                = FitScreenPlan(PileKind::Round, designCase, width, height, Wording::Chinese);
            const CanvasBox e = ComposeScreenPlan(PileKind::Round, designCase, view).extent;
            const std::string what = std::to_string(width) + "×" + std::to_string(height) + " form "
                + std::to_string(form);
            EXPECT_GE(e.left, kScreenMargin - 1) << what;
            EXPECT_LE(e.right, width - kScreenMargin + 1) << what;
            EXPECT_GE(e.top, ScreenLegendBottom() + kScreenMargin - 1) << what;
            EXPECT_LE(e.bottom, height - kScreenMargin + 1) << what;
            // Filled one way to within a twentieth of the room.
            const double fillX = (e.right - e.left) / (width - 2.0 * kScreenMargin);
            const double fillY
                = (e.bottom - e.top) / (height - ScreenLegendBottom() - 2.0 * kScreenMargin);
            EXPECT_GT(std::max(fillX, fillY), 0.95) << what;
        }
    }
}

} // namespace
