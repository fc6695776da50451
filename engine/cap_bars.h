// The bottom bars of a whole cap: one group each way, or the three bands of a three-pile cap.
#pragma once

#include "engine/bar_selection.h"
#include "engine/cap_layout.h"
#include "engine/steel_areas.h"

#include <vector>

//! Which way a group of bars runs. The three-pile cap (apex up, two piles on the bottom
//! line) has its bars in three bands, each over one pile line (JGJ 94-2008 4.2.3).
enum class BarRun {
    AlongX, //!< bars along x, from Asx, spread across y
    AlongY, //!< bars along y, from Asy, spread across x
    BaseBand, //!< over the line of the two bottom piles, from Asx
    LeftWaistBand, //!< over the line from the top pile to the bottom-left pile, from Asy
    RightWaistBand, //!< over the line from the top pile to the bottom-right pile, from Asy
    TopX, //!< top bars along x, from the hogging of piles in tension (Asx,top), across y
    TopY, //!< top bars along y (Asy,top), across x
};

//! True for the top bars, which piles in tension need over the column faces.
inline bool IsTopRun(BarRun run)
{
    return run == BarRun::TopX || run == BarRun::TopY;
}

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

//! Distance from a side of the cap to the centre of the outermost bar [m]. At 75 mm every
//! listed bar (at most 32 mm) keeps at least 59 mm of concrete at the side, more than the
//! 50 mm JGJ 94-2008 4.2.3 asks under the bars over a blinding layer.
inline constexpr double kBarSideCover = 0.075;

//! The strip of the bars across a cap that measures extent [m] across them: the bars spread
//! over extent − 2 cover [m], the section the whole extent.
BarStrip CapWidthStrip(double extent, double cover);

//! One band of a three-pile cap: the band over a pile line pileLine [m] from the column
//! centre, in a cap whose edge parallel to that line is reach [m] from the centre. The
//! innermost bars of the three bands make a triangle that must lie within the column section
//! (JGJ 94-2008 4.2.3); with each at a distance t from the centre, the triangle's corners are
//! (0, 2t) and (±√3 t, −t), inside a column b wide and h high [m] while t ≤ h/4 and
//! t ≤ b / (2√3). The band takes the largest such t, the narrowest band the rule allows, but
//! never beyond the pile line, so that it always covers its piles. The bars spread from the
//! innermost to cover [m] short of the edge; the section is the whole strip from the cap's
//! centroid (the column centre) to the edge, reach wide.
BarStrip ThreePileBandStrip(double reach, double pileLine, double b, double h, double cover);

//! The strips of bars along x and y over the whole outline, as every cap but the three-pile
//! one has its bottom bars (and every cap its top bars): over the cap's extent across them
//! less the cover each side, the section the longer cut at the column faces [m].
CapBarStrips OrthogonalBarStrips(const CapLayout& layout, double b, double h, double cover);

//! The strips of a cap's bars from its real-size layout [m], under a column b wide and h
//! high [m], the outermost bars cover [m] in from the sides. Bars along x spread over the
//! cap's whole extent in y, and reinforce the section at the column face where their moment
//! is taken: the longer of the cuts x = −b/2 and x = b/2 (a hexagonal cap is narrower there
//! than its extent). Bars along y likewise. The three-pile cap's base band lies over the line
//! of the two bottom piles and runs out to the bottom edge (ThreePileBandStrip); the waist
//! bands take the same strip, the layout's triangle being equilateral (in the legacy edition to
//! its decimals, 0.866 and 0.5774). An empty layout gives strips of no width, a column face
//! beyond the cap a section of no width.
CapBarStrips CapBarStripsOf(const CapLayout& layout, double b, double h, double cover);

//! One bottom bar on the real-size plan: its centre line from end to end [m].
struct BarLine {
    CapPoint from;
    CapPoint to;
};

//! Where the bars of one group lie on the cap's real-size layout [m], under a column b wide
//! and h high [m], the outermost bars cover [m] in from the sides (as CapBarStripsOf spreads
//! them): the group's count of bars evenly over its strip, one on each edge of the strip, so
//! that the centre distance is the strip's width / (count − 1), never above the chosen
//! spacing. Each bar runs across the whole cap, its ends cover in from the outline along the
//! bar. The three-pile cap's waist bands are the base band turned by 120° each way about the
//! column centre. Nothing unless the bars were chosen; a bar whose cut through the cap is not
//! longer than twice the cover, or not finite, is left out.
std::vector<BarLine> BarLinesOf(
    const CapLayout& layout, double b, double h, const BarGroup& group, double cover);

//! The most bars of one group BarGroupLength measures: at 100 mm they cover a cap 100 km
//! wide, far beyond any that is built, and still take only milliseconds to measure.
inline constexpr int kMostMeasuredBars = 1'000'000;

//! The length of all the bars of one group [m]: the sum of BarLinesOf's lines, each between
//! its ends cover [m] in from the outline, measured without listing them. 0 unless the bars
//! were chosen; NaN for a group of more than kMostMeasuredBars bars.
double BarGroupLength(
    const CapLayout& layout, double b, double h, const BarGroup& group, double cover);

//! The bars of cap form n for its areas [mm2] (CapSteel's, as they are), at cap thickness
//! [m] (NaN where the rules need none). Form 3 gives the base band from Asx and each waist
//! band from Asy, in that order; every other form gives the x bars, then the y bars. A
//! two-pile cap's piles bend it along x only, so its y bars (Asy 0) are the minimum steel,
//! with the basis TwoPileCrossBars rather than ColumnCoversPiles.
std::vector<BarGroup> SelectCapBars(int n, const SteelAreas& areas, const CapBarStrips& strips,
    double thickness, const BarRules& rules);
//! The same with a rule of its own for the bars along x (the base band), as a two-pile cap
//! that is a deep flexural member takes for its tension bars.
std::vector<BarGroup> SelectCapBars(int n, const SteelAreas& areas, const CapBarStrips& strips,
    double thickness, const BarRules& rulesX, const BarRules& rulesY);
