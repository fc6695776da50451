// The depth a current-code check requires against its definition: the least whole millimetre
// at which every part carries its demand, found here by looking at every millimetre from the
// first one up. The engine's search interpolates, brackets on a bound, walks pieces and skips
// the parts that hold at a depth already required; whatever it does, it must land on that
// millimetre.
#include "engine/cap_layout.h"
#include "engine/cap_limits.h"
#include "engine/jgj94_2008/bending.h"
#include "engine/jgj94_2008/checks.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/forms.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/jgj94_2008/punching.h"
#include "engine/jgj94_2008/reactions.h"
#include "engine/jgj94_2008/two_pile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr long kCeiling = 10'000; // [mm]

//! The least whole millimetre from first [mm] up to the ceiling at which capacity carries
//! demand, by trying each in turn.
template <typename Capacity> RequiredDepth LeastByScan(Capacity capacity, double demand, long first)
{
    if (std::isnan(demand) || std::isinf(demand))
        return { kNaN, DepthOutcome::Undefined };
    if (demand <= 0)
        return { 0, DepthOutcome::NotNeeded };
    for (long mm = std::max(first, 1L); mm <= kCeiling; ++mm) {
        if (capacity(mm / 1000.0) >= demand)
            return { mm / 1000.0, DepthOutcome::Found };
    }
    return { kNaN, DepthOutcome::NotMet };
}

//! The check's depth by the scan: the largest of its parts', one that cannot be met or is
//! undefined leaving the check so.
RequiredDepth CheckByScan(const CheckModel& model)
{
    if (model.notRequired)
        return { 0, DepthOutcome::NotNeeded };
    RequiredDepth required { 0, DepthOutcome::NotNeeded };
    bool notMet = false;
    for (const CheckPart& part : model.parts) {
        const RequiredDepth depth
            = LeastByScan(part.capacity, part.demand, model.nextPiece ? model.firstPiece : 1);
        if (depth.outcome == DepthOutcome::Undefined)
            return depth;
        notMet = notMet || depth.outcome == DepthOutcome::NotMet;
        if (depth.outcome == DepthOutcome::Found && depth.h0 > required.h0)
            required = depth;
    }
    return notMet ? RequiredDepth { kNaN, DepthOutcome::NotMet } : required;
}

//! Whole millimetres compare exactly; none (NaN) equals none.
bool SameMillimetre(double found, double expected)
{
    return std::isnan(expected) ? std::isnan(found) : found == expected;
}

void ExpectSameDepth(const RequiredDepth& found, const RequiredDepth& expected)
{
    EXPECT_EQ(found.outcome, expected.outcome);
    EXPECT_TRUE(SameMillimetre(found.h0, expected.h0)) << found.h0 << " for " << expected.h0;
}

//! A punching-like part: k·h0·βhp at the stated thickness for as, steps down a little at
//! every 50 mm of it; its search bound reads βhp at h0 + as.
CheckPart SawtoothPart(double k, double as, double demand)
{
    CheckPart part { {}, demand,
        [k, as](double h0) { return k * h0 * PunchingDepthFactor(SuggestedThickness(h0, as)); },
        {} };
    part.searchBound = [k, as](double h0) { return k * h0 * PunchingDepthFactor(h0 + as); };
    return part;
}

//! A deep-beam-like model: from the first piece on, a capacity k·h0·(1.5 − h/2) at the stated
//! thickness h, which grows within each 50 mm of h and steps down where h does.
CheckModel SteppedModel(double k, double as, long first, std::vector<double> demands)
{
    CheckModel model { CheckKind::DeepBeamShear, "", {} };
    model.firstPiece = first;
    model.nextPiece = [as](long start) { return NextThicknessStep(start, as); };
    for (double demand : demands)
        model.parts.push_back({ {}, demand,
            [k, as](double h0) { return k * h0 * (1.5 - SuggestedThickness(h0, as) / 2); }, {} });
    return model;
}

CheckModel PlainModel(std::vector<CheckPart> parts)
{
    return { CheckKind::Shear, "", std::move(parts) };
}

TEST(Jgj2008DepthSearchAgainstAScan, TheSawtoothOfTheStatedThicknessAroundEveryStep)
{
    // The capacity falls at each 50 mm step of the stated thickness: for demands of its value
    // at every millimetre around three steps (βhp falling, and below 0.8 m where it does not),
    // with a_s in whole millimetres and not, the least that holds is the scan's.
    for (double as : { 0.1, 0.0637 }) {
        for (long step : { 600L, 750L, 1450L }) {
            for (long mm = step - 60; mm <= step + 60; ++mm) {
                const CheckPart part = SawtoothPart(4000, as, 0);
                const double demand = part.capacity(mm / 1000.0);
                const CheckModel model = PlainModel({ SawtoothPart(4000, as, demand) });
                SCOPED_TRACE("as " + std::to_string(as) + ", demand at " + std::to_string(mm));
                ExpectSameDepth(RequiredDepthOf(model), CheckByScan(model));
            }
        }
    }
    // By hand: at h0 = 0.750 m (h = 0.85 m) 4000·0.75·0.995833 = 2987.5 kN; at 0.751 m (h =
    // 0.9 m) 2979.0 kN; at 0.753 m 2986.9 kN and at 0.754 m 2990.9 kN. 2987.6 kN needs 0.754 m
    // although 0.750 m falls short by a tenth of a kN only.
    EXPECT_EQ(RequiredDepthOf(PlainModel({ SawtoothPart(4000, 0.1, 2987.6) })).h0, 0.754);
    EXPECT_EQ(RequiredDepthOf(PlainModel({ SawtoothPart(4000, 0.1, 2987.49) })).h0, 0.750);
}

TEST(Jgj2008DepthSearchAgainstAScan, ThePiecesOfTheDeepBeamAroundEveryStep)
{
    // A capacity that steps down where the stated thickness steps up, the first piece at
    // 321 mm (where a deep member would begin): demands of its value at every millimetre of
    // several steps, with a_s whole and not, and one only the last piece carries.
    for (double as : { 0.1, 0.0412 }) {
        const CheckModel probe = SteppedModel(3000, as, 321, { 0 });
        for (long step : { 350L, 700L, 2400L }) {
            for (long mm = step - 55; mm <= step + 55; ++mm) {
                const CheckModel model
                    = SteppedModel(3000, as, 321, { probe.parts[0].capacity(mm / 1000.0) });
                SCOPED_TRACE("as " + std::to_string(as) + ", demand at " + std::to_string(mm));
                ExpectSameDepth(RequiredDepthOf(model), CheckByScan(model));
            }
        }
    }
    // Nothing below the first piece counts, even where the capacity would carry the demand.
    ExpectSameDepth(
        RequiredDepthOf(SteppedModel(3000, 0.1, 321, { 1 })), { 0.321, DepthOutcome::Found });
    // k·h0·(1.5 − h/2) is at most about 3154 kN (near h0 = 1.45 m): more is met nowhere.
    ExpectSameDepth(
        RequiredDepthOf(SteppedModel(3000, 0.1, 321, { 3200 })), { kNaN, DepthOutcome::NotMet });
}

TEST(Jgj2008DepthSearchAgainstAScan, PartsSkippedOrSearchedFromTheDepthAlreadyRequired)
{
    const auto quadratic = [](double k, double demand) {
        return CheckPart { {}, demand, [k](double h0) { return k * h0 * h0 + k * h0; }, {} };
    };
    const CheckPart straight { {}, 3008, [](double h0) { return 4000 * h0; }, {} };
    struct Row {
        const char* name;
        std::vector<CheckPart> parts;
    };
    const std::vector<Row> rows {
        // The largest demand is searched first but another part needs more (a weaker section).
        { "WeakerPartOfLessDemand",
            { quadratic(3000, 2000), quadratic(500, 1500), quadratic(3000, 1900) } },
        // Each later part holds at the first part's depth: one look each.
        { "OthersHoldThere", { quadratic(900, 3000), quadratic(900, 2999), quadratic(2000, 100) } },
        // A demand exactly the capacity at a whole millimetre holds there.
        { "ExactTie", { quadratic(1000, 1000 * 0.7 * 0.7 + 1000 * 0.7), quadratic(1000, 1) } },
        // Only the ceiling carries one part; another needs nothing.
        { "AtTheCeiling", { quadratic(10, 10 * 100.0 + 10 * 10.0), quadratic(10, -5) } },
        { "NotMetAnywhere", { quadratic(10, 5000), quadratic(1000, 100) } },
        // A demand that is not a number leaves the check undefined, even after one not met.
        { "UndefinedAfterNotMet", { quadratic(10, 5000), quadratic(1000, kNaN) } },
        { "PunchingPartsToo",
            { SawtoothPart(4000, 0.1, 2987.6), SawtoothPart(3000, 0.1, 2500),
                SawtoothPart(5000, 0.05, 1000) } },
        // 4000·h0 ≥ 3008 kN from 0.752 m; the punching part holds at 0.750 m (2987.5 kN) and
        // falls short from 0.751 to 0.753 m, below the step: short at the depth required, it
        // still needs less.
        { "SawtoothHoldsBelowTheDepthRequired", { straight, SawtoothPart(4000, 0.1, 2987.49) } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CheckModel model = PlainModel(row.parts);
        ExpectSameDepth(RequiredDepthOf(model), CheckByScan(model));
    }
}

TEST(Jgj2008DepthSearchAgainstAScan, TheNextStepOfTheStatedThickness)
{
    // From every millimetre up to 3 m, the step is where the thickness first differs, for a_s
    // that puts h0 + a_s on the 50 mm steps, one that does not, and one above the 0.3 m floor.
    for (double as : { 0.1, 0.03, 0.0123, 0.25, 0.333, 0.5 }) {
        for (long start = 1; start <= 3000; ++start) {
            const double here = SuggestedThickness(start / 1000.0, as);
            long next = start + 1;
            while (next <= kCeiling && SuggestedThickness(next / 1000.0, as) == here)
                ++next;
            ASSERT_EQ(NextThicknessStep(start, as), next) << "as " << as << " from " << start;
        }
    }
    EXPECT_EQ(NextThicknessStep(kCeiling - 3, 0.1), kCeiling + 1);
    EXPECT_EQ(NextThicknessStep(500, kNaN), 501);
}

//! The checks of a random design case the program accepts, as the evaluation builds them.
struct CaseModels {
    DesignCase designCase;
    CapLayout layout;
    std::vector<double> reactions;
    std::vector<CheckModel> models;
};

std::optional<CaseModels> RandomCase(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(0, 1);
    CaseModels c;
    DesignCase& designCase = c.designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = unit(random) < 0.5 ? PileKind::Round : PileKind::Square;
    designCase.capForm = kCapForms[static_cast<std::size_t>(unit(random) * kCapForms.size())];
    designCase.gradeIndex = static_cast<int>(unit(random) * kConcreteGradeCount);
    designCase.steelIndex = static_cast<int>(unit(random) * kSteelGradeCount);
    designCase.d = 0.25 + unit(random);
    designCase.spacingRatio = 1.2 + 3.8 * unit(random);
    designCase.edgeRatio = 0.5 + 1.5 * unit(random);
    designCase.b = 0.2 + 1.4 * unit(random);
    designCase.h = 0.2 + 1.4 * unit(random);
    designCase.F = 200 + 60000 * unit(random) * unit(random);
    designCase.Mx = designCase.capForm == 2 ? 0 : 3000 * (unit(random) - 0.5);
    designCase.My = 3000 * (unit(random) - 0.5);
    designCase.as = unit(random) < 0.5 ? std::round(30 + 300 * unit(random)) / 1000
                                       : 0.03 + 0.3 * unit(random);
    c.layout = ComputeCapLayout(designCase);
    const ColumnRoom room = ColumnRoomOf(c.layout);
    if (ColumnSideExceeds(designCase.b, room.alongX)
        || ColumnSideExceeds(designCase.h, room.alongY))
        return std::nullopt;
    c.reactions = PileReactions(designCase.F, designCase.Mx, designCase.My, c.layout.piles);
    const Jgj2008Inputs in { c.layout.piles, c.layout.outline, c.reactions,
        *FindFormRules(designCase.capForm), designCase.F, designCase.EquivalentPileSide(),
        designCase.b, designCase.h, designCase.as, kConcrete2010[designCase.gradeIndex].ft,
        EvaluationTexts::NumbersOnly };
    c.models.push_back(CornerPileModel(in));
    c.models.push_back(ColumnPunchingModel(in));
    c.models.push_back(ShearModel(in));
    if (designCase.capForm == 2) {
        const double M
            = ColumnFaceMoments(c.reactions, c.layout.piles, designCase.b, designCase.h).My;
        const TwoPileBeam beam = TwoPileBeamOf(designCase, in, M);
        c.models.push_back(DeepBeamBendingModel(beam, EvaluationTexts::NumbersOnly));
        c.models.push_back(DeepBeamShearModel(in, beam));
    }
    return c;
}

TEST(Jgj2008DepthSearchAgainstAScan, EveryCheckOfRandomCases)
{
    // Cases over every form, pile kind, grade and bar grade, moments either way, a_s whole and
    // not, the column within the cap: every check of each (the two-pile cap's deep-beam checks
    // too) requires the scan's millimetre, and the evaluation reports it.
    std::mt19937_64 random(20261218);
    int cases = 0;
    int deepBeams = 0;
    while (cases < 1500) {
        const std::optional<CaseModels> c = RandomCase(random);
        if (!c)
            continue;
        ++cases;
        const DesignEvaluation e = EvaluateJgj2008(c->designCase, c->layout.piles,
            c->layout.outline, std::nullopt, EvaluationTexts::NumbersOnly);
        for (std::size_t i = 0; i < c->models.size(); ++i) {
            SCOPED_TRACE("case " + std::to_string(cases) + ", form "
                + std::to_string(c->designCase.capForm) + ", check " + std::to_string(i));
            const RequiredDepth expected = CheckByScan(c->models[i]);
            ExpectSameDepth(RequiredDepthOf(c->models[i]), expected);
            // The evaluation reports it (the two-pile cap sets aside the checks of the member
            // it is not).
            if (e.checks[i].required && c->designCase.capForm != 2) {
                EXPECT_TRUE(SameMillimetre(e.checks[i].h0Required, expected.h0));
            }
        }
        deepBeams += c->designCase.capForm == 2;
    }
    EXPECT_GT(deepBeams, 8); // the deep-beam pieces were searched too
}

} // namespace
