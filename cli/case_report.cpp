#include "cli/case_report.h"

#include "cli/case_fields.h"
#include "cli/number_text.h"
#include "document/app_title.h"
#include "document/number_entry.h"

#include <cmath>
#include <limits>

namespace {

// Width of the label column of the summary [characters].
constexpr std::size_t kLabelWidth = 36;
// Width of the value column, before the Chinese name [characters].
constexpr std::size_t kValueWidth = 16;

void Line(
    std::string& out, std::string_view label, const std::string& value, std::string_view note = {})
{
    out.append("  ").append(label);
    out.append(label.size() < kLabelWidth ? kLabelWidth - label.size() : 1, ' ');
    out.append(value);
    if (!note.empty())
        out.append(value.size() < kValueWidth ? kValueWidth - value.size() : 1, ' ').append(note);
    out += '\n';
}

std::string WithUnit(double value, std::string_view unit)
{
    if (std::isnan(value))
        return "none";
    std::string text = FormatEntryNumber(value);
    if (!unit.empty())
        text.append(" ").append(unit);
    return text;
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
    return { designCase, DeriveArguments(designCase),
        chosenDepth ? EvaluateDesign(designCase, *chosenDepth) : EvaluateDesign(designCase),
        chosenDepth.has_value() };
}

namespace {

void AppendInputs(std::string& out, const DesignCase& designCase)
{
    out += "Inputs\n";
    Line(out, "pile kind", PileKindName(designCase.pileKind),
        designCase.pileKind == PileKind::Round ? "圆桩" : "方桩");
    Line(out, "cap form", std::to_string(designCase.capForm), CapFormCaption(designCase.capForm));
    Line(out, "concrete grade", designCase.Grade().name, "混凝土");
    Line(out, "d    pile size", WithUnit(designCase.d, "m"), "桩尺寸");
    Line(out, "D/d  pile spacing over pile size", WithUnit(designCase.spacingRatio, ""));
    Line(out, "c/d  edge distance over pile size", WithUnit(designCase.edgeRatio, ""));
    Line(out, "b    column width", WithUnit(designCase.b, "m"), "柱宽");
    Line(out, "h    column height", WithUnit(designCase.h, "m"), "柱高");
    Line(out, "R    design force on one pile", WithUnit(designCase.R, "kN"), "单桩承载力设计值");
}

void AppendDerived(std::string& out, const DesignArguments& x)
{
    out += "\nDerived\n";
    Line(out, "a    equivalent square pile side", WithUnit(x.a, "m"));
    Line(out, "D    pile spacing", WithUnit(x.D, "m"), "桩距");
    Line(out, "c    pile centre to cap edge", WithUnit(x.c, "m"), "承台边距");
    Line(out, "ft   design tensile strength", WithUnit(x.ft, "kN/m2"));
    Line(out, "fc   design compressive strength", WithUnit(x.fc, "kN/m2"));
}

void AppendDepths(std::string& out, const CaseReport& report)
{
    const DesignEvaluation& evaluation = report.evaluation;
    out += "\nEffective depth h0 required\n";
    for (const CheckResult& check : evaluation.checks) {
        Line(out, CheckNameInEnglish(check.kind), WithUnit(check.h0Required, "m"),
            CheckName(check.kind));
    }
    const CheckResult* governing = GoverningCheck(evaluation);
    Line(out, "governing", WithUnit(evaluation.h0Governing, "m"),
        governing != nullptr ? std::string("(") + CheckNameInEnglish(governing->kind) + ")"
                             : "(a check found no depth)");
    if (report.depthChosen)
        Line(out, "chosen", WithUnit(evaluation.h0Evaluated, "m"), "选定h0");
}

//! What the two areas are: the three-pile cap has bars along its edges instead of along x
//! and y.
struct BarMeaning {
    const char* asx;
    const char* asy;
    const char* asxChinese;
    const char* asyChinese;
};

BarMeaning BarsOf(CapForm form)
{
    if (form == 3)
        return { "bars along the bottom edge", "bars along each waist edge", "三桩承台底边钢筋",
            "三桩承台腰边钢筋" };
    return { "bars along x", "bars along y", "承台水平钢筋", "承台竖向钢筋" };
}

void AppendBars(std::string& out, const CaseReport& report)
{
    const BarMeaning bars = BarsOf(report.designCase.capForm);
    const DesignEvaluation& evaluation = report.evaluation;
    out += "\nBottom bars, grade II, at h0 = " + WithUnit(evaluation.h0Evaluated, "m") + "\n";
    Line(out, std::string("Asx  ") + bars.asx, WithUnit(evaluation.steel.Asx, "mm2"),
        bars.asxChinese);
    Line(out, std::string("Asy  ") + bars.asy, WithUnit(evaluation.steel.Asy, "mm2"),
        bars.asyChinese);
}

void JsonMember(std::string& out, std::string_view indent, std::string_view name,
    const std::string& value, bool last = false)
{
    out.append(indent).append("\"").append(name).append("\": ").append(value);
    out.append(last ? "\n" : ",\n");
}

std::string JsonNumber(double value)
{
    return std::isfinite(value) ? ShortestText(value) : "null";
}

std::string JsonString(std::string_view text)
{
    // Our strings (names, captions) hold no quote, backslash or control character.
    return "\"" + std::string(text) + "\"";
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
    JsonMember(out, "    ", "R", JsonNumber(c.R), true);
    out += "  },\n";
}

void AppendJsonDerived(std::string& out, const DesignArguments& x)
{
    out += "  \"derived\": {\n";
    JsonMember(out, "    ", "a", JsonNumber(x.a));
    JsonMember(out, "    ", "D", JsonNumber(x.D));
    JsonMember(out, "    ", "c", JsonNumber(x.c));
    JsonMember(out, "    ", "ft", JsonNumber(x.ft));
    JsonMember(out, "    ", "fc", JsonNumber(x.fc), true);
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
        governing != nullptr ? JsonString(CheckNameInEnglish(governing->kind)) : "null");
    JsonMember(out, "    ", "h0_selected", JsonNumber(evaluation.h0Evaluated));
    JsonMember(out, "    ", "h0_chosen", report.depthChosen ? "true" : "false");
    JsonMember(out, "    ", "Asx", JsonNumber(evaluation.steel.Asx));
    JsonMember(out, "    ", "Asy", JsonNumber(evaluation.steel.Asy));
    const BarMeaning bars = BarsOf(report.designCase.capForm);
    JsonMember(out, "    ", "Asx_bars", JsonString(bars.asx));
    JsonMember(out, "    ", "Asy_bars", JsonString(bars.asy), true);
    out += "  }\n";
}

} // namespace

std::string FormatSummary(const CaseReport& report)
{
    std::string out = std::string("Kelmora pile cap design (") + kAppTitle + ")\n\n";
    AppendInputs(out, report.designCase);
    AppendDerived(out, report.derived);
    AppendDepths(out, report);
    AppendBars(out, report);
    return out;
}

std::string FormatJson(const CaseReport& report)
{
    std::string out = "{\n";
    AppendJsonInputs(out, report.designCase);
    AppendJsonDerived(out, report.derived);
    AppendJsonResults(out, report);
    out += "}\n";
    return out;
}
