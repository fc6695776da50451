// The cap over every basic combination: one combination is the single evaluation exactly; k
// of them are the worst of k single evaluations, check by check, each naming its
// combination; seismic ones over γRE; horizontal forces turning about the cap bottom.
#include "engine/cap_layout.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/envelope.h"
#include "same_evaluation.h"
#include "square_piles.h"
#include "test_plans.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

CapEnvelope EnvelopeOf(const DesignCase& designCase,
    const std::vector<LoadCombination>& combinations, std::optional<double> h0 = std::nullopt)
{
    const CapLayout layout = ComputeCapLayout(designCase);
    return EvaluateCapEnvelope(designCase, combinations, layout.piles, layout.outline, h0);
}

DesignEvaluation SingleRun(
    DesignCase designCase, double F, double Mx, double My, std::optional<double> h0 = std::nullopt)
{
    designCase.F = F;
    designCase.Mx = Mx;
    designCase.My = My;
    return EvaluateJgj2008(designCase, h0);
}

struct SingleCase {
    const char* name;
    CapForm form;
    double F, Mx, My;
};

class Jgj2008EnvelopeOfOne : public ::testing::TestWithParam<SingleCase> { };

TEST_P(Jgj2008EnvelopeOfOne, IsTheSingleEvaluationToTheBit)
{
    // One basic combination, no horizontal force: the design of today, exactly, with every
    // check naming the combination.
    const SingleCase& c = GetParam();
    const DesignCase designCase = SquarePiles(c.form, 0.4, 0.5, 0);
    const std::vector<LoadCombination> one { { "1", CombinationType::Basic, c.F, c.Mx, c.My } };
    for (std::optional<double> h0 : { std::optional<double>(), std::optional<double>(0.9) }) {
        SCOPED_TRACE(h0 ? "at 0.9 m" : "at the governing depth");
        const CapEnvelope envelope = EnvelopeOf(designCase, one, h0);
        ExpectSameEvaluation(envelope.evaluation, SingleRun(designCase, c.F, c.Mx, c.My, h0));
        for (const CheckResult& check : envelope.evaluation.checks)
            EXPECT_EQ(check.combination, 0);
        EXPECT_EQ(envelope.governingCombination, 0);
        EXPECT_TRUE(std::isnan(envelope.h));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, Jgj2008EnvelopeOfOne,
    ::testing::Values(SingleCase { "TwoPiles", 2, 1800, 0, 150 },
        SingleCase { "ThreePiles", 3, 3000, 120, -80 },
        SingleCase { "FourPiles", 4, 4000, 300, 200 },
        SingleCase { "FivePilesInTension", 5, 600, 0, 900 },
        SingleCase { "NinePiles", 9, 6000, -250, 400 },
        SingleCase { "SixteenPiles", 16, 12000, 0, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Jgj2008Envelope, EnvelopeOfCombinationsIsTheWorstOfTheirSingleRuns)
{
    // A nine-pile cap under three combinations: a heavy axial one (the cone), one with a
    // large moment about y (the corner piles and the x bars), one with a large moment about x
    // (the y bars); and a standard combination, which the cap checks leave out.
    const DesignCase designCase = SquarePiles(9, 0.4, 0.5, 0);
    const std::vector<LoadCombination> combinations {
        { "axial", CombinationType::Basic, 7000, 0, 0 },
        { "S", CombinationType::Standard, 99999, 0, 0 },
        { "about y", CombinationType::Basic, 4500, 0, 2400 },
        { "about x", CombinationType::Basic, 4500, 2600, 0 },
    };
    const CapEnvelope envelope = EnvelopeOf(designCase, combinations);
    const DesignEvaluation& e = envelope.evaluation;
    ASSERT_EQ(envelope.combinations.size(), 3u);
    std::vector<DesignEvaluation> own;
    for (const LoadCombination& c : { combinations[0], combinations[2], combinations[3] })
        own.push_back(SingleRun(designCase, c.F, c.Mx, c.My));
    // The governing depth is the deepest single run's, and so is the check that governs.
    const auto deepest = std::max_element(
        own.begin(), own.end(), [](const DesignEvaluation& a, const DesignEvaluation& b) {
            return a.h0Governing < b.h0Governing;
        });
    EXPECT_EQ(e.h0Governing, deepest->h0Governing);
    EXPECT_EQ(e.governing, deepest->governing);
    EXPECT_EQ(e.h0Evaluated, e.h0Governing);
    // Each check: the single run at the envelope's depth of the combination it names, its
    // required depth the largest of all, and no single run worse at that depth.
    std::vector<DesignEvaluation> atDepth;
    for (const LoadCombination& c : { combinations[0], combinations[2], combinations[3] })
        atDepth.push_back(SingleRun(designCase, c.F, c.Mx, c.My, e.h0Evaluated));
    const std::vector<int> index { 0, 2, 3 };
    for (std::size_t j = 0; j < e.checks.size(); ++j) {
        const CheckResult& check = e.checks[j];
        SCOPED_TRACE(CheckNameInEnglish(check.kind));
        const auto named = std::find(index.begin(), index.end(), check.combination);
        ASSERT_NE(named, index.end());
        const CheckResult& single = atDepth[named - index.begin()].checks[j];
        EXPECT_EQ(check.demand, single.demand);
        EXPECT_EQ(check.capacity, single.capacity);
        EXPECT_EQ(check.verdict, single.verdict);
        double h0Required = 0;
        for (std::size_t i = 0; i < own.size(); ++i) {
            h0Required = std::max(h0Required, own[i].checks[j].h0Required);
            EXPECT_LE(atDepth[i].checks[j].h0Required, check.h0Required);
        }
        EXPECT_EQ(check.h0Required, h0Required);
    }
    // The bars the largest each way at that depth, each from the combination that needs them.
    double Asx = 0;
    double Asy = 0;
    for (const DesignEvaluation& single : atDepth) {
        Asx = std::max(Asx, single.steel.Asx);
        Asy = std::max(Asy, single.steel.Asy);
    }
    EXPECT_EQ(e.steel.Asx, Asx);
    EXPECT_EQ(e.steel.Asy, Asy);
    EXPECT_EQ(envelope.bendingX, 2);
    EXPECT_EQ(envelope.bendingY, 3);
    EXPECT_EQ(e.My, atDepth[1].My);
    EXPECT_EQ(e.Mx, atDepth[2].Mx);
    // Taken from several combinations, the moments and bars are those of the block too.
    ExpectLoadEffectsOfItsEdition(e);
    // The corner piles are governed by a moment, the cone by the axial force.
    EXPECT_NE(e.checks[0].combination, 0);
    EXPECT_EQ(e.checks[1].combination, 0);
}

TEST(Jgj2008Envelope, SeismicCombinationDividesTheCapacitiesByGammaRE)
{
    // The nine-pile worked example (piles 400 at 1.2 m, column 500, C25) needs h0 = 0.786 m
    // for column punching under F = 4050 kN. With seismic action the cone's capacity counts
    // over γRE = 0.85, so F = 4050/0.85 kN needs the same depth: its Fl, 3600/0.85 =
    // 4235.29 kN, against 3602.142/0.85 = 4237.81 kN. Its bars take γRE = 0.75: those of
    // 0.75 × 4050/0.85 kN.
    const TestPlan plan = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, 0.4);
    const DesignCase designCase = SquarePiles(9, 0.4, 0.5, 0, 2);
    const double F = 4050 / 0.85;
    const std::vector<LoadCombination> combinations { { "E1", CombinationType::BasicSeismic, F, 0,
        0 } };
    const CapEnvelope envelope
        = EvaluateCapEnvelope(designCase, combinations, plan.piles, plan.outline);
    const DesignEvaluation& e = envelope.evaluation;
    EXPECT_EQ(e.h0Governing, 0.786);
    EXPECT_EQ(e.governing, 1);
    const CheckResult& punching = e.checks[1];
    EXPECT_NEAR(punching.demand, 3600 / 0.85, 1e-6);
    EXPECT_NEAR(punching.capacity, 3602.142 / 0.85, 1e-3);
    EXPECT_NEAR(punching.utilisation, 3600 / 3602.142, 1e-6);
    EXPECT_EQ(punching.verdict, CheckVerdict::Holds);
    const auto term = [&](const char* symbol) {
        const auto found = std::find_if(punching.terms.begin(), punching.terms.end(),
            [&](const CheckTerm& t) { return t.symbol == symbol; });
        return found == punching.terms.end() ? std::nan("") : found->value;
    };
    EXPECT_EQ(term("γRE"), 0.85);
    EXPECT_NEAR(term("Fl"), 3600 / 0.85, 1e-6); // the effect, not the effect times γRE
    EXPECT_NEAR(term("F"), F, 1e-6);
    DesignCase bending = designCase;
    bending.F = 0.75 * F;
    const DesignEvaluation bars = EvaluateJgj2008(bending, plan.piles, plan.outline, 0.786);
    EXPECT_EQ(e.steel.Asx, bars.steel.Asx);
    EXPECT_EQ(e.steel.Asy, bars.steel.Asy);
    EXPECT_NEAR(e.My, bars.My / 0.75, 1e-9);
    ExpectLoadEffectsOfItsEdition(e);
    // The reactions are the combination's own, F/9 each.
    for (double N : e.reactions)
        EXPECT_NEAR(N, F / 9, 1e-9);
    // As a plain basic combination the same force needs more depth.
    const std::vector<LoadCombination> plain { { "1", CombinationType::Basic, F, 0, 0 } };
    EXPECT_GT(
        EvaluateCapEnvelope(designCase, plain, plan.piles, plan.outline).evaluation.h0Governing,
        0.786);
}

TEST(Jgj2008Envelope, HorizontalForceTurnsAboutTheCapBottomWithTheStatedThickness)
{
    // Hx = 800 kN at the top of the cap adds Hx·h to My: the envelope's design is that of the
    // moment My + 800·h without the force, h the thickness it states.
    const DesignCase designCase = SquarePiles(4, 0.4, 0.5, 0);
    const std::vector<LoadCombination> pushed { { "1", CombinationType::Basic, 3000, 0, 200, 800,
        0 } };
    const CapEnvelope envelope = EnvelopeOf(designCase, pushed);
    const double h = envelope.evaluation.thickness;
    EXPECT_EQ(envelope.h, h);
    EXPECT_NEAR(envelope.combinations[0].moments.My, 200 + 800 * h, 1e-12);
    const DesignEvaluation equivalent = SingleRun(designCase, 3000, 0, 200 + 800 * h);
    EXPECT_EQ(envelope.evaluation.h0Governing, equivalent.h0Governing);
    EXPECT_EQ(envelope.evaluation.steel.Asx, equivalent.steel.Asx);
    // The force made the cap thicker than the moment alone does.
    EXPECT_GT(h, SingleRun(designCase, 3000, 0, 200).thickness);
    // At the engineer's depth the thickness is that depth's.
    const CapEnvelope chosen = EnvelopeOf(designCase, pushed, 1.0);
    EXPECT_EQ(chosen.h, 1.1);
    EXPECT_NEAR(chosen.combinations[0].moments.My, 200 + 800 * 1.1, 1e-12);
}

TEST(Jgj2008Envelope, ForceAgainstItsMomentTakesTheThinnestCapThatCarriesItsOwnMoment)
{
    // A horizontal force against the moment: the thicker the cap, the smaller the moment at its
    // bottom. The cap stated carries the moment taken at its own thickness, and the next
    // thinner step of 50 mm would not. With Hx = −600 kN against My = 1400 kN·m the design at
    // 0.70 m states 0.70 m. With Hx = −2000 kN against 2000 kN·m, the design at 0.65 m
    // (My = 700 kN·m) states 0.70 m and the one at 0.70 m (600 kN·m) states 0.65 m: the cap
    // keeps 0.70 m, evaluated at its effective depth 0.70 − 0.10 = 0.60 m.
    struct Row {
        const char* name;
        double My, Hx, h, h0;
    };
    const DesignCase designCase = SquarePiles(4, 0.4, 0.5, 0);
    for (const Row& row : { Row { "states itself", 1400, -600, 0.7, std::nan("") },
             Row { "keeps the thicker cap", 2000, -2000, 0.7, 0.6 } }) {
        SCOPED_TRACE(row.name);
        const std::vector<LoadCombination> against { { "1", CombinationType::Basic, 3000, 0, row.My,
            row.Hx, 0 } };
        const CapEnvelope envelope = EnvelopeOf(designCase, against);
        const DesignEvaluation& e = envelope.evaluation;
        EXPECT_EQ(e.thickness, row.h);
        EXPECT_EQ(envelope.h, row.h);
        EXPECT_NEAR(envelope.combinations[0].moments.My, row.My + row.Hx * row.h, 1e-9);
        for (const CheckResult& check : e.checks)
            EXPECT_EQ(check.verdict, CheckVerdict::Holds) << CheckNameInEnglish(check.kind);
        if (!std::isnan(row.h0)) {
            EXPECT_NEAR(e.h0Evaluated, row.h0, 1e-12);
            EXPECT_LT(e.h0Governing, e.h0Evaluated);
        }
        const double thinner = row.h - 0.05;
        EXPECT_GT(SingleRun(designCase, 3000, 0, row.My + row.Hx * thinner).thickness, thinner);
    }
}

TEST(Jgj2008Envelope, WithoutABasicCombinationThereAreNoCapChecks)
{
    const DesignCase designCase = SquarePiles(4, 0.4, 0.5, 0);
    const std::vector<LoadCombination> standard { { "S", CombinationType::Standard, 3000, 0, 0 } };
    const CapEnvelope envelope = EnvelopeOf(designCase, standard);
    EXPECT_TRUE(envelope.evaluation.checks.empty());
    EXPECT_TRUE(envelope.combinations.empty());
    EXPECT_TRUE(std::isnan(envelope.evaluation.thickness));
    ExpectLoadEffectsOfItsEdition(envelope.evaluation);
    ASSERT_EQ(envelope.evaluation.notesInEnglish.size(), 1u);
    EXPECT_NE(
        envelope.evaluation.notesInEnglish[0].find("No basic combination"), std::string::npos);
}

TEST(Jgj2008Envelope, NotesOfOneCombinationAreNamedAfterIt)
{
    // The moment pulls the left piles of the second combination only: its tension note is
    // under its name; the layout notes, which both share, once as they are.
    DesignCase designCase = SquarePiles(4, 0.4, 0.5, 0);
    designCase.spacingRatio = 2.5; // below 3d: a note every combination has
    const std::vector<LoadCombination> combinations {
        { "A", CombinationType::Basic, 4000, 0, 0 },
        { "B", CombinationType::Basic, 500, 0, 900 },
    };
    const DesignEvaluation e = EnvelopeOf(designCase, combinations).evaluation;
    const auto count = [&](const std::string& text) {
        return std::count_if(e.notesInEnglish.begin(), e.notesInEnglish.end(),
            [&](const std::string& note) { return note.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("smallest pile spacing"), 1);
    EXPECT_EQ(count("Combination B: Pile"), 2);
    EXPECT_EQ(count("Combination A"), 0);
    EXPECT_EQ(e.notes.size(), e.notesInEnglish.size());
}

} // namespace
