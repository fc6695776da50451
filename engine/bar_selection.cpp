#include "engine/bar_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

//! A positive, finite length [m].
bool IsSize(double length)
{
    return length > 0 && std::isfinite(length);
}

//! One diameter at one spacing over the strip.
struct Candidate {
    int count = 0;
    int diameter = 0;
    int spacing = 0;
    //! count × diameter² [mm2 × 4/π]: the steel, as an exact integer, so that equal amounts
    //! of steel (16 × 12² = 9 × 16²) compare equal whatever the rounding of π.
    std::int64_t steel = 0;
};

//! The least steel, then the larger spacing.
bool Better(const Candidate& a, const Candidate& b)
{
    return a.steel != b.steel ? a.steel < b.steel : a.spacing > b.spacing;
}

//! The best candidate over width [m] whose area is at least need [mm2]; count 0 if none.
Candidate BestFit(double need, double width)
{
    Candidate best;
    for (int spacing = kSpacingMin; spacing <= kSpacingMax; spacing += kSpacingStep) {
        const int count = BarCount(width, spacing);
        for (int d : kBarDiameters) {
            if (count * BarArea(d) < need)
                continue;
            const Candidate candidate { count, d, spacing, std::int64_t { count } * d * d };
            if (best.count == 0 || Better(candidate, best))
                best = candidate;
            break; // a larger diameter at this spacing only adds steel
        }
    }
    return best;
}

BarBasis BasisOf(double required, double minimum, double need, double width)
{
    if (required <= 0)
        return BarBasis::ColumnCoversPiles;
    if (need <= BarCount(width, kSpacingMax) * BarArea(kBarDiameters.front()))
        return BarBasis::BarLimits;
    return minimum > required ? BarBasis::MinimumRatio : BarBasis::Bending;
}

//! "C25@150": the grade's letter, the diameter [mm], @, the spacing [mm].
std::string Mark(BarGrade grade, int diameter, int spacing)
{
    return BarGradeLetter(grade) + std::to_string(diameter) + "@" + std::to_string(spacing);
}

} // namespace

double BarArea(int d)
{
    return std::numbers::pi * d * d / 4;
}

int BarCount(double width, int spacing)
{
    if (!IsSize(width) || spacing <= 0)
        return 0;
    // 0.001 mm: below it a width's excess over a whole number of spacings is the rounding of
    // metres to millimetres, not a length a bar must cover.
    const double gaps = std::max(1.0, std::ceil((width * 1000 - 0.001) / spacing));
    if (!(gaps < std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(gaps) + 1;
}

BarChoice SelectBars(
    double required, const BarStrip& strip, double thickness, const BarRules& rules)
{
    BarChoice choice;
    choice.required = required;
    choice.grade = rules.grade;
    const bool sized = IsSize(thickness) && IsSize(strip.sectionWidth);
    if (!std::isfinite(required) || BarCount(strip.width, kSpacingMin) == 0
        || (rules.minimumRatio > 0 && !sized))
        return choice;
    // b × h [m2] × 1e6 = [mm2].
    choice.minimum
        = rules.minimumRatio > 0 ? rules.minimumRatio * strip.sectionWidth * thickness * 1e6 : 0;
    const double need = std::max(required, choice.minimum);
    const Candidate best = BestFit(need, strip.width);
    if (best.count == 0) {
        choice.status = BarStatus::NothingFits;
        return choice;
    }
    choice.status = BarStatus::Chosen;
    choice.basis = BasisOf(required, choice.minimum, need, strip.width);
    choice.count = best.count;
    choice.diameter = best.diameter;
    choice.spacing = best.spacing;
    choice.provided = best.count * BarArea(best.diameter);
    if (sized)
        choice.ratio = choice.provided / (strip.sectionWidth * thickness * 1e6);
    return choice;
}

double LargestBarArea(double width)
{
    return BarCount(width, kSpacingMin) * BarArea(kBarDiameters.back());
}

char BarGradeLetter(BarGrade grade)
{
    switch (grade) {
    case BarGrade::HPB300:
        return 'A';
    case BarGrade::HRB335:
    case BarGrade::GradeII:
        return 'B';
    case BarGrade::HRB400:
        return 'C';
    case BarGrade::HRB500:
        break;
    }
    return 'D';
}

const char* BarGradeName(BarGrade grade, Wording wording)
{
    switch (grade) {
    case BarGrade::HPB300:
        return "HPB300";
    case BarGrade::HRB335:
        return "HRB335";
    case BarGrade::HRB400:
        return "HRB400";
    case BarGrade::HRB500:
        return "HRB500";
    case BarGrade::GradeII:
        break;
    }
    return wording == Wording::English ? "grade II" : "II级";
}

std::string GradeSuffix(BarGrade grade, Wording wording)
{
    const std::string name = BarGradeName(grade, wording);
    return wording == Wording::English ? " (" + name + ")" : "（" + name + "）";
}

std::string LargestBarMark(BarGrade grade)
{
    return Mark(grade, kBarDiameters.back(), kSpacingMin);
}

std::string BarText(const BarChoice& bars)
{
    if (bars.status != BarStatus::Chosen)
        return "";
    return std::to_string(bars.count) + Mark(bars.grade, bars.diameter, bars.spacing);
}

std::string BarDisplayText(const BarChoice& bars, Wording wording)
{
    if (bars.status != BarStatus::Chosen)
        return "";
    return BarText(bars) + GradeSuffix(bars.grade, wording);
}

DistributedBars SelectDistributedBars(double minimumRatio, double width, BarGrade grade)
{
    DistributedBars bars;
    bars.minimumRatio = minimumRatio;
    bars.grade = grade;
    if (!IsSize(width) || !(minimumRatio > 0) || !std::isfinite(minimumRatio))
        return bars;
    // Per face and per millimetre of length [mm2/mm]: ρ × b [mm] / 2.
    const double need = minimumRatio * width * 1000 / 2;
    bars.status = BarStatus::NothingFits;
    for (int spacing = kSpacingMin; spacing <= kSpacingMax; spacing += kSpacingStep) {
        for (int d : kDistributedBarDiameters) {
            if (BarArea(d) / spacing < need)
                continue;
            // d²/s compared as d1²·s2 < d2²·s1; on a tie the larger spacing, met later.
            const bool better = bars.status != BarStatus::Chosen
                || std::int64_t { d } * d * bars.spacing
                    <= std::int64_t { bars.diameter } * bars.diameter * spacing;
            if (better) {
                bars.status = BarStatus::Chosen;
                bars.diameter = d;
                bars.spacing = spacing;
            }
            break; // a larger diameter at this spacing only adds steel
        }
    }
    if (bars.status == BarStatus::Chosen)
        bars.ratio = 2 * BarArea(bars.diameter) / (width * 1000 * bars.spacing);
    return bars;
}

std::string DistributedBarText(const DistributedBars& bars)
{
    if (bars.status != BarStatus::Chosen)
        return "";
    return Mark(bars.grade, bars.diameter, bars.spacing);
}

std::string DistributedBarDisplayText(const DistributedBars& bars, Wording wording)
{
    if (bars.status != BarStatus::Chosen)
        return "";
    return DistributedBarText(bars) + GradeSuffix(bars.grade, wording);
}

// Marks the texts for the translation tools, which read it as Qt's QT_TRANSLATE_NOOP; the
// engine itself stays free of Qt.
#define CAPTION_TEXT(context, source) source

const char* BarBasisReason(BarBasis basis)
{
    switch (basis) {
    case BarBasis::Bending:
        return "";
    case BarBasis::MinimumRatio:
        return CAPTION_TEXT("BarBasis", "按最小配筋率");
    case BarBasis::BarLimits:
        return CAPTION_TEXT("BarBasis", "按构造配筋（直径不小于12 mm，间距不大于200 mm）");
    case BarBasis::ColumnCoversPiles:
        return CAPTION_TEXT("BarBasis", "柱截面覆盖桩群，按构造配筋");
    case BarBasis::TwoPileCrossBars:
        return CAPTION_TEXT("BarBasis", "二桩承台横向钢筋，按构造配筋");
    }
    return "";
}
