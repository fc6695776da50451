#include "engine/portable_math.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

// Taylor coefficients as double-doubles (the exact fractions rounded to about 106 bits; made
// with 300-bit arithmetic): (−1)^k/(2k+1)! for sin, (−1)^k/(2k)! for cos and (−1)^k/(2k+1)
// for atan. For |r| ≤ π/4 fifteen terms leave a truncation below 2^-110 of sin and cos; for
// |z| ≤ tan(π/32) seventeen terms leave less than that of atan.
constexpr Dd kSinCoefficients[] = {
    { 0x1p+0, 0 },
    { -0x1.5555555555555p-3, -0x1.5555555555555p-57 },
    { 0x1.1111111111111p-7, 0x1.1111111111111p-63 },
    { -0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73 },
    { 0x1.71de3a556c734p-19, -0x1.c154f8ddc6cp-73 },
    { -0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80 },
    { 0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87 },
    { -0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97 },
    { 0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103 },
    { -0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112 },
    { 0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120 },
    { -0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130 },
    { 0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139 },
    { -0x1.d1ab1c2dccea3p-94, -0x1.054d0c78aea14p-149 },
    { 0x1.259f98b4358adp-103, 0x1.eaf8c39dd9bc5p-157 },
};
constexpr Dd kCosCoefficients[] = {
    { 0x1p+0, 0 },
    { -0x1p-1, 0 },
    { 0x1.5555555555555p-5, 0x1.5555555555555p-59 },
    { -0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65 },
    { 0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76 },
    { -0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76 },
    { 0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83 },
    { -0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92 },
    { 0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101 },
    { -0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107 },
    { 0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120 },
    { -0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124 },
    { 0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135 },
    { -0x1.88e85fc6a4e5ap-89, 0x1.71c37ebd1654p-143 },
    { 0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153 },
};
constexpr Dd kAtanCoefficients[] = {
    { 0x1p+0, 0 },
    { -0x1.5555555555555p-2, -0x1.5555555555555p-56 },
    { 0x1.999999999999ap-3, -0x1.999999999999ap-57 },
    { -0x1.2492492492492p-3, -0x1.2492492492492p-57 },
    { 0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58 },
    { -0x1.745d1745d1746p-4, 0x1.745d1745d1746p-59 },
    { 0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58 },
    { -0x1.1111111111111p-4, -0x1.1111111111111p-60 },
    { 0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61 },
    { -0x1.af286bca1af28p-5, -0x1.af286bca1af28p-59 },
    { 0x1.8618618618618p-5, 0x1.8618618618618p-59 },
    { -0x1.642c8590b2164p-5, -0x1.642c8590b2164p-60 },
    { 0x1.47ae147ae147bp-5, -0x1.eb851eb851eb8p-61 },
    { -0x1.2f684bda12f68p-5, -0x1.2f684bda12f68p-59 },
    { 0x1.1a7b9611a7b96p-5, 0x1.1a7b9611a7b96p-61 },
    { -0x1.0842108421084p-5, -0x1.0842108421084p-60 },
    { 0x1.f07c1f07c1f08p-6, -0x1.f07c1f07c1f08p-61 },
};

//! Σ coefficients[k]·u^k by Horner's rule.
template <std::size_t N> Dd Polynomial(const Dd (&coefficients)[N], Dd u)
{
    Dd sum = coefficients[N - 1];
    for (std::size_t k = N - 1; k-- > 0;)
        sum = Add(coefficients[k], Multiply(u, sum));
    return sum;
}

//! sin r for |r| ≤ π/4 + ε.
Dd SinSeries(Dd r)
{
    return Multiply(r, Polynomial(kSinCoefficients, Multiply(r, r)));
}

//! cos r for |r| ≤ π/4 + ε.
Dd CosSeries(Dd r)
{
    return Polynomial(kCosCoefficients, Multiply(r, r));
}

//! The argument reduced by the multiple k of π/2 nearest to it, and k's quadrant (k mod 4).
struct ReducedAngle {
    Dd r;
    int quadrant;
};

ReducedAngle Reduce(double x)
{
    const double k = std::floor(x * 0x1.45f306dc9c883p-1 + 0.5); // 2/π
    const Dd r = k == 0 ? Dd { x, 0 } : ReduceByHalfPi(x, k);
    // k − 4⌊k/4⌋ is exact for every integer k a double holds.
    return { r, static_cast<int>(k - 4 * std::floor(k / 4)) };
}

//! sin x as a double-double: ±sin r or ±cos r by the quadrant, one series only.
Dd SinOf(const ReducedAngle& angle)
{
    switch (angle.quadrant) {
    case 0:
        return SinSeries(angle.r);
    case 1:
        return CosSeries(angle.r);
    case 2:
        return Negate(SinSeries(angle.r));
    default:
        return Negate(CosSeries(angle.r));
    }
}

//! cos x as a double-double: cos(x) = sin(x + π/2), one quadrant on.
Dd CosOf(const ReducedAngle& angle)
{
    return SinOf({ angle.r, (angle.quadrant + 1) % 4 });
}

//! atan z for |z| ≤ tan(π/32).
Dd AtanSeries(Dd z)
{
    return Multiply(z, Polynomial(kAtanCoefficients, Multiply(z, z)));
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
    return SinOf(Reduce(x)).hi;
}

double PortableCos(double x)
{
    if (OutsideAngleRange(x))
        return std::numeric_limits<double>::quiet_NaN();
    return CosOf(Reduce(x)).hi;
}

double PortableTan(double x)
{
    if (OutsideAngleRange(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return x;
    const ReducedAngle angle = Reduce(x);
    return Divide(SinOf(angle), CosOf(angle)).hi;
}

double PortableAtan(double x)
{
    if (std::isnan(x))
        return x;
    if (x < 0)
        return -PortableAtan(-x);
    // atan x = x − x³/3 + …: below 2^-27 the second term is under half an ulp of x. This also
    // keeps subnormal arguments out of the halvings below, which would round their last bits
    // away (the smallest would come back as zero).
    if (x < 0x1p-27)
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

double PortableHypot(double x, double y)
{
    // ∞ and NaN as the C library gives them (an infinite leg wins over NaN).
    if (std::isinf(x) || std::isinf(y))
        return std::numeric_limits<double>::infinity();
    if (std::isnan(x) || std::isnan(y))
        return std::numeric_limits<double>::quiet_NaN();
    const double larger = std::max(std::abs(x), std::abs(y));
    if (larger > 0x1p500 || (larger < 0x1p-500 && larger > 0)) {
        const double scale = larger > 1 ? 0x1p-600 : 0x1p600;
        x *= scale;
        y *= scale;
        return std::sqrt(x * x + y * y) / scale;
    }
    return std::sqrt(x * x + y * y);
}
