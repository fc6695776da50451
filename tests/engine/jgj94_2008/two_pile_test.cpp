// The two-pile cap as a deep flexural member (JGJ 94-2008 5.9.7, 4.2.3-2; GB 50010 Appendix
// G): the checks of the member it is at each depth, against caps worked by hand.
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/two_pile.h"
#include "square_piles.h"
#include "test_plans.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

bool HasNoteWith(const DesignEvaluation& e, const std::string& text)
{
    return std::any_of(e.notes.begin(), e.notes.end(),
        [&](const std::string& note) { return note.find(text) != std::string::npos; });
}

//! Piles of 0.4 m at ±D/2 under a 0.4 m column, the cap 0.4 m beyond them each way (so 0.8 m
//! wide), C30, HRB400, a_s = 0.1 m.
DesignEvaluation TwoPileCap(double D, double F, std::optional<double> h0 = std::nullopt)
{
    const TestPlan plan = GridPlan({ -D / 2, D / 2 }, { 0 }, 0.4);
    return EvaluateJgj2008(SquarePiles(2, 0.4, 0.4, F), plan.piles, plan.outline, h0);
}

TEST(Jgj2008TwoPile, DeepBeamChecksAndBarsAtASelectedDepth)
{
    // D = 1.2 m: ln = 0.8 m, l0 = 0.92 m; at h0 = 0.7 m, h = 0.8 m and l0/h = 1.15, a deep
    // beam. F = 2000 kN: N = 1000 kN each, M = 1000 × (0.6 − 0.2) = 400 kN·m. The numbers are
    // those of the hand rows DeepBeamAtTheLeastZone and DeepBeam (deep_beam_test.cpp).
    const DesignEvaluation e = TwoPileCap(1.2, 2000, 0.7);
    ASSERT_EQ(e.checks.size(), 5u);
    EXPECT_TRUE(e.deepBeam.member);
    EXPECT_NEAR(e.deepBeam.ln, 0.8, 1e-12);
    EXPECT_NEAR(e.deepBeam.l0, 0.92, 1e-12);
    EXPECT_NEAR(e.deepBeam.spanRatio, 1.15, 1e-12);
    EXPECT_FALSE(e.checks[2].required); // 5.9.10 gives way

    const CheckResult& bending = e.checks[3];
    EXPECT_EQ(bending.unit, "kN·m");
    EXPECT_NEAR(bending.demand, 400, 1e-9);
    EXPECT_NEAR(bending.capacity, 1819.482329, 1e-5);
    const CheckResult& shear = e.checks[4];
    EXPECT_EQ(shear.unit, "kN");
    EXPECT_NEAR(shear.demand, 1000, 1e-9);
    EXPECT_NEAR(shear.capacity, 1322.72, 1e-6); // G.0.4 below G.0.3's 1601.6 kN
    EXPECT_EQ(shear.verdict, CheckVerdict::Holds);

    // The bars along the span by the lever arm z = 0.53298 m, not 0.9h0; their least ratio
    // G.0.12's 0.20 % for HRB400 of 0.8 m × 0.8 m = 1280 mm².
    EXPECT_NEAR(e.steel.Asx, 2084.714457, 1e-5);
    EXPECT_NEAR(e.deepBeam.longitudinalMinimumRatio, 0.002, 1e-15);
    EXPECT_NEAR(e.steelMinimum.Asx, 1280, 1e-9);
    // Distributed bars, each face ρ·b/2 per length: horizontal 0.20 % × 800 / 2 = 0.8 mm²/mm,
    // Φ12@140 (0.808, d²/s 1.029) before Φ14@190 (1.032) and Φ16@200 (1.28); vertical
    // 0.15 %: 0.6 mm²/mm, Φ10@130 (0.604, 0.769) before Φ12@180 (0.8).
    EXPECT_EQ(e.deepBeam.horizontal.diameter, 12);
    EXPECT_EQ(e.deepBeam.horizontal.spacing, 140);
    EXPECT_NEAR(e.deepBeam.horizontal.ratio, 2 * 113.097336 / (800 * 140), 1e-9);
    EXPECT_EQ(e.deepBeam.vertical.diameter, 10);
    EXPECT_EQ(e.deepBeam.vertical.spacing, 130);
    EXPECT_TRUE(HasNoteWith(e, "l0/h = 1.150 < 5"));
}

TEST(Jgj2008TwoPile, RequiredDepthsAreTheLeastAtWhichTheDeepBeamHolds)
{
    // The height is the thickness the sheet states, h0 + a_s rounded up to 50 mm. Shear:
    // below l0/h = 2 (h0 ≥ 0.36 m) G.0.4 gives (1.4·1430 + 0.5·360000·0.002)·0.8·h0 =
    // 1889.6·h0 against G.0.3's 12/60·14300·0.8·h0 = 2288·h0: 1000 kN from h0 = 0.52921 m,
    // so 0.530 m (h = 0.65 m, 1001.49 kN; 0.529 m gives 999.60 kN). Bending at h0 = 0.321 m
    // and 0.322 m (h = 0.45 m, l0/h = 2.0444, αd = 0.88178): the largest moment
    // αd·14300·0.8·0.517647·h0²·(1 − 0.258824) is 398.80 and 401.28 kN·m, so 0.322 m. The
    // shear governs.
    const DesignEvaluation e = TwoPileCap(1.2, 2000);
    EXPECT_EQ(e.checks[4].h0Required, 0.530);
    EXPECT_EQ(e.checks[3].h0Required, 0.322);
    EXPECT_EQ(e.governing, 4);
    EXPECT_EQ(e.h0Governing, 0.530);
    EXPECT_EQ(e.h0Evaluated, 0.530);
    EXPECT_NEAR(e.checks[4].capacity, 1001.488, 1e-6);
    EXPECT_EQ(TwoPileCap(1.2, 2000, 0.529).checks[4].verdict, CheckVerdict::Fails);
}

TEST(Jgj2008TwoPile, AThinCapOfWidePilesIsAnOrdinaryMember)
{
    // D = 3.2 m: ln = 2.8 m, l0 = 3.22 m, a deep member only where h > 0.644 m, the stated
    // thickness 0.65 m (h0 from 0.501 m).
    // F = 300 kN: 5.9.10 with a = 1.6 − 0.2 − 0.2 = 1.2 m (λ = 3 at these depths, α =
    // 0.4375, βhs = 1) gives 0.4375·1430·0.8·h0 = 500.5·h0 ≥ 150 kN from 0.300 m, an
    // ordinary member there (h = 0.4 m, l0/h = 8.05): 5.9.10 and 5.9.2 decide, the deep-beam checks
    // do not apply.
    const DesignEvaluation e = TwoPileCap(3.2, 300);
    EXPECT_EQ(e.governing, 2);
    EXPECT_EQ(e.h0Governing, 0.300);
    EXPECT_TRUE(e.checks[2].required);
    for (int i : { 3, 4 }) {
        EXPECT_FALSE(e.checks[i].required);
        EXPECT_EQ(e.checks[i].h0Required, 0);
        EXPECT_NE(e.checks[i].detail.find("不是深受弯构件"), std::string::npos);
    }
    EXPECT_FALSE(e.deepBeam.member);
    EXPECT_TRUE(e.deepBeam.twoPile);
    EXPECT_EQ(e.deepBeam.horizontal.status, BarStatus::NotComputable);
    // The slab's bars: M = 150 × 1.4 = 210 kN·m over 0.9·360000·0.3 = 2160.494 mm².
    EXPECT_NEAR(e.steel.Asx, 210 / (0.9 * 360000 * 0.3) * 1e6, 1e-9);
    EXPECT_TRUE(HasNoteWith(e, "≥ 5，不是深受弯构件"));
}

TEST(Jgj2008TwoPile, WhereNoOrdinaryDepthHoldsTheFirstDeepOneMay)
{
    // The same cap under F = 900 kN (N = 450 kN, M = 630 kN·m); it becomes a deep member
    // where the stated thickness reaches 0.65 m (l0/h = 4.954), from h0 = 0.501 m. 5.9.10 at
    // the deepest ordinary h0 = 0.500 m: λ = 1.2/0.5 = 2.4, 1.75/3.4·1430·0.8·0.5 = 294.41 kN,
    // short of 450. At h0 = 0.501 m G.0.4 with λ = 1.4/0.501 = 2.794 (within 1.501 … 2.998)
    // gives 264.34 + 213.10 + 2.22 = 479.66 kN, G.0.3 1428.5 kN; the largest moment
    // (αd = 0.99815) 1099.65 kN·m. The least depth at which the cap's own checks hold is that
    // first deep millimetre.
    const DesignEvaluation e = TwoPileCap(3.2, 900);
    EXPECT_EQ(e.h0Governing, 0.501);
    EXPECT_EQ(e.governing, 4);
    EXPECT_TRUE(e.deepBeam.member);
    EXPECT_NEAR(e.checks[4].capacity, 479.658758, 1e-5);
    EXPECT_NEAR(e.checks[3].capacity, 1099.649637, 1e-5);
    // A millimetre less it is an ordinary member again, and 5.9.10 fails there.
    const DesignEvaluation thinner = TwoPileCap(3.2, 900, 0.5);
    EXPECT_FALSE(thinner.deepBeam.member);
    EXPECT_TRUE(thinner.checks[2].required);
    EXPECT_EQ(thinner.checks[2].verdict, CheckVerdict::Fails);
    EXPECT_NEAR(thinner.checks[2].capacity, 294.411765, 1e-5);
    EXPECT_FALSE(thinner.checks[4].required);
}

struct DepthsRow {
    const char* name;
    RequiredDepth ordinaryShear, deepBending, deepShear; //!< the checks' own depths
    RequiredDepth shear, bending; //!< the cap's requirements
    int governing;
    double h0Governing;
    double ordinaryBelow;
};

class TwoPileDepthsTable : public ::testing::TestWithParam<DepthsRow> { };

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr RequiredDepth Found(double h0)
{
    return { h0, DepthOutcome::Found };
}
constexpr RequiredDepth kNothing { 0, DepthOutcome::NotNeeded };
constexpr RequiredDepth kNotMet { kNone, DepthOutcome::NotMet };

TEST_P(TwoPileDepthsTable, EachRequirementHoldsAtEveryGreaterDepth)
{
    // l0 = 3.22 m with a_s = 0.1 m: a deep flexural member where the stated thickness
    // reaches 0.65 m, from h0 = 0.501 m; the deep-beam checks are searched from there.
    TwoPileBeam beam {};
    beam.l0 = 3.22;
    beam.as = 0.1;
    ASSERT_EQ(DeepMemberStart(beam), 0.501);
    const DepthsRow& row = GetParam();
    const RequiredDepth required[]
        = { kNothing, kNothing, row.ordinaryShear, row.deepBending, row.deepShear };
    const TwoPileDepths depths = TwoPileRequiredDepths(beam, required);
    EXPECT_EQ(depths.shear.outcome, row.shear.outcome);
    EXPECT_TRUE(depths.shear.h0 == row.shear.h0 || std::isnan(row.shear.h0)) << depths.shear.h0;
    EXPECT_EQ(depths.bending.outcome, row.bending.outcome);
    EXPECT_EQ(depths.governing, row.governing);
    EXPECT_TRUE(depths.h0Governing == row.h0Governing || std::isnan(row.h0Governing))
        << depths.h0Governing;
    EXPECT_TRUE(depths.ordinaryBelow == row.ordinaryBelow
        || (std::isnan(row.ordinaryBelow) && std::isnan(depths.ordinaryBelow)));
}

INSTANTIATE_TEST_SUITE_P(Rule, TwoPileDepthsTable,
    ::testing::Values(
        // 5.9.10 holds at 0.300 m, an ordinary member, and the deep member holds from its
        // first depth: every depth from 0.300 m holds, the ordinary shear governs.
        DepthsRow { "ThinOrdinaryCap", Found(0.3), Found(0.501), Found(0.501), Found(0.3), kNothing,
            2, 0.3, kNone },
        // The deep member's shear holds only from 0.650 m: the thin 0.300 m cap is not taken,
        // as 0.501 … 0.649 m would fail; it is named for the note.
        DepthsRow { "ThinCapBelowAFailingBand", Found(0.3), Found(0.501), Found(0.65), Found(0.65),
            kNothing, 4, 0.65, 0.3 },
        // 5.9.10 would need 0.600 m, where the cap is already deep: the first deep depth.
        DepthsRow { "OrdinaryShearNeedsADeepCap", Found(0.6), Found(0.501), Found(0.501),
            Found(0.501), kNothing, 4, 0.501, kNone },
        DepthsRow { "OrdinaryShearNotMet", kNotMet, Found(0.501), Found(0.7), Found(0.7), kNothing,
            4, 0.7, kNone },
        // No deep depth holds: the thin cap is the only one.
        DepthsRow { "OnlyTheThinCapHolds", Found(0.3), kNothing, kNotMet, Found(0.3), kNothing, 2,
            0.3, kNone },
        // The deep bending asks for more than the shear.
        DepthsRow { "DeepBendingGoverns", Found(0.6), Found(0.8), Found(0.7), Found(0.7),
            Found(0.8), 3, 0.8, kNone },
        DepthsRow { "NoDepthForTheShear", { kNone, DepthOutcome::Undefined }, Found(0.501),
            Found(0.501), { kNone, DepthOutcome::Undefined }, kNothing, -1, kNone, kNone }),
    [](const ::testing::TestParamInfo<DepthsRow>& info) { return std::string(info.param.name); });

TEST(Jgj2008TwoPile, ASelectedDepthOfTheOtherMemberNeverRequiresMoreThanTheGoverningDepth)
{
    // The thin ordinary cap of AThinCapOfWidePilesIsAnOrdinaryMember (0.300 m), evaluated at
    // 0.6 m where it is a deep member: the deep-beam checks hold, and the depth each of the
    // cap's requirements asks for stays within the governing one.
    for (double h0 : { 0.2, 0.3, 0.6, 1.0 }) {
        const DesignEvaluation e = TwoPileCap(3.2, 300, h0);
        EXPECT_EQ(e.h0Governing, 0.300);
        for (const CheckResult& check : e.checks) {
            if (check.required) {
                EXPECT_LE(check.h0Required, e.h0Governing) << CheckNameInEnglish(check.kind);
            }
        }
    }
}

} // namespace
