// Piles in tension hog the cap at the column faces: the top bars the current code adds.
#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/design.h"
#include "square_piles.h"

#include <gtest/gtest.h>

namespace {

//! Four square piles 0.4 m at (±0.6, ±0.6) m under a 0.5 m column, c = 0.4 m (a cap 2.0 m
//! square), C30, HRB400. F = 800 kN with My = 1200 kN·m: Ni = 200 ± 1200·0.6/(4·0.36) =
//! 200 ± 500, so the two piles at x = −0.6 m pull 300 kN each and the two at x = 0.6 m press
//! 700 kN.
DesignCase FourPilesWithUplift()
{
    DesignCase designCase = SquarePiles(4, 0.4, 0.5, 800);
    designCase.spacingRatio = 3;
    designCase.My = 1200;
    return designCase;
}

TEST(Jgj2008TopSteel, TensionPilesHogTheCapAtTheColumnFaces)
{
    const DesignEvaluation e = EvaluateJgj2008(FourPilesWithUplift(), 0.5);
    ASSERT_EQ(e.reactions.size(), 4u);
    EXPECT_NEAR(e.reactions[0], -300, 1e-9);
    EXPECT_NEAR(e.reactions[1], 700, 1e-9);
    // About y, at the face x = −0.25 m: the two pulls of 300 kN at 0.35 m, 210 kN·m. About x,
    // at the face y = 0.25 m: one pull of 300 kN at 0.35 m, 105 kN·m; the pile pressing 700 kN
    // beyond the same face does not relieve it, so the top bars never rest on it (the net
    // moment there, 140 kN·m, sags and is the bottom bars').
    EXPECT_NEAR(e.MyTop, 210, 1e-9);
    EXPECT_NEAR(e.MxTop, 105, 1e-9);
    EXPECT_NEAR(e.Mx, 140, 1e-9);
    // As = M/(0.9·360000·0.5): 1296.296 and 648.148 mm².
    EXPECT_NEAR(e.steelTop.Asx, 210 / (0.9 * 360000 * 0.5) * 1e6, 1e-9);
    EXPECT_NEAR(e.steelTop.Asy, 105 / (0.9 * 360000 * 0.5) * 1e6, 1e-9);
}

TEST(Jgj2008TopSteel, TopBarsAreChosenAsTheBottomOnesAfterThem)
{
    // At h0 = 0.5 m the cap is 0.6 m thick: the least 0.15 % × 2.0 × 0.6 = 1800 mm² is above
    // both top areas. Over 2.0 − 0.15 = 1.85 m the least steel for 1800 mm²: at 130 mm 16 bars
    // of 12 mm (16 × 144 = 2304) against 12 of 14 mm at 180 mm (2352) and 11 of 16 mm at
    // 200 mm (2816): 16Φ12@130, 1809.6 mm².
    const DesignCase designCase = FourPilesWithUplift();
    const DesignEvaluation e = EvaluateJgj2008(designCase, 0.5);
    const std::vector<BarGroup> groups = CapBarsOf(designCase, e);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].run, BarRun::AlongX);
    EXPECT_EQ(groups[1].run, BarRun::AlongY);
    for (std::size_t i : { 2u, 3u }) {
        const BarChoice& top = groups[i].bars;
        EXPECT_EQ(groups[i].run, i == 2 ? BarRun::TopX : BarRun::TopY);
        EXPECT_NEAR(top.required, i == 2 ? e.steelTop.Asx : e.steelTop.Asy, 1e-9);
        EXPECT_NEAR(top.minimum, 1800, 1e-9);
        EXPECT_EQ(top.basis, BarBasis::MinimumRatio);
        EXPECT_EQ(BarText(top), "16C12@130");
    }
}

TEST(Jgj2008TopSteel, NoTopBarsWhileEveryPilePresses)
{
    DesignCase designCase = FourPilesWithUplift();
    designCase.My = 300; // 200 ± 125: every pile presses
    const DesignEvaluation e = EvaluateJgj2008(designCase, 0.5);
    EXPECT_EQ(e.MxTop, 0);
    EXPECT_EQ(e.MyTop, 0);
    EXPECT_EQ(e.steelTop.Asx, 0);
    EXPECT_EQ(e.steelTop.Asy, 0);
    EXPECT_EQ(CapBarsOf(designCase, e).size(), 2u);
    // The legacy edition has no top bars at all.
    designCase.edition = CodeEdition::Jgj94_1994;
    EXPECT_EQ(CapBarsOf(designCase, EvaluateDesign(designCase)).size(), 2u);
}

TEST(Jgj2008TopSteel, APileInTensionAlongOneLineNeedsTopBarsOneWay)
{
    // The two-pile cap: piles at x = ±0.6 m under a 0.4 m column, F = 200 kN, My = 600 kN·m:
    // 100 ∓ 500 kN. The pile at x = −0.6 m pulls 400 kN at 0.4 m from the face: 160 kN·m about
    // y; both piles stand on the x axis, within the column's height, so nothing hogs about x.
    DesignCase designCase = SquarePiles(2, 0.4, 0.4, 200);
    designCase.spacingRatio = 3;
    designCase.My = 600;
    const DesignEvaluation e = EvaluateJgj2008(designCase, 0.7);
    EXPECT_NEAR(e.MyTop, 160, 1e-9);
    EXPECT_EQ(e.MxTop, 0);
    EXPECT_EQ(e.steelTop.Asy, 0);
    const std::vector<BarGroup> groups = CapBarsOf(designCase, e);
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.back().run, BarRun::TopX);
    EXPECT_NE(groups[groups.size() - 2].run, BarRun::TopY);
}

} // namespace
