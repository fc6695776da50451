// The three depth checks of JGJ 94-2008 at a chosen depth, on the plans of published examples
// and of one hand calculation for each family of cap forms: rectangle (4), triangle (3),
// hexagon with a centre pile (7) and octagon (14).
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/shear.h"
#include "square_piles.h"
#include "test_plans.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

TestPlan NinePiles()
{
    return GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
}
TestPlan FourPiles()
{
    return GridPlan({ -0.8, 0.8 }, { 0.8, -0.8 }, 0.4);
}
TestPlan ThreePiles()
{
    return TrianglePlan(1.5, 0.4);
}
TestPlan SevenPiles()
{
    return HexagonPlan(1.5, 0.5);
}
TestPlan FourteenPiles()
{
    return OctagonPlan(1.2, 0.5);
}

struct CheckRow {
    const char* name;
    TestPlan (*plan)();
    DesignCase designCase;
    double h0; //!< the depth the check is read at [m]; as = 0.1 m throughout
    double demand; //!< [kN]
    double capacity; //!< [kN]
    const char* part; //!< the governing pile or section
    double tolerance; //!< [kN], with its reason at the row
};

void PrintTo(const CheckRow& row, std::ostream* out)
{
    *out << row.name;
}

class Jgj2008CheckTable : public ::testing::TestWithParam<CheckRow> {
protected:
    //! The check of the given kind, the case evaluated at the row's depth.
    CheckResult Evaluate(CheckKind kind) const
    {
        const CheckRow& row = GetParam();
        const TestPlan plan = row.plan();
        const DesignEvaluation e
            = EvaluateJgj2008(row.designCase, plan.piles, plan.outline, row.h0);
        for (const CheckResult& check : e.checks) {
            if (check.kind == kind)
                return check;
        }
        ADD_FAILURE() << "no such check";
        return {};
    }

    void Expect(const CheckResult& check) const
    {
        const CheckRow& row = GetParam();
        EXPECT_NEAR(check.demand, row.demand, 1e-9);
        EXPECT_NEAR(check.capacity, row.capacity, row.tolerance);
        // The capacity's tolerance carried over to demand / capacity.
        EXPECT_NEAR(check.utilisation, row.demand / row.capacity,
            row.demand * row.tolerance / (row.capacity * row.capacity) + 1e-12);
        EXPECT_EQ(check.detail, row.part);
        EXPECT_EQ(check.verdict,
            row.demand <= check.capacity ? CheckVerdict::Holds : CheckVerdict::Fails);
    }
};

std::string RowName(const ::testing::TestParamInfo<CheckRow>& info)
{
    return info.param.name;
}

// The hand arithmetic is carried to 1e-6 kN or finer; the engine adds the same terms in
// another order, so the two agree far inside this.
constexpr double kHand = 1e-5;

class Jgj2008ColumnPunching : public Jgj2008CheckTable { };

TEST_P(Jgj2008ColumnPunching, MatchesTheWorkedValue)
{
    const CheckResult check = Evaluate(CheckKind::ColumnPunching);
    EXPECT_EQ(check.clause, "5.9.7");
    Expect(check);
}

INSTANTIATE_TEST_SUITE_P(Hand, Jgj2008ColumnPunching,
    ::testing::Values(
        // Published exam solution: nine-pile cap, square piles 400 at 1.2 m, column 500 × 500,
        // C25, h0 = 1.0 m, h = 1.1 m, F = 4050 kN: Fl = 4050 − 450 = 3600 kN, a0 = 0.75 m,
        // β0 = 0.884, βhp = 0.975, capacity 5474 kN (printed to whole kN, hence 0.5 kN).
        CheckRow { "NinePileWorkedExample", NinePiles, SquarePiles(9, 0.4, 0.5, 4050, 2), 1.0, 3600,
            5474, "柱对承台的冲切，锥体内：桩5", 0.5 },
        // Rectangle, four piles 400 at (±0.8, ±0.8), column 400, C30 (ft 1430), F = 4000 kN,
        // h0 = 0.6 m, h = 0.7 m (βhp 1.0): no pile inside, Fl = 4000; a0 = 0.8 − 0.2 − 0.2 =
        // 0.4, λ = 0.6667, β0 = 0.84/0.8667 = 0.969231; 2·[2·0.969231·(0.4 + 0.4)]·1430·0.6
        // = 2661.12 kN.
        CheckRow { "FourPileRectangle", FourPiles, SquarePiles(4, 0.4, 0.4, 4000), 0.6, 4000,
            2661.12, "柱对承台的冲切", kHand },
        // Triangle, piles 400 at side 1.5 m (bottom (±0.75, −0.433013), apex (0, 0.866025)),
        // c = 0.4, column 400, F = 3000 kN, h0 = 0.8, h = 0.9 (βhp 0.991667). Each face runs to
        // the nearest pile outside the column its way: the bottom piles bound the x faces
        // (ex 0.35) and the −y face (ey 0.033013), the apex the +y face (ey 0.466025). a0x =
        // 0.35, λ 0.4375, β0 1.317647; a0y+ = 0.466025, λ 0.582532, β0 1.073439; a0y− =
        // 0.033013, λ 0.25, β0 1.866667. Faces: x 0.4 + (0.466025 + 0.033013)/2 = 0.649519
        // long, y 0.4 + 0.35 = 0.75; Σβ0·L = 2·1.317647·0.649519 + (1.073439 + 1.866667)·0.75
        // = 3.916753; ×0.991667·1430·0.8 = 4443.4256 kN.
        CheckRow { "ThreePileTriangle", ThreePiles, SquarePiles(3, 0.4, 0.4, 3000), 0.8, 3000,
            4443.425594, "柱对承台的冲切", kHand },
        // The same triangle under a column 600: the bottom piles reach into the column's height
        // (ey = 0.433013 − 0.5 < 0), so no pile stands outside the column below it. a0x = 0.25,
        // λ 0.3125, β0 1.639024; a0y+ = 0.866025 − 0.5 = 0.366025, λ 0.457532, β0 1.277505.
        // Below: to h0, a0y− = 0.8, β0 0.7, x faces 0.6 + (0.366025 + 0.8)/2 = 1.183013 long:
        // Σβ0·L = 2·1.639024·1.183013 + (1.277505 + 0.7)·0.85 = 5.558852, 6306.3328 kN; the
        // bottom edge is nearer, 0.833013 − 0.3 = 0.533013 from the face (λ 0.666266, β0
        // 0.969679), x faces 1.049519 long: 2·1.639024·1.049519 + (1.277505 + 0.969679)·0.85
        // = 5.350481; ×0.991667·1430·0.8 = 6069.9424 kN, the smaller, governs.
        CheckRow { "ThreePileNoPileBelowTheColumn", ThreePiles, SquarePiles(3, 0.4, 0.6, 3000), 0.8,
            3000, 6069.942440, "柱对承台的冲切（柱外无桩的一侧至承台边）", kHand },
        // Hexagon with a centre pile, piles 500 at D = 1.5 (centre pile inside the cone: Fl =
        // 7000 − 1000), column 500, h0 = 0.9, h = 1.0 (βhp 0.983333). The diagonal piles
        // (±0.75, ±1.299038) stand outside the column both ways, ex = 0.25, ey = 0.799038;
        // the axis piles (±1.5, 0) ex = 1.0. Each way to the nearest: a0x = 0.25, λ 0.277778,
        // β0x 1.758140; a0y = 0.799038, λ 0.887820, β0y 0.772186; 2·[1.758140·(0.5 +
        // 0.799038) + 0.772186·(0.5 + 0.25)]·0.983333·1430·0.9 = 7246.6155 kN. The hexagon's
        // other reading, the diagonal piles bounding only the y faces (ey > ex): a0x = 1.0 →
        // h0 = 0.9, λ 1, β0 0.7; 2·[0.7·(0.5 + 0.799038) + 0.772186·(0.5 + 0.9)]·0.983333·
        // 1430·0.9 = 5037.8705 kN, the smaller, governs.
        CheckRow { "SevenPileHexagonCentrePileInside", SevenPiles, SquarePiles(7, 0.5, 0.5, 7000),
            0.9, 6000, 5037.870465, "柱对承台的冲切（斜向桩只计净距较大的一向），锥体内：桩4",
            kHand },
        // Octagon, piles 400, D = 1.2, column 600, F = 14000 kN, h0 = 1.0, h = 1.1 (βhp 0.975):
        // the inner piles (±0.6, ±0.6) lie on the column's diagonals, ex = ey = 0.1, so they
        // bound all four faces in either reading: λ 0.25, β0 1.866667; 2·[2·1.866667·(0.6 +
        // 0.1)]·0.975·1430·1.0 = 7287.28 kN.
        CheckRow { "FourteenPileOctagon", FourteenPiles, SquarePiles(14, 0.4, 0.6, 14000), 1.0,
            14000, 7287.28, "柱对承台的冲切", kHand }),
    RowName);

class Jgj2008CornerPile : public Jgj2008CheckTable { };

TEST_P(Jgj2008CornerPile, MatchesTheWorkedValue)
{
    const CheckResult check = Evaluate(CheckKind::CornerPile);
    EXPECT_EQ(check.clause, "5.9.8");
    Expect(check);
}

//! Published exam: five piles, round 600 (a = 0.48), corner piles at (±1.0, ±1.0), cap 3.2 m
//! square, column 600, h = 0.6 m, h0 = 0.56 m, C20.
TestPlan FivePiles()
{
    return { { { -1, 1 }, { 1, 1 }, { 0, 0 }, { -1, -1 }, { 1, -1 } },
        { { -1.6, 1.6 }, { 1.6, 1.6 }, { 1.6, -1.6 }, { -1.6, -1.6 } } };
}

DesignCase FivePileExam()
{
    DesignCase designCase = SquarePiles(5, 0.6, 0.6, 5000, 1);
    designCase.pileKind = PileKind::Round;
    designCase.as = 0.04;
    return designCase;
}

INSTANTIATE_TEST_SUITE_P(Hand, Jgj2008CornerPile,
    ::testing::Values(
        // The exam's solution gives a1x = a1y = 1.0 − 0.3 − 0.24 = 0.46 m and λ = 0.821; by hand
        // on: β1 = 0.56/1.021429 = 0.548252, c1 = c2 = 0.6 + 0.24 = 0.84, βhp 1.0,
        // 2·0.548252·(0.84 + 0.23)·1100·0.56 = 722.7274 kN; Nl = 5000/5.
        CheckRow { "FivePileExam", FivePiles, FivePileExam(), 0.56, 1000, 722.727385, "桩1（角桩）",
            kHand },
        // Rectangle (as for column punching): a1 = 0.4, λ 0.6667, β1 0.646154, c1 = 0.4 + 0.2;
        // 2·0.646154·(0.6 + 0.2)·1430·0.6 = 887.04 kN.
        CheckRow { "FourPileRectangle", FourPiles, SquarePiles(4, 0.4, 0.4, 4000), 0.6, 1000,
            887.04, "桩1（角桩）", kHand },
        // Triangle, apex pile (5.9.8-6): a12 = 0.866025 − 0.2 − 0.2 = 0.466025, λ 0.582532,
        // β12 0.715626. c2 is measured up the waist edge of the cap as drawn: the corner is
        // cut square to the centre line c = 0.4 beyond the pile, so the edge ends c·tan 30° =
        // 0.230940 beyond the foot of the pile centre; c2 = 0.230940 + 0.2 = 0.430940;
        // 0.715626·(2·0.430940 + 0.466025)·0.991667·tan 30°·1430·0.8 = 622.4212 kN. The bottom
        // piles (a11 = 0.35, β11 0.878431, c1 0.430940 along the bottom edge) give 697.27 kN,
        // so the apex governs.
        CheckRow { "ThreePileApexGoverns", ThreePiles, SquarePiles(3, 0.4, 0.4, 3000), 0.8, 1000,
            622.421202, "桩3（顶部角桩）", kHand },
        // Hexagon: the axis pile (1.5, 0) faces the column squarely (ey < 0), so it takes
        // a1 = ex = 1.0, limited to h0 = 0.9, both ways: λ 1, β1 0.466667, c1 = 0.5 + 0.25;
        // 2·0.466667·(0.75 + 0.45)·0.983333·1430·0.9 = 1417.416 kN. The diagonal pile
        // (0.75, 1.299) with a1x 0.25, a1y 0.799 gives 2275.19 kN.
        CheckRow { "SevenPileHexagonAxisPileGoverns", SevenPiles, SquarePiles(7, 0.5, 0.5, 7000),
            0.9, 1000, 1417.416, "桩3（角桩）", kHand },
        // Octagon: outer-row corner pile (−1.2, 1.639230): a1x = 1.2 − 0.2 − 0.3 = 0.7, a1y =
        // 1.639230 − 0.5 = 1.139 → 1.0; β1x 0.622222, β1y 0.466667, c1 = c2 = 0.5 + 0.2;
        // [0.622222·(0.7 + 0.5) + 0.466667·(0.7 + 0.35)]·0.975·1430·1.0 = 1724.2225 kN. The
        // side pile (1.8, 0.6) (a1y 0.1, β1y 1.244444) gives 2570.07 kN.
        CheckRow { "FourteenPileOctagon", FourteenPiles, SquarePiles(14, 0.4, 0.6, 14000), 1.0,
            1000, 1724.2225, "桩1（角桩）", kHand }),
    RowName);

class Jgj2008Shear : public Jgj2008CheckTable { };

TEST_P(Jgj2008Shear, MatchesTheWorkedValue)
{
    const CheckResult check = Evaluate(CheckKind::Shear);
    EXPECT_EQ(check.clause, "5.9.10");
    Expect(check);
}

INSTANTIATE_TEST_SUITE_P(Hand, Jgj2008Shear,
    ::testing::Values(
        // Nine piles (the worked example's cap, 3.2 m square): three piles beyond each face,
        // V = 3·450; ax = 0.75, λ 0.75, α = 1.75/1.75 = 1.0, βhs = (800/1000)^¼ = 0.945742;
        // 0.9457416·1.0·1270·3.2·1.0 = 3843.4939 kN.
        CheckRow { "NinePileWorkedExample", NinePiles, SquarePiles(9, 0.4, 0.5, 4050, 2), 1.0, 1350,
            3843.493899, "x向右侧柱边至x = 1.200 m桩排（3根桩）", kHand },
        // Rectangle: V = 2·1000, ax = 0.4, λ 0.6667, α = 1.05, βhs 1.0 (h0 below 800 mm),
        // b0 = 2.4; 1.05·1430·2.4·0.6 = 2162.16 kN.
        CheckRow { "FourPileRectangle", FourPiles, SquarePiles(4, 0.4, 0.4, 4000), 0.6, 2000,
            2162.16, "x向右侧柱边至x = 0.800 m桩排（2根桩）", kHand },
        // Triangle: the apex section governs: V = 1000, ay = 0.466025, λ 0.582532, α 1.105823,
        // βhs 1.0, b0 = the cap's width where the apex pile's near face lies (y = 0.666025):
        // 2·(1.666025 − 0.666025)/√3 = 1.154701; 1.105823·1430·1.154701·0.8 = 1460.7672 kN.
        CheckRow { "ThreePileTriangle", ThreePiles, SquarePiles(3, 0.4, 0.4, 3000), 0.8, 1000,
            1460.767198, "y向上侧柱边至y = 0.866 m桩排（1根桩）", kHand },
        // Hexagon: the section to the row y = 1.299 governs: V = 2·1000, ay = 0.799038, λ
        // 0.887820, α 0.926995, βhs = (800/900)^¼ = 0.970984, b0 = width at y = 1.049038:
        // 2·(2.077350 − 1.049038/√3) = 2.943376; 0.970984·0.926995·1430·2.943376·0.9 =
        // 3409.6794 kN.
        CheckRow { "SevenPileHexagon", SevenPiles, SquarePiles(7, 0.5, 0.5, 7000), 0.9, 2000,
            3409.679443, "y向上侧柱边至y = 1.299 m桩排（2根桩）", kHand },
        // Octagon: the section to the inner row y = 0.6 carries that row and the outer row,
        // V = 7·1000; ay = 0.1, λ 0.25, α 1.4, βhs 0.945742. The octagon's sides stand at
        // x = ±(1.2 + 2·0.5/√3 + 0.6) = ±2.377350 from y = −0.6 to 0.6, so at the column face
        // (y = 0.3) and at the near pile faces (y = 0.4) the cap is 4.754701 wide; b0 =
        // 4.754701; 0.945742·1.4·1430·4.754701·1.0 = 9002.4297 kN. (Across x the row x = 0.6
        // carries 6 piles over a width of 4.278461: 8100.7 kN, a lower utilisation.)
        CheckRow { "FourteenPileOctagon", FourteenPiles, SquarePiles(14, 0.4, 0.6, 14000), 1.0,
            7000, 9002.429711, "y向上侧柱边至y = 0.600 m桩排（7根桩）", kHand }),
    RowName);

// The triangle's bottom row under a 0.6 m column: the pile centres (y = −1.5/(2√3) =
// −0.433013) lie beyond the column face (−0.3) but their near faces (−0.233013) lie under
// the column. The section has no clear span: a = 0 (not −0.066987, which the sheet would
// print as a negative distance), λ at its least 0.25 as before, the same capacity.
TEST(Jgj2008ShearSections, ARowWhoseNearFacesLieUnderTheColumnHasNoClearSpan)
{
    const TestPlan plan = ThreePiles();
    const std::vector<double> reactions(plan.piles.size(), 1000.0);
    const std::vector<ShearSection> sections
        = ShearSections(reactions, plan.piles, plan.outline, 0.4, 0.6, 0.6);
    int bottom = 0;
    for (const ShearSection& section : sections) {
        EXPECT_GE(section.a, 0.0) << section.position;
        if (!section.acrossX && section.side < 0) {
            ++bottom;
            EXPECT_EQ(section.a, 0.0);
            EXPECT_EQ(section.piles, 2);
            EXPECT_EQ(section.V, 2000.0);
        }
    }
    EXPECT_EQ(bottom, 1);
    // At h0 = 0.8 m: α = 1.75/1.25 = 1.4 and βhs = 1 whether a is 0 or slightly negative.
    EXPECT_DOUBLE_EQ(ShearSectionCapacity(0.0, 1.0, 0.8, 1430), 1.4 * 1430 * 0.8);
    EXPECT_DOUBLE_EQ(
        ShearSectionCapacity(0.0, 1.0, 0.8, 1430), ShearSectionCapacity(-0.066987, 1.0, 0.8, 1430));
}

} // namespace
