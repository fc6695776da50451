#include "engine/cap_layout.h"
#include "engine/portable_math.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The default inputs: d = 0.5 m, D/d = 3.5, c/d = 1, so D = 1.75 m and c = 0.5 m. Expected
// values are the decimal results of the layouts' formulas by hand; the computed ones carry
// the binary rounding of constants such as 0.866 and of the move to the column centre, far
// below a micrometre.
constexpr double kTolerance = 1e-12; // [m]

struct LayoutCase {
    const char* name;
    int form;
    std::vector<CapPoint> piles; //!< in the plan's order [m], y up, column centre at 0
    std::vector<CapPoint> outline; //!< [m]; empty where only its size is checked below
};

// Form 3: the centre lies 0.5774 D = 1.01045 m below the apex pile and 0.866 D − 0.5774 D =
// 0.50505 m above the bottom piles. Form 7: the hexagon's radius is D + 1.1547 c = 2.32735 m.
const std::vector<LayoutCase> kCases = {
    { "Form2Pair", 2, { { -0.875, 0 }, { 0.875, 0 } },
        { { -1.375, 0.5 }, { 1.375, 0.5 }, { 1.375, -0.5 }, { -1.375, -0.5 } } },
    { "Form3ApexUp", 3, { { -0.875, -0.50505 }, { 0.875, -0.50505 }, { 0, 1.01045 } }, {} },
    { "Form4Square", 4,
        { { -0.875, 0.875 }, { 0.875, 0.875 }, { -0.875, -0.875 }, { 0.875, -0.875 } },
        { { -1.375, 1.375 }, { 1.375, 1.375 }, { 1.375, -1.375 }, { -1.375, -1.375 } } },
    { "Form7HexagonAroundCentrePile", 7,
        { { -0.875, 1.5155 }, { 0.875, 1.5155 }, { -1.75, 0 }, { 0, 0 }, { 1.75, 0 },
            { -0.875, -1.5155 }, { 0.875, -1.5155 } },
        {} },
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

DesignCase DefaultCase(int form)
{
    DesignCase designCase;
    designCase.capForm = form;
    return designCase;
}

class CapLayoutForms : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(CapLayoutForms, MatchesHandCalculationWithDefaultInputs)
{
    const LayoutCase& expected = GetParam();
    const CapLayout layout = ComputeCapLayout(DefaultCase(expected.form));
    EXPECT_EQ(layout.n, expected.form);
    ASSERT_EQ(layout.piles.size(), expected.piles.size());
    for (std::size_t k = 0; k < expected.piles.size(); ++k) {
        EXPECT_NEAR(layout.piles[k].x, expected.piles[k].x, kTolerance) << "P" << k + 1;
        EXPECT_NEAR(layout.piles[k].y, expected.piles[k].y, kTolerance) << "P" << k + 1;
    }
    if (expected.outline.empty())
        return;
    ASSERT_EQ(layout.outline.size(), expected.outline.size());
    for (std::size_t i = 0; i < expected.outline.size(); ++i) {
        EXPECT_NEAR(layout.outline[i].x, expected.outline[i].x, kTolerance) << "vertex " << i;
        EXPECT_NEAR(layout.outline[i].y, expected.outline[i].y, kTolerance) << "vertex " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(CapLayout, CapLayoutForms, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(CapLayout, PolygonalOutlinesLieOnTheirHexagon)
{
    // Form 3: every vertex at rho = T / cos(atan(0.5774 c / T)) with T = c + 0.5774 D =
    // 1.51045 m, the two top ones at the height T above the centre (the apex cut).
    const CapLayout triangle = ComputeCapLayout(DefaultCase(3));
    ASSERT_EQ(triangle.outline.size(), 6u);
    const double T = 0.5 + 0.5774 * 1.75;
    const double rho = std::hypot(T, 0.5774 * 0.5);
    for (const CapPoint& vertex : triangle.outline)
        EXPECT_NEAR(std::hypot(vertex.x, vertex.y), rho, 1e-12);
    // 0.5236 + 2 × 2.094395 rad is 3π/2 to within 1e-6 rad.
    EXPECT_NEAR(triangle.outline[4].y, T, 1e-5);
    EXPECT_NEAR(triangle.outline[5].y, T, 1e-5);

    // Forms 10 and 14 move the hexagon's vertices by half a spacing, 0.875 m: H0 of form 10
    // lies right of the centre at rho + 0.875 m, form 14's first vertex also 0.875 m up.
    const double hexagon = 1.75 + 1.1547 * 0.5;
    const CapLayout ten = ComputeCapLayout(DefaultCase(10));
    ASSERT_EQ(ten.outline.size(), 6u);
    EXPECT_NEAR(ten.outline[0].x, hexagon + 0.875, kTolerance);
    EXPECT_NEAR(ten.outline[0].y, 0, kTolerance);
    const CapLayout fourteen = ComputeCapLayout(DefaultCase(14));
    ASSERT_EQ(fourteen.outline.size(), 8u);
    EXPECT_NEAR(fourteen.outline[0].x, hexagon + 0.875, kTolerance);
    EXPECT_NEAR(fourteen.outline[0].y, 0.875, kTolerance);
    EXPECT_NEAR(fourteen.outline[1].y, -0.875, kTolerance);
}

//! The shortest distance from point p to the segment from a to b [m].
double DistanceToEdge(CapPoint p, CapPoint a, CapPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t
        = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

//! Whether p lies inside the closed polygon (crossing rule).
bool Inside(CapPoint p, const std::vector<CapPoint>& polygon)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const CapPoint a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

TEST(CapLayout, EveryFormKeepsItsSpacingAndEdgeDistanceAboutTheColumn)
{
    // Inputs that differ in every length, so that a swapped D and c shows: D = 2.56 m,
    // c = 1.04 m. The nearest piles stand D apart and the nearest edge c from a pile, to
    // within the decimal constants (0.707 × 1.414 = 0.99985 for form 5's corner piles).
    const double D = 3.2 * 0.8, c = 1.3 * 0.8;
    for (CapForm form : kCapForms) {
        DesignCase designCase = DefaultCase(form);
        designCase.d = 0.8;
        designCase.spacingRatio = 3.2;
        designCase.edgeRatio = 1.3;
        const CapLayout layout = ComputeCapLayout(designCase);
        ASSERT_EQ(layout.n, form);
        ASSERT_EQ(static_cast<int>(layout.piles.size()), form);
        double nearestEdge = INFINITY, nearestPile = INFINITY;
        CapPoint mean { 0, 0 };
        for (const CapPoint& pile : layout.piles) {
            EXPECT_TRUE(Inside(pile, layout.outline)) << "form " << form;
            for (std::size_t i = 0; i < layout.outline.size(); ++i) {
                const CapPoint& next = layout.outline[(i + 1) % layout.outline.size()];
                nearestEdge = std::min(nearestEdge, DistanceToEdge(pile, layout.outline[i], next));
            }
            for (const CapPoint& other : layout.piles) {
                if (&other != &pile)
                    nearestPile
                        = std::min(nearestPile, std::hypot(pile.x - other.x, pile.y - other.y));
            }
            mean.x += pile.x / form;
            mean.y += pile.y / form;
        }
        EXPECT_NEAR(nearestEdge, c, 1e-5 * c) << "form " << form;
        EXPECT_NEAR(nearestPile, D, 2e-4 * D) << "form " << form;
        // The column stands at the centroid of the piles; form 3 takes 0.5774 for 1/√3.
        EXPECT_NEAR(mean.x, 0, 1e-12) << "form " << form;
        EXPECT_NEAR(mean.y, 0, 1e-4 * D) << "form " << form;
    }
}

TEST(CapLayout, PolarPointsAreTheCorrectlyRoundedOnesOfEveryOutline)
{
    // The hexagonal outlines' angles take cos and sin worked out once: every vertex of every
    // form in both editions, and an angle of no outline, gives the bits computed afresh.
    for (CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 }) {
        for (int form : kCapForms) {
            const CapLayoutFrame frame = LayOutCap(form, 1.75, 0.5, edition);
            for (int i = 0; i < frame.vertexCount; ++i) {
                const LayoutVertex& vertex = frame.vertices[i];
                const LayoutPoint point = PolarPoint(frame.centre, vertex);
                EXPECT_EQ(point.x, frame.centre.x + vertex.rho * PortableCos(vertex.angle));
                EXPECT_EQ(point.y, frame.centre.y + vertex.rho * PortableSin(vertex.angle));
            }
        }
    }
    const LayoutPoint other = PolarPoint({ 1, 2 }, { 3, 0.7, 0, 0 });
    EXPECT_EQ(other.x, 1 + 3 * PortableCos(0.7));
    EXPECT_EQ(other.y, 2 + 3 * PortableSin(0.7));
}

TEST(CapLayout, AnUnknownFormIsEmpty)
{
    for (int code : { 0, 1, 13, 15, 17, -4 }) {
        const CapLayout layout = ComputeCapLayout(DefaultCase(code));
        EXPECT_EQ(layout.n, 0);
        EXPECT_TRUE(layout.piles.empty());
        EXPECT_TRUE(layout.outline.empty());
        EXPECT_EQ(LayOutCap(code, 1.75, 0.5, CodeEdition::Jgj94_1994).n, 0);
        EXPECT_EQ(LayOutCap(code, 1.75, 0.5, CodeEdition::Jgj94_2008).n, 0);
    }
}

} // namespace
