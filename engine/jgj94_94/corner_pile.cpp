#include "engine/jgj94_94/corner_pile.h"

#include "engine/jgj94_94/depth_solver.h"

namespace {

//! Punching coefficient of one clear distance a1 [m] at depth h0 [m]. The distance is first
//! limited to h0 (the punching cone cannot be flatter than 45 degrees), then only its ratio
//! is raised to 0.2. Returns the coefficient and leaves the limited distance in a1.
double CornerCoefficient(double& a1, double h0)
{
    if (a1 > h0)
        a1 = h0;
    double lambda = a1 / h0;
    if (!(lambda >= 0.2))
        lambda = 0.2;
    return 0.48 / (lambda + 0.2);
}

//! Two piles on the x axis at ±D/2; the corner pile punches through the two cap edges.
double TwoPileCapacity(double a, double b, double c, double D, double h0, double ft)
{
    double a1 = ((D - a) - b) * 0.5;
    const double beta = CornerCoefficient(a1, h0);
    return beta * (c + c) * ft * h0;
}

//! Three piles on an equilateral triangle: the larger of the two clear distances governs,
//! and 0.5774 turns the triangle's sloping edge into its projection.
double ThreePileCapacity(double a, double b, double h, double c, double D, double h0, double ft)
{
    double a1 = ((D - a) - b) * 0.5;
    const double a1Other = ((D - a) - h) * 0.5;
    if (a1 < a1Other)
        a1 = a1Other;
    const double beta = CornerCoefficient(a1, h0);
    const double c1 = 0.5 * a + 1.732 * c;
    return (a1 + 2 * c1) * beta * ft * h0 * 0.5774;
}

} // namespace

CornerPileOffsets CornerPileOffset(int n, double a, double D)
{
    switch (n) {
    case 4:
        return { 0.5 * D, 0.5 * D };
    case 5:
        return { 0.707 * D, 0.707 * D };
    case 6:
        return { D, 0.5 * D };
    case 7:
        return { 0.866 * D, 0.5 * D };
    case 8:
    case 10:
        return { D, 0.866 * D };
    case 9:
        return { D, D };
    case 11:
        return { 1.5 * D, 0.866 * D };
    case 12:
        return { 1.5 * D, D };
    case 14:
        return { D, 1.366 * D };
    case 16:
        return { 1.5 * D, 1.5 * D };
    default:
        return { a, a };
    }
}

double CornerPileCapacity(
    int n, double a, double b, double h, double c, double D, double h0, double ft)
{
    if (n == 2)
        return TwoPileCapacity(a, b, c, D, h0, ft);
    if (n == 3)
        return ThreePileCapacity(a, b, h, c, D, h0, ft);

    const CornerPileOffsets offset = CornerPileOffset(n, a, D);
    double a1x = offset.Lx - (b + a) * 0.5;
    double a1y = offset.Ly - (h + a) * 0.5;
    const double betaX = CornerCoefficient(a1x, h0);
    const double betaY = CornerCoefficient(a1y, h0);
    const double c1 = c + 0.5 * a;
    // Each coefficient belongs to the cone face across its own distance, which runs along
    // the other axis: the x coefficient multiplies the term holding the y distance.
    return (betaX * (c1 + 0.5 * a1y) + betaY * (c1 + 0.5 * a1x)) * ft * h0;
}

double CornerPileDepth(double R, int n, double a, double b, double h, double c, double D, double ft)
{
    return SolveDepth(CornerPileCapacity, R, n, a, b, h, c, D, ft);
}
