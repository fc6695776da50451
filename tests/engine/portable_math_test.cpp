#include "engine/portable_math.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <random>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ValueCase {
    const char* name;
    std::function<double()> evaluate;
    double expected;
};

class PortableMathValues : public ::testing::TestWithParam<ValueCase> { };

TEST_P(PortableMathValues, AreTheCorrectlyRoundedResults)
{
    const ValueCase& c = GetParam();
    const double got = c.evaluate();
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
        return;
    }
    // Bit for bit, the sign of zero included.
    EXPECT_EQ(got, c.expected) << std::hexfloat << got << " instead of " << c.expected;
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected));
}

// Expected values: the function evaluated by mpmath 1.3 at 200 bits on the exact double
// argument and rounded to the nearest double. The "glibc" rows are arguments where glibc 2.36's
// result is one bit off that value and the "musl" rows ones where musl 1.2's (the browser
// build's C library) is, so that no C library stands in for these routines unnoticed.
INSTANTIATE_TEST_SUITE_P(Arguments, PortableMathValues,
    ::testing::Values(ValueCase { "SinGlibc1", [] { return PortableSin(0x1.835c887b9ce47p+2); },
                          -0x1.d438107ba4829p-3 },
        ValueCase {
            "SinGlibc2", [] { return PortableSin(0x1.56d17dfbff2c3p+2); }, -0x1.9966c0590953fp-1 },
        ValueCase {
            "SinMusl1", [] { return PortableSin(0x1.f2696d1d2de38p+1); }, -0x1.5dd748c747955p-1 },
        ValueCase {
            "SinMusl2", [] { return PortableSin(0x1.54db7f8e8ef4fp+2); }, -0x1.a2a0d470873a7p-1 },
        ValueCase {
            "CosGlibc1", [] { return PortableCos(0x1.4ed9a99b27eb2p+2); }, 0x1.fc7da01f54cf3p-2 },
        ValueCase {
            "CosGlibc2", [] { return PortableCos(0x1.1dff665eb115ep+2); }, -0x1.ee1fa1d21ec49p-3 },
        ValueCase {
            "CosMusl1", [] { return PortableCos(0x1.dd5bebb47b769p+0); }, -0x1.28a0a0e761c53p-2 },
        ValueCase {
            "CosMusl2", [] { return PortableCos(0x1.e2517faa43be3p+1); }, -0x1.9ec1e7e9fef18p-1 },
        ValueCase {
            "TanGlibc1", [] { return PortableTan(0x1.fe03a55c68a50p-3); }, 0x1.0469ab97bb069p-2 },
        ValueCase {
            "TanGlibc2", [] { return PortableTan(0x1.575457d2c47eap-4); }, 0x1.5822c3a77cdffp-4 },
        ValueCase {
            "TanMusl", [] { return PortableTan(0x1.7ac2b89f40b4cp-1); }, 0x1.d348724fc615dp-1 },
        ValueCase {
            "AtanGlibc1", [] { return PortableAtan(0x1.fe3155207c88ap-3); }, 0x1.f403d4cd5bc31p-3 },
        ValueCase {
            "AtanGlibc2", [] { return PortableAtan(0x1.4bec9348ae7e7p-4); }, 0x1.4b334dc4915bap-4 },
        ValueCase {
            "AtanMusl1", [] { return PortableAtan(0x1.c0f5ad4f1126bp-1); }, 0x1.70958042a5e15p-1 },
        ValueCase { "AtanMuslNegative", [] { return PortableAtan(-0x1.8532bd89ec627p-2); },
            -0x1.73ee4db5963c1p-2 },
        // The hexagon's vertex directions i × 1.047198 rad of the polygonal layouts.
        ValueCase { "HexagonSin1", [] { return PortableSin(1 * 1.047198); }, 0x1.bb67b60d1d28cp-1 },
        ValueCase {
            "HexagonCos2", [] { return PortableCos(2 * 1.047198); }, -0x1.00001a1562ef3p-1 },
        ValueCase {
            "HexagonSin3", [] { return PortableSin(3 * 1.047198); }, -0x1.696c9adb7256cp-20 },
        ValueCase {
            "HexagonCos3", [] { return PortableCos(3 * 1.047198); }, -0x1.fffffffffe01cp-1 },
        ValueCase {
            "HexagonSin5", [] { return PortableSin(5 * 1.047198); }, -0x1.bb6788df85332p-1 },
        // tan 30°, the three-pile cap's corner angle θ/2.
        ValueCase { "TanThirtyDegrees", [] { return PortableTan(std::numbers::pi / 3 / 2); },
            0x1.279a74590331cp-1 },
        // Exact results and the edges of the ranges.
        ValueCase { "SinNegativeZero", [] { return PortableSin(-0.0); }, -0.0 },
        ValueCase { "CosZero", [] { return PortableCos(0.0); }, 1.0 },
        ValueCase { "AtanOne", [] { return PortableAtan(1.0); }, 0x1.921fb54442d18p-1 },
        ValueCase { "AtanTiny", [] { return PortableAtan(1e-200); }, 1e-200 },
        ValueCase {
            "AtanSubnormal", [] { return PortableAtan(-0x1.8p-1073); }, -0x1.8p-1073 },
        ValueCase { "AtanHuge", [] { return PortableAtan(-1e300); }, -0x1.921fb54442d18p+0 },
        ValueCase { "AtanInfinity", [] { return PortableAtan(kInf); }, 0x1.921fb54442d18p+0 },
        ValueCase { "SinLargestAngle", [] { return PortableSin(0x1p20); }, 0x1.526ccb2fc8656p-2 },
        ValueCase {
            "CosLargestNegativeAngle", [] { return PortableCos(-0x1p20); }, 0x1.e33ada92fe2aep-1 },
        ValueCase { "SinBeyondTheRange", [] { return PortableSin(0x1p21); }, kNaN },
        ValueCase { "CosInfinity", [] { return PortableCos(-kInf); }, kNaN },
        ValueCase { "TanNaN", [] { return PortableTan(kNaN); }, kNaN }),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The hypotenuse is the rounded root of the rounded sum of squares, so it is checked against
// the exact value (mpmath, 200 bits) to within an ulp, and for its special cases.
TEST(PortableHypot, IsWithinAnUlpWithoutOverflowOrUnderflow)
{
    const struct {
        double x, y, exact;
    } cases[] = {
        { 3, -4, 5 },
        { 0x1.74f8c41fa4820p+0, -0x1.657b435ad15f0p-2, 0x1.7f879678401bdp+0 },
        { 1e300, 3e299, 0x1.8f189cf7aa555p+996 }, // the squares alone would overflow
        { 1e-300, 3e-301, 0x1.65fae82bd10c2p-997 }, // and here underflow to nothing
        { 0, -0.0, 0 },
    };
    for (const auto& c : cases) {
        const double got = PortableHypot(c.x, c.y);
        EXPECT_LE(std::fabs(got - c.exact), c.exact - std::nextafter(c.exact, 0.0))
            << std::hexfloat << c.x << ", " << c.y << " gave " << got;
    }
    EXPECT_EQ(PortableHypot(kNaN, -kInf), kInf);
    EXPECT_TRUE(std::isnan(PortableHypot(kNaN, 1)));
}

//! The double nearest to the long double reference, or NaN where the reference lies so close
//! to a rounding boundary that its own error could move it across.
double NearestUnlessAmbiguous(long double reference)
{
    const double nearest = static_cast<double>(reference);
    const double next = std::nextafter(nearest, reference > nearest ? kInf : -kInf);
    const long double boundary = (static_cast<long double>(nearest) + next) / 2;
    const long double margin = std::fabs(reference) * 0x1p-60L;
    return std::fabs(reference - boundary) > margin ? nearest : kNaN;
}

// Against the C library's long double functions (64 bits or more), on arguments over the
// ranges the layouts and the checks use: every result the reference decides must be met
// exactly, in every quadrant and on both sides of each reduction.
TEST(PortableMathSweep, MatchesAWiderReferenceOverTheUsedRanges)
{
    if (LDBL_MANT_DIG < 64)
        GTEST_SKIP() << "long double is no wider than double here";
    std::mt19937_64 generator(20270104);
    std::uniform_real_distribution<double> unit(0, 1);
    int decided = 0;
    for (int i = 0; i < 20000; ++i) {
        const double angle = -7 + 14 * unit(generator);
        const double ratio = 4 * unit(generator);
        const struct {
            const char* name;
            double got;
            long double reference;
        } results[] = {
            { "sin", PortableSin(angle), std::sin(static_cast<long double>(angle)) },
            { "cos", PortableCos(angle), std::cos(static_cast<long double>(angle)) },
            { "tan", PortableTan(angle / 5), std::tan(static_cast<long double>(angle / 5)) },
            { "atan", PortableAtan(ratio), std::atan(static_cast<long double>(ratio)) },
        };
        for (const auto& result : results) {
            const double expected = NearestUnlessAmbiguous(result.reference);
            if (std::isnan(expected))
                continue;
            ++decided;
            ASSERT_EQ(result.got, expected) << result.name << " at case " << i << std::hexfloat
                                            << ": " << angle << ' ' << ratio;
        }
    }
    // Within 2^-60 of a boundary is about one result in sixty; a reference that decided none
    // would test nothing.
    EXPECT_GT(decided, 4 * 20000 * 95 / 100);
}

} // namespace
