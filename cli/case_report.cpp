#include "cli/case_report.h"

#include "cli/case_fields.h"
#include "cli/number_text.h"
#include "engine/cap_steel.h"

#include <cmath>

namespace {

// Width of the label column of the summary [characters].
constexpr std::size_t kLabelWidth = 36;
// Width of the value column, before the Chinese name [characters].
constexpr std::size_t kValueWidth = 16;

struct DepthCheck {
    const char* name;
    const char* chineseName;
    double DesignResult::*depth;
};

constexpr DepthCheck kDepthChecks[] = {
    { "corner-pile punching", "角桩冲切", &DesignResult::h0Corner },
    { "column punching", "整体冲切", &DesignResult::h0Column },
    { "shear", "剪切", &DesignResult::h0Shear },
};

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
    std::string text = ReadableText(value);
    if (!unit.empty())
        text.append(" ").append(unit);
    return text;
}

//! The check whose depth governs: the first of the three that equals the governing depth,
//! as the strict comparisons keep the earlier one on a tie.
const DepthCheck* GoverningCheck(const CaseReport& report)
{
    for (const DepthCheck& check : kDepthChecks) {
        if (report.result.*check.depth == report.h0Governing)
            return &check;
    }
    return nullptr;
}

} // namespace

CaseReport EvaluateCase(const DesignCase& designCase, std::optional<double> chosenDepth)
{
    CaseReport report { designCase, DeriveArguments(designCase), CalculateDesign(designCase), 0,
        chosenDepth.has_value() };
    report.h0Governing = report.result.h0Selected;
    if (chosenDepth) {
        const DesignArguments& x = report.derived;
        const SteelAreas steel = CapSteel(x.R, x.n, x.b, x.h, x.D, *chosenDepth);
        report.result.h0Selected = *chosenDepth;
        report.result.Asx = steel.Asx;
        report.result.Asy = steel.Asy;
    }
    return report;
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
    out += "\nEffective depth h0 required\n";
    for (const DepthCheck& check : kDepthChecks)
        Line(out, check.name, WithUnit(report.result.*check.depth, "m"), check.chineseName);
    const DepthCheck* governing = GoverningCheck(report);
    Line(out, "governing", WithUnit(report.h0Governing, "m"),
        governing != nullptr ? std::string("(") + governing->name + ")"
                             : "(a check found no depth)");
    if (report.depthChosen)
        Line(out, "chosen", WithUnit(report.result.h0Selected, "m"), "选定h0");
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
    out += "\nBottom bars, grade II, at h0 = " + WithUnit(report.result.h0Selected, "m") + "\n";
    Line(out, std::string("Asx  ") + bars.asx, WithUnit(report.result.Asx, "mm2"), bars.asxChinese);
    Line(out, std::string("Asy  ") + bars.asy, WithUnit(report.result.Asy, "mm2"), bars.asyChinese);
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
    const DesignResult& r = report.result;
    const DepthCheck* governing = GoverningCheck(report);
    out += "  \"results\": {\n";
    JsonMember(out, "    ", "h0_corner", JsonNumber(r.h0Corner));
    JsonMember(out, "    ", "h0_column", JsonNumber(r.h0Column));
    JsonMember(out, "    ", "h0_shear", JsonNumber(r.h0Shear));
    JsonMember(out, "    ", "h0_governing", JsonNumber(report.h0Governing));
    JsonMember(out, "    ", "governing_check",
        governing != nullptr ? JsonString(governing->name) : "null");
    JsonMember(out, "    ", "h0_selected", JsonNumber(r.h0Selected));
    JsonMember(out, "    ", "h0_chosen", report.depthChosen ? "true" : "false");
    JsonMember(out, "    ", "Asx", JsonNumber(r.Asx));
    JsonMember(out, "    ", "Asy", JsonNumber(r.Asy));
    const BarMeaning bars = BarsOf(report.designCase.capForm);
    JsonMember(out, "    ", "Asx_bars", JsonString(bars.asx));
    JsonMember(out, "    ", "Asy_bars", JsonString(bars.asy), true);
    out += "  }\n";
}

} // namespace

std::string FormatSummary(const CaseReport& report)
{
    std::string out = "Kelmora pile cap design (承台计算)\n\n";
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
