// Real-size plans for the hand calculations of the current-code tests, each built from the
// few numbers its test states: pile rows, spacing D and edge distance c [m], origin at the
// column centre. They are the geometry of worked examples, not the program's layout table.
#pragma once

#include "engine/cap_geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

struct TestPlan {
    std::vector<CapPoint> piles;
    std::vector<CapPoint> outline;
};

//! Piles at every (x, y) of the two lists, row by row from the top; a rectangular cap
//! reaching c beyond the outer piles.
inline TestPlan GridPlan(const std::vector<double>& xs, const std::vector<double>& ys, double c)
{
    TestPlan plan;
    for (double y : ys) {
        for (double x : xs)
            plan.piles.push_back({ x, y });
    }
    const double right = xs.back() + c;
    const double top = ys.front() + c;
    plan.outline = { { -right, top }, { right, top }, { right, -top }, { -right, -top } };
    return plan;
}

//! Three piles at the corners of an equilateral triangle of side D, apex up, centred on the
//! origin; the cap's edges run c outside the piles and each corner is cut square to the line
//! from the centre to its pile, c beyond the pile.
inline TestPlan TrianglePlan(double D, double c)
{
    const double toPile = D / std::numbers::sqrt3; // centre to each pile
    TestPlan plan;
    const double apex = std::numbers::pi / 2;
    const double turn = 2 * std::numbers::pi / 3;
    for (double angle : { apex + turn, apex + 2 * turn, apex }) // bottom left, bottom right, apex
        plan.piles.push_back({ toPile * std::cos(angle), toPile * std::sin(angle) });
    // Each cut is c / sqrt(3) long on either side of the centre line through its pile.
    const double cut = toPile + c;
    const double half = c / std::numbers::sqrt3;
    for (double angle : { apex, apex + turn, apex + 2 * turn }) {
        const double ux = std::cos(angle);
        const double uy = std::sin(angle);
        plan.outline.push_back({ cut * ux + half * uy, cut * uy - half * ux });
        plan.outline.push_back({ cut * ux - half * uy, cut * uy + half * ux });
    }
    return plan;
}

//! Six piles on a circle of radius D around a centre pile, two of them on the x axis, in a
//! regular hexagon whose edges run c outside the outer piles.
inline TestPlan HexagonPlan(double D, double c)
{
    TestPlan plan;
    const double rise = D * std::numbers::sqrt3 / 2;
    plan.piles = { { -D / 2, rise }, { D / 2, rise }, { -D, 0 }, { 0, 0 }, { D, 0 },
        { -D / 2, -rise }, { D / 2, -rise } };
    const double radius = D + 2 * c / std::numbers::sqrt3;
    for (int k = 0; k < 6; ++k) {
        const double angle = k * std::numbers::pi / 3;
        plan.outline.push_back({ radius * std::cos(angle), radius * std::sin(angle) });
    }
    return plan;
}

//! Fourteen piles as the octagonal cap has them: outer rows of three at x = −D, 0, D and
//! y = ±(0.5 + √3/2)·D, inner rows of four at x = ±D/2, ±3D/2 and y = ±D/2. The outline is the
//! hexagon of radius D + 2c/√3 cut along both centre lines and pulled apart by D/2 each way, so
//! that every edge runs c outside the piles nearest it.
inline TestPlan OctagonPlan(double D, double c)
{
    TestPlan plan;
    const double outer = (0.5 + std::numbers::sqrt3 / 2) * D;
    for (double y : { outer, -outer }) {
        for (double x : { -D, 0.0, D })
            plan.piles.push_back({ x, y });
    }
    for (double y : { D / 2, -D / 2 }) {
        for (double x : { -1.5 * D, -D / 2, D / 2, 1.5 * D })
            plan.piles.push_back({ x, y });
    }
    const double radius = D + 2 * c / std::numbers::sqrt3;
    const double s = D / 2;
    const double rise = radius * std::numbers::sqrt3 / 2;
    plan.outline = { { radius + s, -s }, { radius + s, s }, { radius / 2 + s, rise + s },
        { -radius / 2 - s, rise + s }, { -radius - s, s }, { -radius - s, -s },
        { -radius / 2 - s, -rise - s }, { radius / 2 + s, -rise - s } };
    return plan;
}
