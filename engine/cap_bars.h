// The bottom bars of a whole cap: one group each way, or the three bands of a three-pile cap.
#pragma once

#include "engine/bar_selection.h"
#include "engine/cap_steel.h"

#include <vector>

//! Which way a group of bars runs. The three-pile cap (apex up, two piles on the bottom
//! line) has its bars in three bands, each over one pile line (JGJ 94-2008 4.2.3).
enum class BarRun {
    AlongX, //!< bars along x, from Asx, spread across y
    AlongY, //!< bars along y, from Asy, spread across x
    BaseBand, //!< over the line of the two bottom piles, from Asx
    LeftWaistBand, //!< over the line from the top pile to the bottom-left pile, from Asy
    RightWaistBand, //!< over the line from the top pile to the bottom-right pile, from Asy
};

struct BarGroup {
    BarRun run;
    BarChoice bars;
};

//! The strips the two areas are spread over. Three-pile cap: x is the base band and y each
//! waist band (the two waist bands are alike, as the one area Asy is each one's).
struct CapBarStrips {
    BarStrip x;
    BarStrip y;
};

//! The bars of cap form n for its areas [mm2] (CapSteel's, as they are), at cap thickness
//! [m] (NaN where the rules need none). Form 3 gives the base band from Asx and each waist
//! band from Asy, in that order; every other form gives the x bars, then the y bars. A
//! two-pile cap's piles bend it along x only, so its y bars (Asy 0) are the minimum steel,
//! with the basis TwoPileCrossBars rather than ColumnCoversPiles.
std::vector<BarGroup> SelectCapBars(int n, const SteelAreas& areas, const CapBarStrips& strips,
    double thickness, const BarRules& rules);
