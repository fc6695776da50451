#include "engine/jgj94_2008/pile_spacing.h"

#include "engine/cap_geometry.h"
#include "engine/cap_limits.h"
#include "engine/cap_quantities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

//! Rows apart by less than this share a row [m]: the exact layouts put piles of one row a
//! rounding apart, never a millimetre.
constexpr double kRowTolerance = 1e-9;

//! The number of distinct values, those a rounding apart counted once.
int DistinctCount(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    int count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i == 0 || values[i] - values[i - 1] > kRowTolerance)
            ++count;
    }
    return count;
}

//! Table 3.3.3's rows without an enlarged base, in d: the large friction group's column, then
//! that of every other group, by installation and soil.
struct SpacingRow {
    double large;
    double other;
};
constexpr std::array<std::array<SpacingRow, 2>, 3> kLeastSpacing { {
    { { { 3.0, 3.0 }, { 3.0, 3.0 } } }, // bored: the soil does not matter
    { { { 3.5, 3.0 }, { 4.0, 3.5 } } },
    { { { 4.0, 3.5 }, { 4.5, 4.0 } } },
} };

//! How far a pile of size d reaches from its centre toward an edge whose outward normal is
//! (nx, ny): half its diameter, or for a square pile, whose sides run along the axes, half its
//! side times |nx| + |ny| (its corner, toward a slanting edge).
double PileReachToward(PileKind kind, double d, double nx, double ny)
{
    return kind == PileKind::Square ? 0.5 * d * (std::fabs(nx) + std::fabs(ny)) : 0.5 * d;
}

//! The least clear distance from a pile's outer face to the outline [m]: of every pile and
//! edge of the convex outline, the distance from the centre to the edge's line less the
//! pile's reach toward it.
double LeastFaceToEdge(const CapLayout& layout, PileKind kind, double d)
{
    double least = std::numeric_limits<double>::infinity();
    const std::vector<CapPoint>& outline = layout.outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CapPoint& p = outline[i];
        const CapPoint& q = outline[(i + 1) % outline.size()];
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        if (!(length > 0))
            continue;
        const double ux = (q.x - p.x) / length;
        const double uy = (q.y - p.y) / length;
        for (const CapPoint& pile : layout.piles) {
            // Unsigned: the outline may turn either way, and every pile lies inside it.
            const double distance = std::fabs(ux * (pile.y - p.y) - uy * (pile.x - p.x));
            least = std::min(least, distance - PileReachToward(kind, d, uy, -ux));
        }
    }
    return least;
}

//! By how much the cap of layout exceeds each requirement of its edge distance [m]; a
//! requirement it does not meet is below 0. Each grows with c.
std::array<double, 5> EdgeMargins(const DesignCase& designCase, const CapLayout& layout)
{
    double centre = std::numeric_limits<double>::infinity();
    for (const CapPoint& pile : layout.piles)
        centre = std::min(centre, DistanceToOutline(pile, layout.outline));
    const CapOverallSize size = CapOverallSizeOf(layout);
    const ColumnRoom room = ColumnRoomOf(layout);
    return { centre - designCase.d,
        LeastFaceToEdge(layout, designCase.pileKind, designCase.d) - kLeastPileFaceToEdge,
        std::min(size.A, size.B) - kLeastCapWidth, 2 * room.alongX - designCase.b,
        2 * room.alongY - designCase.h };
}

//! Whether every requirement holds, to the rounding the notes and the cap's limits allow.
bool MeetsEdgeRequirements(const DesignCase& designCase)
{
    const CapLayout layout = ComputeCapLayout(designCase);
    const std::array<double, 5> margins = EdgeMargins(designCase, layout);
    return std::all_of(
               margins.begin(), margins.end() - 2, [](double m) { return m >= -kRowTolerance; })
        && !ColumnSideExceeds(designCase.b, ColumnRoomOf(layout).alongX)
        && !ColumnSideExceeds(designCase.h, ColumnRoomOf(layout).alongY);
}

//! The least c [m] at which every margin is 0 or more. Each margin grows in proportion to c
//! (the outline lies c outside the piles' outline, a slanting edge's reach along an axis
//! 1/cos of its angle more), so two layouts, d apart, give each its zero.
double LeastEdgeDistance(DesignCase designCase)
{
    const double c0 = designCase.EdgeDistance();
    const std::array<double, 5> at0 = EdgeMargins(designCase, ComputeCapLayout(designCase));
    designCase.edgeRatio += 1;
    const std::array<double, 5> at1 = EdgeMargins(designCase, ComputeCapLayout(designCase));
    double c = c0;
    for (std::size_t i = 0; i < at0.size(); ++i) {
        const double slope = (at1[i] - at0[i]) / designCase.d;
        if (at0[i] < 0 && slope > 0)
            c = std::max(c, c0 - at0[i] / slope);
    }
    return c;
}

} // namespace

const char* PileInstallationName(PileInstallation installation, Wording wording)
{
    const bool english = wording == Wording::English;
    switch (installation) {
    case PileInstallation::NonDisplacementBored:
        return english ? "non-displacement bored piles" : "非挤土灌注桩";
    case PileInstallation::PartialDisplacement:
        return english ? "partial-displacement piles" : "部分挤土桩";
    case PileInstallation::Displacement:
        return english ? "displacement piles" : "挤土桩";
    }
    return "";
}

const char* PileInstallationKey(PileInstallation installation)
{
    switch (installation) {
    case PileInstallation::NonDisplacementBored:
        return "non-displacement";
    case PileInstallation::PartialDisplacement:
        return "partial-displacement";
    case PileInstallation::Displacement:
        return "displacement";
    }
    return "";
}

std::optional<PileInstallation> FindPileInstallation(std::string_view key)
{
    for (PileInstallation installation : { PileInstallation::NonDisplacementBored,
             PileInstallation::PartialDisplacement, PileInstallation::Displacement }) {
        if (key == PileInstallationKey(installation))
            return installation;
    }
    return std::nullopt;
}

const char* PileSoilName(PileSoil soil, Wording wording)
{
    const bool english = wording == Wording::English;
    switch (soil) {
    case PileSoil::Other:
        return english ? "unsaturated or saturated cohesionless soil" : "非饱和土、饱和非黏性土";
    case PileSoil::SaturatedClay:
        return english ? "saturated cohesive soil" : "饱和黏性土";
    }
    return "";
}

const char* PileSoilKey(PileSoil soil)
{
    return soil == PileSoil::SaturatedClay ? "saturated-clay" : "other";
}

std::optional<PileSoil> FindPileSoil(std::string_view key)
{
    for (PileSoil soil : { PileSoil::Other, PileSoil::SaturatedClay }) {
        if (key == PileSoilKey(soil))
            return soil;
    }
    return std::nullopt;
}

bool IsLargePileGroup(const CapLayout& layout)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (const CapPoint& pile : layout.piles) {
        xs.push_back(pile.x);
        ys.push_back(pile.y);
    }
    const int rows = std::max(DistinctCount(std::move(xs)), DistinctCount(std::move(ys)));
    return rows >= 3 && layout.piles.size() >= 9;
}

double LeastSpacingRatio(const SpacingRule& rule, bool largeGroup)
{
    const SpacingRow& row = kLeastSpacing[static_cast<std::size_t>(rule.installation)]
                                         [static_cast<std::size_t>(rule.soil)];
    return largeGroup ? row.large : row.other;
}

CapProportions SmallestCapProportions(const DesignCase& designCase, const SpacingRule& rule)
{
    DesignCase sized = designCase;
    // The layouts stand their nearest piles D apart; measured, in case one does not.
    sized.spacingRatio = 1;
    sized.edgeRatio = 1;
    const CapLayout unit = ComputeCapLayout(sized);
    const double nearest = SmallestPileSpacing(unit.piles) / designCase.d;
    const double least = LeastSpacingRatio(rule, IsLargePileGroup(unit));
    sized.spacingRatio = std::isfinite(nearest) && nearest > 0 ? least / nearest : least;
    // Whole millimetres up; a rounding above one is no millimetre more.
    const double c = std::ceil(LeastEdgeDistance(sized) * 1000 - 1e-6) / 1000;
    sized.edgeRatio = c / designCase.d;
    // The millimetre's rounding, or a requirement that does not grow evenly: a millimetre
    // more at a time until every one holds, as far as a metre.
    for (int mm = 1; mm <= 1000 && !MeetsEdgeRequirements(sized); ++mm)
        sized.edgeRatio = (c + mm / 1000.0) / designCase.d;
    return { sized.spacingRatio, sized.edgeRatio };
}
