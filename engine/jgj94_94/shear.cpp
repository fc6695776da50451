#include "engine/jgj94_94/shear.h"

#include "engine/jgj94_94/depth_solver.h"

#include <limits>

namespace {

//! Lengths and strength of one capacity evaluation, with the section rules.
struct ShearSection {
    double a, b, h, D, h0, fc;

    //! Clear distance along x from the column face to a pile centred X from the column
    //! centre [m].
    double Tx(double X) const { return X - (b + a) * 0.5; }
    //! The same along y for a pile centred Y from the column centre [m].
    double Ty(double Y) const { return Y - (h + a) * 0.5; }
    //! Clear distance to the piles at D/2 along x [m].
    double L() const { return ((D - a) - b) * 0.5; }

    //! Shear coefficient of clear distance t [m]. The span ratio is held to 0.3 … 3.0; the
    //! two branches of the coefficient do not meet at 1.4, which belongs to the second.
    double Beta(double t) const
    {
        double lambda = t / h0;
        if (lambda < 0.3)
            lambda = 0.3;
        else if (lambda > 3.0)
            lambda = 3.0;
        return lambda < 1.4 ? 0.12 / (lambda + 0.3) : 0.2 / (lambda + 1.5);
    }

    //! Resistance of the section at clear distance t [m] and width W [m] [kN].
    double V(double t, double W) const { return Beta(t) * W * fc * h0; }
};

double Larger(double first, double second)
{
    return first < second ? second : first;
}

//! The smallest resistance over a form's sections: the first always counts, each further
//! one only while its own clear distance is positive (its piles stand clear of the column).
class SmallestSection {
public:
    explicit SmallestSection(double first)
        : m_smallest(first)
    {
    }
    void Add(double t, double capacity)
    {
        if (t > 0 && capacity < m_smallest)
            m_smallest = capacity;
    }
    double Value() const { return m_smallest; }

private:
    double m_smallest;
};

//! Forms 8, 10 and 11: sections along x at the outer and inner pile columns, one along y.
double ColumnsAlongXCapacity(int n, const ShearSection& s, double c, double D)
{
    const double W = 2 * c + 1.732 * D;
    const double L = s.L();
    const double ty = s.Ty(0.866 * D);
    if (n == 11) {
        SmallestSection smallest(s.V(s.Tx(1.5 * D), W) * 0.5);
        const double tx = s.Tx(D);
        smallest.Add(tx, s.V(tx, W) * 0.3333333333333333);
        smallest.Add(L, s.V(L, W) * 0.2);
        smallest.Add(ty, s.V(ty, 3 * D + 2 * c) * 0.25);
        return smallest.Value();
    }
    const bool eight = n == 8;
    SmallestSection smallest(s.V(s.Tx(D), W) * (eight ? 0.5 : 0.3333333333333333));
    smallest.Add(L, s.V(L, W) * (eight ? 0.3333333333333333 : 0.25));
    smallest.Add(ty, s.V(ty, 2 * (D + c)) * 0.3333333333333333);
    return smallest.Value();
}

//! Forms 12, 14 and 16: two sections along x and one or two along y.
double GridCapacity(int n, const ShearSection& s, double c, double D)
{
    const double L = s.L();
    if (n == 12) {
        const double W = 2 * (D + c);
        SmallestSection smallest(s.V(s.Tx(1.5 * D), W) * 0.3333333333333333);
        smallest.Add(L, s.V(L, W) * 0.16666666666666666);
        const double ty = s.Ty(D);
        smallest.Add(ty, s.V(ty, 3 * D + 2 * c) * 0.25);
        return smallest.Value();
    }
    if (n == 14) {
        const double W = 2 * c + 2.732 * D;
        SmallestSection smallest(s.V(s.Tx(D), W) * 0.25);
        smallest.Add(L, s.V(L, W) * 0.16666666666666666);
        const double tyOuter = s.Ty(1.366 * D);
        smallest.Add(tyOuter, s.V(tyOuter, 2 * (D + c)) * 0.3333333333333333);
        const double tyInner = s.Ty(0.5 * D);
        smallest.Add(tyInner, s.V(tyInner, 3 * D + 2 * c) * 0.14285714285714285);
        return smallest.Value();
    }
    const double W = 3 * D + 2 * c;
    SmallestSection smallest(s.V(s.Tx(1.5 * D), W) * 0.25);
    smallest.Add(L, s.V(L, W) * 0.125);
    const double tyOuter = s.Ty(1.5 * D);
    smallest.Add(tyOuter, s.V(tyOuter, W) * 0.25);
    const double tyInner = s.Ty(0.5 * D);
    smallest.Add(tyInner, s.V(tyInner, W) * 0.125);
    return smallest.Value();
}

} // namespace

double ShearCapacity(int n, double a, double b, double h, double c, double D, double h0, double fc)
{
    const ShearSection s { a, b, h, D, h0, fc };
    switch (n) {
    case 2:
        return s.V(s.L(), 2 * c);
    case 3: {
        // 1.155 turns the width across the triangle's sloping edge into its projection.
        const double t = Larger(s.Tx(0.5774 * D), s.Ty(0.5774 * D));
        return s.V(t, (2 * c + 0.77 * a) * 1.155);
    }
    case 4:
        return s.V(Larger(s.Tx(0.5 * D), s.Ty(0.5 * D)), D + 2 * c) / 2;
    case 5:
        return s.V(Larger(s.Tx(0.707 * D), s.Ty(0.707 * D)), 2 * c + 1.414 * D) / 2;
    case 6:
        return s.V(s.Tx(D), D + 2 * c) * 0.5;
    case 7:
        return s.V(s.Tx(0.866 * D), D + 2.31 * c + 0.577 * a) * 0.5;
    case 9:
        return s.V(Larger(s.Tx(D), s.Ty(D)), 2 * (D + c)) / 3;
    case 8:
    case 10:
    case 11:
        return ColumnsAlongXCapacity(n, s, c, D);
    case 12:
    case 14:
    case 16:
        return GridCapacity(n, s, c, D);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

double ShearDepth(double R, int n, double a, double b, double h, double c, double D, double fc)
{
    return SolveDepth(ShearCapacity, R, n, a, b, h, c, D, fc);
}
