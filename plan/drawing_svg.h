// The plan drawing as an SVG document on a page of its own size, in millimetres.
#pragma once

#include "plan/plan_drawing.h"

#include <string>
#include <string_view>
#include <vector>

//! The drawing as SVG, the page's units millimetres. Texts stand on their baselines (the
//! text element's own y), in the drawing font at the drawing's sizes, so that librsvg,
//! browsers and Inkscape put them where the PNG and the PDF do. Shapes are outlines in the
//! layer's pen; each element's class names its layer.
std::string PlanDrawingSvg(const PlanDrawing& drawing);

//! The plan drawing of the plan's own page (kPlanPageFrame) as SVG: PlanDrawingSvg; with the
//! bottom bars when bars has any (CapBarsOf's for designCase).
std::string CapPlanSvg(PileKind pileKind, const DesignCase& designCase,
    const std::vector<BarGroup>& bars = {});

//! A coordinate as SVG writes it: to four decimals (0.1 µm in millimetres), without
//! trailing zeros, in the C locale's notation whatever the process locale.
std::string SvgNumber(double value);

//! text as XML character data: markup characters escaped; malformed UTF-8 and characters
//! XML cannot carry become U+FFFD, so the document always parses.
std::string XmlText(std::string_view text);
