// The cap's bottom bars on the plan drawing: a layer of their own, each group labelled with
// its bars ("16C25@150").
#pragma once

#include "engine/cap_bars.h"
#include "engine/wording.h"
#include "plan/drawing_sketch.h"

#include <string>
#include <vector>

//! One group of bars as the plan draws it: its label and the line of each bar [m].
struct PlanBarGroup {
    std::string label; //!< BarText of the group; the top bars' with "顶 " before it
    std::vector<BarLine> lines;
    bool top = false; //!< the top bars of piles in tension (DrawingLayer::TopRebar)
};

//! The most bars of one group the plan draws: 100 mm apart they cover a cap 200 m wide,
//! far beyond any real cap; a drawing of more could not be read and would fill the memory.
inline constexpr int kMostPlanBars = 2000;

//! The groups of bars (CapBarsOf's for designCase, in its order) where the plan draws them,
//! with the engine's cover (kBarSideCover); groups whose bars were not chosen, or that have
//! more than kMostPlanBars bars, are left out.
std::vector<PlanBarGroup> PlanBarsOf(
    const DesignCase& designCase, const std::vector<BarGroup>& groups);

//! What the letter of the bars' marks stands for, for the legend of a plan that draws them
//! (its labels are the marks alone): ", 钢筋C为HRB400", in English ", bars C = HRB400"; ""
//! when none of groups has bars chosen.
std::string BarGradeLegend(const std::vector<BarGroup>& groups, Wording wording = Wording::Chinese);

//! Draws every bar on the Rebar layer, over the cap: labels keep off the bars, leaders may
//! cross them.
void AddPlanBars(DrawingSketch& sketch, const std::vector<PlanBarGroup>& bars);

//! Labels each group on the Rebar layer beside an end of one of its bars, the middle bar's
//! first, then those towards the edges.
void LabelPlanBars(DrawingSketch& sketch, const std::vector<PlanBarGroup>& bars);
