#include "plan/cap_plan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Hand values use the default inputs d = 0.5 m, D/d = 3.5, c/d = 1.0, so u = 25, Dp = 87.5,
// cp = 25, r = 12.5, and the plan offset (30, 50). The expected coordinates are the decimal
// results of the formulas; the computed ones carry the binary rounding of constants such as
// 0.866, hence the tolerance of 1e-9 drawing units (the integer outline compares exactly).
constexpr double kTolerance = 1e-9;

struct Point {
    double x, y;
};

//! Piles row by row: every x of xs for each y of ys, in that order.
std::vector<Point> Grid(std::vector<double> xs, std::vector<double> ys)
{
    std::vector<Point> points;
    for (double y : ys)
        for (double x : xs)
            points.push_back({ x, y });
    return points;
}

std::vector<Point> Concat(std::vector<Point> first, const std::vector<Point>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct FormCase {
    const char* name;
    int form;
    Point centre;
    std::vector<Point> piles; //!< P1 … Pn
    std::array<int, 4> rectangle; //!< rectangular caps
    std::vector<IntPoint> polygon = {}; //!< polygonal caps (empty for rectangles)
};

// x of the pile columns at spacing Dp from the first pile at cp (+30): 55, 142.5, 230, 317.5;
// y of the rows from cp (+50): 75, 162.5, 250, 337.5. Staggered rows are 0.866 × 87.5 =
// 75.775 apart (second row at 150.775, third at 226.55).
const std::vector<FormCase> kFormCases = {
    // Examples of the plan's definition: forms 3, 4, 5, 7, 10, 14.
    { "Form3Triangle", 3, { 117.05, 150.5225 },
        { { 73.3, 175.775 }, { 160.8, 175.775 }, { 117.05, 100 } }, {},
        { { 189, 175 }, { 175, 200 }, { 58, 200 }, { 44, 175 }, { 102, 74 }, { 131, 75 } } },
    { "Form4Square", 4, { 98.75, 118.75 }, Grid({ 55, 142.5 }, { 75, 162.5 }),
        { 30, 50, 167, 187 } },
    // Corner piles 1.414 × 87.5 = 123.725 apart; centre pile 0.707 × 87.5 = 61.8625 in.
    { "Form5CentrePile", 5, { 116.8625, 136.8625 },
        { { 55, 75 }, { 178.725, 75 }, { 116.8625, 136.8625 }, { 55, 198.725 },
            { 178.725, 198.725 } },
        { 30, 50, 203, 223 } },
    // Hexagon radius 87.5 + 1.1547 × 25 = 116.3675 around the local centre (112.5, 100.775).
    { "Form7Hexagon", 7, { 142.5, 150.775 },
        { { 98.75, 75 }, { 186.25, 75 }, { 55, 150.775 }, { 142.5, 150.775 }, { 230, 150.775 },
            { 98.75, 226.55 }, { 186.25, 226.55 } },
        {}, { { 258, 150 }, { 200, 251 }, { 84, 251 }, { 27, 150 }, { 84, 50 }, { 200, 50 } } },
    // X0 = 1.118 × 25 = 27.95; the hexagon is pulled sideways by trunc(43.75) = 43.
    { "Form10StretchedHexagon", 10, { 189.2, 150.775 },
        Concat(Grid({ 101.7, 189.2, 276.7 }, { 75, 226.55 }),
            Grid({ 57.95, 145.45, 232.95, 320.45 }, { 150.775 })),
        {}, { { 348, 150 }, { 290, 251 }, { 88, 251 }, { 29, 150 }, { 88, 50 }, { 290, 50 } } },
    // Outer rows at cp and cp + 2.732 × 87.5 = 264.05, inner rows at 75.775 and 163.275.
    { "Form14Octagon", 14, { 186.25, 194.525 },
        Concat(Grid({ 98.75, 186.25, 273.75 }, { 75, 314.05 }),
            Grid({ 55, 142.5, 230, 317.5 }, { 150.775, 238.275 })),
        {},
        { { 345, 151 }, { 345, 237 }, { 287, 338 }, { 85, 338 }, { 26, 237 }, { 26, 151 },
            { 85, 50 }, { 287, 50 } } },
    // Hand-checked: W = 2 × 25 + 87.5 = 137.5, H = 50.
    { "Form2Pair", 2, { 98.75, 75 }, Grid({ 55, 142.5 }, { 75 }), { 30, 50, 167, 100 } },
    // W = 50 + 175 = 225, H = 137.5.
    { "Form6TwoRowsOfThree", 6, { 142.5, 118.75 }, Grid({ 55, 142.5, 230 }, { 75, 162.5 }),
        { 30, 50, 255, 187 } },
    // H = 50 + 1.732 × 87.5 = 201.55; the middle pair comes last.
    { "Form8StaggeredMiddlePair", 8, { 142.5, 150.775 },
        Concat(Grid({ 55, 142.5, 230 }, { 75, 226.55 }), Grid({ 98.75, 186.25 }, { 150.775 })),
        { 30, 50, 255, 251 } },
    { "Form9ThreeByThree", 9, { 142.5, 162.5 }, Grid({ 55, 142.5, 230 }, { 75, 162.5, 250 }),
        { 30, 50, 255, 275 } },
    // W = 50 + 3 × 87.5 = 312.5.
    { "Form11StaggeredMiddleThree", 11, { 186.25, 150.775 },
        Concat(Grid({ 55, 142.5, 230, 317.5 }, { 75, 226.55 }),
            Grid({ 98.75, 186.25, 273.75 }, { 150.775 })),
        { 30, 50, 342, 251 } },
    { "Form12ThreeRowsOfFour", 12, { 186.25, 162.5 },
        Grid({ 55, 142.5, 230, 317.5 }, { 75, 162.5, 250 }), { 30, 50, 342, 275 } },
    { "Form16FourByFour", 16, { 186.25, 206.25 },
        Grid({ 55, 142.5, 230, 317.5 }, { 75, 162.5, 250, 337.5 }), { 30, 50, 342, 362 } },
};

//! Names the row in test output instead of dumping its bytes.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.name;
}

class CapPlanForms : public ::testing::TestWithParam<FormCase> { };

TEST_P(CapPlanForms, MatchesHandCalculationWithDefaultInputs)
{
    const FormCase& expected = GetParam();
    DesignCase designCase;
    designCase.capForm = expected.form;
    const CapPlan plan = ComputeCapPlan(designCase);

    EXPECT_EQ(plan.n, expected.form);
    EXPECT_NEAR(plan.centre.x, expected.centre.x, kTolerance);
    EXPECT_NEAR(plan.centre.y, expected.centre.y, kTolerance);
    ASSERT_EQ(expected.piles.size(), static_cast<std::size_t>(expected.form));
    for (int k = 0; k < expected.form; ++k) {
        EXPECT_NEAR(plan.piles[k].x, expected.piles[k].x, kTolerance) << "P" << k + 1;
        EXPECT_NEAR(plan.piles[k].y, expected.piles[k].y, kTolerance) << "P" << k + 1;
    }
    EXPECT_EQ(plan.outlineIsPolygon, !expected.polygon.empty());
    if (expected.polygon.empty()) {
        EXPECT_EQ(plan.outlineRect, expected.rectangle);
        return;
    }
    ASSERT_EQ(plan.outlineVertexCount, static_cast<int>(expected.polygon.size()));
    for (int i = 0; i < plan.outlineVertexCount; ++i) {
        EXPECT_EQ(plan.outline[i].x, expected.polygon[i].x) << "vertex " << i;
        EXPECT_EQ(plan.outline[i].y, expected.polygon[i].y) << "vertex " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, CapPlanForms, ::testing::ValuesIn(kFormCases),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST(CapPlan, PileAndColumnSizesComeFromDAndTheColumnSection)
{
    DesignCase designCase;
    designCase.b = 0.8;
    designCase.h = 0.4;
    const CapPlan plan = ComputeCapPlan(designCase);
    EXPECT_EQ(plan.r, 12.5); // 0.5 m × 50 / 2, exact in binary
    EXPECT_EQ(plan.columnHalfWidth, 0.8 * 25);
    EXPECT_EQ(plan.columnHalfHeight, 0.4 * 25);
    // The column section moves no pile.
    EXPECT_NEAR(plan.piles[0].x, 73.3, kTolerance);
    EXPECT_NEAR(plan.piles[0].y, 175.775, kTolerance);
}

TEST(CapPlan, DoublingThePileSizeDoublesTheLocalLayout)
{
    for (int form : kCapForms) {
        DesignCase small;
        small.capForm = form;
        DesignCase large = small;
        large.d = 2 * small.d;
        const CapPlan a = ComputeCapPlan(small), b = ComputeCapPlan(large);
        EXPECT_EQ(b.r, 2 * a.r) << "form " << form;
        EXPECT_EQ(b.columnHalfWidth, a.columnHalfWidth) << "form " << form;
        for (int k = 0; k < form; ++k) {
            EXPECT_NEAR(b.piles[k].x - kPlanOffsetX, 2 * (a.piles[k].x - kPlanOffsetX), 1e-9)
                << "form " << form << " P" << k + 1;
            EXPECT_NEAR(b.piles[k].y - kPlanOffsetY, 2 * (a.piles[k].y - kPlanOffsetY), 1e-9)
                << "form " << form << " P" << k + 1;
        }
    }
}

TEST(CapPlan, CodesOutsideTheThirteenFormsGiveAnEmptyPlan)
{
    for (int code : { 0, 1, 13, 15, 17, -3 }) {
        DesignCase designCase;
        designCase.capForm = code;
        const CapPlan plan = ComputeCapPlan(designCase);
        EXPECT_EQ(plan.n, 0) << "code " << code;
        EXPECT_FALSE(plan.outlineIsPolygon) << "code " << code;
        EXPECT_EQ(plan.outlineVertexCount, 0) << "code " << code;
        EXPECT_EQ(plan.r, 12.5) << "code " << code;
    }
}

TEST(CapPlan, OutlineLeftOfTheCanvasTruncatesTowardZero)
{
    // Form 14 with c/d = 20: cp = 500, local centre (631.25, 619.525), hexagon radius
    // 87.5 + 577.35 = 664.85, so H3 lies at x = 631.25 − 664.85 = −33.6, which truncates to
    // −33 (flooring would give −34); +30 − 43 gives −46. Its y, 619.525 − 0.0009 (the angle
    // 3 × 1.047198 overshoots pi slightly), truncates to 619, +50 ± 43.
    DesignCase designCase;
    designCase.capForm = 14;
    designCase.edgeRatio = 20;
    const CapPlan plan = ComputeCapPlan(designCase);
    ASSERT_EQ(plan.outlineVertexCount, 8);
    EXPECT_EQ(plan.outline[4].x, -46);
    EXPECT_EQ(plan.outline[4].y, 712);
    EXPECT_EQ(plan.outline[5].x, -46);
    EXPECT_EQ(plan.outline[5].y, 626);
}

TEST(TruncateToInt, TruncatesTowardZeroAndSaturates)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int expected;
    } cases[] = { { 2.9, 2 }, { -2.9, -2 }, { -0.5, 0 }, { 187.99999, 187 },
        { 1e300, kMaxPlanCoordinate }, { -1e300, -kMaxPlanCoordinate }, { inf, kMaxPlanCoordinate },
        { nan, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
}

TEST(CapPlan, AbsurdSizesSaturateInsteadOfOverflowing)
{
    // The dialog accepts any number; a huge pile size must not make int conversion undefined.
    DesignCase designCase;
    designCase.d = 1e300;
    designCase.capForm = 4;
    EXPECT_EQ(ComputeCapPlan(designCase).outlineRect,
        (std::array<int, 4> { 30, 50, kMaxPlanCoordinate + 30, kMaxPlanCoordinate + 50 }));
    // Form 14's first vertex is H0 + (a, −a), both saturated: the sums still fit an int.
    designCase.capForm = 14;
    const CapPlan plan = ComputeCapPlan(designCase);
    EXPECT_EQ(plan.outline[0].x, 2 * kMaxPlanCoordinate + 30);
    EXPECT_EQ(plan.outline[0].y, 50);
}

} // namespace
