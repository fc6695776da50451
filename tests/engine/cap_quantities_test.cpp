#include "engine/cap_quantities.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using std::numbers::pi;
using std::numbers::sqrt3;

// Every cap below: JGJ 94-2008's exact layout, d = 0.5 m, D = 3 d = 1.5 m, c = d = 0.5 m, a
// 0.6 m square column, bars 75 mm in from the outline.
constexpr double kD = 1.5;
constexpr double kC = 0.5;
constexpr double kCover = 0.075;

//! 7850 kg/m3 × π d²/4 [kg/m], d in metres: worked out here on its own.
double UnitMass(double d)
{
    return 7850 * pi * d * d / 4;
}

BarGroup Chosen(BarRun run, int count, int diameter)
{
    BarChoice bars;
    bars.status = BarStatus::Chosen;
    bars.count = count;
    bars.diameter = diameter;
    bars.spacing = 150;
    return { run, bars };
}

struct QuantityRow {
    const char* name;
    int capForm;
    std::vector<BarGroup> bars;
    double A, B; //!< overall size [m]
    double area; //!< plan area [m2]
    double length; //!< of all the bars [m]
    double diameter; //!< of every bar [m]
};

// The regular hexagon of forms 7, 10 and 14: its circumradius is D + c / cos 30°.
const double kRho = kD + kC * 2 / sqrt3;
const double kHexagonArea = 3 * sqrt3 / 2 * kRho * kRho;

// Form 3: the pile triangle's inradius D/(2√3) plus c is the outline triangle's inradius r;
// its corners, 2r from the centre, are cut square at T = c + D/√3, each cut taking a corner
// triangle of height t = 2r − T, area t² tan 30°. D = 1.5, c = 0.5: r = 0.9330127,
// T = 1.3660254, t = 0.5.
const double kR3 = kD / (2 * sqrt3) + kC;
const double kT3 = kC + kD / sqrt3;
const double kCut3 = 2 * kR3 - kT3;

// A base-band bar s below the centre reaches x = (r + s/2)/cos 30° on the waist edge, or
// (T − s/2)/cos 30° on the corner cut, whichever is nearer: two bars, at the innermost
// s = h/4 = 0.15 (h/4 < b/(2√3) and the pile line) and at r − cover. The waist bands are the
// base band turned by 120°: the same lengths.
double BandBar(double s)
{
    return 2 * std::min(kR3 + s / 2, kT3 - s / 2) / (sqrt3 / 2) - 2 * kCover;
}

std::vector<QuantityRow> Rows()
{
    // Form 7: bars along x at y = 0 (the full width 2ρ) and y = ±(√3ρ/2 − cover), where the
    // hexagon is 2(ρ − |y|/√3) wide; along y at x = 0 (√3ρ high) and ±(ρ − cover), where it is
    // 2√3(ρ − |x|) high.
    const double yEdge = sqrt3 * kRho / 2 - kCover, xEdge = kRho - kCover;
    const double hexagonBars = (2 * kRho - 2 * kCover)
        + 2 * (2 * (kRho - yEdge / sqrt3) - 2 * kCover) + (sqrt3 * kRho - 2 * kCover)
        + 2 * (2 * sqrt3 * (kRho - xEdge) - 2 * kCover);
    // Form 14: the hexagon cut along both centre lines and drawn apart by D/2 each way; its
    // area gains a strip D wide across its height √3ρ and one D high across 2ρ + D. Its outer
    // bars along x stand at ±(B/2 − cover), where it is 2(D/2 + ρ − (|y| − D/2)/√3) wide;
    // along y at ±(A/2 − cover), 2(D/2 + √3(ρ − (|x| − D/2))) high.
    const double A14 = 2 * kRho + kD, B14 = sqrt3 * kRho + kD;
    const double y14 = B14 / 2 - kCover, x14 = A14 / 2 - kCover;
    const double octagonBars = 2 * (2 * (kD / 2 + kRho - (y14 - kD / 2) / sqrt3) - 2 * kCover)
        + 2 * (2 * (kD / 2 + sqrt3 * (kRho - (x14 - kD / 2))) - 2 * kCover);
    return {
        // 2c + D = 2.5 m square; ten bars each way, each 2.5 − 0.15 = 2.35 m.
        { "Rectangle", 4, { Chosen(BarRun::AlongX, 10, 16), Chosen(BarRun::AlongY, 10, 16) }, 2.5,
            2.5, 6.25, 20 * 2.35, 0.016 },
        // A: the two vertices of the lower right cut lie T(cos 30° ∓ tan φ / 2) from the axis,
        // tan φ = c/(√3 T); B: from the top cut T down to the base r below the centre.
        { "TriangleWithCutCorners", 3,
            { Chosen(BarRun::BaseBand, 2, 20), Chosen(BarRun::LeftWaistBand, 2, 20),
                Chosen(BarRun::RightWaistBand, 2, 20) },
            2 * (kT3 * sqrt3 / 2 + kC / sqrt3 / 2), kT3 + kR3,
            3 * sqrt3 * kR3 * kR3 - 3 * kCut3 * kCut3 / sqrt3,
            3 * (BandBar(0.15) + BandBar(kR3 - kCover)), 0.020 },
        { "Hexagon", 7, { Chosen(BarRun::AlongX, 3, 12), Chosen(BarRun::AlongY, 3, 12) }, 2 * kRho,
            sqrt3 * kRho, kHexagonArea, hexagonBars, 0.012 },
        { "Octagon", 14, { Chosen(BarRun::AlongX, 2, 25), Chosen(BarRun::AlongY, 2, 25) }, A14, B14,
            kHexagonArea + kD * sqrt3 * kRho + kD * (2 * kRho + kD), octagonBars, 0.025 },
    };
}

class CapQuantitiesTable : public ::testing::TestWithParam<QuantityRow> { };

TEST_P(CapQuantitiesTable, MatchTheHandWorkedOutline)
{
    const QuantityRow& row = GetParam();
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.capForm = row.capForm;
    designCase.d = 0.5;
    designCase.spacingRatio = 3;
    designCase.edgeRatio = 1;
    const CapLayout layout = ComputeCapLayout(designCase);
    // Exact geometry: the hand values agree to the rounding of a few operations.
    const CapOverallSize size = CapOverallSizeOf(layout);
    EXPECT_NEAR(size.A, row.A, 1e-12);
    EXPECT_NEAR(size.B, row.B, 1e-12);
    EXPECT_NEAR(CapPlanArea(layout), row.area, 1e-12);
    EXPECT_NEAR(CapConcreteVolume(layout, 1.2), row.area * 1.2, 1e-12);
    const CapSteelMass steel = CapSteelMassOf(layout, 0.6, 0.6, row.bars, kCover);
    EXPECT_NEAR(steel.bottom, row.length * UnitMass(row.diameter), 1e-9);
    EXPECT_EQ(steel.top, 0);
}

INSTANTIATE_TEST_SUITE_P(Outlines, CapQuantitiesTable, ::testing::ValuesIn(Rows()),
    [](const ::testing::TestParamInfo<QuantityRow>& info) { return std::string(info.param.name); });

TEST(CapQuantities, TopBarsCountApartAndNothingWithoutAThickness)
{
    // Form 4 of the legacy edition: 2.5 m square under its decimals too. The legacy edition
    // designs no thickness, so there is no concrete; its bars still weigh: 10 × 2.35 m of
    // 16 mm bottom bars, 10 × 2.35 m of 12 mm top bars.
    DesignCase designCase;
    designCase.capForm = 4;
    designCase.d = 0.5;
    designCase.spacingRatio = 3;
    designCase.edgeRatio = 1;
    DesignEvaluation evaluation;
    evaluation.thickness = 1.2; // not the legacy edition's: ignored
    std::vector<BarGroup> bars { Chosen(BarRun::AlongX, 10, 16), Chosen(BarRun::TopY, 10, 12) };
    const CapQuantities legacy = CapQuantitiesOf(designCase, evaluation, bars);
    EXPECT_TRUE(std::isnan(legacy.thickness));
    EXPECT_TRUE(std::isnan(legacy.concrete));
    EXPECT_NEAR(legacy.size.A, 2.5, 1e-12);
    EXPECT_NEAR(legacy.steel.bottom, 23.5 * UnitMass(0.016), 1e-9);
    EXPECT_NEAR(legacy.steel.top, 23.5 * UnitMass(0.012), 1e-9);
    EXPECT_NEAR(legacy.steel.Total(), legacy.steel.bottom + legacy.steel.top, 0);

    designCase.edition = evaluation.edition = CodeEdition::Jgj94_2008;
    const CapQuantities current = CapQuantitiesOf(designCase, evaluation, bars);
    EXPECT_EQ(current.thickness, 1.2);
    EXPECT_NEAR(current.concrete, 6.25 * 1.2, 1e-12);
    for (double none : { 0.0, -1.0, std::numeric_limits<double>::quiet_NaN() })
        EXPECT_TRUE(std::isnan(CapConcreteVolume(ComputeCapLayout(designCase), none)));

    // Where no bars fit one way, the steel that way is not known: no mass, rather than less.
    BarChoice none;
    none.status = BarStatus::NothingFits;
    bars.push_back({ BarRun::AlongY, none });
    const CapQuantities unknown = CapQuantitiesOf(designCase, evaluation, bars);
    EXPECT_TRUE(std::isnan(unknown.steel.bottom));
    EXPECT_NEAR(unknown.steel.top, 23.5 * UnitMass(0.012), 1e-9);
}

TEST(BarUnitMass, IsTheBarTablesFigure)
{
    // The tables print 0.888, 1.58, 2.47 and 3.85 kg/m for 12, 16, 20 and 25 mm.
    EXPECT_NEAR(BarUnitMass(12), 0.888, 0.0005);
    EXPECT_NEAR(BarUnitMass(16), 1.58, 0.005);
    EXPECT_NEAR(BarUnitMass(20), 2.47, 0.005);
    EXPECT_NEAR(BarUnitMass(25), 3.85, 0.005);
}

TEST(BarGroupLength, RefusesToMeasureAbsurdlyManyBars)
{
    DesignCase designCase;
    designCase.capForm = 4;
    const CapLayout layout = ComputeCapLayout(designCase);
    EXPECT_TRUE(std::isnan(BarGroupLength(
        layout, 0.6, 0.6, Chosen(BarRun::AlongX, kMostMeasuredBars + 1, 12), kCover)));
    EXPECT_GT(BarGroupLength(layout, 0.6, 0.6, Chosen(BarRun::AlongX, 2, 12), kCover), 0);
    EXPECT_EQ(
        BarGroupLength(layout, 0.6, 0.6, BarGroup { BarRun::AlongX, BarChoice {} }, kCover), 0);
}

} // namespace
