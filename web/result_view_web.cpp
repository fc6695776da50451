#include "web/result_view_web.h"

#include "document/input_view.h"
#include "document/number_entry.h"
#include "engine/cap_bars.h"
#include "engine/evaluation_bars.h"
#include "web/page_call.h"
#include "web/page_names.h"

#include <cmath>

namespace {

constexpr const char* kNone = "—";

//! value to decimals as the sheet writes it, with its unit, or "—" when there is none.
std::string Fixed(double value, int decimals, std::string_view unit = {})
{
    if (!std::isfinite(value))
        return kNone;
    std::string text = FormatFixedNumber(value, decimals);
    if (!unit.empty())
        text.append(" ").append(unit);
    return text;
}

std::string Depth(double h0)
{
    return Fixed(h0, 3, "m");
}

//! A ratio as a percentage to three decimals ("0.202%"), or "—".
std::string Percent(double ratio)
{
    return std::isfinite(ratio) ? FormatFixedNumber(ratio * 100, 3) + "%" : kNone;
}

Wording WordingOf(bool english)
{
    return english ? Wording::English : Wording::Chinese;
}

template <typename Items, typename Json> std::string JsonArray(const Items& items, Json json)
{
    std::string array = "[";
    for (const auto& item : items) {
        if (array.size() > 1)
            array += ',';
        array += json(item);
    }
    return array + ']';
}

//! The depth each check requires, as the legacy dialog's edits show them.
double RequiredDepth(const DesignEvaluation& evaluation, CheckKind kind)
{
    for (const CheckResult& check : evaluation.checks) {
        if (check.kind == kind)
            return check.h0Required;
    }
    return std::nan("");
}

//! A group of bars: where it runs, the bars chosen (or null, with the status saying why
//! there are none), and the basis when it is not bending, which the lines name.
std::string LegacyBarLine(const BarGroup& group, Wording wording)
{
    JsonObject line;
    line.Text("run", PageName(group.run)).Text("status", PageName(group.bars.status));
    if (group.bars.status == BarStatus::Chosen)
        line.Text("bars", BarDisplayText(group.bars, wording));
    if (group.bars.status == BarStatus::Chosen && group.bars.basis != BarBasis::Bending)
        line.Text("basis", PageName(group.bars.basis));
    return line.Done();
}

std::string LegacyView(const CapResultRecord& record, Wording wording)
{
    const DesignEvaluation& evaluation = record.evaluation;
    const std::string edits
        = JsonObject()
              .Text("asx", InputText(evaluation.steel.Asx))
              .Text("asy", InputText(evaluation.steel.Asy))
              .Text("corner", InputText(RequiredDepth(evaluation, CheckKind::CornerPile)))
              .Text("column", InputText(RequiredDepth(evaluation, CheckKind::ColumnPunching)))
              .Text("shear", InputText(RequiredDepth(evaluation, CheckKind::Shear)))
              .Text("h0", InputText(evaluation.h0Evaluated))
              .Done();
    const std::string bars = JsonArray(CapBarsOf(record.designCase, evaluation),
        [&](const BarGroup& group) { return LegacyBarLine(group, wording); });
    return JsonObject().Text("edition", "1994").Json("edits", edits).Json("bars", bars).Done();
}

//! A check's demand or capacity: 0.1 kN, a moment with its own unit beside the kN the
//! headings give.
std::string Amount(const CheckResult& check, double value)
{
    return Fixed(value, 1, check.unit == "kN" ? "" : check.unit);
}

std::string CheckRow(const CheckResult& check, bool governing, Wording wording)
{
    return JsonObject()
        .Text("kind", PageName(check.kind))
        .Boolean("governing", governing)
        .Boolean("fails", check.verdict == CheckVerdict::Fails)
        .Text("clause", check.clause)
        .Text("demand", Amount(check, check.demand))
        .Text("capacity", Amount(check, check.capacity))
        .Text("utilisation", Fixed(check.utilisation, 3))
        .Text("required", check.required ? Fixed(check.h0Required, 3) : kNone)
        .Text("verdict", VerdictText(check, wording))
        .Text("detail", wording == Wording::English ? check.detailInEnglish : check.detail)
        .Done();
}

//! The moment a group of bars carries [kN*m]: bars along x (and the three-pile cap's base
//! band) carry My, those along y (and the waist bands) Mx; the top bars the hogging of the
//! piles in tension.
double MomentOf(const DesignEvaluation& evaluation, BarRun run)
{
    switch (run) {
    case BarRun::TopX:
        return evaluation.MyTop;
    case BarRun::TopY:
        return evaluation.MxTop;
    case BarRun::AlongX:
    case BarRun::BaseBand:
        return evaluation.My;
    case BarRun::AlongY:
    case BarRun::LeftWaistBand:
    case BarRun::RightWaistBand:
        break;
    }
    return evaluation.Mx;
}

std::string SteelRow(const DesignEvaluation& evaluation, const BarGroup& group, Wording wording)
{
    const BarChoice& bars = group.bars;
    JsonObject row;
    row.Text("run", PageName(group.run))
        .Text("moment", Fixed(MomentOf(evaluation, group.run), 1))
        .Text("required", Fixed(bars.required, 1))
        .Text("minimum", Fixed(bars.minimum, 1))
        .Text("status", PageName(bars.status));
    if (bars.status == BarStatus::Chosen) {
        row.Text("bars", BarDisplayText(bars, wording))
            .Text("area", Fixed(bars.provided, 1, "mm²"))
            .Text("basis", PageName(bars.basis));
    }
    return row.Done();
}

//! A deep flexural member's distributed bars of one direction: the bars in each face and
//! their ratio, or the status that says why there are none.
std::string DistributedRow(const char* run, const DistributedBars& bars, Wording wording)
{
    JsonObject row;
    row.Text("run", run)
        .Text("status", PageName(bars.status))
        .Text("minimum", Percent(bars.minimumRatio));
    if (bars.status == BarStatus::Chosen)
        row.Text("bars", DistributedBarDisplayText(bars, wording))
            .Text("ratio", Percent(bars.ratio));
    return row.Done();
}

std::string Distributed(const DeepBeamDesign& deepBeam, Wording wording)
{
    if (!deepBeam.twoPile || !deepBeam.member)
        return "[]";
    return "[" + DistributedRow("horizontal", deepBeam.horizontal, wording) + ","
        + DistributedRow("vertical", deepBeam.vertical, wording) + "]";
}

std::string Governing(const DesignEvaluation& evaluation)
{
    // No check needs a depth: the least cap's h0, with no check named.
    if (evaluation.leastThicknessGoverns)
        return JsonObject()
            .Text("kind", "leastThickness")
            .Text("h0", Depth(evaluation.h0Governing))
            .Done();
    if (evaluation.governing < 0
        || evaluation.governing >= static_cast<int>(evaluation.checks.size()))
        return "null";
    return JsonObject()
        .Text("kind",
            PageName(evaluation.checks[static_cast<std::size_t>(evaluation.governing)].kind))
        .Text("h0", Depth(evaluation.h0Governing))
        .Done();
}

std::string ColumnLoadView(const CapResultRecord& record, Wording wording)
{
    const DesignEvaluation& evaluation = record.evaluation;
    int index = 0;
    const std::string checks = JsonArray(evaluation.checks, [&](const CheckResult& check) {
        return CheckRow(check, index++ == evaluation.governing, wording);
    });
    const std::string thickness = JsonObject()
                                      .Text("h0", Depth(evaluation.h0Evaluated))
                                      .Text("as", Depth(record.designCase.as))
                                      .Text("h", Depth(evaluation.thickness))
                                      .Done();
    const std::string steel = JsonArray(CapBarsOf(record.designCase, evaluation),
        [&](const BarGroup& group) { return SteelRow(evaluation, group, wording); });
    const auto text = [](const std::string& item) { return JsonStringText(item); };
    return JsonObject()
        .Text("edition", "2008")
        .Text("h0", InputText(evaluation.h0Evaluated))
        .Json("checks", checks)
        .Json("governing", Governing(evaluation))
        .Json("thickness", thickness)
        .Json("reactions",
            JsonArray(evaluation.reactions,
                [](double value) { return JsonStringText(Fixed(value, 1, "kN")); }))
        .Json("steel", steel)
        .Json("distributed", Distributed(evaluation.deepBeam, wording))
        .Json("notes",
            JsonArray(
                wording == Wording::English ? evaluation.notesInEnglish : evaluation.notes, text))
        .Done();
}

} // namespace

std::string ResultDialogView(const CapResultRecord& record, bool english)
{
    if (record.evaluation.edition == CodeEdition::Jgj94_2008)
        return ColumnLoadView(record, WordingOf(english));
    return LegacyView(record, WordingOf(english));
}
