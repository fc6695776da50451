#include "engine/jgj94_2008/punching.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

enum Face { kPlusX, kMinusX, kPlusY, kMinusY };

//! The unit vector pointing out of each face of the column, in the order of Face.
constexpr double kFaceDirection[4][2] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } };

//! The face of the column a pile outside it stands in front of, by the side of its centre;
//! which of the x or the y faces, the caller decides from the clear distances.
Face XFace(CapPoint p)
{
    return p.x >= 0 ? kPlusX : kMinusX;
}
Face YFace(CapPoint p)
{
    return p.y >= 0 ? kPlusY : kMinusY;
}

} // namespace

double PunchingSpanRatio(double a, double h0)
{
    return std::clamp(a / h0, 0.25, 1.0);
}

double ColumnPunchingCoefficient(double lambda)
{
    return 0.84 / (lambda + 0.2);
}

double CornerPunchingCoefficient(double lambda)
{
    return 0.56 / (lambda + 0.2);
}

double PunchingDepthFactor(double h)
{
    // Straight from 1.0 at 0.8 m to 0.9 at 2.0 m: a drop of 0.1 over 1.2 m.
    return 1.0 - 0.1 * (std::clamp(h, 0.8, 2.0) - 0.8) / 1.2;
}

std::vector<int> PilesUnderColumn(std::span<const CapPoint> piles, double a, double b, double h)
{
    std::vector<int> under;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const PileClearance clear = ClearanceToColumn(piles[i], a, b, h);
        if (clear.ex <= 0 && clear.ey <= 0)
            under.push_back(static_cast<int>(i));
    }
    return under;
}

ConeBounds ColumnPunchingConeBounds(std::span<const CapPoint> piles,
    std::span<const CapPoint> outline, double a, double b, double h, ConeReading reading,
    OpenSide openSide)
{
    constexpr double kNone = std::numeric_limits<double>::infinity();
    ConeBounds bounds { { kNone, kNone, kNone, kNone }, {}, openSide };
    for (const CapPoint& pile : piles) {
        const PileClearance clear = ClearanceToColumn(pile, a, b, h);
        if (clear.ex <= 0 && clear.ey <= 0)
            continue; // under the column, inside the cone
        bool alongX = clear.ex > 0;
        bool alongY = clear.ey > 0;
        if (reading == ConeReading::LargerClearance) {
            alongX = alongX && clear.ex >= clear.ey;
            alongY = alongY && clear.ey >= clear.ex;
        }
        if (alongX)
            bounds.a0[XFace(pile)] = std::min(bounds.a0[XFace(pile)], clear.ex);
        if (alongY)
            bounds.a0[YFace(pile)] = std::min(bounds.a0[YFace(pile)], clear.ey);
    }
    const double halfSize[4] = { 0.5 * b, 0.5 * b, 0.5 * h, 0.5 * h };
    for (int face = 0; face < 4; ++face) {
        bounds.open[face] = bounds.a0[face] == kNone;
        if (bounds.open[face] && openSide == OpenSide::ToCapEdge) {
            const double edge
                = OutlineReach(outline, kFaceDirection[face][0], kFaceDirection[face][1]);
            bounds.a0[face] = std::max(edge - halfSize[face], 0.0);
        }
    }
    return bounds;
}

namespace {

//! a0 of each face at depth h0 [m]: h0 on a side open to the depth, never more than h0.
void FacesAtDepth(const ConeBounds& bounds, double h0, double (&a0)[4])
{
    for (int face = 0; face < 4; ++face) {
        const bool toDepth = bounds.open[face] && bounds.openSide == OpenSide::ToDepth;
        a0[face] = std::min(toDepth ? h0 : bounds.a0[face], h0);
    }
}

double FacesCapacity(
    const double (&a0)[4], double b, double h, double h0, double thickness, double ft)
{
    const double xFaceLength = h + 0.5 * (a0[kPlusY] + a0[kMinusY]);
    const double yFaceLength = b + 0.5 * (a0[kPlusX] + a0[kMinusX]);
    double sum = 0;
    for (int face = 0; face < 4; ++face) {
        const double beta0 = ColumnPunchingCoefficient(PunchingSpanRatio(a0[face], h0));
        sum += beta0 * (face == kPlusX || face == kMinusX ? xFaceLength : yFaceLength);
    }
    return sum * PunchingDepthFactor(thickness) * ft * h0;
}

} // namespace

PunchingCone ColumnPunchingCone(std::span<const CapPoint> piles, std::span<const CapPoint> outline,
    double a, double b, double h, double h0, ConeReading reading, OpenSide openSide)
{
    const ConeBounds bounds = ColumnPunchingConeBounds(piles, outline, a, b, h, reading, openSide);
    PunchingCone cone {};
    FacesAtDepth(bounds, h0, cone.a0);
    std::copy(std::begin(bounds.open), std::end(bounds.open), std::begin(cone.open));
    cone.inside = PilesUnderColumn(piles, a, b, h);
    return cone;
}

double ColumnPunchingCapacity(
    const PunchingCone& cone, double b, double h, double h0, double thickness, double ft)
{
    return FacesCapacity(cone.a0, b, h, h0, thickness, ft);
}

double ColumnPunchingCapacity(
    const ConeBounds& bounds, double b, double h, double h0, double thickness, double ft)
{
    double a0[4];
    FacesAtDepth(bounds, h0, a0);
    return FacesCapacity(a0, b, h, h0, thickness, ft);
}

double RightAngleCornerCapacity(
    double a1x, double a1y, double c1, double c2, double h0, double thickness, double ft)
{
    const double beta1x = CornerPunchingCoefficient(PunchingSpanRatio(a1x, h0));
    const double beta1y = CornerPunchingCoefficient(PunchingSpanRatio(a1y, h0));
    return (beta1x * (c2 + 0.5 * a1y) + beta1y * (c1 + 0.5 * a1x)) * PunchingDepthFactor(thickness)
        * ft * h0;
}

double TriangleCornerCapacity(
    double a1, double c, double tanHalfTheta, double h0, double thickness, double ft)
{
    const double beta1 = CornerPunchingCoefficient(PunchingSpanRatio(a1, h0));
    return beta1 * (2 * c + a1) * PunchingDepthFactor(thickness) * tanHalfTheta * ft * h0;
}
