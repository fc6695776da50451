// The table of which piles and sections each check uses for each cap form, and the plan
// rules it relies on: the corner piles and the section widths.
#include "engine/cap_geometry.h"
#include "engine/jgj94_2008/forms.h"
#include "engine/jgj94_2008/two_pile.h"
#include "test_plans.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(Jgj2008FormRules, OneRowForEachCapFormInDialogOrder)
{
    ASSERT_EQ(kJgj2008FormRules.size(), kCapForms.size());
    for (std::size_t i = 0; i < kCapForms.size(); ++i) {
        EXPECT_EQ(kJgj2008FormRules[i].form, kCapForms[i]);
        EXPECT_EQ(FindFormRules(kCapForms[i]), &kJgj2008FormRules[i]);
    }
    for (int n : { 0, 1, 13, 15, 17 })
        EXPECT_EQ(FindFormRules(n), nullptr) << n;
}

TEST(Jgj2008FormRules, TheDecisionsTheClausesLeaveOpen)
{
    // 5.9.7: the two-pile cap is a deep beam, with no punching check of either kind.
    EXPECT_EQ(FindFormRules(2)->columnPunching, ColumnPunchingRule::NotRequired);
    EXPECT_EQ(FindFormRules(2)->cornerPiles, CornerPileRule::NotRequired);
    // The triangle has its own corner and bending formulas (5.9.8-4/-6, 5.9.2-3).
    EXPECT_EQ(FindFormRules(3)->cornerPiles, CornerPileRule::TriangleCorner);
    EXPECT_EQ(FindFormRules(3)->bending, BendingRule::ThreePileStrips);
    // Hexagons and the octagon take every vertex pile as a right-angled corner, and read
    // their oblique piles both ways for the column's cone.
    for (int n : { 7, 10, 14 }) {
        EXPECT_EQ(FindFormRules(n)->cornerPiles, CornerPileRule::PolygonVertex) << n;
        EXPECT_EQ(FindFormRules(n)->columnPunching, ColumnPunchingRule::PolygonCone) << n;
    }
    // Every other form: four right-angled corners, the rectangular cone, face moments.
    for (int n : { 4, 5, 6, 8, 9, 11, 12, 16 }) {
        const FormRules* rules = FindFormRules(n);
        EXPECT_EQ(rules->cornerPiles, CornerPileRule::RightAngleCorner) << n;
        EXPECT_EQ(rules->columnPunching, ColumnPunchingRule::RectangularCone) << n;
        EXPECT_EQ(rules->bending, BendingRule::ColumnFaces) << n;
    }
}

TEST(Jgj2008FormRules, EveryRuleIsDescribedInBothLanguages)
{
    for (Wording wording : { Wording::Chinese, Wording::English }) {
        for (const FormRules& rules : kJgj2008FormRules) {
            EXPECT_GT(std::strlen(DescribeRule(rules.columnPunching, wording)), 20u) << rules.form;
            EXPECT_GT(std::strlen(DescribeRule(rules.cornerPiles, wording)), 20u) << rules.form;
            EXPECT_GT(std::strlen(DescribeRule(rules.bending, wording)), 20u) << rules.form;
        }
        EXPECT_GT(std::strlen(DescribeShearSections(wording)), 20u);
    }
    // The Chinese texts name the clause they apply.
    EXPECT_NE(
        std::string(DescribeRule(CornerPileRule::TriangleCorner, Wording::Chinese)).find("5.9.8-4"),
        std::string::npos);
}

struct CornerRow {
    const char* name;
    TestPlan (*plan)();
    std::vector<int> corners; //!< indices into the plan's piles
};

class Jgj2008CornerPiles : public ::testing::TestWithParam<CornerRow> { };

TEST_P(Jgj2008CornerPiles, ThePileNearestEachCornerOfTheOutline)
{
    const TestPlan plan = GetParam().plan();
    EXPECT_EQ(CornerPiles(plan.piles, plan.outline), GetParam().corners);
}

INSTANTIATE_TEST_SUITE_P(Hand, Jgj2008CornerPiles,
    ::testing::Values(
        // Nine piles row by row: the four corners, not the edge or centre piles.
        CornerRow { "NinePileRectangle",
            [] {
                return GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
            },
            { 0, 2, 6, 8 } },
        // The triangle's six outline vertices are two at each pile.
        CornerRow { "ThreePileTriangle", [] { return TrianglePlan(1.5, 0.4); }, { 0, 1, 2 } },
        // The hexagon's six outer piles; the centre pile (index 3) is none.
        CornerRow {
            "SevenPileHexagon", [] { return HexagonPlan(1.5, 0.5); }, { 0, 1, 2, 4, 5, 6 } },
        // The octagon: the outer rows' end piles and the inner rows' end piles; the middle
        // piles of each row stand on an edge, not at a corner.
        CornerRow { "FourteenPileOctagon", [] { return OctagonPlan(1.2, 0.5); },
            { 0, 2, 3, 5, 6, 9, 10, 13 } }),
    [](const ::testing::TestParamInfo<CornerRow>& info) { return std::string(info.param.name); });

TEST(Jgj2008Geometry, WidthsEdgesAndReachOfTheOutline)
{
    // Hexagon of radius 2.077350 (D = 1.5, c = 0.5), corners on the x axis: full height
    // √3·2.077350 = 3.598076 for |x| up to 1.038675, then 2·(2.077350 − x)·√3; the width
    // across y at y: 2·(2.077350 − y/√3).
    const TestPlan hexagon = HexagonPlan(1.5, 0.5);
    const double radius = 1.5 + 1 / std::sqrt(3.0);
    EXPECT_NEAR(ChordAcrossX(hexagon.outline, 0.25), std::sqrt(3.0) * radius, 1e-12);
    EXPECT_NEAR(ChordAcrossX(hexagon.outline, 1.25), 2 * (radius - 1.25) * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(ChordAcrossY(hexagon.outline, -0.6), 2 * (radius - 0.6 / std::sqrt(3.0)), 1e-12);
    EXPECT_EQ(ChordAcrossX(hexagon.outline, 3.0), 0);
    // Every outer pile stands c = 0.5 m inside the nearest edge; the outline reaches the
    // radius along x.
    EXPECT_NEAR(DistanceToOutline(hexagon.piles[4], hexagon.outline), 0.5, 1e-12);
    EXPECT_NEAR(DistanceToOutline(hexagon.piles[0], hexagon.outline), 0.5, 1e-12);
    EXPECT_NEAR(OutlineReach(hexagon.outline, 1, 0), radius, 1e-12);
    // A rectangle 3.2 m square: chords along its edges are the full side.
    const TestPlan square = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
    EXPECT_NEAR(ChordAcrossX(square.outline, 1.6), 3.2, 1e-12);
    EXPECT_NEAR(SmallestPileSpacing(square.piles), 1.2, 1e-12);
    // Clear distances of the pile (1.2, 0) to a column 0.5 × 0.5 with 0.4 m piles.
    const PileClearance clear = ClearanceToColumn({ 1.2, 0 }, 0.4, 0.5, 0.5);
    EXPECT_NEAR(clear.ex, 0.75, 1e-12);
    EXPECT_NEAR(clear.ey, -0.45, 1e-12);
}

//! The user guide's letters for the rules of its per-form table.
const char* GuideLabel(ColumnPunchingRule rule)
{
    switch (rule) {
    case ColumnPunchingRule::NotRequired:
        return "P0";
    case ColumnPunchingRule::RectangularCone:
        return "P1";
    case ColumnPunchingRule::PolygonCone:
        break;
    }
    return "P2";
}

const char* GuideLabel(CornerPileRule rule)
{
    switch (rule) {
    case CornerPileRule::NotRequired:
        return "C0";
    case CornerPileRule::RightAngleCorner:
        return "C1";
    case CornerPileRule::PolygonVertex:
        return "C2";
    case CornerPileRule::TriangleCorner:
        break;
    }
    return "C3";
}

const char* GuideLabel(BendingRule rule)
{
    return rule == BendingRule::ColumnFaces ? "B1" : "B2";
}

std::string ReadGuide()
{
    std::ifstream file(KELMORA_CURRENT_CODE_GUIDE);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(Jgj2008FormRules, UserGuideHasTheTableAndTheProgramsWording)
{
    const std::string guide = ReadGuide();
    ASSERT_FALSE(guide.empty()) << KELMORA_CURRENT_CODE_GUIDE;
    // Each form's row names the rules the table gives it: "| 9（…） | P1 | C1 | B1 | V |".
    for (const FormRules& rules : kJgj2008FormRules) {
        const std::string cells = std::string(" | ") + GuideLabel(rules.columnPunching) + " | "
            + GuideLabel(rules.cornerPiles) + " | " + GuideLabel(rules.bending) + " | V |";
        std::size_t row = std::string::npos;
        for (const std::string& start : { "\n| " + std::to_string(rules.form) + " |",
                 "\n| " + std::to_string(rules.form) + "（" }) {
            row = std::min(row, guide.find(start));
        }
        ASSERT_NE(row, std::string::npos) << "no row for form " << rules.form;
        const std::string line = guide.substr(row + 1, guide.find('\n', row + 1) - row - 1);
        EXPECT_NE(line.find(cells), std::string::npos) << line << " should end" << cells;
    }
    // Every rule in both wordings, word for word as the sheet and the command line give it.
    for (Wording wording : { Wording::Chinese, Wording::English }) {
        std::vector<const char*> texts { DescribeShearSections(wording) };
        for (ColumnPunchingRule rule : { ColumnPunchingRule::NotRequired,
                 ColumnPunchingRule::RectangularCone, ColumnPunchingRule::PolygonCone })
            texts.push_back(DescribeRule(rule, wording));
        for (CornerPileRule rule : { CornerPileRule::NotRequired, CornerPileRule::RightAngleCorner,
                 CornerPileRule::PolygonVertex, CornerPileRule::TriangleCorner })
            texts.push_back(DescribeRule(rule, wording));
        for (BendingRule rule : { BendingRule::ColumnFaces, BendingRule::ThreePileStrips })
            texts.push_back(DescribeRule(rule, wording));
        for (CheckKind kind : { CheckKind::DeepBeamBending, CheckKind::DeepBeamShear })
            texts.push_back(DescribeTwoPileDeepBeam(kind, wording));
        for (const char* text : texts)
            EXPECT_NE(guide.find(text), std::string::npos) << "not in the guide: " << text;
    }
}

} // namespace
