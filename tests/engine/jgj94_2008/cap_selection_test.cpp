// The design of a cap rather than its check: which candidate wins and why, the check that
// rejects each loser, the order of the ties, and the faults of a design's inputs.
#include "engine/jgj94_2008/cap_selection.h"
#include "square_piles.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

//! Square piles of 0.4 m at D/d = 3 and c/d = 1 under a 0.6 m column, C30: the four-pile
//! cap is 2.0 m square (area 4.0 m2), the two-pile cap 2.0 × 0.8 m (1.6 m2).
DesignCase Case(CapForm form = 4, double d = 0.4)
{
    DesignCase designCase = SquarePiles(form, d, 0.6, 1000);
    designCase.spacingRatio = 3;
    designCase.edgeRatio = 1;
    return designCase;
}

//! The cap bottom 2 m deep at 20 kN/m3: Gk = 40 kN per m2 of cap.
CapLoading Loads(std::vector<LoadCombination> combinations)
{
    CapLoading loading;
    loading.foundation.depth = 2;
    loading.combinations = std::move(combinations);
    return loading;
}

//! A standard combination and its basic one, 1.35 times it.
std::vector<LoadCombination> StandardAndBasic(double F, double Mx = 0, double My = 0, double Hx = 0,
    CombinationType standard = CombinationType::Standard)
{
    return { { "S", standard, F, Mx, My, Hx, 0 },
        { "B", CombinationType::Basic, 1.35 * F, 1.35 * Mx, 1.35 * My, 1.35 * Hx, 0 } };
}

const CapCandidate* Find(const CapSelection& selection, CapForm form, int pile = 0)
{
    const auto it = std::find_if(selection.candidates.begin(), selection.candidates.end(),
        [&](const CapCandidate& c) { return c.designCase.capForm == form && c.pile == pile; });
    return it == selection.candidates.end() ? nullptr : &*it;
}

TEST(Jgj2008CapSelection, FewerPilesFailBearingAndTheNextLayoutHolds)
{
    // F = 1000 kN, R = 300 kN. Two piles: Nk = (1000 + 40 × 1.6)/2 = 532 kN > R, 532/300.
    // Four piles: (1000 + 40 × 4.0)/4 = 290 kN ≤ R, 290/300: the fewest piles that hold.
    const DesignCase designCase = Case();
    const CapLoading loading = Loads(StandardAndBasic(1000));
    const SelectionInputs inputs { { { 0.4, 300 } } };
    ASSERT_FALSE(FindSelectionProblem(designCase, loading, inputs));
    const CapSelection selection = SelectCap(designCase, loading, inputs);
    ASSERT_EQ(selection.candidates.size(), kCapForms.size());
    EXPECT_FALSE(selection.costed);
    const CapCandidate* chosen = selection.Chosen();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->designCase.capForm, 4);
    EXPECT_TRUE(chosen->holds);
    EXPECT_EQ(chosen->check, CandidateCheck { LoadCheckKind::NkMean });
    EXPECT_NEAR(chosen->utilisation, 290.0 / 300, 1e-12);
    EXPECT_EQ(chosen->combination, 0);
    // Its depth designed and its concrete 4.0 m2 × h, h a multiple of 50 mm from 300 mm.
    const double h = chosen->quantities.thickness;
    EXPECT_GE(h, 0.3);
    EXPECT_NEAR(std::remainder(h, 0.05), 0, 1e-9);
    EXPECT_NEAR(chosen->quantities.concrete, 4.0 * h, 1e-9);
    EXPECT_GT(chosen->quantities.steel.bottom, 0);
    EXPECT_EQ(chosen->quantities.steel.top, 0);
    EXPECT_FALSE(chosen->cost);

    const CapCandidate* two = Find(selection, 2);
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->holds);
    EXPECT_EQ(two->check, CandidateCheck { LoadCheckKind::NkMean });
    EXPECT_NEAR(two->utilisation, 532.0 / 300, 1e-12);
    EXPECT_NEAR(two->quantities.size.A, 2.0, 1e-12);
    EXPECT_NEAR(two->quantities.size.B, 0.8, 1e-12);
    EXPECT_TRUE(std::isnan(two->quantities.concrete));
    EXPECT_TRUE(std::isnan(two->h0));
    const CapCandidate* three = Find(selection, 3);
    ASSERT_NE(three, nullptr);
    EXPECT_FALSE(three->holds);
    EXPECT_EQ(three->check, CandidateCheck { LoadCheckKind::NkMean });
    EXPECT_GT(three->utilisation, 1);

    // Every holding candidate first, by the number of piles; the two rejected ones last.
    for (std::size_t i = 0; i + 1 < selection.candidates.size(); ++i) {
        const CapCandidate& a = selection.candidates[i];
        const CapCandidate& b = selection.candidates[i + 1];
        EXPECT_TRUE(a.holds || !b.holds);
        if (a.holds && b.holds) {
            EXPECT_LT(a.PileCount(), b.PileCount());
        }
    }
    EXPECT_FALSE(selection.candidates[11].holds);
    EXPECT_FALSE(selection.candidates[12].holds);
}

struct Rejection {
    const char* what;
    CapForm form;
    std::vector<LoadCombination> combinations;
    PileOption pile;
    CandidateCheck check;
    double utilisation; //!< NaN: the check has none
    double columnH = 0.6; //!< [m]
    double columnB = 0.6;
    int columnGrade = -1;
};

TEST(Jgj2008CapSelection, EachCheckRejectsByItsUtilisation)
{
    const double nan = std::nan("");
    // The four-pile cap unless said: piles at x = ±0.6 m, Σx² = 1.44 m2, Gk = 160 kN; a
    // moment My adds My × 0.6/1.44 to the piles at x > 0.
    const Rejection cases[] = {
        // Nk = 1160/4 = 290 kN against R = 280 kN.
        { "Nk > R", 4, StandardAndBasic(1000), { 0.4, 280 }, LoadCheckKind::NkMean, 290.0 / 280 },
        // Nk,max = 290 + 240 × 0.6/1.44 = 390 kN against 1.2 × 300 = 360 kN.
        { "Nk,max > 1.2R", 4, StandardAndBasic(1000, 0, 240), { 0.4, 300 }, LoadCheckKind::NkMax,
            390.0 / 360 },
        // NEk = 1360/4 = 340 kN against 1.25 × 250 = 312.5 kN.
        { "NEk > 1.25R", 4, StandardAndBasic(1200, 0, 0, 0, CombinationType::StandardSeismic),
            { 0.4, 250 }, LoadCheckKind::NEkMean, 340 / 312.5 },
        // NEk,max = 290 + 480 × 0.6/1.44 = 490 kN against 1.5 × 250 = 375 kN.
        { "NEk,max > 1.5R", 4, StandardAndBasic(1000, 0, 480, 0, CombinationType::StandardSeismic),
            { 0.4, 250 }, LoadCheckKind::NEkMax, 490.0 / 375 },
        // Nk,min = 360/4 − 600 × 0.6/1.44 = 90 − 250 = −160 kN against 100 kN; Nk,max = 340 kN
        // ≤ 360 kN holds.
        { "uplift", 4, StandardAndBasic(200, 0, 600), { 0.4, 300, 100.0 }, LoadCheckKind::Uplift,
            1.6 },
        { "uplift without its capacity", 4, StandardAndBasic(200, 0, 600), { 0.4, 300 },
            LoadCheckKind::Uplift, nan },
        // Hik = 100/4 = 25 kN against Rh = 20 kN; the piles carry Nk,max = 290 + 41.7 h.
        { "horizontal", 4, StandardAndBasic(1000, 0, 0, 100), { 0.4, 300, {}, 20.0 },
            LoadCheckKind::Horizontal, 1.25 },
        // A 0.2 m C40 column on the C30 cap: Ab = 0.6 × 0.6 m, βl = 3, 0.9 × 3 × 14300 × 0.04 =
        // 1544.4 kN against Fl = 1.35 × 1200 = 1620 kN; the piles carry 340 kN ≤ 350 kN.
        { "local compression", 4, StandardAndBasic(1200), { 0.4, 350 },
            LoadCheckKind::LocalCompression, 1620 / 1544.4, 0.2, 0.2, 5 },
        // 270 000 kN on four 1.2 m piles: the piles carry it, no cap up to the solver's 10 m
        // depth does.
        { "no depth", 4, StandardAndBasic(200000), { 1.2, 60000 }, CheckKind::CornerPile, nan },
        // The two-pile cap is 2c = 0.8 m across the piles: a column 1.0 m that way is beyond it.
        { "column beyond the cap", 2, StandardAndBasic(1000), { 0.4, 600 },
            LayoutCheck::ColumnWithinCap, 1.0 / 0.8, 1.0 },
        // Two piles on the x axis share no moment about it.
        { "moment about the piles' line", 2, StandardAndBasic(1000, 50), { 0.4, 600 },
            LayoutCheck::TwoPileMoment, nan },
    };
    for (const Rejection& c : cases) {
        SCOPED_TRACE(c.what);
        DesignCase designCase = Case(c.form, c.pile.d);
        designCase.b = c.columnB;
        designCase.h = c.columnH;
        CapLoading loading = Loads(c.combinations);
        loading.columnGradeIndex = c.columnGrade;
        const CapCandidate candidate = EvaluateCandidate(designCase, loading, 0, c.pile, {});
        EXPECT_FALSE(candidate.holds);
        EXPECT_EQ(candidate.check, c.check);
        if (std::isnan(c.utilisation))
            EXPECT_TRUE(std::isnan(candidate.utilisation)) << candidate.utilisation;
        else
            EXPECT_NEAR(candidate.utilisation, c.utilisation, 1e-9);
        EXPECT_FALSE(candidate.cost);
        EXPECT_TRUE(std::isnan(candidate.quantities.concrete));
    }
}

TEST(Jgj2008CapSelection, HoldingCandidateNamesItsLargestUtilisation)
{
    // The horizontal case with Rh = 25.5 kN: 25/25.5 = 0.980 against Nk's 290/300 = 0.967
    // and Nk,max's (290 + 41.7 h)/360, below 0.9 for any cap under 1.5 m.
    const CapCandidate candidate = EvaluateCandidate(
        Case(), Loads(StandardAndBasic(1000, 0, 0, 100)), 0, { 0.4, 300, {}, 25.5 }, {});
    ASSERT_TRUE(candidate.holds);
    EXPECT_EQ(candidate.check, CandidateCheck { LoadCheckKind::Horizontal });
    EXPECT_NEAR(candidate.utilisation, 25 / 25.5, 1e-12);
    EXPECT_LT(candidate.quantities.thickness, 1.5);
    EXPECT_TRUE(std::isfinite(candidate.h0));
}

TEST(Jgj2008CapSelection, PricesChooseTheCheapestElseTheFewestPiles)
{
    // A 0.5 m pile of R = 600 kN carries F = 1000 kN on two: the cap 2.5 × 1.0 m, Gk = 100 kN,
    // Nk = 550 kN. The 0.4 m pile of R = 300 kN needs four (290 kN each).
    const DesignCase designCase = Case();
    const CapLoading loading = Loads(StandardAndBasic(1000));
    SelectionInputs inputs { { { 0.4, 300 }, { 0.5, 600 } } };
    const CapSelection fewest = SelectCap(designCase, loading, inputs);
    ASSERT_NE(fewest.Chosen(), nullptr);
    EXPECT_EQ(fewest.Chosen()->pile, 1);
    EXPECT_EQ(fewest.Chosen()->PileCount(), 2);
    EXPECT_NEAR(fewest.Chosen()->utilisation, 550.0 / 600, 1e-12);

    // Priced at 1000 and 4000 a pile, 500 a m3 and 5000 a t: four small piles cost 4000 and
    // their cap, two large ones 8000 and theirs.
    inputs.piles[0].cost = 1000;
    inputs.piles[1].cost = 4000;
    inputs.prices.concrete = 500;
    inputs.prices.steel = 5000;
    ASSERT_FALSE(FindSelectionProblem(designCase, loading, inputs));
    const CapSelection cheapest = SelectCap(designCase, loading, inputs);
    EXPECT_TRUE(cheapest.costed);
    const CapCandidate* chosen = cheapest.Chosen();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->pile, 0);
    EXPECT_EQ(chosen->PileCount(), 4);
    const CapQuantities& q = chosen->quantities;
    ASSERT_TRUE(chosen->cost);
    EXPECT_NEAR(*chosen->cost, 4 * 1000 + 500 * q.concrete + 5 * q.steel.Total(), 1e-9);
    for (std::size_t i = 1; i < cheapest.candidates.size() && cheapest.candidates[i].holds; ++i)
        EXPECT_LE(*cheapest.candidates[i - 1].cost, *cheapest.candidates[i].cost);

    // Priced by the metre: 12 m piles at 100 a metre, 1200 each.
    inputs.piles[0].cost = 100;
    inputs.piles[1].cost = 300;
    inputs.prices = { {}, {}, 12.0 };
    const CapSelection perMetre = SelectCap(designCase, loading, inputs);
    ASSERT_NE(perMetre.Chosen(), nullptr);
    EXPECT_EQ(perMetre.Chosen()->PileCount(), 4);
    EXPECT_EQ(*perMetre.Chosen()->cost, 4 * 100 * 12);
    EXPECT_EQ(*Find(perMetre, 2, 1)->cost, 2 * 300 * 12);
}

TEST(Jgj2008CapSelection, NoCandidateHoldsNoneChosen)
{
    const CapSelection selection
        = SelectCap(Case(), Loads(StandardAndBasic(100000)), { { { 0.4, 300 } } });
    EXPECT_EQ(selection.Chosen(), nullptr);
    ASSERT_EQ(selection.candidates.size(), kCapForms.size());
    // The rejected keep the list's order, the forms in theirs.
    for (std::size_t i = 0; i < kCapForms.size(); ++i)
        EXPECT_EQ(selection.candidates[i].designCase.capForm, kCapForms[i]);
}

TEST(Jgj2008CapSelection, SmallestCapsTakeTheCodesLeastProportions)
{
    // Displaced piles in saturated clay by default: four piles 4.0d apart, c = d.
    SelectionInputs inputs { { { 0.4, 300 } } };
    inputs.proportioning = CapProportioning::Smallest;
    const CapSelection selection = SelectCap(Case(), Loads(StandardAndBasic(1000)), inputs);
    const CapCandidate* four = Find(selection, 4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->designCase.spacingRatio, 4.0);
    EXPECT_EQ(four->designCase.edgeRatio, 1.0);
    // The cap 1.6 + 0.8 = 2.4 m square: Gk = 40 × 5.76 = 230.4 kN, Nk = 307.6 kN > 300 kN.
    EXPECT_FALSE(four->holds);
    EXPECT_NEAR(four->utilisation, 1230.4 / 4 / 300, 1e-12);
    EXPECT_NEAR(four->quantities.size.A, 2.4, 1e-12);
}

//! A holding candidate of form, pile, cost and quantities, for the order of the ties.
CapCandidate Holding(
    CapForm form, int pile, std::optional<double> cost, double concrete, double steel)
{
    CapCandidate c;
    c.designCase.capForm = form;
    c.pile = pile;
    c.holds = true;
    c.cost = cost;
    c.quantities.concrete = concrete;
    c.quantities.steel = { steel, 0 };
    return c;
}

TEST(Jgj2008CapSelection, TiesBrokenInTheirOrder)
{
    struct Tie {
        const char* what;
        CapCandidate first;
        CapCandidate second;
        bool costed;
    };
    const Tie ties[] = {
        { "cost before piles", Holding(5, 0, 100, 2, 90), Holding(4, 0, 101, 1, 80), true },
        { "cost to the cent", Holding(4, 0, 100.004, 2, 90), Holding(5, 0, 100.001, 1, 80), true },
        { "cost ignored without prices", Holding(4, 0, 101, 2, 90), Holding(5, 0, 100, 1, 80),
            false },
        { "fewer piles", Holding(4, 0, {}, 2, 90), Holding(5, 0, {}, 1, 80), false },
        { "less concrete", Holding(6, 0, {}, 1.4, 90), Holding(6, 0, {}, 1.5, 80), false },
        { "concrete to the litre", Holding(6, 0, {}, 1.4004, 80), Holding(6, 0, {}, 1.4, 90),
            false },
        { "less steel", Holding(6, 1, {}, 1.4, 80), Holding(6, 0, {}, 1.4, 80.5), false },
        { "steel to 0.1 kg", Holding(6, 0, {}, 1.4, 80.04), Holding(6, 1, {}, 1.4, 80), false },
        // Every form has its own number of piles: for equal quantities the pile listed
        // first is the last word.
        { "pile listed first", Holding(6, 0, {}, 1.4, 80), Holding(6, 1, {}, 1.4, 80), false },
    };
    for (const Tie& tie : ties) {
        SCOPED_TRACE(tie.what);
        EXPECT_TRUE(RanksBefore(tie.first, tie.second, tie.costed));
        EXPECT_FALSE(RanksBefore(tie.second, tie.first, tie.costed));
    }
}

TEST(Jgj2008CapSelection, InputFaultsFoundInOrder)
{
    const DesignCase designCase = Case();
    const CapLoading loading = Loads(StandardAndBasic(1000));
    const SelectionInputs good { { { 0.4, 300, {}, {}, 1000 } }, { 500, 5000, 12 } };
    ASSERT_FALSE(FindSelectionProblem(designCase, loading, good));
    struct Fault {
        const char* what;
        DesignCase designCase;
        CapLoading loading;
        SelectionInputs inputs;
        SelectionField field;
        SelectionFault fault;
        int pile = -1;
    };
    DesignCase legacy = designCase;
    legacy.edition = CodeEdition::Jgj94_1994;
    CapLoading noDepth = loading;
    noDepth.foundation.depth.reset();
    const CapLoading onlyBasic = Loads({ loading.combinations[1] });
    const CapLoading onlyStandard = Loads({ loading.combinations[0] });
    CapLoading badWeight = loading;
    badWeight.foundation.unitWeight = -1;
    const CapLoading horizontal = Loads(StandardAndBasic(1000, 0, 0, 50));
    auto with = [&](auto change) {
        SelectionInputs inputs = good;
        change(inputs);
        return inputs;
    };
    const Fault faults[] = {
        { "legacy edition", legacy, loading, good, SelectionField::Edition,
            SelectionFault::NotJgj2008 },
        { "loading", designCase, badWeight, good, SelectionField::Loading,
            SelectionFault::LoadingFault },
        { "no depth", designCase, noDepth, good, SelectionField::Depth, SelectionFault::Missing },
        { "no standard", designCase, onlyBasic, good, SelectionField::StandardCombinations,
            SelectionFault::Missing },
        { "no basic", designCase, onlyStandard, good, SelectionField::BasicCombinations,
            SelectionFault::Missing },
        { "no piles", designCase, loading, with([](auto& i) { i.piles.clear(); }),
            SelectionField::Piles, SelectionFault::Empty },
        { "too many piles", designCase, loading,
            with([](auto& i) { i.piles.resize(kMaxPileOptions + 1, i.piles[0]); }),
            SelectionField::Piles, SelectionFault::TooMany },
        { "pile size", designCase, loading, with([](auto& i) {
             i.piles.push_back({ 0, 300, {}, {}, 1 });
         }),
            SelectionField::PileSize, SelectionFault::NotPositive, 1 },
        { "R", designCase, loading, with([](auto& i) { i.piles[0].R = -300; }),
            SelectionField::PileCapacities, SelectionFault::LoadingFault, 0 },
        { "Rh for a horizontal force", designCase, horizontal, good,
            SelectionField::HorizontalCapacity, SelectionFault::Missing, 0 },
        { "pile price", designCase, loading, with([](auto& i) { i.piles[0].cost = std::nan(""); }),
            SelectionField::PileCost, SelectionFault::NotFinite, 0 },
        { "some piles unpriced", designCase, loading, with([](auto& i) {
             i.piles.push_back({ 0.5, 600 });
         }),
            SelectionField::PileCost, SelectionFault::SomeUnpriced, 1 },
        { "concrete price", designCase, loading, with([](auto& i) { i.prices.concrete = -1; }),
            SelectionField::ConcretePrice, SelectionFault::Negative },
        { "steel price", designCase, loading, with([](auto& i) { i.prices.steel = INFINITY; }),
            SelectionField::SteelPrice, SelectionFault::NotFinite },
        { "pile length", designCase, loading, with([](auto& i) { i.prices.pileLength = 0; }),
            SelectionField::PileLength, SelectionFault::NotPositive },
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        const std::optional<SelectionProblem> problem
            = FindSelectionProblem(f.designCase, f.loading, f.inputs);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, f.field);
        EXPECT_EQ(problem->fault, f.fault);
        EXPECT_EQ(problem->pile, f.pile);
    }
    // A moment the two-pile cap cannot carry is no fault of the design: it rejects that
    // layout alone.
    EXPECT_FALSE(FindSelectionProblem(designCase, Loads(StandardAndBasic(1000, 50)), good));
}

} // namespace
