// The plan on screen at any zoom: the pixel plan's shapes drawn larger or smaller, its legend
// where it always stands, its labels placed where they touch no pile, no line of the outline
// and no other text at that zoom, and the bars under the piles, which stay in view.
#pragma once

#include "engine/cap_bars.h"
#include "engine/design_case.h"
#include "engine/wording.h"
#include "plan/canvas.h"
#include "plan/cap_plan.h"

#include <string>
#include <vector>

//! The pen of the bottom bars on screen: magenta, apart from the plan's black, red and blue.
inline constexpr CanvasColor kRebarColor { 200, 0, 200 };
//! The top bars of piles in tension: green.
inline constexpr CanvasColor kTopRebarColor { 0, 150, 0 };

//! The zooms the screen offers, as factors of the plan's own 50 pixels per metre: from a
//! twentieth (a cap of 200 m fits a window) to forty times (a pile of 0.1 m is 200 pixels).
inline constexpr double kLeastScreenZoom = 0.05;
inline constexpr double kGreatestScreenZoom = 40;

//! Where the plan's legend starts on the canvas, and the margin the zooms keep around the plan
//! [pixels].
inline constexpr CanvasPoint kLegendAt { 10, 10 };
inline constexpr int kScreenMargin = 10;

//! How the screen shows a plan: zoom × 50 pixels per metre, the plan grown about the plan
//! offset (30, 50) and moved by shift [pixels]. Zoom 1 without a shift is the plan as it has
//! always been drawn, its shapes on the very same pixels.
struct ScreenView {
    double zoom = 1;
    CanvasPoint shift { 0, 0 };
    bool operator==(const ScreenView&) const = default;
};

//! A label as drawn: its text from the top-left corner of its box [pixels], the box by the
//! drawing font's metrics at the screen's 12-pixel size.
struct ScreenLabel {
    CanvasBox box;
    std::string utf8;
};

struct ScreenLine {
    CanvasPoint from, to;
};

struct ScreenBars {
    bool top; //!< the top bars of piles in tension, in their own colour
    std::vector<ScreenLine> lines;
};

//! The plan of one case at one view, in pixels.
struct ScreenPlan {
    PileKind pileKind = PileKind::Round;
    CapPlan shapes; //!< piles, column and outline at the zoom, moved by the shift
    std::string legend; //!< at kLegendAt, whatever the view
    std::vector<ScreenLabel> labels; //!< the pile and column labels, then the bars'
    std::vector<ScreenLine> leaders; //!< from a label standing off to what it names
    std::vector<ScreenBars> bars;
    //! Everything but the legend: shapes, labels, leaders and bars [pixels]; no box for an
    //! empty plan (left = right).
    CanvasBox extent { 0, 0, 0, 0 };
};

//! The plan of designCase for the pile kind at view, its legend in the wording asked for.
//! With bars (CapBarsOf's for the case and its evaluation) the bars are drawn and labelled
//! with their marks, and the legend says which grade their letter stands for.
ScreenPlan ComposeScreenPlan(PileKind pileKind, const DesignCase& designCase,
    const ScreenView& view, Wording wording = Wording::Chinese,
    const std::vector<BarGroup>& bars = {});

//! Draws the plan: the legend and the labels first (black on white), then the bars, then the
//! piles, the column and the outline over them, so that neither bars nor labels hide a pile.
void DrawScreenPlan(Canvas& canvas, const ScreenPlan& plan);

//! The view at which the plan, labels included, fills a window width × height [pixels] below
//! the legend, centred, within kScreenMargin; zoom 1 for a plan without shapes.
ScreenView FitScreenPlan(PileKind pileKind, const DesignCase& designCase, int width, int height,
    Wording wording = Wording::Chinese, const std::vector<BarGroup>& bars = {});

//! The view at zoom whose plan starts kScreenMargin inside the canvas's top-left corner,
//! below the legend, so that nothing of it lies off the canvas.
ScreenView PlacedScreenView(PileKind pileKind, const DesignCase& designCase, double zoom,
    Wording wording = Wording::Chinese, const std::vector<BarGroup>& bars = {});

//! The height the legend takes from the canvas's top [pixels]: its line at the screen font.
int ScreenLegendBottom();
