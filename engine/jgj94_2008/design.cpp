#include "engine/jgj94_2008/design.h"

#include "engine/cap_bars.h"
#include "engine/cap_layout.h"
#include "engine/governing.h"
#include "engine/jgj94_2008/bending.h"
#include "engine/jgj94_2008/checks.h"
#include "engine/jgj94_2008/depth.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/jgj94_2008/notes.h"
#include "engine/jgj94_2008/reactions.h"
#include "engine/jgj94_2008/two_pile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! The check at depth h0: the part with the highest utilisation governs. A part whose
//! utilisation is not a number (no capacity at all) counts as the worst.
CheckResult ResultAt(const CheckModel& model, const RequiredDepth& required, double h0)
{
    CheckResult result { model.kind, required.h0, kNaN, kNaN, kNaN, CheckVerdict::Holds,
        model.clause, {} };
    if (model.notRequired) {
        result.detail = model.notRequired->chinese;
        result.detailInEnglish = model.notRequired->english;
        result.required = false;
        return result;
    }
    result.metAtNoDepth = required.outcome == DepthOutcome::NotMet;
    const CheckPart* governing = nullptr;
    double worst = -std::numeric_limits<double>::infinity();
    for (const CheckPart& part : model.parts) {
        // The capacities divide by h0: a depth that is not positive has none.
        const double capacity = h0 > 0 && std::isfinite(h0) ? part.capacity(h0) : kNaN;
        const double utilisation = capacity > 0 ? part.demand / capacity : kNaN;
        if (governing == nullptr || std::isnan(utilisation) || utilisation > worst) {
            governing = &part;
            worst = std::isnan(utilisation) ? std::numeric_limits<double>::infinity() : utilisation;
            result.capacity = capacity;
            result.utilisation = utilisation;
        }
    }
    result.demand = governing->demand;
    result.verdict
        = governing->demand <= result.capacity ? CheckVerdict::Holds : CheckVerdict::Fails;
    if (governing->terms)
        result.terms = governing->terms(h0);
    result.detail = governing->label.chinese;
    result.detailInEnglish = governing->label.english;
    result.unit = model.unit;
    return result;
}

//! ft of the case's grade and fy of its steel [kN/m2]; NaN for a row that does not exist.
struct Strengths {
    double ft;
    double fy;
};
Strengths StrengthsOf(const DesignCase& designCase)
{
    const bool grade = designCase.gradeIndex >= 0 && designCase.gradeIndex < kConcreteGradeCount;
    const bool steel = designCase.steelIndex >= 0 && designCase.steelIndex < kSteelGradeCount;
    return { grade ? kConcrete2010[designCase.gradeIndex].ft : kNaN,
        steel ? kSteelGrades[designCase.steelIndex].fy : kNaN };
}

//! The widths of the sections the two bar groups reinforce [m], across the bars: those of
//! the bar selection's strips (CapBarStripsOf), so that both take the same minimum.
struct BarSections {
    double x; //!< crossed by the bars along x (three-pile cap: the base band)
    double y; //!< crossed by the bars along y (three-pile cap: each waist band)
};
BarSections SectionsOfBars(const Jgj2008Inputs& in)
{
    CapLayout layout;
    layout.n = in.rules.form;
    layout.piles.assign(in.piles.begin(), in.piles.end());
    layout.outline.assign(in.outline.begin(), in.outline.end());
    const CapBarStrips strips = CapBarStripsOf(layout, in.b, in.h, kBarSideCover);
    return { strips.x.sectionWidth, strips.y.sectionWidth };
}

//! The intermediate values of the bars; a deep flexural member's own least ratio of Asx
//! beside the 0.15 % of the others.
std::vector<CheckTerm> BendingTerms(
    const DesignEvaluation& e, double fy, double h0, const BarSections& sections)
{
    std::vector<CheckTerm> terms { { "Mx", e.Mx, "kN·m" }, { "My", e.My, "kN·m" },
        { "fy", fy, "kN/m2" }, { "h0", h0, "m" }, { "Asx", e.steel.Asx, "mm2" },
        { "Asy", e.steel.Asy, "mm2" }, { "ρmin", kJgj2008MinimumRatio, "" } };
    if (e.deepBeam.member)
        terms.push_back({ "ρmin,x", e.deepBeam.longitudinalMinimumRatio, "" });
    terms.insert(terms.end(),
        { { "b0x", sections.x, "m" }, { "b0y", sections.y, "m" }, { "h", e.thickness, "m" },
            { "Asx,min", e.steelMinimum.Asx, "mm2" }, { "Asy,min", e.steelMinimum.Asy, "mm2" } });
    return terms;
}

//! The top bars of the hogging that piles in tension cause at the column faces: As =
//! M/(0.9 fy h0) as for the bottom bars, the top bars' centroid taken as far below the top as
//! a_s puts the bottom bars above the bottom.
void AddTopSteel(DesignEvaluation& e, const Jgj2008Inputs& in, double fy, double h0)
{
    const FaceMoments top = TensionFaceMoments(in.reactions, in.piles, in.b, in.h);
    e.MxTop = top.Mx;
    e.MyTop = top.My;
    e.steelTop = { top.My > 0 ? BendingBarArea(top.My, fy, h0) : 0,
        top.Mx > 0 ? BendingBarArea(top.Mx, fy, h0) : 0 };
    if ((top.Mx > 0 || top.My > 0) && in.texts == EvaluationTexts::Written) {
        e.bendingTerms.insert(e.bendingTerms.end(),
            { { "Mx,top", e.MxTop, "kN·m" }, { "My,top", e.MyTop, "kN·m" },
                { "Asx,top", e.steelTop.Asx, "mm2" }, { "Asy,top", e.steelTop.Asy, "mm2" } });
    }
}

//! Moments, bars at h0 and the least bars at the cap's thickness into the evaluation; a
//! two-pile cap that is a deep flexural member at h0 takes the lever arm of G.0.2 and the
//! least ratio of its tension bars (e.deepBeam).
void AddBending(
    DesignEvaluation& e, const Jgj2008Inputs& in, double fy, double h0, const TwoPileBeam* beam)
{
    if (in.rules.bending == BendingRule::ThreePileStrips) {
        const double Nmax = *std::max_element(in.reactions.begin(), in.reactions.end());
        const double sa = SmallestPileSpacing(in.piles);
        e.My = ThreePileStripMoment(Nmax, sa, 1, in.b); // base band, bars along x
        e.Mx = ThreePileStripMoment(Nmax, sa, 1, in.h); // each waist band
    } else {
        const FaceMoments moments = ColumnFaceMoments(in.reactions, in.piles, in.b, in.h);
        e.Mx = moments.Mx;
        e.My = moments.My;
    }
    // A negative moment puts no tension into the bottom bars.
    e.steel = { BendingBarArea(std::max(e.My, 0.0), fy, h0),
        BendingBarArea(std::max(e.Mx, 0.0), fy, h0) };
    const BarSections sections = SectionsOfBars(in);
    e.steelMinimum
        = { MinimumBarArea(sections.x, e.thickness), MinimumBarArea(sections.y, e.thickness) };
    if (beam != nullptr && e.deepBeam.member) {
        e.steel.Asx = DeepBeamBarArea(*beam, h0);
        e.steelMinimum.Asx = e.deepBeam.longitudinalMinimumRatio * sections.x * e.thickness * 1e6;
    }
    if (in.texts == EvaluationTexts::Written)
        e.bendingTerms = BendingTerms(e, fy, h0, sections);
    AddTopSteel(e, in, fy, h0);
}

//! The governing check and depth: the largest required depth (GoverningIndex). A check the
//! code does not ask for needs no depth (0) and so never governs a check that needs one.
//! Where no check needs any depth (the column covers every pile) none governs: the cap takes
//! its least thickness (4.2.1), so h0 is that thickness less a_s, never 0.
void SetGoverning(DesignEvaluation& e, std::span<const RequiredDepth> required, double as)
{
    const bool noneNeeded = !required.empty()
        && std::all_of(required.begin(), required.end(),
            [](const RequiredDepth& depth) { return depth.outcome == DepthOutcome::NotNeeded; });
    // In whole micrometres, as the thickness is rounded: 0.3 − 0.1 is 0.2 m, not a hair below.
    const double least = std::round((kMinimumCapThickness - as) * 1e6) / 1e6;
    // a_s that leaves the least cap no positive depth: the checks' depths as they are.
    if (noneNeeded && least > 0) {
        e.governing = -1;
        e.h0Governing = least;
        e.leastThicknessGoverns = true;
        return;
    }
    std::vector<double> depths;
    for (const RequiredDepth& depth : required)
        depths.push_back(depth.h0);
    e.governing = GoverningIndex(depths);
    e.h0Governing = e.governing < 0 ? kNaN : depths[e.governing];
}

DesignEvaluation EmptyEvaluation()
{
    DesignEvaluation e;
    e.edition = CodeEdition::Jgj94_2008;
    e.governing = -1;
    e.h0Governing = kNaN;
    e.h0Evaluated = kNaN;
    e.steel = { kNaN, kNaN };
    e.Mx = kNaN;
    e.My = kNaN;
    e.steelMinimum = { kNaN, kNaN };
    e.thickness = kNaN;
    e.MxTop = kNaN;
    e.MyTop = kNaN;
    e.steelTop = { kNaN, kNaN };
    return e;
}

} // namespace

double SuggestedThickness(double h0, double as)
{
    const double h = h0 + as;
    if (!std::isfinite(h) || std::fabs(h) > 1e6)
        return kNaN;
    // In whole micrometres first, so that 1.000 m + 0.100 m is 1100 mm and not a hair above.
    const long long micrometres = std::llround(h * 1e6);
    const long long rounded = (micrometres + 49'999) / 50'000 * 50'000;
    return std::max(static_cast<double>(rounded) / 1e6, kMinimumCapThickness);
}

namespace {

//! EvaluateJgj2008 but for its loadEffects block.
DesignEvaluation EvaluateOnPlan(const DesignCase& designCase, std::span<const CapPoint> piles,
    std::span<const CapPoint> outline, std::optional<double> h0Selected, EvaluationTexts texts)
{
    DesignEvaluation e = EmptyEvaluation();
    const FormRules* rules = FindFormRules(designCase.capForm);
    const bool written = texts == EvaluationTexts::Written;
    if (rules == nullptr || piles.empty() || outline.size() < 3) {
        if (written) {
            e.notes.push_back("承台形式无效，无法计算。");
            e.notesInEnglish.push_back("The cap form is not valid: nothing can be calculated.");
        }
        return e;
    }
    e.reactions = PileReactions(designCase.F, designCase.Mx, designCase.My, piles);
    const Strengths strengths = StrengthsOf(designCase);
    const Jgj2008Inputs in { piles, outline, e.reactions, *rules, designCase.F,
        designCase.EquivalentPileSide(), designCase.b, designCase.h, designCase.as, strengths.ft,
        texts };

    // In the order of the legacy edition: corner pile, column punching, shear; then, for the
    // two-pile cap, its checks as a deep flexural member.
    std::vector<CheckModel> models;
    models.reserve(5);
    models.push_back(CornerPileModel(in));
    models.push_back(ColumnPunchingModel(in));
    models.push_back(ShearModel(in));
    std::optional<TwoPileBeam> beam;
    if (designCase.capForm == 2) {
        const double M = ColumnFaceMoments(e.reactions, piles, designCase.b, designCase.h).My;
        beam = TwoPileBeamOf(designCase, in, M);
        models.push_back(DeepBeamBendingModel(*beam, texts));
        models.push_back(DeepBeamShearModel(in, *beam));
    }
    std::vector<RequiredDepth> required;
    required.reserve(models.size());
    for (const CheckModel& model : models)
        required.push_back(RequiredDepthOf(model));
    // The two-pile cap's shear and bending are one requirement each across the depth where
    // it becomes a deep flexural member.
    std::optional<TwoPileDepths> twoPile;
    if (beam) {
        twoPile = TwoPileRequiredDepths(*beam, required);
        e.governing = twoPile->governing;
        e.h0Governing = twoPile->h0Governing;
    } else {
        SetGoverning(e, required, designCase.as);
    }
    e.h0Evaluated = h0Selected.value_or(e.h0Governing);
    e.checks.reserve(models.size());
    for (std::size_t i = 0; i < models.size(); ++i)
        e.checks.push_back(ResultAt(models[i], required[i], e.h0Evaluated));
    if (twoPile)
        ApplyTwoPileMember(e, required, *beam, *twoPile, texts);
    e.thickness = SuggestedThickness(e.h0Evaluated, designCase.as);
    AddBending(e, in, strengths.fy, e.h0Evaluated, beam ? &*beam : nullptr);
    if (!written)
        return e;
    std::vector<WordedText> notes = PlausibilityNotes(designCase, in, e, required);
    if (twoPile && std::isfinite(twoPile->ordinaryBelow))
        notes.push_back(OrdinaryBelowNote(*twoPile));
    for (WordedText& note : notes) {
        e.notes.push_back(std::move(note.chinese));
        e.notesInEnglish.push_back(std::move(note.english));
    }
    return e;
}

} // namespace

DesignEvaluation EvaluateJgj2008(const DesignCase& designCase, std::span<const CapPoint> piles,
    std::span<const CapPoint> outline, std::optional<double> h0Selected, EvaluationTexts texts)
{
    DesignEvaluation evaluation = EvaluateOnPlan(designCase, piles, outline, h0Selected, texts);
    evaluation.loadEffects = ColumnLoadEffectsOf(evaluation);
    return evaluation;
}

DesignEvaluation EvaluateJgj2008(
    const DesignCase& designCase, std::optional<double> h0Selected, EvaluationTexts texts)
{
    const CapLayout layout = ComputeCapLayout(designCase);
    return EvaluateJgj2008(designCase, layout.piles, layout.outline, h0Selected, texts);
}

long NextThicknessStep(long millimetres, double as)
{
    const long last = std::lround(kDepthSearchCeiling * 1000) + 1;
    const auto thicknessAt = [as](long mm) { return SuggestedThickness(mm / 1000.0, as); };
    const double here = thicknessAt(millimetres);
    if (std::isnan(here))
        return millimetres + 1; // no thickness to step from: every millimetre on its own
    // The thickness steps where h0 + as passes it by half a micrometre (SuggestedThickness
    // rounds to micrometres first): at or after the millimetre above h0 = here − as. That
    // estimate can fall a millimetre short, never past the step, as (here − as) × 1000 is
    // rounded by far less than the half micrometre; and the thickness never falls as h0 grows.
    // So the step is the first millimetre from the estimate whose thickness differs.
    const double estimate = std::floor((here - as) * 1000) + 1;
    long next = millimetres + 1;
    if (std::isfinite(estimate))
        next = static_cast<long>(
            std::clamp(estimate, static_cast<double>(millimetres + 1), static_cast<double>(last)));
    while (next < last && thicknessAt(next) == here)
        ++next;
    return next;
}
