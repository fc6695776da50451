#include "engine/cap_geometry.h"

#include "engine/portable_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

//! Distance from p to the segment from s to e [m].
double DistanceToSegment(CapPoint p, CapPoint s, CapPoint e)
{
    const double dx = e.x - s.x;
    const double dy = e.y - s.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    if (length2 > 0)
        t = std::clamp(((p.x - s.x) * dx + (p.y - s.y) * dy) / length2, 0.0, 1.0);
    return PortableHypot(p.x - (s.x + t * dx), p.y - (s.y + t * dy));
}

//! The chord of the outline along the line u = position, where u and v are the point's
//! coordinates in that order (u = x for a section across x). The outline is convex, so the
//! chord runs from the lowest to the highest v where an edge meets the line.
template <double CapPoint::*U, double CapPoint::*V>
double Chord(std::span<const CapPoint> outline, double position)
{
    if (!std::isfinite(position))
        return 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    const auto take = [&](double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    };
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CapPoint& s = outline[i];
        const CapPoint& e = outline[(i + 1) % n];
        if (position < std::min(s.*U, e.*U) || position > std::max(s.*U, e.*U))
            continue;
        if (s.*U == e.*U) { // an edge lying along the line gives both of its ends
            take(s.*V);
            take(e.*V);
        } else {
            take(s.*V + (position - s.*U) / (e.*U - s.*U) * (e.*V - s.*V));
        }
    }
    return high > low ? high - low : 0;
}

} // namespace

double DistanceToOutline(CapPoint p, std::span<const CapPoint> outline)
{
    double nearest = std::numeric_limits<double>::infinity();
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        nearest = std::min(nearest, DistanceToSegment(p, outline[i], outline[(i + 1) % n]));
    return nearest;
}

double ChordAcrossX(std::span<const CapPoint> outline, double x)
{
    return Chord<&CapPoint::x, &CapPoint::y>(outline, x);
}

double ChordAcrossY(std::span<const CapPoint> outline, double y)
{
    return Chord<&CapPoint::y, &CapPoint::x>(outline, y);
}

double OutlineReach(std::span<const CapPoint> outline, double ux, double uy)
{
    double reach = -std::numeric_limits<double>::infinity();
    for (const CapPoint& vertex : outline)
        reach = std::max(reach, vertex.x * ux + vertex.y * uy);
    return reach;
}

double RunAlongEdge(CapPoint p, std::span<const CapPoint> outline, double ux, double uy)
{
    double nearest = std::numeric_limits<double>::infinity();
    double run = std::numeric_limits<double>::quiet_NaN();
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CapPoint& s = outline[i];
        const CapPoint& e = outline[(i + 1) % n];
        const double dx = e.x - s.x;
        const double dy = e.y - s.y;
        // Parallel to (ux, uy) to rounding: the cross product next to the edge's length.
        const double length = PortableHypot(dx, dy);
        if (!(length > 0) || std::fabs(dx * uy - dy * ux) > 1e-9 * length)
            continue;
        const double distance = DistanceToSegment(p, s, e);
        if (distance < nearest) {
            nearest = distance;
            run = std::max(
                (s.x - p.x) * ux + (s.y - p.y) * uy, (e.x - p.x) * ux + (e.y - p.y) * uy);
        }
    }
    return run;
}

double SmallestPileSpacing(std::span<const CapPoint> piles)
{
    double smallest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < piles.size(); ++i) {
        for (std::size_t j = i + 1; j < piles.size(); ++j)
            smallest = std::min(
                smallest, PortableHypot(piles[i].x - piles[j].x, piles[i].y - piles[j].y));
    }
    return smallest;
}

std::vector<int> CornerPiles(std::span<const CapPoint> piles, std::span<const CapPoint> outline)
{
    std::vector<int> indices;
    indices.reserve(outline.size());
    for (const CapPoint& vertex : outline) {
        int nearest = -1;
        double best = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < piles.size(); ++i) {
            const double distance = PortableHypot(piles[i].x - vertex.x, piles[i].y - vertex.y);
            if (distance < best) {
                best = distance;
                nearest = static_cast<int>(i);
            }
        }
        if (nearest >= 0)
            indices.push_back(nearest);
    }
    // Each pile once, in the piles' own order.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}
