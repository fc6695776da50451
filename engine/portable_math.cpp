#include "engine/portable_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Every operation below is a single IEEE 754 addition, multiplication, division or square
// root on doubles, which every conforming platform rounds identically; the build forbids
// contracting a·b + c into a fused multiply-add, which would round once instead of twice.

namespace {

//! An unevaluated sum hi + lo with |lo| ≤ ulp(hi)/2: about 106 significant bits.
struct Dd {
    double hi;
    double lo;
};

//! a + b exactly, as the rounded sum and its error.
Dd TwoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return { s, (a - (s - bb)) + (b - bb) };
}

//! a + b exactly where |a| ≥ |b| (or a is zero).
Dd FastTwoSum(double a, double b)
{
    const double s = a + b;
    return { s, b - (s - a) };
}

//! a × b exactly, by Veltkamp's split into 26-bit halves and Dekker's product.
Dd TwoProduct(double a, double b)
{
    constexpr double kSplitter = 134217729.0; // 2^27 + 1
    const auto split = [](double x) {
        const double t = kSplitter * x;
        const double high = t - (t - x);
        return Dd { high, x - high };
    };
    const double p = a * b;
    const Dd sa = split(a);
    const Dd sb = split(b);
    const double error = ((sa.hi * sb.hi - p) + sa.hi * sb.lo + sa.lo * sb.hi) + sa.lo * sb.lo;
    return { p, error };
}

Dd Add(Dd a, Dd b)
{
    Dd s = TwoSum(a.hi, b.hi);
    const Dd t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}

Dd Negate(Dd a)
{
    return { -a.hi, -a.lo };
}

Dd Multiply(Dd a, Dd b)
{
    const Dd p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

//! a ÷ b by three quotient digits, each from the remainder of the ones before.
Dd Divide(Dd a, Dd b)
{
    const double q1 = a.hi / b.hi;
    Dd r = Add(a, Negate(Multiply({ q1, 0 }, b)));
    const double q2 = r.hi / b.hi;
    r = Add(r, Negate(Multiply({ q2, 0 }, b)));
    const double q3 = r.hi / b.hi;
    return Add(FastTwoSum(q1, q2), { q3, 0 });
}

//! √a for a > 0: the double root and one Newton correction from the exact remainder.
Dd SquareRoot(Dd a)
{
    const double x = std::sqrt(a.hi);
    const Dd remainder = Add(a, Negate(TwoProduct(x, x)));
    return FastTwoSum(x, remainder.hi / (2 * x));
}

//! π/2 as a double-double.
constexpr Dd kHalfPi { 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54 };

//! x − kπ/2 for the integer k nearest x·2/π. π/2 is split into three 33-bit parts, whose
//! products with k are exact while |k| < 2^20, and a 53-bit rest.
Dd ReduceByHalfPi(double x, double k)
{
    constexpr double kPart1 = 0x1.921fb544p+0;
    constexpr double kPart2 = 0x1.0b4611a6p-34;
    constexpr double kPart3 = 0x1.3198a2ep-69;
    constexpr double kRest = 0x1.b839a252049c1p-104;
    Dd r = TwoSum(x, -k * kPart1);
    r = Add(r, { -k * kPart2, 0 });
    r = Add(r, { -k * kPart3, 0 });
    return Add(r, { -k * kRest, 0 });
}

//! sin r for |r| ≤ π/4 + ε, from r (1 − r²/(2·3) (1 − r²/(4·5) (1 − …))): the nested form needs
//! no inexact coefficients, and fourteen terms leave a truncation below 2^-110.
Dd SinSeries(Dd r)
{
    const Dd r2 = Multiply(r, r);
    Dd sum { 1, 0 };
    for (int k = 14; k >= 1; --k) {
        const double divisor = (2.0 * k) * (2.0 * k + 1);
        sum = Add({ 1, 0 }, Negate(Divide(Multiply(r2, sum), { divisor, 0 })));
    }
    return Multiply(r, sum);
}

//! cos r for |r| ≤ π/4 + ε, from 1 − r²/(1·2) (1 − r²/(3·4) (1 − …)).
Dd CosSeries(Dd r)
{
    const Dd r2 = Multiply(r, r);
    Dd sum { 1, 0 };
    for (int k = 14; k >= 1; --k) {
        const double divisor = (2.0 * k - 1) * (2.0 * k);
        sum = Add({ 1, 0 }, Negate(Divide(Multiply(r2, sum), { divisor, 0 })));
    }
    return sum;
}

struct SinCos {
    Dd sin;
    Dd cos;
};

//! sin x and cos x as double-doubles, from the reduced argument and its quadrant.
SinCos SinCosOf(double x)
{
    const double k = std::floor(x * 0x1.45f306dc9c883p-1 + 0.5); // 2/π
    const Dd r = k == 0 ? Dd { x, 0 } : ReduceByHalfPi(x, k);
    const Dd s = SinSeries(r);
    const Dd c = CosSeries(r);
    // k − 4⌊k/4⌋ is exact for every integer k a double holds.
    switch (static_cast<int>(k - 4 * std::floor(k / 4))) {
    case 0:
        return { s, c };
    case 1:
        return { c, Negate(s) };
    case 2:
        return { Negate(s), Negate(c) };
    default:
        return { Negate(c), s };
    }
}

//! atan z for |z| ≤ tan(π/32), from z (1 − z²/3 + z⁴/5 − …); sixteen terms leave less than
//! 2^-110.
Dd AtanSeries(Dd z)
{
    const Dd z2 = Multiply(z, z);
    constexpr int kTerms = 16;
    Dd sum = Divide({ 1, 0 }, { 2.0 * kTerms + 1, 0 });
    for (int k = kTerms - 1; k >= 0; --k)
        sum = Add(Divide({ 1, 0 }, { 2.0 * k + 1, 0 }), Negate(Multiply(z2, sum)));
    return Multiply(z, sum);
}

//! Beyond this the three-part reduction is no longer exact; such angles are refused as NaN
//! rather than given a wrong sine.
constexpr double kLargestAngle = 0x1p20;

bool OutsideAngleRange(double x)
{
    return !(std::abs(x) <= kLargestAngle); // also ±∞ and NaN
}

} // namespace

double PortableSin(double x)
{
    if (OutsideAngleRange(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return x; // keeps the sign of zero
    return SinCosOf(x).sin.hi;
}

double PortableCos(double x)
{
    if (OutsideAngleRange(x))
        return std::numeric_limits<double>::quiet_NaN();
    return SinCosOf(x).cos.hi;
}

double PortableTan(double x)
{
    if (OutsideAngleRange(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return x;
    const SinCos sc = SinCosOf(x);
    return Divide(sc.sin, sc.cos).hi;
}

double PortableAtan(double x)
{
    if (std::isnan(x))
        return x;
    if (x < 0)
        return -PortableAtan(-x);
    if (x == 0)
        return x;
    // Above 2^100, atan x = π/2 − 1/x + 1/(3x³) − …, and the third term is far below the last
    // bit; this also keeps 1/x clear of the overflow in the exact products below.
    if (x > 0x1p100)
        return Add(kHalfPi, { -1 / x, 0 }).hi;
    // atan x = π/2 − atan(1/x) above 1, then three halvings atan y = 2 atan(y / (1 + √(1 + y²)))
    // bring the argument below tan(π/32).
    const bool inverted = x > 1;
    Dd y = inverted ? Divide({ 1, 0 }, { x, 0 }) : Dd { x, 0 };
    for (int halving = 0; halving < 3; ++halving) {
        const Dd root = SquareRoot(Add({ 1, 0 }, Multiply(y, y)));
        y = Divide(y, Add({ 1, 0 }, root));
    }
    Dd angle = AtanSeries(y);
    angle = { 8 * angle.hi, 8 * angle.lo };
    return inverted ? Add(kHalfPi, Negate(angle)).hi : angle.hi;
}

double PortableFourthRoot(double x)
{
    if (std::isnan(x) || x < 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0 || std::isinf(x))
        return x;
    return SquareRoot(SquareRoot({ x, 0 })).hi;
}

double PortableHypot(double x, double y)
{
    // ∞ and NaN as the C library gives them (an infinite leg wins over NaN).
    if (std::isinf(x) || std::isinf(y))
        return std::numeric_limits<double>::infinity();
    if (std::isnan(x) || std::isnan(y))
        return std::numeric_limits<double>::quiet_NaN();
    // Legs far from 1 are scaled by a power of two, exactly, so that neither the squares nor
    // the splitting in the exact products overflow or lose bits to underflow.
    const double larger = std::max(std::abs(x), std::abs(y));
    if (larger == 0)
        return 0;
    const double scale = larger > 0x1p500 ? 0x1p-600 : larger < 0x1p-500 ? 0x1p600 : 1;
    x *= scale;
    y *= scale;
    const Dd sum = Add(TwoProduct(x, x), TwoProduct(y, y));
    return SquareRoot(sum).hi / scale;
}
