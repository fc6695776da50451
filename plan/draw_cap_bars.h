// The bottom bars over the screen's pixel plan, for the view that shows them on request.
#pragma once

#include "engine/cap_bars.h"
#include "engine/design_case.h"
#include "plan/canvas.h"

#include <vector>

//! The pen of the bars on screen: magenta, apart from the plan's black, red and blue.
inline constexpr CanvasColor kRebarColor { 200, 0, 200 };
//! The top bars of piles in tension, over the bottom bars: green.
inline constexpr CanvasColor kTopRebarColor { 0, 150, 0 };

//! Draws the bars of groups (CapBarsOf's for designCase and its evaluation) over the plan that
//! DrawCapPlan draws for designCase, at its 50 pixels per metre: each bar a line in
//! kRebarColor, and each group's bars ("16C25@150") written just beyond the far end of its
//! middle bar. Draws nothing for groups whose bars were not chosen; call it after DrawCapPlan,
//! which it leaves as it was.
void DrawCapBars(Canvas& canvas, const DesignCase& designCase, const std::vector<BarGroup>& groups);
