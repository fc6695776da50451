#include "plan/exact_plan.h"

#include <cmath>
#include <initializer_list>

// The layouts below are the screen plan's formulas term for term, with the drawing units u,
// Dp and cp replaced by d, D and c in metres (the screen multiplies each by 50), and with no
// truncation: the decimal constants (0.866, 1.732, 0.5774 …) stay these decimals so that the
// real-size drawing shows exactly the layout the screen shows.

namespace {

//! A point of the screen plan's local frame [m]: origin at the top-left of the cap's
//! bounding box, y down.
struct LocalPoint {
    double x, y;
};

struct LocalLayout {
    std::vector<LocalPoint> piles;
    LocalPoint centre {};
    std::vector<LocalPoint> outline;
};

void AddRow(LocalLayout& layout, double y, std::initializer_list<double> xs)
{
    for (double x : xs)
        layout.piles.push_back({ x, y });
}

void SetRectangle(LocalLayout& layout, double W, double H)
{
    layout.outline = { { 0, 0 }, { W, 0 }, { W, H }, { 0, H } };
}

LocalPoint Polar(LocalPoint centre, double rho, double angle)
{
    return { centre.x + rho * std::cos(angle), centre.y + rho * std::sin(angle) };
}

//! The hexagon H0 … H5 of forms 7, 10 and 14; H0 points right, then clockwise (y down).
std::vector<LocalPoint> Hexagon(LocalPoint centre, double D, double c)
{
    const double rho = D - (-1.1547 * c);
    std::vector<LocalPoint> hexagon;
    for (int i = 0; i < 6; ++i)
        hexagon.push_back(Polar(centre, rho, i * 1.047198));
    return hexagon;
}

LocalPoint Shifted(LocalPoint point, double dx, double dy)
{
    return { point.x + dx, point.y + dy };
}

bool LayOutRectangularSmall(int n, double D, double c, LocalLayout& layout)
{
    switch (n) {
    case 2:
        AddRow(layout, c, { c, c + D });
        layout.centre = { c + 0.5 * D, c };
        SetRectangle(layout, 2 * c + D, 2 * c);
        return true;
    case 4:
        AddRow(layout, c, { c, c + D });
        AddRow(layout, c + D, { c, c + D });
        layout.centre = { c + 0.5 * D, c + 0.5 * D };
        SetRectangle(layout, 2 * c + D, 2 * c + D);
        return true;
    case 5:
        AddRow(layout, c, { c, c + 1.414 * D });
        AddRow(layout, c + 0.707 * D, { c + 0.707 * D });
        AddRow(layout, c + 1.414 * D, { c, c + 1.414 * D });
        layout.centre = { c + 0.707 * D, c + 0.707 * D };
        SetRectangle(layout, 2 * c + 1.414 * D, 2 * c + 1.414 * D);
        return true;
    default:
        return false;
    }
}

bool LayOutRectangularRows(int n, double D, double c, LocalLayout& layout)
{
    switch (n) {
    case 6:
        AddRow(layout, c, { c, c + D, c + 2 * D });
        AddRow(layout, c + D, { c, c + D, c + 2 * D });
        layout.centre = { c + D, c + 0.5 * D };
        SetRectangle(layout, 2 * c + 2 * D, 2 * c + D);
        return true;
    case 8:
        AddRow(layout, c, { c, c + D, c + 2 * D });
        AddRow(layout, c + 1.732 * D, { c, c + D, c + 2 * D });
        AddRow(layout, c + 0.866 * D, { c + 0.5 * D, c + 1.5 * D });
        layout.centre = { c + D, c + 0.866 * D };
        SetRectangle(layout, 2 * c + 2 * D, 2 * c + 1.732 * D);
        return true;
    default:
        return false;
    }
}

bool LayOutRectangularLarge(int n, double D, double c, LocalLayout& layout)
{
    switch (n) {
    case 9:
        for (double y : { c, c + D, c + 2 * D })
            AddRow(layout, y, { c, c + D, c + 2 * D });
        layout.centre = { c + D, c + D };
        SetRectangle(layout, 2 * c + 2 * D, 2 * c + 2 * D);
        return true;
    case 11:
        AddRow(layout, c, { c, c + D, c + 2 * D, c + 3 * D });
        AddRow(layout, c + 1.732 * D, { c, c + D, c + 2 * D, c + 3 * D });
        AddRow(layout, c + 0.866 * D, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
        layout.centre = { c + 1.5 * D, c + 0.866 * D };
        SetRectangle(layout, 2 * c + 3 * D, 2 * c + 1.732 * D);
        return true;
    case 12:
        for (double y : { c, c + D, c + 2 * D })
            AddRow(layout, y, { c, c + D, c + 2 * D, c + 3 * D });
        layout.centre = { c + 1.5 * D, c + D };
        SetRectangle(layout, 2 * c + 3 * D, 2 * c + 2 * D);
        return true;
    case 16:
        for (double y : { c, c + D, c + 2 * D, c + 3 * D })
            AddRow(layout, y, { c, c + D, c + 2 * D, c + 3 * D });
        layout.centre = { c + 1.5 * D, c + 1.5 * D };
        SetRectangle(layout, 2 * c + 3 * D, 2 * c + 3 * D);
        return true;
    default:
        return false;
    }
}

//! Three piles in an equilateral triangle, apex up, in a hexagon cut square at each corner.
void LayOutTriangle(double D, double c, LocalLayout& layout)
{
    AddRow(layout, 2 * c + 0.866 * D, { 1.732 * c, 1.732 * c + D });
    AddRow(layout, 2 * c, { 1.732 * c + 0.5 * D });
    layout.centre = { 1.732 * c + 0.5 * D, 2 * c + 0.5774 * D };
    const double T = c + 0.5774 * D;
    const double phi = std::atan(0.5774 * c / T);
    const double rho = T / std::cos(phi);
    for (int i = 0; i < 3; ++i) {
        const double theta = 0.5236 + 2.094395 * i;
        layout.outline.push_back(Polar(layout.centre, rho, theta - phi));
        layout.outline.push_back(Polar(layout.centre, rho, theta + phi));
    }
}

bool LayOutHexagonal(int n, double D, double c, LocalLayout& layout)
{
    const double a = 0.5 * D;
    if (n == 7) {
        AddRow(layout, c, { c + 0.5 * D, c + 1.5 * D });
        AddRow(layout, c + 0.866 * D, { c, c + D, c + 2 * D });
        AddRow(layout, c + 1.732 * D, { c + 0.5 * D, c + 1.5 * D });
        layout.centre = { c + D, c + 0.866 * D };
        layout.outline = Hexagon(layout.centre, D, c);
        return true;
    }
    if (n == 10) {
        const double X0 = 1.118 * c;
        AddRow(layout, c, { X0 + 0.5 * D, X0 + 1.5 * D, X0 + 2.5 * D });
        AddRow(layout, c + 1.732 * D, { X0 + 0.5 * D, X0 + 1.5 * D, X0 + 2.5 * D });
        AddRow(layout, c + 0.866 * D, { X0, X0 + D, X0 + 2 * D, X0 + 3 * D });
        layout.centre = { X0 + 1.5 * D, c + 0.866 * D };
        const std::vector<LocalPoint> H = Hexagon(layout.centre, D, c);
        layout.outline = { Shifted(H[0], a, 0), Shifted(H[1], a, 0), Shifted(H[2], -a, 0),
            Shifted(H[3], -a, 0), Shifted(H[4], -a, 0), Shifted(H[5], a, 0) };
        return true;
    }
    if (n == 14) {
        AddRow(layout, c, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
        AddRow(layout, c + 2.732 * D, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
        AddRow(layout, c + 0.866 * D, { c, c + D, c + 2 * D, c + 3 * D });
        AddRow(layout, c + 1.866 * D, { c, c + D, c + 2 * D, c + 3 * D });
        layout.centre = { c + 1.5 * D, c + 1.366 * D };
        const std::vector<LocalPoint> H = Hexagon(layout.centre, D, c);
        layout.outline = { Shifted(H[0], a, -a), Shifted(H[0], a, a), Shifted(H[1], a, a),
            Shifted(H[2], -a, a), Shifted(H[3], -a, a), Shifted(H[3], -a, -a),
            Shifted(H[4], -a, -a), Shifted(H[5], a, -a) };
        return true;
    }
    return false;
}

bool LayOut(int n, double D, double c, LocalLayout& layout)
{
    if (n == 3) {
        LayOutTriangle(D, c, layout);
        return true;
    }
    return LayOutRectangularSmall(n, D, c, layout) || LayOutRectangularRows(n, D, c, layout)
        || LayOutRectangularLarge(n, D, c, layout) || LayOutHexagonal(n, D, c, layout);
}

} // namespace

ExactCapPlan ComputeExactCapPlan(const DesignCase& designCase)
{
    ExactCapPlan plan;
    // The screen builds Dp as (D/d) × u and cp as (c/d) × u; D and c here are the same
    // products in metres.
    const double D = designCase.spacingRatio * designCase.d;
    const double c = designCase.edgeRatio * designCase.d;
    LocalLayout layout;
    if (!LayOut(designCase.capForm, D, c, layout))
        return plan;

    // Screen y points down, the drawing's y points up; the column centre becomes the origin.
    const LocalPoint centre = layout.centre;
    auto toPlan = [centre](LocalPoint point) -> PlanPointMetres {
        return { point.x - centre.x, centre.y - point.y };
    };
    plan.n = designCase.capForm;
    for (LocalPoint pile : layout.piles)
        plan.piles.push_back(toPlan(pile));
    for (LocalPoint vertex : layout.outline)
        plan.outline.push_back(toPlan(vertex));
    plan.pileHalfSize = designCase.d * 0.5;
    plan.columnHalfWidth = designCase.b * 0.5;
    plan.columnHalfHeight = designCase.h * 0.5;
    // The local frame's origin lies at the canvas point (30, 50) [pixels], 50 pixels a metre.
    plan.canvasOrigin = toPlan({ -30.0 / 50, -50.0 / 50 });
    return plan;
}
