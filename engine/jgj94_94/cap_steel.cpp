#include "engine/jgj94_94/cap_steel.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNoArea = std::numeric_limits<double>::quiet_NaN();

//! Moment sums of the pile reactions about the column faces [kN*m].
struct MomentSums {
    double Mx; //!< about the faces across x, lever arms with the half-width 0.5 b
    double My; //!< about the faces across y, lever arms with the half-height 0.5 h
};

//! Each sum runs over the piles on one side of the column, lever arm (pile centre to column
//! face [m]) times R. Where a row stands half a spacing from the centre line, its arm counts
//! only while positive, hence the tests D > b and D > h.
MomentSums CapMoments(double R, int n, double b, double h, double D)
{
    switch (n) {
    case 2:
        return { (D - b) * 0.5 * R, 0 };
    case 3: {
        // The bottom-edge bars take the reaction less the share carried by the waist bars;
        // 0.5773672055427251 is 1 / 1.732 as a double.
        const double T = 0.5774 * D - 0.5 * h;
        return { (D - b) * R * 0.5 - 0.289 * T * R, T * R * 0.5773672055427251 };
    }
    case 4:
        return { 2 * (0.5 * D - 0.5 * b) * R, 2 * (0.5 * D - 0.5 * h) * R };
    case 5:
        return { 2 * (0.707 * D - 0.5 * b) * R, 2 * (0.707 * D - 0.5 * h) * R };
    case 6:
        return { 2 * (D - 0.5 * b) * R, 1.5 * (D - h) * R };
    case 7:
        // One pile at D and two at 0.5 D on each side along x.
        return { D > b ? (2 * D - 1.5 * b) * R : (D - 0.5 * b) * R, 2 * (0.866 * D - 0.5 * h) * R };
    case 8:
        return { D > b ? (2.5 * D - 1.5 * b) * R : 2 * (D - 0.5 * b) * R,
            3 * (0.866 * D - 0.5 * h) * R };
    case 9:
        return { 3 * (D - 0.5 * b) * R, 3 * (D - 0.5 * h) * R };
    case 10:
        return { D > b ? 4 * (D - 0.5 * b) * R : (3.5 * D - 1.5 * b) * R,
            3 * (0.866 * D - 0.5 * h) * R };
    case 11:
        return { D > b ? 5 * (D - 0.5 * b) * R : (4 * D - 1.5 * b) * R,
            4 * (0.866 * D - 0.5 * h) * R };
    case 12:
        return { D > b ? 6 * (D - 0.5 * b) * R : 3 * (1.5 * D - 0.5 * b) * R,
            4 * (D - 0.5 * h) * R };
    case 14:
        // The inner rows along y hold four piles at 0.5 D.
        return { D > b ? 6 * (D - 0.5 * b) * R : 2 * ((1.5 * D - 0.5 * b) + (D - 0.5 * b)) * R,
            D > h ? (4 * (0.5 * D - 0.5 * h) + 3 * (1.366 * D - 0.5 * h)) * R
                  : 3 * (1.366 * D - 0.5 * h) * R };
    case 16:
        return { D > b ? 8 * (D - 0.5 * b) * R : 4 * (1.5 * D - 0.5 * b) * R,
            D > h ? 8 * (D - 0.5 * h) * R : 4 * (1.5 * D - 0.5 * h) * R };
    default:
        return { n * (D - 0.5 * b) * R, n * (D - 0.5 * h) * R };
    }
}

//! An area [mm2] cut toward zero to 0.1 mm2 through a 32-bit integer, or NaN where that
//! integer cannot hold it.
double TruncateToTenths(double area)
{
    const double tenths = area * 10;
    if (!(tenths > -2147483649.0 && tenths < 2147483648.0))
        return kNoArea;
    return static_cast<int>(tenths) * 0.1;
}

} // namespace

SteelAreas CapSteel(double R, int n, double b, double h, double D, double h0)
{
    if (!(h0 > 0) || !std::isfinite(h0))
        return { kNoArea, kNoArea };
    const MomentSums moments = CapMoments(R, n, b, h, D);
    // 0.279 = 0.9 lever-arm factor × 310 N/mm2 grade II bars, with the change from kN*m / m
    // to mm2.
    const double divisor = 0.279 * h0;
    return { TruncateToTenths(moments.Mx / divisor), TruncateToTenths(moments.My / divisor) };
}
