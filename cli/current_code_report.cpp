#include "cli/current_code_report.h"

#include "cli/bar_report.h"
#include "cli/load_report.h"
#include "cli/report_text.h"
#include "engine/checks.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/number_format.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

//! An intermediate value rounded for reading: lengths to the millimetre, forces, moments and
//! areas to one decimal, strengths to whole kN/m2, ratios to three decimals (four below 0.1,
//! so that the least ratio 0.0015 shows).
NumberStyle TermStyle(const CheckTerm& term)
{
    if (term.unit == "kN" || term.unit == "kN·m" || term.unit == "mm2")
        return FixedOrNone(1);
    if (term.unit == "kN/m2")
        return FixedOrNone(0);
    if (term.unit.empty() && std::fabs(term.value) < 0.1)
        return FixedOrNone(4);
    return FixedOrNone(3);
}

std::string TermValue(const CheckTerm& term)
{
    return FormatWithUnit(term.value, TermStyle(term), term.unit);
}

//! The terms, but for those whose symbol is in shown (already on a line of their own).
void AppendTerms(std::string& out, const std::vector<CheckTerm>& terms,
    std::initializer_list<std::string_view> shown = {})
{
    for (const CheckTerm& term : terms) {
        if (std::find(shown.begin(), shown.end(), term.symbol) == shown.end())
            SummaryLine(out, "  " + term.symbol, TermValue(term));
    }
}

//! A moment check's demand and capacity are moments: "kN*m" as the summary writes them.
bool IsMoment(const CheckResult& check)
{
    return check.unit == "kN·m";
}

//! The combination a cap check comes of: the one it names, or the case's own where the case
//! has no list.
int CombinationOf(const CaseReport& report, const CheckResult& check)
{
    if (check.combination < 0 && report.designCase.loading.combinations.empty())
        return 0;
    return check.combination;
}

void AppendCheck(
    std::string& out, const CaseReport& report, const CheckResult& check, Wording wording)
{
    SummaryLine(out, std::string(InfoOf(check.kind).english) + ", " + check.clause,
        VerdictText(check, Wording::English), InfoOf(check.kind).name);
    if (report.loads) {
        const std::string name = CombinationName(*report.loads, CombinationOf(report, check));
        if (!name.empty())
            SummaryLine(out, "  combination", name);
    }
    const std::string& detail = DetailIn(check, wording);
    if (!check.required) {
        SummaryLine(out, "  why", detail);
        return;
    }
    const char* unit = IsMoment(check) ? "kN*m" : "kN";
    SummaryLine(out, "  demand", FixedWithUnit(check.demand, 1, unit));
    SummaryLine(out, "  capacity", FixedWithUnit(check.capacity, 1, unit));
    SummaryLine(out, "  utilisation", FixedWithUnit(check.utilisation, 3, ""));
    SummaryLine(out, "  h0 required", WithUnit(check.h0Required, "m"));
    AppendTerms(out, check.terms);
    if (!detail.empty())
        SummaryLine(out, "  at", detail);
}

void AppendReactions(std::string& out, const std::vector<double>& reactions)
{
    out += "\nPile reactions, in the plan's pile order\n";
    for (std::size_t i = 0; i < reactions.size(); ++i)
        SummaryLine(out, "N" + std::to_string(i + 1), FixedWithUnit(reactions[i], 1, "kN"));
}

void AppendChecks(std::string& out, const CaseReport& report, Wording wording)
{
    const DesignEvaluation& e = report.evaluation;
    out += "\nChecks at h0 = " + WithUnit(e.h0Evaluated, "m") + "\n";
    for (const CheckResult& check : e.checks)
        AppendCheck(out, report, check, wording);
    out += "\nEffective depth and thickness\n";
    const bool governs = e.governing >= 0;
    SummaryLine(out, "governing", WithUnit(e.h0Governing, "m"),
        governs ? std::string("(") + InfoOf(e.checks[e.governing].kind).english + ")"
            : e.leastThicknessGoverns ? "(no check governs: the least thickness, 300 mm, 4.2.1)"
                                      : "(a check found no depth)");
    if (report.loads && !report.designCase.loading.combinations.empty())
        SummaryLine(out, "governing combination",
            CombinationName(*report.loads, report.loads->cap.governingCombination));
    if (report.depthChosen)
        SummaryLine(out, "chosen", WithUnit(e.h0Evaluated, "m"), "选定h0");
    SummaryLine(out, "h    cap thickness", WithUnit(e.thickness, "m"), "承台厚度");
}

void AppendBending(std::string& out, const CaseReport& report)
{
    const DesignEvaluation& e = report.evaluation;
    const AreaMeaning areas = AreaMeaningOf(report.designCase.capForm);
    out += "\nBending and bottom bars, "
        + std::string(kSteelGrades[report.designCase.steelIndex].name)
        + ", at h0 = " + WithUnit(e.h0Evaluated, "m") + "\n";
    SummaryLine(out, "Mx   moment about x", FixedWithUnit(e.Mx, 1, "kN*m"));
    SummaryLine(out, "My   moment about y", FixedWithUnit(e.My, 1, "kN*m"));
    SummaryLine(out, std::string("Asx  ") + areas.asx, FixedWithUnit(e.steel.Asx, 1, "mm2"),
        areas.asxChinese);
    SummaryLine(out, std::string("Asy  ") + areas.asy, FixedWithUnit(e.steel.Asy, 1, "mm2"),
        areas.asyChinese);
    // A deep flexural member's tension bars take a least ratio of their own.
    const std::string leastX = e.deepBeam.member
        ? FixedWithUnit(e.deepBeam.longitudinalMinimumRatio * 100, 3, "%")
        : std::string("0.15 %");
    SummaryLine(out, "Asx  least (" + leastX + ")", FixedWithUnit(e.steelMinimum.Asx, 1, "mm2"));
    SummaryLine(out, "Asy  least (0.15 %)", FixedWithUnit(e.steelMinimum.Asy, 1, "mm2"));
    if (e.MxTop > 0 || e.MyTop > 0) {
        // Piles in tension pull the cap down beyond the column faces: top bars.
        SummaryLine(out, "Mx   top, piles in tension", FixedWithUnit(e.MxTop, 1, "kN*m"));
        SummaryLine(out, "My   top, piles in tension", FixedWithUnit(e.MyTop, 1, "kN*m"));
        SummaryLine(out, "Asx  top bars along x", FixedWithUnit(e.steelTop.Asx, 1, "mm2"),
            "承台顶部水平钢筋");
        SummaryLine(out, "Asy  top bars along y", FixedWithUnit(e.steelTop.Asy, 1, "mm2"),
            "承台顶部竖向钢筋");
    }
    // The moments, areas and depths have their lines above and in the headings.
    AppendTerms(out, e.bendingTerms,
        { "Mx", "My", "Asx", "Asy", "Asx,min", "Asy,min", "h0", "h", "Mx,top", "My,top", "Asx,top",
            "Asy,top" });
}

//! The distributed bars of one direction: "C12@140 (HRB400) each face, ratio 0.202 % (least
//! 0.200 %)".
std::string DistributedValue(const DistributedBars& bars)
{
    const std::string least = "(least " + FixedWithUnit(bars.minimumRatio * 100, 3, "%") + ")";
    switch (bars.status) {
    case BarStatus::Chosen:
        return DistributedBarDisplayText(bars, Wording::English) + " each face, ratio "
            + FixedWithUnit(bars.ratio * 100, 3, "%") + " " + least;
    case BarStatus::NothingFits:
        return "nothing fits " + least;
    case BarStatus::NotComputable:
        break;
    }
    return "none";
}

//! The two-pile cap as a deep flexural member: its span and, while it is one, its bars.
void AppendDeepBeam(std::string& out, const DeepBeamDesign& deep)
{
    if (!deep.twoPile)
        return;
    out += "\nTwo-pile cap as a deep flexural member (5.9.7, 4.2.3; GB 50010 Appendix G)\n";
    SummaryLine(
        out, "ln   clear distance between the piles", FixedWithUnit(deep.ln, 3, "m"), "两桩净距");
    SummaryLine(out, "l0   computing span, 1.15 ln", FixedWithUnit(deep.l0, 3, "m"), "计算跨度");
    SummaryLine(out, "b    cap width across the span", FixedWithUnit(deep.width, 3, "m"));
    SummaryLine(out, "l0/h", FixedWithUnit(deep.spanRatio, 3, ""),
        deep.member ? "深受弯构件" : "不是深受弯构件");
    if (!deep.member)
        return;
    SummaryLine(
        out, "Asx  least ratio", FixedWithUnit(deep.longitudinalMinimumRatio * 100, 3, "%"));
    SummaryLine(
        out, "horizontal distributed bars", DistributedValue(deep.horizontal), "水平分布钢筋");
    SummaryLine(out, "vertical distributed bars", DistributedValue(deep.vertical), "竖向分布钢筋");
}

//! One direction's distributed bars as a one-line object, and the comma when not last.
void AppendJsonDistributed(std::string& out, const DistributedBars& bars, bool last)
{
    const bool chosen = bars.status == BarStatus::Chosen;
    out.append("{ \"status\": ").append(JsonString(BarStatusKey(bars.status)));
    out.append(", \"bars\": ").append(chosen ? JsonString(DistributedBarText(bars)) : "null");
    out.append(", \"diameter_mm\": ").append(chosen ? std::to_string(bars.diameter) : "null");
    out.append(", \"spacing_mm\": ").append(chosen ? std::to_string(bars.spacing) : "null");
    out.append(", \"faces\": 2, \"ratio\": ").append(JsonNumber(bars.ratio));
    out.append(", \"minimum_ratio\": ").append(JsonNumber(bars.minimumRatio)).append(" }");
    out.append(last ? "\n" : ",\n");
}

//! The member "deep_beam": null but for a two-pile cap.
void AppendJsonDeepBeam(std::string& out, std::string_view indent, const DeepBeamDesign& deep)
{
    if (!deep.twoPile) {
        JsonMember(out, indent, "deep_beam", "null");
        return;
    }
    const std::string inner = std::string(indent) + "  ";
    out.append(indent).append("\"deep_beam\": {\n");
    JsonMember(out, inner, "member", deep.member ? "true" : "false");
    JsonMember(out, inner, "ln", JsonNumber(deep.ln));
    JsonMember(out, inner, "l0", JsonNumber(deep.l0));
    JsonMember(out, inner, "b", JsonNumber(deep.width));
    JsonMember(out, inner, "span_ratio", JsonNumber(deep.spanRatio));
    JsonMember(out, inner, "Asx_minimum_ratio",
        deep.member ? JsonNumber(deep.longitudinalMinimumRatio) : "null");
    out.append(inner).append("\"horizontal_bars\": ");
    if (deep.member)
        AppendJsonDistributed(out, deep.horizontal, false);
    else
        out.append("null,\n");
    out.append(inner).append("\"vertical_bars\": ");
    if (deep.member)
        AppendJsonDistributed(out, deep.vertical, true);
    else
        out.append("null\n");
    out.append(indent).append("},\n");
}

void AppendJsonTerms(std::string& out, std::string_view indent, std::string_view name,
    const std::vector<CheckTerm>& terms, bool last)
{
    out.append(indent).append("\"").append(name).append("\": [");
    for (std::size_t i = 0; i < terms.size(); ++i) {
        out.append(i == 0 ? "" : ", ").append("{ \"symbol\": ").append(JsonString(terms[i].symbol));
        out.append(", \"value\": ").append(JsonNumber(terms[i].value));
        out.append(", \"unit\": ").append(JsonString(terms[i].unit)).append(" }");
    }
    out.append(last ? "]\n" : "],\n");
}

void AppendJsonCheck(
    std::string& out, std::string_view indent, const CaseReport& report, const CheckResult& check)
{
    const std::string inner = std::string(indent) + "  ";
    out.append(indent).append("{\n");
    JsonMember(out, inner, "check", JsonString(InfoOf(check.kind).key));
    JsonMember(out, inner, "clause", JsonString(check.clause));
    JsonMember(out, inner, "combination",
        report.loads ? JsonCombination(*report.loads, CombinationOf(report, check)) : "null");
    JsonMember(out, inner, "required", check.required ? "true" : "false");
    // The unit is in the key: kN for a force, kN·m for the deep beam's moment.
    const bool moment = IsMoment(check);
    JsonMember(out, inner, moment ? "demand_kNm" : "demand_kN", JsonNumber(check.demand));
    JsonMember(out, inner, moment ? "capacity_kNm" : "capacity_kN", JsonNumber(check.capacity));
    JsonMember(out, inner, "utilisation", JsonNumber(check.utilisation));
    JsonMember(out, inner, "h0_required", JsonNumber(check.h0Required));
    JsonMember(out, inner, "verdict", JsonString(VerdictKey(check)));
    JsonMember(out, inner, "detail", JsonString(check.detail));
    AppendJsonTerms(out, inner, "terms", check.terms, true);
    out.append(indent).append("}");
}

void AppendJsonNumbers(std::string& out, std::string_view indent, std::string_view name,
    const std::vector<double>& values)
{
    out.append(indent).append("\"").append(name).append("\": [");
    for (std::size_t i = 0; i < values.size(); ++i)
        out.append(i == 0 ? "" : ", ").append(JsonNumber(values[i]));
    out.append("],\n");
}

} // namespace

void AppendCurrentCodeInputs(std::string& out, const DesignCase& c)
{
    // With combinations the case's own loads are not one of them.
    if (c.loading.combinations.empty()) {
        SummaryLine(
            out, "F    column force at the cap top", WithUnit(c.F, "kN"), "柱底竖向力设计值");
        SummaryLine(out, "Mx   column moment about x", WithUnit(c.Mx, "kN*m"), "弯矩Mx");
        SummaryLine(out, "My   column moment about y", WithUnit(c.My, "kN*m"), "弯矩My");
    }
    SummaryLine(out, "bar grade", kSteelGrades[c.steelIndex].name, "钢筋牌号");
    SummaryLine(out, "as   cap bottom to bar centroid", WithUnit(c.as, "m"), "钢筋合力点至承台底");
}

void AppendCurrentCodeStrengths(std::string& out, const DesignCase& c)
{
    const Concrete2010& concrete = kConcrete2010[c.gradeIndex];
    SummaryLine(out, "ft   design tensile strength", WithUnit(concrete.ft, "kN/m2"));
    SummaryLine(out, "fc   design compressive strength", WithUnit(concrete.fc, "kN/m2"));
    SummaryLine(
        out, "fy   design strength of the bars", WithUnit(kSteelGrades[c.steelIndex].fy, "kN/m2"));
}

void AppendCurrentCodeResults(std::string& out, const CaseReport& report, Wording wording)
{
    AppendReactions(out, report.evaluation.reactions);
    AppendChecks(out, report, wording);
    AppendBending(out, report);
    AppendDeepBeam(out, report.evaluation.deepBeam);
}

void AppendCurrentCodeNotes(std::string& out, const DesignEvaluation& evaluation, Wording wording)
{
    const std::vector<std::string>& notes = NotesIn(evaluation, wording);
    if (notes.empty())
        return;
    out += "\nNotes\n";
    for (const std::string& note : notes)
        out.append("  - ").append(note).append("\n");
}

void AppendJsonCurrentCodeInputs(std::string& out, std::string_view indent, const DesignCase& c)
{
    JsonMember(out, indent, "F", JsonNumber(c.F));
    JsonMember(out, indent, "Mx", JsonNumber(c.Mx));
    JsonMember(out, indent, "My", JsonNumber(c.My));
    JsonMember(out, indent, "steel", JsonString(kSteelGrades[c.steelIndex].name));
    JsonMember(out, indent, "as", JsonNumber(c.as), true);
}

void AppendJsonCurrentCodeStrengths(std::string& out, std::string_view indent, const DesignCase& c)
{
    JsonMember(out, indent, "ft", JsonNumber(kConcrete2010[c.gradeIndex].ft));
    JsonMember(out, indent, "fc", JsonNumber(kConcrete2010[c.gradeIndex].fc));
    JsonMember(out, indent, "fy", JsonNumber(kSteelGrades[c.steelIndex].fy), true);
}

void AppendJsonCurrentCodeResults(
    std::string& out, std::string_view indent, const CaseReport& report)
{
    const DesignEvaluation& e = report.evaluation;
    AppendJsonNumbers(out, indent, "reactions_kN", e.reactions);
    out.append(indent).append("\"checks\": [\n");
    const std::string inner = std::string(indent) + "  ";
    for (std::size_t i = 0; i < e.checks.size(); ++i) {
        AppendJsonCheck(out, inner, report, e.checks[i]);
        out.append(i + 1 < e.checks.size() ? ",\n" : "\n");
    }
    out.append(indent).append("],\n");
    JsonMember(out, indent, "governing_check",
        e.governing >= 0 ? JsonString(InfoOf(e.checks[e.governing].kind).key) : "null");
    JsonMember(out, indent, "h0_governing", JsonNumber(e.h0Governing));
    JsonMember(out, indent, "h0_selected", JsonNumber(e.h0Evaluated));
    JsonMember(out, indent, "h0_chosen", report.depthChosen ? "true" : "false");
    JsonMember(out, indent, "h", JsonNumber(e.thickness));
    JsonMember(out, indent, "Mx_kNm", JsonNumber(e.Mx));
    JsonMember(out, indent, "My_kNm", JsonNumber(e.My));
    JsonMember(out, indent, "Asx", JsonNumber(e.steel.Asx));
    JsonMember(out, indent, "Asy", JsonNumber(e.steel.Asy));
    JsonMember(out, indent, "Asx_min", JsonNumber(e.steelMinimum.Asx));
    JsonMember(out, indent, "Asy_min", JsonNumber(e.steelMinimum.Asy));
    // The hogging of piles in tension: 0 while none is.
    JsonMember(out, indent, "Mx_top_kNm", JsonNumber(e.MxTop));
    JsonMember(out, indent, "My_top_kNm", JsonNumber(e.MyTop));
    JsonMember(out, indent, "Asx_top", JsonNumber(e.steelTop.Asx));
    JsonMember(out, indent, "Asy_top", JsonNumber(e.steelTop.Asy));
    AppendJsonTerms(out, indent, "bending_terms", e.bendingTerms, false);
    if (report.loads)
        AppendJsonLoads(out, indent, *report.loads);
    AppendJsonDeepBeam(out, indent, e.deepBeam);
}

void AppendJsonNotes(
    std::string& out, std::string_view indent, const std::vector<std::string>& notes)
{
    out.append(indent).append("\"notes\": [");
    for (std::size_t i = 0; i < notes.size(); ++i)
        out.append(i == 0 ? "\n" : ",\n").append(indent).append("  ").append(JsonString(notes[i]));
    out.append(notes.empty() ? "]\n" : "\n" + std::string(indent) + "]\n");
}
