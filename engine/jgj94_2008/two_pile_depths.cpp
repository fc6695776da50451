// The depths of the two-pile cap, which is an ordinary member while thin and a deep flexural
// member from some depth on: which checks apply at a depth, and the least depth from which
// the cap holds at every greater one.
#include "engine/jgj94_2008/text.h"
#include "engine/jgj94_2008/two_pile.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Met(const RequiredDepth& depth)
{
    return depth.outcome == DepthOutcome::Found || depth.outcome == DepthOutcome::NotNeeded;
}

//! The depth a deep-beam check holds from, as a requirement of the cap: 0 where it holds at
//! the first depth of a deep member (the thinner, ordinary member does not take it), else its
//! own depth. deep is searched from that first depth on.
RequiredDepth DeepRequirement(const RequiredDepth& deep, double start)
{
    if (deep.outcome == DepthOutcome::NotNeeded
        || (deep.outcome == DepthOutcome::Found && deep.h0 <= start))
        return { 0, DepthOutcome::NotNeeded };
    return deep;
}

//! The shear requirement: 5.9.10 where it holds while the cap is still an ordinary member
//! and the deep member's shear holds from its first depth on; else the deep member's own.
//! The ordinary depth that would hold below a band where the deep member fails goes to
//! ordinaryBelow.
RequiredDepth ShearRequirement(const TwoPileBeam& beam, const RequiredDepth& ordinary,
    const RequiredDepth& deep, double& ordinaryBelow)
{
    const double start = DeepMemberStart(beam);
    const bool ordinaryHolds = Met(ordinary) && !beam.IsMember(ordinary.h0);
    if (ordinary.outcome == DepthOutcome::Undefined || deep.outcome == DepthOutcome::Undefined)
        return { kNaN, DepthOutcome::Undefined };
    if (start > kDepthSearchCeiling)
        return ordinary; // never a deep member within the search
    const RequiredDepth fromDeep = DeepRequirement(deep, start);
    if (ordinaryHolds && fromDeep.outcome == DepthOutcome::NotNeeded)
        return ordinary;
    // No deep depth holds at all: the thin cap, if any, is the only one that does.
    if (ordinaryHolds && deep.outcome == DepthOutcome::NotMet)
        return ordinary;
    if (ordinaryHolds)
        ordinaryBelow = ordinary.h0;
    if (fromDeep.outcome == DepthOutcome::NotNeeded)
        return { start, DepthOutcome::Found }; // 5.9.10 holds nowhere while ordinary
    return fromDeep;
}

//! Which check governs at depth h0: the shear of the member the cap is there, or the deep
//! bending where it asks for more.
int GoverningCheck(const TwoPileBeam& beam, const TwoPileDepths& depths)
{
    if (depths.bending.h0 > depths.shear.h0)
        return static_cast<int>(kDeepBendingCheck);
    if (!(depths.shear.h0 > 0))
        return 0; // nothing asks for a depth: the first check, as GoverningIndex has it
    return static_cast<int>(beam.IsMember(depths.shear.h0) ? kDeepShearCheck : kOrdinaryShearCheck);
}

//! A check that does not apply at the evaluated depth: not required, and why.
void SetNotApplicable(CheckResult& check, WordedText why)
{
    check.required = false;
    check.h0Required = 0;
    check.demand = kNaN;
    check.capacity = kNaN;
    check.utilisation = kNaN;
    check.verdict = CheckVerdict::Holds;
    check.metAtNoDepth = false;
    check.terms.clear();
    check.detail = std::move(why.chinese);
    check.detailInEnglish = std::move(why.english);
}

//! "h0 = 0.700 m时l0/h = 1.150，" and "At h0 = 0.700 m, l0/h = 1.150: " before a reason;
//! nothing at a depth that is not a number.
WordedText SpanAt(const TwoPileBeam& beam, double h0)
{
    if (!std::isfinite(h0))
        return { "", "" };
    const std::string ratio = Fixed(beam.SpanRatio(h0), 3);
    return { "h0 = " + Fixed(h0, 3) + " m时l0/h = " + ratio + "，",
        "At h0 = " + Fixed(h0, 3) + " m, l0/h = " + ratio + ": " };
}

} // namespace

TwoPileDepths TwoPileRequiredDepths(
    const TwoPileBeam& beam, std::span<const RequiredDepth> required)
{
    TwoPileDepths depths { {}, {}, -1, kNaN, false, kNaN };
    depths.shear = ShearRequirement(
        beam, required[kOrdinaryShearCheck], required[kDeepShearCheck], depths.ordinaryBelow);
    depths.bending = DeepRequirement(required[kDeepBendingCheck], DeepMemberStart(beam));
    const bool found = Met(depths.shear) && Met(depths.bending);
    depths.member = found ? beam.IsMember(std::max(depths.shear.h0, depths.bending.h0))
                          : depths.shear.outcome != DepthOutcome::Undefined;
    if (!found)
        return depths;
    depths.governing = GoverningCheck(beam, depths);
    depths.h0Governing = std::max(depths.shear.h0, depths.bending.h0);
    return depths;
}

void ApplyTwoPileMember(DesignEvaluation& e, std::span<RequiredDepth> required,
    const TwoPileBeam& beam, const TwoPileDepths& depths, EvaluationTexts texts)
{
    const double h0 = e.h0Evaluated;
    e.deepBeam = TwoPileDeepBeamAt(beam, h0);
    if (!std::isfinite(h0) && depths.member) {
        // No depth to evaluate at, but the checks that decide are a deep member's.
        e.deepBeam.member = true;
        e.deepBeam.longitudinalMinimumRatio = kNaN;
        e.deepBeam.horizontal
            = SelectDistributedBars(beam.ratios.horizontal, beam.width, beam.grade);
        e.deepBeam.vertical = SelectDistributedBars(beam.ratios.vertical, beam.width, beam.grade);
    }
    // A check the code does not ask for here (5.9.10 with no pile beyond the column) keeps
    // its 0.
    const auto take = [&](std::size_t i, const RequiredDepth& requirement) {
        if (!e.checks[i].required)
            return;
        required[i] = requirement;
        e.checks[i].h0Required = requirement.h0;
        e.checks[i].metAtNoDepth = requirement.outcome == DepthOutcome::NotMet;
    };
    const bool written = texts == EvaluationTexts::Written;
    const WordedText at = written ? SpanAt(beam, h0) : WordedText {};
    const auto skip = [&](std::size_t i, const char* chinese, const char* english) {
        SetNotApplicable(e.checks[i],
            written ? WordedText { at.chinese + chinese, at.english + english } : WordedText {});
        required[i] = { 0, DepthOutcome::NotNeeded };
    };
    if (e.deepBeam.member) {
        take(kDeepShearCheck, depths.shear);
        take(kDeepBendingCheck, depths.bending);
        skip(kOrdinaryShearCheck,
            "两桩承台为深受弯构件，斜截面受剪按GB 50010 G.0.3、G.0.4验算（5.9.7）",
            "the two-pile cap is a deep flexural member, its shear is checked by GB 50010 "
            "G.0.3 and G.0.4 (5.9.7)");
        return;
    }
    take(kOrdinaryShearCheck, depths.shear);
    const char* ordinary = "两桩承台不是深受弯构件，受弯、受剪按5.9.2、5.9.10计算";
    const char* ordinaryInEnglish = "the two-pile cap is not a deep flexural member; its "
                                    "bending and shear are to 5.9.2 and 5.9.10";
    skip(kDeepBendingCheck, ordinary, ordinaryInEnglish);
    skip(kDeepShearCheck, ordinary, ordinaryInEnglish);
}

WordedText OrdinaryBelowNote(const TwoPileDepths& depths)
{
    const std::string thin = Fixed(depths.ordinaryBelow, 3);
    const std::string taken = Fixed(depths.h0Governing, 3);
    return { "两桩承台在h0 = " + thin
            + " m时为一般构件（l0/h ≥ 5），按5.9.10已满足；更厚时为深受弯构件，h0 < " + taken
            + " m时不满足GB 50010 G.0.3、G.0.4，故控制高度取" + taken
            + " m，使加厚的承台不致不满足；需要较薄的承台时可选定h0 = " + thin + " m。",
        "At h0 = " + thin + " m the two-pile cap is an ordinary member (l0/h ≥ 5) and holds by "
            + "5.9.10; thicker, it is a deep flexural member that fails GB 50010 G.0.3, G.0.4 "
            + "below h0 = " + taken + " m, so the governing depth is " + taken
            + " m, which no thicker cap fails; for the thinner cap select h0 = " + thin + " m." };
}
