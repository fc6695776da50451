#include "engine/jgj94_2008/envelope.h"

#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/reactions.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! The plan the combinations are evaluated on.
struct Plan {
    std::span<const CapPoint> piles;
    std::span<const CapPoint> outline;
};

//! designCase with the loads of combination, its moments those at the cap bottom, all times
//! scale (a seismic combination's γRE): a case of one load, without the list of them.
DesignCase CaseFor(const DesignCase& designCase, const LoadCombination& combination,
    const CapBottomMoments& moments, double scale)
{
    DesignCase loaded = designCase;
    loaded.loading = {};
    loaded.F = scale * combination.F;
    loaded.Mx = scale * moments.Mx;
    loaded.My = scale * moments.My;
    return loaded;
}

bool SameDepth(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

//! The combination's checks at h0 (its own governing depth where none is given).
CombinationDesign DesignFor(const DesignCase& designCase, const LoadCombination& combination,
    int index, double h, const Plan& plan, std::optional<double> h0)
{
    const bool seismic = IsSeismic(combination.type);
    const double gamma = seismic ? kSeismicShearFactor : 1.0;
    const CapBottomMoments moments = MomentsAtCapBottom(combination, h);
    CombinationDesign design { index, gamma, moments,
        PileReactions(combination.F, moments.Mx, moments.My, plan.piles),
        EvaluateJgj2008(
            CaseFor(designCase, combination, moments, gamma), plan.piles, plan.outline, h0) };
    return design;
}

//! The same at the envelope's depth h0: its checks again unless already there, and a seismic
//! combination's bars.
void EvaluateAt(CombinationDesign& design, const DesignCase& designCase,
    const LoadCombination& combination, const Plan& plan, double h0)
{
    if (!SameDepth(design.checks.h0Evaluated, h0))
        design.checks
            = EvaluateJgj2008(CaseFor(designCase, combination, design.moments, design.gammaRE),
                plan.piles, plan.outline, h0);
    if (IsSeismic(combination.type))
        design.bending = EvaluateJgj2008(
            CaseFor(designCase, combination, design.moments, kSeismicBendingFactor), plan.piles,
            plan.outline, h0);
}

const DesignEvaluation& BendingOf(const CombinationDesign& design)
{
    return design.bending ? *design.bending : design.checks;
}

//! The combination whose governing depth is the largest: the first that has none (a check
//! without a depth leaves the cap undesigned), else the first of the deepest.
std::size_t GoverningDesign(const std::vector<CombinationDesign>& designs)
{
    std::size_t governing = 0;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const DesignEvaluation& e = designs[i].checks;
        if (e.governing < 0 && !e.leastThicknessGoverns)
            return i;
        if (e.h0Governing > designs[governing].checks.h0Governing)
            governing = i;
    }
    return governing;
}

//! NaN counts as the largest: a check without a depth or capacity is the worst.
double Largest(double value)
{
    return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
}

bool Fails(const CheckResult& check)
{
    return check.required && check.verdict == CheckVerdict::Fails;
}

//! a is worse than b: failing, then the larger required depth, then the larger utilisation.
bool Worse(const CheckResult& a, const CheckResult& b)
{
    if (Fails(a) != Fails(b))
        return Fails(a);
    if (Largest(a.h0Required) != Largest(b.h0Required))
        return Largest(a.h0Required) > Largest(b.h0Required);
    return Largest(a.utilisation) > Largest(b.utilisation);
}

bool IsForce(const CheckTerm& term)
{
    return term.unit == "kN" || term.unit == "kN·m";
}

//! Terms of an evaluation whose loads were taken times gamma, the forces and moments back
//! over gamma, with γRE among them.
std::vector<CheckTerm> TermsOverGamma(std::vector<CheckTerm> terms, double gamma)
{
    if (gamma == 1)
        return terms;
    for (CheckTerm& term : terms) {
        if (IsForce(term))
            term.value /= gamma;
    }
    terms.push_back({ "γRE", gamma, "" });
    return terms;
}

//! A check of an evaluation whose loads were taken times gamma, as the effect against the
//! capacity over γRE: the same utilisation and verdict.
CheckResult OverGamma(CheckResult check, double gamma)
{
    if (gamma == 1)
        return check;
    check.demand /= gamma;
    check.capacity /= gamma;
    check.terms = TermsOverGamma(std::move(check.terms), gamma);
    return check;
}

//! Every check of e the worst of the combinations'.
void CombineChecks(DesignEvaluation& e, const std::vector<CombinationDesign>& designs)
{
    for (std::size_t j = 0; j < e.checks.size(); ++j) {
        std::size_t worst = 0;
        double h0Required = designs[0].checks.checks[j].h0Required;
        bool metAtNoDepth = false;
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const CheckResult& check = designs[i].checks.checks[j];
            if (Worse(check, designs[worst].checks.checks[j]))
                worst = i;
            if (Largest(check.h0Required) > Largest(h0Required))
                h0Required = check.h0Required;
            metAtNoDepth = metAtNoDepth || check.metAtNoDepth;
        }
        e.checks[j] = OverGamma(designs[worst].checks.checks[j], designs[worst].gammaRE);
        e.checks[j].h0Required = h0Required;
        e.checks[j].metAtNoDepth = metAtNoDepth;
        e.checks[j].combination = designs[worst].combination;
    }
}

//! The index of the design whose field is the largest (NaN the largest).
template <typename Field>
std::size_t LargestBy(const std::vector<CombinationDesign>& designs, Field field)
{
    std::size_t largest = 0;
    for (std::size_t i = 1; i < designs.size(); ++i) {
        if (Largest(field(BendingOf(designs[i]))) > Largest(field(BendingOf(designs[largest]))))
            largest = i;
    }
    return largest;
}

//! Sets the value of the term symbol in terms, or adds it.
void SetTerm(std::vector<CheckTerm>& terms, const CheckTerm& term)
{
    const auto found = std::find_if(
        terms.begin(), terms.end(), [&](const CheckTerm& t) { return t.symbol == term.symbol; });
    if (found == terms.end())
        terms.push_back(term);
    else
        found->value = term.value;
}

//! The terms of symbols from the design's bending, forces back over its γRE.
void TakeTerms(std::vector<CheckTerm>& terms, const CombinationDesign& design,
    std::initializer_list<const char*> symbols)
{
    const DesignEvaluation& bending = BendingOf(design);
    const double gamma = design.bending ? kSeismicBendingFactor : 1.0;
    for (const CheckTerm& term : TermsOverGamma(bending.bendingTerms, gamma)) {
        for (const char* symbol : symbols) {
            if (term.symbol == symbol)
                SetTerm(terms, term);
        }
    }
}

//! The bars of e the largest each way, each with its moment and terms from its combination.
void CombineBending(CapEnvelope& envelope, const std::vector<CombinationDesign>& designs)
{
    DesignEvaluation& e = envelope.evaluation;
    const std::size_t x = LargestBy(designs, [](const DesignEvaluation& b) { return b.steel.Asx; });
    const std::size_t y = LargestBy(designs, [](const DesignEvaluation& b) { return b.steel.Asy; });
    const std::size_t topX
        = LargestBy(designs, [](const DesignEvaluation& b) { return b.steelTop.Asx; });
    const std::size_t topY
        = LargestBy(designs, [](const DesignEvaluation& b) { return b.steelTop.Asy; });
    const auto gammaOf
        = [&](std::size_t i) { return designs[i].bending ? kSeismicBendingFactor : 1.0; };
    e.steel = { BendingOf(designs[x]).steel.Asx, BendingOf(designs[y]).steel.Asy };
    e.My = BendingOf(designs[x]).My / gammaOf(x);
    e.Mx = BendingOf(designs[y]).Mx / gammaOf(y);
    e.steelTop = { BendingOf(designs[topX]).steelTop.Asx, BendingOf(designs[topY]).steelTop.Asy };
    e.MyTop = BendingOf(designs[topX]).MyTop / gammaOf(topX);
    e.MxTop = BendingOf(designs[topY]).MxTop / gammaOf(topY);
    e.bendingTerms = TermsOverGamma(BendingOf(designs[x]).bendingTerms, gammaOf(x));
    TakeTerms(e.bendingTerms, designs[y], { "Mx", "Asy" });
    if (e.MyTop > 0 || e.MxTop > 0) {
        TakeTerms(e.bendingTerms, designs[topX], { "My,top", "Asx,top" });
        TakeTerms(e.bendingTerms, designs[topY], { "Mx,top", "Asy,top" });
    }
    envelope.bendingX = designs[x].combination;
    envelope.bendingY = designs[y].combination;
    envelope.topX = designs[topX].combination;
    envelope.topY = designs[topY].combination;
}

//! The name a combination's own notes go under: its name, and for a seismic one that its
//! forces are times γRE.
WordedText NotePrefix(const LoadCombination& combination)
{
    if (IsSeismic(combination.type))
        return { "组合" + combination.name + "（地震组合，作用效应已乘γRE）：",
            "Combination " + combination.name + " (seismic, its effects times γRE): " };
    return { "组合" + combination.name + "：", "Combination " + combination.name + ": " };
}

bool Contains(const std::vector<std::string>& notes, const std::string& note)
{
    return std::find(notes.begin(), notes.end(), note) != notes.end();
}

//! The notes of every combination, in their order: a note every combination has once as it
//! is, a combination's own under its name (all as they are where there is one combination).
void CombineNotes(DesignEvaluation& e, const std::vector<CombinationDesign>& designs,
    std::span<const LoadCombination> combinations)
{
    const DesignEvaluation& first = designs[0].checks;
    for (const CombinationDesign& design : designs) {
        const DesignEvaluation& own = design.checks;
        for (std::size_t k = 0; k < own.notes.size(); ++k) {
            if (Contains(e.notes, own.notes[k]))
                continue;
            const bool shared
                = std::all_of(designs.begin(), designs.end(), [&](const CombinationDesign& other) {
                      return Contains(other.checks.notes, own.notes[k]);
                  });
            if (shared && &own != &first)
                continue; // said with the first combination's
            const WordedText prefix = NotePrefix(combinations[design.combination]);
            const bool plain = shared || designs.size() == 1;
            e.notes.push_back(plain ? own.notes[k] : prefix.chinese + own.notes[k]);
            e.notesInEnglish.push_back(
                plain ? own.notesInEnglish[k] : prefix.english + own.notesInEnglish[k]);
        }
    }
}

DesignEvaluation NoBasicCombination()
{
    DesignEvaluation e;
    e.edition = CodeEdition::Jgj94_2008;
    e.governing = -1;
    e.h0Governing = e.h0Evaluated = e.thickness = kNaN;
    e.steel = e.steelMinimum = e.steelTop = { kNaN, kNaN };
    e.Mx = e.My = e.MxTop = e.MyTop = kNaN;
    e.notes.push_back("无基本组合：承台未按基本组合验算（承台的承载力计算应采用传至承台顶面的荷载效"
                      "应基本组合，3.1.7）。");
    e.notesInEnglish.push_back("No basic combination: the cap is not checked (3.1.7 designs "
                               "the cap for the basic combination at the cap top).");
    return e;
}

//! The envelope with the horizontal forces' moments taken at thickness h [m].
CapEnvelope EnvelopeAt(const DesignCase& designCase, std::span<const LoadCombination> combinations,
    const std::vector<int>& basic, const Plan& plan, double h, std::optional<double> h0Selected)
{
    CapEnvelope envelope;
    for (int index : basic)
        envelope.combinations.push_back(
            DesignFor(designCase, combinations[index], index, h, plan, h0Selected));
    std::vector<CombinationDesign>& designs = envelope.combinations;
    const std::size_t governing = GoverningDesign(designs);
    const DesignEvaluation& deepest = designs[governing].checks;
    const double h0 = h0Selected.value_or(deepest.h0Governing);
    const int governingCheck = deepest.governing;
    const double h0Governing = deepest.h0Governing;
    for (CombinationDesign& design : designs)
        EvaluateAt(design, designCase, combinations[design.combination], plan, h0);
    envelope.governingCombination = designs[governing].combination;
    envelope.h = h;
    DesignEvaluation& e = envelope.evaluation;
    e = designs[governing].checks;
    e.governing = governingCheck;
    e.h0Governing = h0Governing;
    e.reactions = designs[governing].reactions;
    e.notes.clear();
    e.notesInEnglish.clear();
    CombineChecks(e, designs);
    CombineBending(envelope, designs);
    CombineNotes(e, designs, combinations);
    return envelope;
}

bool HasHorizontalForce(
    std::span<const LoadCombination> combinations, const std::vector<int>& basic)
{
    return std::any_of(basic.begin(), basic.end(),
        [&](int i) { return combinations[i].Hx != 0 || combinations[i].Hy != 0; });
}

//! Whether every horizontal force turns the same way as its combination's moment (or the
//! moment is zero), so that a thicker cap never has less moment at its bottom.
bool ForcesAddToMoments(
    std::span<const LoadCombination> combinations, const std::vector<int>& basic)
{
    return std::all_of(basic.begin(), basic.end(), [&](int i) {
        const LoadCombination& c = combinations[i];
        return c.Hy * c.Mx >= 0 && c.Hx * c.My >= 0;
    });
}

//! The next thickness step above h [m], 50 mm on, in the whole micrometres the stated
//! thicknesses are made of (SuggestedThickness), so that the two compare exactly.
double NextThickness(double h)
{
    return static_cast<double>(std::llround(h * 1e6) + 50'000) / 1e6;
}

//! The cap whose horizontal forces turn with its own stated thickness: from the least
//! thickness up, designed with the moments at a thickness until the design states that one.
//! Where a thicker cap has more moment, the search jumps to the thickness stated (none in
//! between can state itself); otherwise it steps 50 mm at a time, so that the thinnest cap
//! that carries its own moments is found.
CapEnvelope EnvelopeWithItsThickness(const DesignCase& designCase,
    std::span<const LoadCombination> combinations, const std::vector<int>& basic, const Plan& plan)
{
    const bool monotone = ForcesAddToMoments(combinations, basic);
    double h = kMinimumCapThickness;
    while (true) {
        CapEnvelope envelope = EnvelopeAt(designCase, combinations, basic, plan, h, std::nullopt);
        const double stated = envelope.evaluation.thickness;
        // No depth carries the cap (NaN), or the cap states the thickness it was designed at.
        if (stated == h || !std::isfinite(stated))
            return envelope;
        if (stated < h)
            return EnvelopeAt(designCase, combinations, basic, plan, h, h - designCase.as);
        h = monotone ? stated : NextThickness(h);
    }
}

//! EvaluateCapEnvelope but for its evaluation's loadEffects block.
CapEnvelope EnvelopeOf(const DesignCase& designCase, std::span<const LoadCombination> combinations,
    std::span<const CapPoint> piles, std::span<const CapPoint> outline,
    std::optional<double> h0Selected)
{
    const std::vector<int> basic = BasicCombinations(combinations);
    const Plan plan { piles, outline };
    if (basic.empty()) {
        CapEnvelope envelope { NoBasicCombination() };
        envelope.h = kNaN;
        return envelope;
    }
    if (!HasHorizontalForce(combinations, basic)) {
        CapEnvelope envelope = EnvelopeAt(designCase, combinations, basic, plan, kNaN, h0Selected);
        envelope.h = kNaN;
        return envelope;
    }
    if (h0Selected) {
        const double h = SuggestedThickness(*h0Selected, designCase.as);
        return EnvelopeAt(designCase, combinations, basic, plan, h, h0Selected);
    }
    return EnvelopeWithItsThickness(designCase, combinations, basic, plan);
}

} // namespace

CapEnvelope EvaluateCapEnvelope(const DesignCase& designCase,
    std::span<const LoadCombination> combinations, std::span<const CapPoint> piles,
    std::span<const CapPoint> outline, std::optional<double> h0Selected)
{
    CapEnvelope envelope = EnvelopeOf(designCase, combinations, piles, outline, h0Selected);
    envelope.evaluation.loadEffects = ColumnLoadEffectsOf(envelope.evaluation);
    return envelope;
}
