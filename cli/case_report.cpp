#include "cli/case_report.h"

#include "cli/bar_report.h"
#include "cli/case_fields.h"
#include "cli/current_code_report.h"
#include "cli/load_report.h"
#include "cli/report_text.h"
#include "document/app_title.h"
#include "document/catalogue.h"
#include "document/result_notes.h"
#include "engine/cap_quantities.h"
#include "engine/checks.h"
#include "engine/edition.h"
#include "engine/evaluation_bars.h"

#include <limits>
#include <string>
#include <vector>

namespace {

bool IsCurrentCode(const CaseReport& report)
{
    return report.designCase.edition == CodeEdition::Jgj94_2008;
}

//! The check whose depth governs, or nullptr when a check found no depth.
const CheckResult* GoverningCheck(const DesignEvaluation& evaluation)
{
    if (evaluation.governing < 0)
        return nullptr;
    return &evaluation.checks[evaluation.governing];
}

//! The depth the check of that kind requires [m]; NaN when the evaluation has none.
double RequiredDepth(const DesignEvaluation& evaluation, CheckKind kind)
{
    const CheckResult* check = FindCheck(evaluation, kind);
    return check != nullptr ? check->h0Required : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

CaseReport EvaluateCase(const DesignCase& designCase, std::optional<double> chosenDepth)
{
    CaseReport report { designCase, DeriveArguments(designCase),
        chosenDepth ? EvaluateDesign(designCase, *chosenDepth) : EvaluateDesign(designCase),
        chosenDepth.has_value(), {} };
    report.bars = CapBarsOf(designCase, report.evaluation);
    if (designCase.edition == CodeEdition::Jgj94_2008)
        report.loads = EvaluateLoadDesign(designCase, designCase.loading, chosenDepth);
    return report;
}

namespace {

void AppendInputs(std::string& out, const DesignCase& designCase)
{
    out += "Inputs\n";
    SummaryLine(out, "pile kind", PileKindName(designCase.pileKind),
        designCase.pileKind == PileKind::Round ? "圆桩" : "方桩");
    SummaryLine(
        out, "cap form", std::to_string(designCase.capForm), CapFormCaption(designCase.capForm));
    SummaryLine(out, "concrete grade", designCase.Grade().name, "混凝土");
    SummaryLine(out, "d    pile size", WithUnit(designCase.d, "m"), "桩尺寸");
    SummaryLine(out, "D/d  pile spacing over pile size", WithUnit(designCase.spacingRatio, ""));
    SummaryLine(out, "c/d  edge distance over pile size", WithUnit(designCase.edgeRatio, ""));
    SummaryLine(out, "b    column width", WithUnit(designCase.b, "m"), "柱宽");
    SummaryLine(out, "h    column height", WithUnit(designCase.h, "m"), "柱高");
    if (designCase.edition == CodeEdition::Jgj94_2008) {
        AppendCurrentCodeInputs(out, designCase);
        AppendLoadInputs(out, designCase);
        return;
    }
    SummaryLine(
        out, "R    design force on one pile", WithUnit(designCase.R, "kN"), "单桩承载力设计值");
}

void AppendDerived(std::string& out, const CaseReport& report)
{
    const DesignArguments& x = report.derived;
    out += "\nDerived\n";
    SummaryLine(out, "a    equivalent square pile side", WithUnit(x.a, "m"));
    SummaryLine(out, "D    pile spacing", WithUnit(x.D, "m"), "桩距");
    SummaryLine(out, "c    pile centre to cap edge", WithUnit(x.c, "m"), "承台边距");
    if (IsCurrentCode(report)) {
        AppendCurrentCodeStrengths(out, report.designCase);
        return;
    }
    SummaryLine(out, "ft   design tensile strength", WithUnit(x.ft, "kN/m2"));
    SummaryLine(out, "fc   design compressive strength", WithUnit(x.fc, "kN/m2"));
}

void AppendDepths(std::string& out, const CaseReport& report)
{
    const DesignEvaluation& evaluation = report.evaluation;
    out += "\nEffective depth h0 required\n";
    for (const CheckResult& check : evaluation.checks) {
        SummaryLine(out, InfoOf(check.kind).english, WithUnit(check.h0Required, "m"),
            InfoOf(check.kind).name);
    }
    const CheckResult* governing = GoverningCheck(evaluation);
    SummaryLine(out, "governing", WithUnit(evaluation.h0Governing, "m"),
        governing != nullptr ? std::string("(") + InfoOf(governing->kind).english + ")"
                             : "(a check found no depth)");
    if (report.depthChosen)
        SummaryLine(out, "chosen", WithUnit(evaluation.h0Evaluated, "m"), "选定h0");
}

void AppendAreas(std::string& out, const CaseReport& report)
{
    const AreaMeaning bars = AreaMeaningOf(report.designCase.capForm);
    const DesignEvaluation& evaluation = report.evaluation;
    out += "\nBottom bars, grade II, at h0 = " + WithUnit(evaluation.h0Evaluated, "m") + "\n";
    SummaryLine(out, std::string("Asx  ") + bars.asx, WithUnit(evaluation.steel.Asx, "mm2"),
        bars.asxChinese);
    SummaryLine(out, std::string("Asy  ") + bars.asy, WithUnit(evaluation.steel.Asy, "mm2"),
        bars.asyChinese);
}

void AppendJsonInputs(std::string& out, const DesignCase& c)
{
    out += "  \"inputs\": {\n";
    JsonMember(out, "    ", "pile", JsonString(PileKindName(c.pileKind)));
    JsonMember(out, "    ", "form", std::to_string(c.capForm));
    JsonMember(out, "    ", "form_caption", JsonString(CapFormCaption(c.capForm)));
    JsonMember(out, "    ", "grade", JsonString(c.Grade().name));
    JsonMember(out, "    ", "d", JsonNumber(c.d));
    JsonMember(out, "    ", "D_ratio", JsonNumber(c.spacingRatio));
    JsonMember(out, "    ", "c_ratio", JsonNumber(c.edgeRatio));
    JsonMember(out, "    ", "b", JsonNumber(c.b));
    JsonMember(out, "    ", "h", JsonNumber(c.h));
    if (c.edition == CodeEdition::Jgj94_2008) {
        AppendJsonLoadInputs(out, "    ", c);
        AppendJsonCurrentCodeInputs(out, "    ", c);
    } else
        JsonMember(out, "    ", "R", JsonNumber(c.R), true);
    out += "  },\n";
}

void AppendJsonDerived(std::string& out, const CaseReport& report)
{
    const DesignArguments& x = report.derived;
    out += "  \"derived\": {\n";
    JsonMember(out, "    ", "a", JsonNumber(x.a));
    JsonMember(out, "    ", "D", JsonNumber(x.D));
    JsonMember(out, "    ", "c", JsonNumber(x.c));
    if (IsCurrentCode(report)) {
        AppendJsonCurrentCodeStrengths(out, "    ", report.designCase);
    } else {
        JsonMember(out, "    ", "ft", JsonNumber(x.ft));
        JsonMember(out, "    ", "fc", JsonNumber(x.fc), true);
    }
    out += "  },\n";
}

void AppendJsonResults(std::string& out, const CaseReport& report)
{
    const DesignEvaluation& evaluation = report.evaluation;
    const CheckResult* governing = GoverningCheck(evaluation);
    out += "  \"results\": {\n";
    JsonMember(
        out, "    ", "h0_corner", JsonNumber(RequiredDepth(evaluation, CheckKind::CornerPile)));
    JsonMember(
        out, "    ", "h0_column", JsonNumber(RequiredDepth(evaluation, CheckKind::ColumnPunching)));
    JsonMember(out, "    ", "h0_shear", JsonNumber(RequiredDepth(evaluation, CheckKind::Shear)));
    JsonMember(out, "    ", "h0_governing", JsonNumber(evaluation.h0Governing));
    JsonMember(out, "    ", "governing_check",
        governing != nullptr ? JsonString(InfoOf(governing->kind).english) : "null");
    JsonMember(out, "    ", "h0_selected", JsonNumber(evaluation.h0Evaluated));
    JsonMember(out, "    ", "h0_chosen", report.depthChosen ? "true" : "false");
    JsonMember(out, "    ", "Asx", JsonNumber(evaluation.steel.Asx));
    JsonMember(out, "    ", "Asy", JsonNumber(evaluation.steel.Asy));
    const AreaMeaning bars = AreaMeaningOf(report.designCase.capForm);
    JsonMember(out, "    ", "Asx_bars", JsonString(bars.asx));
    JsonMember(out, "    ", "Asy_bars", JsonString(bars.asy), true);
    out += "  },\n";
}

//! The words of the wording asked for: the translation file's English, or the Chinese.
const Catalogue& WordsOf(Wording wording)
{
    return wording == Wording::English ? EnglishCatalogue() : ChineseCatalogue();
}

//! The plausibility notes of a legacy case, as its results dialog and sheet give them: a
//! column beyond the cap (whose result stands), piles closer than 2.5 d, a depth above 10 m,
//! bars by detailing where the column covers the piles.
std::vector<std::string> LegacyNotes(const CaseReport& report, const Catalogue& words)
{
    return DescribeResult(report.designCase, report.evaluation, words).notes;
}

void AppendLegacyNotes(std::string& out, const CaseReport& report, Wording wording)
{
    const std::vector<std::string> notes = LegacyNotes(report, WordsOf(wording));
    if (notes.empty())
        return;
    out += "\nNotes\n";
    for (const std::string& note : notes)
        out.append("  - ").append(note).append("\n");
}

//! What the current code's cap takes to build at the evaluated depth; the legacy edition
//! designs no thickness, and its output stays as it always was.
CapQuantities QuantitiesOf(const CaseReport& report)
{
    return CapQuantitiesOf(report.designCase, report.evaluation, report.bars);
}

void AppendQuantities(std::string& out, const CaseReport& report)
{
    const CapQuantities q = QuantitiesOf(report);
    out += "\nQuantities\n";
    SummaryLine(out, "concrete (plan area × h)", FixedWithUnit(q.concrete, 3, "m3"), "混凝土");
    SummaryLine(out, "steel, bottom bars", FixedWithUnit(q.steel.bottom, 1, "kg"), "钢筋");
    if (q.steel.top > 0)
        SummaryLine(out, "steel, top bars", FixedWithUnit(q.steel.top, 1, "kg"));
}

} // namespace

std::string FormatSummary(const CaseReport& report, Wording wording)
{
    std::string out = std::string("Kelmora pile cap design (") + kAppTitle + ")\n";
    if (IsCurrentCode(report))
        out += kCurrentCodeHeading;
    out += '\n';
    AppendInputs(out, report.designCase);
    AppendDerived(out, report);
    if (IsCurrentCode(report)) {
        AppendCurrentCodeResults(out, report, wording);
        if (report.loads)
            AppendPileChecks(out, *report.loads, wording);
    } else {
        AppendDepths(out, report);
        AppendAreas(out, report);
    }
    AppendBarSection(out, report.bars, report.evaluation.h0Evaluated, WordsOf(wording));
    if (IsCurrentCode(report))
        AppendQuantities(out, report);
    if (IsCurrentCode(report))
        AppendCurrentCodeNotes(out, report.evaluation, wording);
    else
        AppendLegacyNotes(out, report, wording);
    return out;
}

std::string FormatJson(const CaseReport& report)
{
    std::string out = "{\n";
    JsonMember(out, "  ", "code", JsonString(EditionOf(report.designCase.edition).name));
    AppendJsonInputs(out, report.designCase);
    AppendJsonDerived(out, report);
    if (IsCurrentCode(report))
        AppendJsonCurrentCodeResults(out, "  ", report);
    else
        AppendJsonResults(out, report);
    AppendJsonBars(out, "  ", report.bars, false);
    if (IsCurrentCode(report)) {
        const CapQuantities q = QuantitiesOf(report);
        JsonMember(out, "  ", "concrete_m3", JsonNumber(q.concrete));
        JsonMember(out, "  ", "steel_kg", JsonNumber(q.steel.Total()));
    }
    // The JSON is the same in every language: the notes as the files and the sheet write them.
    AppendJsonNotes(out, "  ",
        IsCurrentCode(report) ? report.evaluation.notes : LegacyNotes(report, ChineseCatalogue()));
    out += "}\n";
    return out;
}
