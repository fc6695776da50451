// Draws the cap plan with its three text lines onto any canvas.
#pragma once

#include "engine/design_case.h"
#include "engine/wording.h"
#include "plan/canvas.h"

#include <string>

inline constexpr CanvasColor kCapOutlineColor { 0, 0, 0 };
inline constexpr CanvasColor kPileColor { 255, 0, 0 };
inline constexpr CanvasColor kColumnColor { 0, 0, 255 };
inline constexpr CanvasColor kTextBackgroundColor { 255, 255, 255 };

//! Size of the scrolling canvas the plan is drawn on [pixels].
inline constexpr int kPlanCanvasWidth = 1800;
inline constexpr int kPlanCanvasHeight = 1200;

//! The number as the legend writes it: printf's %g (six significant digits), whatever the
//! locale.
std::string FormatG(double value);

//! The plan's three texts: the pile size under the first pile ("d=0.5m"), the column size
//! under the column ("bxh=0.6mx0.6m") and the legend line that restates the inputs (the
//! current code's F, Mx and My in place of the legacy R; the size of a round pile its
//! diameter 桩径, of a square pile its side 桩边长), the legend in the wording asked for (the
//! files and the paper keep the Chinese).
struct PlanTexts {
    std::string pileLabel;
    std::string columnLabel;
    std::string legend;
};
PlanTexts PlanTextsOf(
    PileKind pileKind, const DesignCase& designCase, Wording wording = Wording::Chinese);

//! Draws the plan of designCase for the pile kind: texts first, then the piles, the column
//! and the cap outline.
//! For a code outside the thirteen forms there is nothing to label: only the legend is drawn.
void DrawCapPlan(Canvas& canvas, PileKind pileKind, const DesignCase& designCase,
    Wording wording = Wording::Chinese);
