// Painting the screen's pixel plan with Qt outside the screen: its font, and the plan as an
// image, as the view draws it.
#pragma once

#include "engine/design_case.h"

#include <QFont>
#include <QImage>

//! The font of the screen plan's texts: a CJK font, 12 pixels high.
QFont PlanFont();

//! The plan as the screen draws it at its own scale (100 %, 50 pixels per metre at its own
//! place), on a white 1800 × 1200 canvas.
QImage RenderPlanImage(PileKind pileKind, const DesignCase& designCase);
