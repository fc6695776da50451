#include "engine/jgj94_2008/shear.h"

#include <algorithm>
#include <cmath>

namespace {

//! Piles whose centres lie closer than this along the axis form one row [m]; the layouts
//! compute the centres of one row by the same expression, so they agree far closer.
constexpr double kSameRow = 1e-9;

//! The sections on one side of one axis. u reads a pile's coordinate along the axis, half
//! the column's size along it; chord gives the cap's width across the axis at a coordinate.
template <typename Coordinate, typename Width>
void AddSideSections(std::vector<ShearSection>& sections, std::vector<double>& rows, bool acrossX,
    int side, std::span<const double> reactions, std::span<const CapPoint> piles, double a,
    double halfColumn, Coordinate u, Width chord)
{
    rows.clear();
    for (const CapPoint& p : piles) {
        if (side * u(p) > halfColumn)
            rows.push_back(side * u(p));
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end(),
                   [](double x, double y) { return std::fabs(x - y) < kSameRow; }),
        rows.end());
    // The cap's width at the column face is that of every section on this side.
    const double atFace = rows.empty() ? 0 : chord(side * halfColumn);
    for (double row : rows) {
        // A row whose centres lie beyond the face but whose near faces lie under the column
        // has no clear span: a = 0, not a negative distance (λ takes its least 0.25 either way).
        const double span = std::max(row - 0.5 * a - halfColumn, 0.0);
        ShearSection section { acrossX, side, side * row, span, 0, 0, 0 };
        for (std::size_t i = 0; i < piles.size(); ++i) {
            if (side * u(piles[i]) > row - kSameRow) {
                section.V += reactions[i];
                ++section.piles;
            }
        }
        const double nearFaces = std::max(row - 0.5 * a, halfColumn);
        section.b0 = std::min(atFace, chord(side * nearFaces));
        sections.push_back(section);
    }
}

} // namespace

double ShearSpanRatio(double a, double h0)
{
    return std::clamp(a / h0, 0.25, 3.0);
}

double ShearCoefficient(double lambda)
{
    return 1.75 / (lambda + 1);
}

double ShearDepthFactor(double h0)
{
    const double millimetres = std::clamp(h0 * 1000, 800.0, 2000.0);
    // Two square roots rather than pow: IEEE 754 rounds them alike on every platform, so the
    // desktop and the browser get the same factor to the last bit.
    return std::sqrt(std::sqrt(800 / millimetres));
}

double ShearSectionCapacity(double a, double b0, double h0, double ft)
{
    return ShearDepthFactor(h0) * ShearCoefficient(ShearSpanRatio(a, h0)) * ft * b0 * h0;
}

std::vector<ShearSection> ShearSections(std::span<const double> reactions,
    std::span<const CapPoint> piles, std::span<const CapPoint> outline, double a, double b,
    double h)
{
    std::vector<ShearSection> sections;
    sections.reserve(piles.size());
    std::vector<double> rows; // the rows of one side, reused from side to side
    rows.reserve(piles.size());
    const auto x = [](const CapPoint& p) { return p.x; };
    const auto y = [](const CapPoint& p) { return p.y; };
    const auto widthAcrossX = [&](double at) { return ChordAcrossX(outline, at); };
    const auto widthAcrossY = [&](double at) { return ChordAcrossY(outline, at); };
    for (int side : { 1, -1 })
        AddSideSections(sections, rows, true, side, reactions, piles, a, 0.5 * b, x, widthAcrossX);
    for (int side : { 1, -1 })
        AddSideSections(sections, rows, false, side, reactions, piles, a, 0.5 * h, y, widthAcrossY);
    return sections;
}
