// From a steel area to the bars an engineer places: diameter, spacing and count.
#pragma once

#include "engine/wording.h"

#include <array>
#include <limits>
#include <string>

//! Bar diameters a cap's bottom bars may take [mm]: none below 12 mm (JGJ 94-2008 4.2.3).
inline constexpr std::array<int, 9> kBarDiameters = { 12, 14, 16, 18, 20, 22, 25, 28, 32 };

//! Spacings are whole multiples of kSpacingStep from kSpacingMin to kSpacingMax [mm]. The
//! upper bound is the code's (4.2.3: at most 200 mm); below 100 mm the concrete can hardly
//! be placed and vibrated between 32 mm bars.
inline constexpr int kSpacingMin = 100;
inline constexpr int kSpacingMax = 200;
inline constexpr int kSpacingStep = 10;

//! Cross-section area of one bar of diameter d [mm]: π d² / 4 [mm2], exact (not the table's
//! rounded 113.1, 490.9 …).
double BarArea(int d);

//! Number of bars spread evenly over width [m] with centres at most spacing [mm] apart: one
//! bar at each edge of the width and ceil(width / spacing) gaps between, so that the real
//! centre distance width / (count − 1) never exceeds the spacing. The width is taken to the
//! micrometre, so that a width such as 1.6 − 2 × 0.1 m (1400.0000000000002 mm) does not
//! gain a bar from rounding. 0 when the width is not positive or not finite, or when the
//! count would not fit an int.
int BarCount(double width, int spacing);

//! The steel of the bars: the four grades of GB 50010-2010 in the row order of kSteelGrades
//! (DesignCase::steelIndex), and the grade II bars the legacy formulas are written for
//! (fy = 310 N/mm2 of the former code, the class of bar HRB335 took over).
enum class BarGrade { HPB300, HRB335, HRB400, HRB500, GradeII };

//! The letter that stands for the grade's symbol in a bar mark written in plain ASCII, as
//! Chinese drawings spell the symbols out: A HPB300, B HRB335 (and the grade II bars of its
//! class), C HRB400, D HRB500.
char BarGradeLetter(BarGrade grade);

//! The grade as it is named beside a bar mark on screen and on paper: "HRB400"; the legacy
//! bars "II级", in English "grade II".
const char* BarGradeName(BarGrade grade, Wording wording = Wording::Chinese);

//! The minimum-steel rule of a code edition and the steel it is for.
struct BarRules {
    //! Least provided area over the section, As / (b × h), where b is the section width and
    //! h the cap thickness; 0 where the edition sets none (the legacy edition has no cap
    //! thickness, only the effective depth).
    double minimumRatio;
    BarGrade grade; //!< the steel the bars are chosen in, which their marks name
};

inline constexpr BarRules kLegacyBarRules { 0.0, BarGrade::GradeII };
//! JGJ 94-2008 4.2.3: the minimum ratio of a column's independent pile cap is 0.15 %.
inline constexpr double kJgj2008MinimumRatio = 0.0015;
//! The current code's rule for bars of the grade.
inline constexpr BarRules Jgj2008BarRules(BarGrade grade)
{
    return { kJgj2008MinimumRatio, grade };
}

//! Where one group of parallel bars lies, measured across the bars.
struct BarStrip {
    double width; //!< over which the bars are spread: cap dimension less the cover each side [m]
    double sectionWidth; //!< of the concrete section the bars reinforce, for the minimum [m]
};

enum class BarStatus {
    Chosen, //!< count, diameter and spacing hold the bars
    NothingFits, //!< the need exceeds 32 mm bars at 100 mm over the strip
    NotComputable //!< no area (not finite), or a strip or thickness that is not a positive size
};

//! What decided the bars, for the engineer reading them.
enum class BarBasis {
    Bending, //!< the area the bending requires
    MinimumRatio, //!< the edition's minimum ratio, above the bending area
    BarLimits, //!< 12 mm bars at 200 mm, the least the rules allow, already give the need
    ColumnCoversPiles, //!< required area ≤ 0: no pile has a lever arm beyond the column face
    TwoPileCrossBars, //!< the bars across a two-pile cap, which the piles do not bend
};

//! The bars chosen for one strip.
struct BarChoice {
    BarStatus status = BarStatus::NotComputable;
    BarBasis basis = BarBasis::Bending; //!< what decided the bars; only when Chosen
    double required = 0; //!< area the engine computed [mm2], as it is (may be ≤ 0)
    double minimum = 0; //!< least area the edition allows for the section [mm2]; 0 if none
    int count = 0; //!< number of bars; 0 unless Chosen
    int diameter = 0; //!< [mm]; 0 unless Chosen
    int spacing = 0; //!< largest centre distance [mm]; 0 unless Chosen
    double provided = 0; //!< count × BarArea(diameter) [mm2]; 0 unless Chosen
    //! provided / (sectionWidth × thickness); NaN without a thickness or unless Chosen.
    double ratio = std::numeric_limits<double>::quiet_NaN();
    BarGrade grade = BarGrade::HRB400; //!< the steel: that of the rules the choice was made by
};

//! Chooses the bars for a required area [mm2] over a strip, for a cap of the given thickness
//! [m] (used only when the rules set a minimum ratio; pass NaN otherwise). Every diameter of
//! kBarDiameters at every spacing from kSpacingMin to kSpacingMax is a candidate, with
//! BarCount bars; a candidate fits when its provided area is at least the required area and
//! at least the minimum (minimumRatio × sectionWidth × thickness). Of those that fit, the
//! least steel wins (compared exactly, as count × diameter²), then the larger spacing. A
//! required area ≤ 0 (a column wider than the pile group) takes the minimum steel: the
//! edition's minimum, and at least 12 mm bars at 200 mm, the least steel the rules allow.
BarChoice SelectBars(
    double required, const BarStrip& strip, double thickness, const BarRules& rules);

//! The largest area the rules can place over width [m]: 32 mm bars at 100 mm [mm2].
double LargestBarArea(double width);
//! The mark of those largest bars in the grade, "C32@100", for the words that say nothing fits.
std::string LargestBarMark(BarGrade grade);

//! The bar mark in plain ASCII, as every file writes it (DXF, SVG, CSV, JSON): count, the
//! grade's letter (BarGradeLetter), diameter [mm], @, spacing [mm]; HRB400 bars read
//! "16C25@150". "" unless Chosen.
std::string BarText(const BarChoice& bars);

//! The same mark with its grade named beside it, as the screen and the paper show it:
//! "16C25@150（HRB400）", in English "16C25@150 (HRB400)"; "" unless Chosen.
std::string BarDisplayText(const BarChoice& bars, Wording wording = Wording::Chinese);

//! The grade named after a mark on screen and on paper: "（HRB400）", in English " (HRB400)".
std::string GradeSuffix(BarGrade grade, Wording wording = Wording::Chinese);

//! Why the bars are not those of the bending area, as the results dialog, the sheet and the
//! command line say it (UTF-8): "柱截面覆盖桩群，按构造配筋" for a column wider than the pile
//! group, and so on; "" for Bending.
const char* BarBasisReason(BarBasis basis);

//! Diameters a deep beam's distributed bars may take [mm]: none below 8 mm (GB 50010
//! G.0.10); their spacings are those of the bottom bars, 100 to 200 mm.
inline constexpr std::array<int, 11> kDistributedBarDiameters
    = { 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32 };

//! The distributed bars of a deep beam in one direction: a mesh in each of its two faces
//! (GB 50010 G.0.10), one bar of diameter every spacing in each.
struct DistributedBars {
    BarStatus status = BarStatus::NotComputable;
    int diameter = 0; //!< [mm]; 0 unless Chosen
    int spacing = 0; //!< [mm]; 0 unless Chosen
    double minimumRatio = 0; //!< the least ratio asked for, over the member's width
    //! Both faces' bars over width × spacing; NaN unless Chosen.
    double ratio = std::numeric_limits<double>::quiet_NaN();
    BarGrade grade = BarGrade::HRB400; //!< the steel they were chosen in
};

//! The distributed bars for a ratio of at least minimumRatio over a member width [m]: each
//! face needs minimumRatio × width / 2 of bar area per length. Of the diameters of
//! kDistributedBarDiameters at every spacing, the least steel per length (d²/s, compared
//! exactly) wins, then the larger spacing. NothingFits beyond 32 mm at 100 mm; NotComputable
//! for a width or ratio that is not a positive number. The bars are of grade.
DistributedBars SelectDistributedBars(double minimumRatio, double width, BarGrade grade);

//! The mark of one face's bars in plain ASCII, "C12@200" for HRB400; "" unless Chosen.
std::string DistributedBarText(const DistributedBars& bars);
//! The same with the grade named, "C12@200（HRB400）"; "" unless Chosen.
std::string DistributedBarDisplayText(
    const DistributedBars& bars, Wording wording = Wording::Chinese);
