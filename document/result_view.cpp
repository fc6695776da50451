#include "document/result_view.h"

#include "document/catalogue.h"
#include "document/number_entry.h"
#include "document/result_notes.h"
#include "engine/evaluation_bars.h"

#include <charconv>
#include <cmath>

namespace {

const std::string kNone = "—";

std::string Text(TextKey key)
{
    return InterfaceCatalogue().Text(key);
}

std::string Fixed(double value, int decimals)
{
    return FormatFixedNumber(value, decimals);
}

//! An intermediate value to six significant digits, as printf's %.6g writes it in the C
//! locale ("0.375", "1.3e+06"): enough to check a formula by hand.
std::string Significant(double value)
{
    char buffer[32];
    const std::to_chars_result result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : "?";
}

std::string Percent(double ratio)
{
    return Fixed(ratio * 100, 3) + "%";
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? separator : std::string()) + parts[i];
    return text;
}

std::vector<std::string> TermLines(const CheckResult& check)
{
    std::vector<std::string> lines;
    for (const CheckTerm& term : check.terms) {
        std::string line = term.symbol + " = " + Significant(term.value);
        if (!term.unit.empty())
            line += " " + term.unit;
        lines.push_back(line);
    }
    return lines;
}

CheckRowView CheckRowOf(const CheckResult& check, bool governing, Wording wording)
{
    CheckRowView row { check.kind };
    const std::string name = CheckNameText(check.kind);
    row.name = governing ? WithArgs(Text(TEXT_KEY("CCheckTable", "%1（控制）")), { name }) : name;
    row.clause = check.clause;
    const bool shown = check.required;
    // The heading gives kN; a moment carries its own unit.
    const std::string unit = check.unit == "kN" ? std::string() : " " + check.unit;
    row.demand = shown ? Fixed(check.demand, 1) + unit : kNone;
    row.capacity = shown ? Fixed(check.capacity, 1) + unit : kNone;
    row.utilisation = shown ? Fixed(check.utilisation, 3) : kNone;
    row.required = shown ? Fixed(check.h0Required, 3) : kNone;
    row.verdict = Text({ "Verdict", VerdictText(check) });
    row.detail = DetailIn(check, wording);
    row.terms = TermLines(check);
    row.governing = governing;
    row.fails = check.required && check.verdict == CheckVerdict::Fails;
    return row;
}

BarRowView BarRowOf(const BarGroup& group)
{
    const BarChoice& bars = group.bars;
    const bool chosen = bars.status == BarStatus::Chosen;
    BarRowView row;
    row.run = BarRunText(group.run);
    row.required = Fixed(bars.required, 1);
    // The legacy edition sets no least area.
    row.minimum = bars.minimum > 0 ? Fixed(bars.minimum, 1) : kNone;
    row.bars = chosen ? BarText(bars) : kNone;
    row.provided = chosen ? Fixed(bars.provided, 1) : kNone;
    // A ratio needs the cap's thickness, which only the current code gives.
    row.ratio = std::isfinite(bars.ratio) ? Percent(bars.ratio) : kNone;
    row.reason = BarReasonText(bars);
    row.problem = !chosen;
    return row;
}

//! A deep flexural member's distributed bars of one direction: both faces carry them, a mesh
//! each side (GB 50010 G.0.10).
BarRowView DistributedRowOf(TextKey name, const DistributedBars& bars)
{
    const bool chosen = bars.status == BarStatus::Chosen;
    BarRowView row { Text(name), kNone, kNone };
    row.bars = chosen
        ? WithArgs(Text(TEXT_KEY("CBarTable", "双排%1")), { DistributedBarText(bars) })
        : kNone;
    row.provided = kNone;
    row.ratio = chosen ? Percent(bars.ratio) : kNone;
    row.reason = chosen ? WithArgs(Text(TEXT_KEY("CBarTable", "最小配筋率%1（GB 50010 G.0.12）")),
                     { Percent(bars.minimumRatio) })
                        : BarReasonText(BarChoice { .status = bars.status, .grade = bars.grade });
    row.problem = !chosen;
    return row;
}

//! The grade of the bars, named in the heading of the marks that write it as a letter.
std::string BarsHeading(const std::vector<BarGroup>& groups)
{
    if (groups.empty())
        return Text(TEXT_KEY("CBarTable", "钢筋"));
    return WithArgs(Text(TEXT_KEY("CBarTable", "钢筋（%1）")),
        { BarGradeName(groups.front().bars.grade, WordingOf(InterfaceCatalogue())) });
}

void ComposeBars(const CapResultRecord& record, ResultView& view)
{
    const std::vector<BarGroup>& groups = record.evaluation.bars;
    view.barsHeading = BarsHeading(groups);
    std::vector<BarRowView>& rows = view.bars;
    for (const BarGroup& group : groups)
        rows.push_back(BarRowOf(group));
    const DeepBeamDesign& deepBeam = record.evaluation.deepBeam;
    if (deepBeam.member) {
        rows.push_back(
            DistributedRowOf(TEXT_KEY("CBarTable", "水平分布钢筋"), deepBeam.horizontal));
        rows.push_back(DistributedRowOf(TEXT_KEY("CBarTable", "竖向分布钢筋"), deepBeam.vertical));
    }
}

const CheckResult* GoverningCheck(const DesignEvaluation& evaluation)
{
    const bool known = evaluation.governing >= 0
        && evaluation.governing < static_cast<int>(evaluation.checks.size());
    return known ? &evaluation.checks[static_cast<std::size_t>(evaluation.governing)] : nullptr;
}

std::string RequiredDepth(const DesignEvaluation& evaluation, CheckKind kind)
{
    const CheckResult* check = FindCheck(evaluation, kind);
    return FormatEntryNumber(check != nullptr ? check->h0Required : std::nan(""));
}

void ComposeLegacyLines(const CapResultRecord& record, ResultView& view)
{
    const DesignEvaluation& evaluation = record.evaluation;
    view.legacyEdits = LegacyResultEdits { RequiredDepth(evaluation, CheckKind::CornerPile),
        RequiredDepth(evaluation, CheckKind::ColumnPunching),
        RequiredDepth(evaluation, CheckKind::Shear), FormatEntryNumber(evaluation.h0Evaluated),
        FormatEntryNumber(evaluation.steel.Asx), FormatEntryNumber(evaluation.steel.Asy) };
    ResultNotes notes = DescribeResult(record.designCase, record.evaluation);
    view.governingLine = std::move(notes.governing);
    view.warnings = std::move(notes.warnings);
    view.notes = std::move(notes.notes);
}

std::string FailingLine(const DesignEvaluation& evaluation)
{
    std::vector<std::string> failing;
    for (const CheckResult& check : evaluation.checks) {
        if (check.required && check.verdict == CheckVerdict::Fails)
            failing.push_back(CheckNameText(check.kind));
    }
    if (failing.empty())
        return {};
    return WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "选定h0 = %1 m时不满足：%2")),
        { Fixed(evaluation.h0Evaluated, 3),
            Joined(failing, Text(TEXT_KEY("CCapResult2008Dlg", "、"))) });
}

std::string ReactionsLine(const DesignEvaluation& evaluation)
{
    std::vector<std::string> reactions;
    for (std::size_t i = 0; i < evaluation.reactions.size(); ++i) {
        reactions.push_back(WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "N%1 = %2")),
            { std::to_string(i + 1), Fixed(evaluation.reactions[i], 1) }));
    }
    return WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "桩顶净反力(kN)：%1")),
        { Joined(reactions, Text(TEXT_KEY("CCapResult2008Dlg", "，"))) });
}

std::string BendingLine(const CapResultRecord& record)
{
    const DesignEvaluation& evaluation = record.evaluation;
    const std::string grade = evaluation.materials.steel;
    return WithArgs(Text(TEXT_KEY("CCapResult2008Dlg",
                        "弯矩：Mx = %1 kN·m，My = %2 kN·m；所需钢筋面积（%3）：Asx = %4 mm²，"
                        "Asy = %5 mm²")),
        { Fixed(evaluation.Mx, 1), Fixed(evaluation.My, 1), grade, Fixed(evaluation.steel.Asx, 1),
            Fixed(evaluation.steel.Asy, 1) });
}

void ComposeJgj2008Lines(const CapResultRecord& record, ResultView& view)
{
    const DesignEvaluation& evaluation = record.evaluation;
    const Wording wording = WordingOf(InterfaceCatalogue());
    for (std::size_t i = 0; i < evaluation.checks.size(); ++i) {
        view.checks.push_back(
            CheckRowOf(evaluation.checks[i], static_cast<int>(i) == evaluation.governing, wording));
    }
    if (const CheckResult* governing = GoverningCheck(evaluation)) {
        view.governingLine
            = WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "控制验算：%1（%2），所需h0 = %3 m")),
                { CheckNameText(governing->kind), governing->clause,
                    Fixed(evaluation.h0Governing, 3) });
    }
    if (std::string failing = FailingLine(evaluation); !failing.empty())
        view.warnings.push_back(std::move(failing));
    view.reactions = ReactionsLine(evaluation);
    view.bending = BendingLine(record);
    view.notes = NotesIn(evaluation, wording);
    ComposePileLines(record, view);
}

} // namespace

std::vector<std::string> CheckTableHeadings()
{
    return { Text(TEXT_KEY("CCheckTable", "验算")), Text(TEXT_KEY("CCheckTable", "条文")),
        Text(TEXT_KEY("CCheckTable", "效应(kN)")), Text(TEXT_KEY("CCheckTable", "抗力(kN)")),
        Text(TEXT_KEY("CCheckTable", "利用率")), Text(TEXT_KEY("CCheckTable", "所需h0(m)")),
        Text(TEXT_KEY("CCheckTable", "结论")), Text(TEXT_KEY("CCheckTable", "说明")) };
}

std::vector<std::string> BarTableHeadings()
{
    return { Text(TEXT_KEY("CBarTable", "钢筋")), Text(TEXT_KEY("CBarTable", "所需面积(mm²)")),
        Text(TEXT_KEY("CBarTable", "最小面积(mm²)")), Text(TEXT_KEY("CBarTable", "选用钢筋")),
        Text(TEXT_KEY("CBarTable", "实配面积(mm²)")), Text(TEXT_KEY("CBarTable", "配筋率")),
        Text(TEXT_KEY("CBarTable", "说明")) };
}

std::string CheckNameText(CheckKind kind)
{
    return Text({ "InputCheck", CheckName(kind) });
}

std::string BarRunText(BarRun run)
{
    switch (run) {
    case BarRun::AlongX:
        return Text(TEXT_KEY("CBarTable", "x向（Asx）"));
    case BarRun::AlongY:
        return Text(TEXT_KEY("CBarTable", "y向（Asy）"));
    case BarRun::BaseBand:
        return Text(TEXT_KEY("CBarTable", "底边带（Asx）"));
    case BarRun::LeftWaistBand:
        return Text(TEXT_KEY("CBarTable", "左腰带（Asy）"));
    case BarRun::RightWaistBand:
        return Text(TEXT_KEY("CBarTable", "右腰带（Asy）"));
    case BarRun::TopX:
        return Text(TEXT_KEY("CBarTable", "顶部x向（Asx,top）"));
    case BarRun::TopY:
        return Text(TEXT_KEY("CBarTable", "顶部y向（Asy,top）"));
    }
    return {};
}

std::string BarReasonText(const BarChoice& bars)
{
    switch (bars.status) {
    case BarStatus::NothingFits:
        return WithArgs(
            Text(TEXT_KEY("CBarTable", "%1仍不足所需面积，无法选配，请加大承台有效高度")),
            { LargestBarMark(bars.grade) });
    case BarStatus::NotComputable:
        return Text(TEXT_KEY("CBarTable", "无法计算钢筋"));
    case BarStatus::Chosen:
        break;
    }
    // The engine's words, as the sheet and the command line give them.
    const char* reason = BarBasisReason(bars.basis);
    return *reason != '\0' ? Text({ "BarBasis", reason }) : std::string();
}

ResultView ComposeResultView(const CapResultRecord& record)
{
    ResultView view { record.evaluation.edition };
    if (const CheckResult* governing = GoverningCheck(record.evaluation))
        view.governing = governing->kind;
    if (record.evaluation.edition == CodeEdition::Jgj94_2008)
        ComposeJgj2008Lines(record, view);
    else
        ComposeLegacyLines(record, view);
    ComposeBars(record, view);
    return view;
}
