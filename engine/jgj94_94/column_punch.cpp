#include "engine/jgj94_94/column_punch.h"

#include "engine/jgj94_94/depth_solver.h"

#include <limits>

namespace {

//! Lengths and strength of one capacity evaluation, with the clear-distance rules.
struct PunchSection {
    double a, b, h, D, h0, ft;

    //! Clear distance along x from the column face to a pile centred X from the column
    //! centre [m].
    double Tx(double X) const { return X - (b + a) * 0.5; }
    //! The same along y for a pile centred Y from the column centre [m].
    double Ty(double Y) const { return Y - (h + a) * 0.5; }
    //! Clear distance to the piles at D/2 along x, and along y [m].
    double L() const { return ((D - a) - b) * 0.5; }
    double K() const { return ((D - a) - h) * 0.5; }

    //! A clear distance limited to h0 [m]; no lower bound.
    double Limited(double t) const { return t > h0 ? h0 : t; }

    //! Punching coefficient: the ratio of the limited distance, raised to 0.2.
    double Beta(double t) const
    {
        double lambda = Limited(t) / h0;
        if (lambda < 0.2)
            lambda = 0.2;
        return 0.72 / (lambda + 0.2);
    }

    //! Rectangular cone with clear distances tx, ty [kN]: each face takes the coefficient
    //! of the distance across it, and its length holds the limited distance along it.
    double P(double tx, double ty) const
    {
        return (Beta(ty) * (b + Limited(tx)) + Beta(tx) * (h + Limited(ty))) * ft * h0;
    }
};

double Smaller(double outer, double inner)
{
    return inner < outer ? inner : outer;
}

double Larger(double first, double second)
{
    return first < second ? second : first;
}

//! Forms 14 and 16, whose section B runs to the inner row along each axis where that row's
//! piles stand clear of the column, and to the next row out where they do not.
double CrossingSectionCapacity(int n, const PunchSection& s, double D)
{
    const double L = s.L();
    const double K = s.K();
    const bool fourteen = n == 14;
    const double A = fourteen ? s.P(s.Tx(1.5 * D), s.Ty(1.366 * D)) * 0.2
                              : s.P(s.Tx(1.5 * D), s.Ty(1.5 * D)) * 0.16666666666666666;
    if (!(L > 0 || K > 0))
        return A;
    const double x2 = L > 0 ? L : L + D;
    if (fourteen) {
        const double y14 = K > 0 ? K : K + 0.866 * D;
        return Smaller(A, s.P(x2, y14) * 0.14285714285714285);
    }
    const double y16 = K > 0 ? K : K + D;
    return Smaller(A, s.P(x2, y16) * 0.125);
}

//! The forms whose inner section B (towards the piles nearer the column) exists only while
//! those piles stand clear of the column. The multipliers share the section's resistance
//! among the piles outside it.
double TwoSectionCapacity(int n, const PunchSection& s, double D)
{
    const double L = s.L();
    switch (n) {
    case 8: {
        const double A = s.P(s.Tx(D), s.Ty(0.866 * D)) * 0.3333333333333333;
        return L > 0 ? Smaller(A, s.P(L, s.Ty(0.866 * D)) * 0.25) : A;
    }
    case 10: {
        const double A = s.P(s.Tx(D), s.Ty(0.866 * D)) * 0.25;
        return L > 0 ? Smaller(A, s.P(L, s.Ty(0.866 * D)) * 0.2) : A;
    }
    case 11: {
        const double A = s.P(s.Tx(1.5 * D), s.Ty(0.866 * D)) * 0.25;
        const double inner = s.Tx(D);
        return inner > 0 ? Smaller(A, s.P(inner, s.Ty(0.866 * D)) * 0.2) : A;
    }
    default: { // 12
        const double A = s.P(s.Tx(1.5 * D), s.Ty(D)) * 0.2;
        return L > 0 ? Smaller(A, s.P(L, s.Ty(D)) * 0.16666666666666666) : A;
    }
    }
}

} // namespace

double ColumnPunchCapacity(
    int n, double a, double b, double h, double c, double D, double h0, double ft)
{
    const PunchSection s { a, b, h, D, h0, ft };
    switch (n) {
    case 2:
        return s.Beta(s.L()) * (c + 0.5 * h) * ft * h0;
    case 3:
        return s.Beta(Larger(s.L(), s.K())) * (b + h + 1.5 * (D - a)) * ft * h0
            * 0.3333333333333333;
    case 7:
        // From a column face at the mean half-size (b + h)/4 to the piles on the circle.
        return s.Beta(D - (a + (b + h) * 0.5) * 0.5) * (b + h + 3 * D - 1.5 * a) * ft * h0
            * 0.16666666666666666;
    case 4:
        return s.P(s.Tx(0.5 * D), s.Ty(0.5 * D)) * 0.5;
    case 5:
        return s.P(s.Tx(0.707 * D), s.Ty(0.707 * D)) * 0.5;
    case 6:
        return s.P(s.Tx(D), s.Ty(0.5 * D)) * 0.3333333333333333;
    case 9:
        return s.P(s.Tx(D), s.Ty(D)) * 0.25;
    case 8:
    case 10:
    case 11:
    case 12:
        return TwoSectionCapacity(n, s, D);
    case 14:
    case 16:
        return CrossingSectionCapacity(n, s, D);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

double ColumnPunchDepth(
    double R, int n, double a, double b, double h, double c, double D, double ft)
{
    return SolveDepth(ColumnPunchCapacity, R, n, a, b, h, c, D, ft);
}
