// The names the page gives the engine's kinds: the keys of its words for checks, bar runs,
// bar statuses and bases, and the verdicts.
#pragma once

#include "engine/bar_selection.h"
#include "engine/cap_bars.h"
#include "engine/design_evaluation.h"

const char* PageName(CheckKind kind); //!< "corner", "column", "shear", "deepBeamBending" …
const char* PageName(CheckVerdict verdict); //!< "holds", "holdsWithinTolerance", "fails"
const char* PageName(BarRun run); //!< "alongX" … "topY"
const char* PageName(BarStatus status); //!< "chosen", "nothingFits", "notComputable"
const char* PageName(BarBasis basis); //!< "bending", "minimumRatio" …
