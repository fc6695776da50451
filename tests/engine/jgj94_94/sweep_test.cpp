// The whole calculation swept over every cap form, both pile kinds and inputs from the absurd
// to the ordinary. The sanitizer build turns any undefined step into a failure; a search that
// does not end would hit the test timeout.
#include "engine/jgj94_94/cap_steel.h"
#include "engine/jgj94_94/design.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FormAndKind {
    CapForm n;
    PileKind pileKind;
};

std::vector<FormAndKind> EveryFormAndKind()
{
    std::vector<FormAndKind> all;
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm n : kCapForms)
            all.push_back({ n, kind });
    }
    return all;
}

std::string FormAndKindName(const ::testing::TestParamInfo<FormAndKind>& info)
{
    return (info.param.pileKind == PileKind::Round ? "Round" : "Square")
        + std::to_string(info.param.n);
}

//! One of the six numbers of a design case, by name, for varying one at a time.
struct Field {
    const char* name;
    double DesignCase::*member;
};

constexpr std::array<Field, 6> kFields = { {
    { "d", &DesignCase::d },
    { "D/d", &DesignCase::spacingRatio },
    { "c/d", &DesignCase::edgeRatio },
    { "b", &DesignCase::b },
    { "h", &DesignCase::h },
    { "R", &DesignCase::R },
} };

std::string Describe(const DesignCase& c)
{
    std::ostringstream text;
    text.precision(17);
    text << "form " << c.capForm << (c.pileKind == PileKind::Round ? " round" : " square")
         << " grade " << c.Grade().name << " d=" << c.d << " D/d=" << c.spacingRatio
         << " c/d=" << c.edgeRatio << " b=" << c.b << " h=" << c.h << " R=" << c.R;
    return text.str();
}

bool IsWholeMillimetres(double depth)
{
    const double millimetres = depth * 1000;
    // The solver multiplies a whole number by 0.001, which is off by at most an ulp or so.
    return std::fabs(millimetres - std::round(millimetres)) < 1e-6;
}

//! What must hold for any input whatever: no infinity anywhere, depths in whole millimetres,
//! and a missing depth leaves the whole design missing.
void ExpectSoundResult(const DesignCase& designCase, const DesignResult& r)
{
    for (double value : { r.h0Corner, r.h0Column, r.h0Shear, r.h0Selected, r.Asx, r.Asy })
        ASSERT_FALSE(std::isinf(value)) << Describe(designCase);
    for (double depth : { r.h0Corner, r.h0Column, r.h0Shear }) {
        if (std::isnan(depth)) {
            ASSERT_TRUE(std::isnan(r.h0Selected)) << Describe(designCase);
            ASSERT_TRUE(std::isnan(r.Asx) && std::isnan(r.Asy)) << Describe(designCase);
        } else {
            ASSERT_TRUE(IsWholeMillimetres(depth)) << depth << ", " << Describe(designCase);
        }
    }
    if (!(designCase.R > 0) || !std::isfinite(designCase.R)) {
        // No force to design for: the solver finds no depth at all.
        ASSERT_TRUE(std::isnan(r.h0Corner) && std::isnan(r.h0Column) && std::isnan(r.h0Shear))
            << Describe(designCase);
    }
}

class SweepOrdinary : public ::testing::TestWithParam<FormAndKind> { };

// The new document's case varied one input at a time across what engineers design: every
// depth the three checks need is a real, positive depth and the bars have finite areas.
TEST_P(SweepOrdinary, EveryCheckFindsAPositiveDepth)
{
    struct Range {
        double DesignCase::*member;
        double low, high;
    };
    const std::array<Range, 6> ranges = { {
        { &DesignCase::d, 0.3, 1.2 },
        { &DesignCase::spacingRatio, 2.5, 5 },
        { &DesignCase::edgeRatio, 0.7, 2 },
        { &DesignCase::b, 0.3, 1.5 },
        { &DesignCase::h, 0.3, 1.5 },
        { &DesignCase::R, 200, 10000 },
    } };
    constexpr int kSteps = 24;
    for (int grade = 0; grade < kConcreteGradeCount; ++grade) {
        for (const Range& range : ranges) {
            for (int step = 0; step <= kSteps; ++step) {
                DesignCase designCase;
                designCase.capForm = GetParam().n;
                designCase.pileKind = GetParam().pileKind;
                designCase.gradeIndex = grade;
                designCase.*range.member = range.low + (range.high - range.low) * step / kSteps;
                const DesignResult r = CalculateDesign(designCase);
                ExpectSoundResult(designCase, r);
                for (double depth : { r.h0Corner, r.h0Column, r.h0Shear, r.h0Selected })
                    ASSERT_GT(depth, 0) << Describe(designCase);
                ASSERT_TRUE(std::isfinite(r.Asx) && std::isfinite(r.Asy)) << Describe(designCase);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllForms, SweepOrdinary, ::testing::ValuesIn(EveryFormAndKind()), FormAndKindName);

// Values no engineer types but a dialog or a file may still hand over: signed zeros, the
// smallest and largest doubles, infinities and NaN.
constexpr std::array<double, 16> kExtremes = { kNaN, -kInf, -std::numeric_limits<double>::max(),
    -1e300, -1, -0.0, 0, std::numeric_limits<double>::denorm_min(), 1e-300, 1e-9, 1e-3, 1e9, 1e300,
    std::numeric_limits<double>::max(), kInf, 2147483.648 };

class SweepExtreme : public ::testing::TestWithParam<FormAndKind> { };

TEST_P(SweepExtreme, OneInputAtATimeStaysSound)
{
    for (int grade = 0; grade < kConcreteGradeCount; ++grade) {
        for (const Field& field : kFields) {
            for (double value : kExtremes) {
                DesignCase designCase;
                designCase.capForm = GetParam().n;
                designCase.pileKind = GetParam().pileKind;
                designCase.gradeIndex = grade;
                designCase.*field.member = value;
                ExpectSoundResult(designCase, CalculateDesign(designCase));
            }
        }
    }
}

// Every combination of a few values per input, so that extremes also meet each other:
// a zero pile beside a huge force, a negative column beside an infinite spacing.
TEST_P(SweepExtreme, CombinationsStaySound)
{
    constexpr std::array<double, 5> kScales = { -1, 0, 1, 1e4, kInf };
    const DesignCase defaults;
    std::array<int, kFields.size()> pick {};
    long long combination = 0;
    for (;;) {
        DesignCase designCase;
        designCase.capForm = GetParam().n;
        designCase.pileKind = GetParam().pileKind;
        designCase.gradeIndex = static_cast<int>(combination++ % kConcreteGradeCount);
        for (std::size_t i = 0; i < kFields.size(); ++i)
            designCase.*kFields[i].member = defaults.*kFields[i].member * kScales[pick[i]];
        ExpectSoundResult(designCase, CalculateDesign(designCase));
        if (::testing::Test::HasFatalFailure())
            return;
        // Next combination, like an odometer over the six inputs.
        std::size_t i = 0;
        while (i < pick.size() && ++pick[i] == static_cast<int>(kScales.size()))
            pick[i++] = 0;
        if (i == pick.size())
            break;
    }
    EXPECT_EQ(combination, 5 * 5 * 5 * 5 * 5 * 5);
}

INSTANTIATE_TEST_SUITE_P(
    AllForms, SweepExtreme, ::testing::ValuesIn(EveryFormAndKind()), FormAndKindName);

// CapSteel on its own over every form and the same extremes, h0 included: the areas are
// finite or NaN, never infinite, and NaN whenever h0 is not a positive finite depth.
TEST(SweepCapSteel, AreasFiniteOrMissing)
{
    for (CapForm n : kCapForms) {
        for (double h0 : kExtremes) {
            for (double other : kExtremes) {
                for (int which = 0; which < 4; ++which) {
                    double R = 2000, b = 0.6, h = 0.6, D = 1.75;
                    double* const inputs[] = { &R, &b, &h, &D };
                    *inputs[which] = other;
                    const SteelAreas steel = CapSteel(R, n, b, h, D, h0);
                    ASSERT_FALSE(std::isinf(steel.Asx) || std::isinf(steel.Asy))
                        << "form " << n << " h0 " << h0 << " input " << which << " = " << other;
                    if (!(h0 > 0) || !std::isfinite(h0)) {
                        ASSERT_TRUE(std::isnan(steel.Asx) && std::isnan(steel.Asy));
                    }
                }
            }
        }
    }
}

} // namespace
