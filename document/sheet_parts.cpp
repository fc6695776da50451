#include "document/sheet_parts.h"

#include "document/number_entry.h"
#include "document/ui_text.h"

#include <charconv>
#include <cmath>

namespace {

const std::string kNone = "—";

std::string GroupName(const Catalogue& words, BarRun run)
{
    switch (run) {
    case BarRun::AlongX:
        return words.Text(TEXT_KEY("CalculationSheet", "x 向钢筋"));
    case BarRun::AlongY:
        return words.Text(TEXT_KEY("CalculationSheet", "y 向钢筋"));
    case BarRun::BaseBand:
        return words.Text(TEXT_KEY("CalculationSheet", "底边板带钢筋"));
    case BarRun::LeftWaistBand:
        return words.Text(TEXT_KEY("CalculationSheet", "左腰板带钢筋"));
    case BarRun::TopX:
        return words.Text(TEXT_KEY("CalculationSheet", "顶部 x 向钢筋（受拉桩）"));
    case BarRun::TopY:
        return words.Text(TEXT_KEY("CalculationSheet", "顶部 y 向钢筋（受拉桩）"));
    case BarRun::RightWaistBand:
        break;
    }
    return words.Text(TEXT_KEY("CalculationSheet", "右腰板带钢筋"));
}

//! Why the bars are not simply the bending's, in the engine's words
//! ("柱截面覆盖桩群，按构造配筋"), or nothing when they are.
std::string BasisReason(const Catalogue& words, BarBasis basis)
{
    const char* reason = BarBasisReason(basis);
    return *reason == '\0' ? std::string() : words.Text({ "BarBasis", reason });
}

//! The same after the text it explains: "；柱截面覆盖桩群，按构造配筋".
std::string BasisText(const Catalogue& words, BarBasis basis)
{
    const std::string reason = BasisReason(words, basis);
    return reason.empty() ? reason
                          : Phrase(words, TEXT_KEY("CalculationSheet", "；%1"), { reason });
}

//! The bars chosen and their area, or why there are none: "选用 16C25@150（HRB400），实配
//! As = 7854.0 mm²".
std::string ChoiceText(const Catalogue& words, const BarChoice& bars)
{
    switch (bars.status) {
    case BarStatus::NotComputable:
        return words.Text(TEXT_KEY("CalculationSheet", "无法选配钢筋"));
    case BarStatus::NothingFits:
        return Phrase(words, TEXT_KEY("CalculationSheet", "无合适配筋：超过 %1 所能提供的面积"),
            { LargestBarMark(bars.grade) });
    case BarStatus::Chosen:
        break;
    }
    std::string text = Phrase(words, TEXT_KEY("CalculationSheet", "选用 %1，实配 As = %2"),
        { BarDisplayText(bars, WordingOf(words)), SheetArea(bars.provided) });
    if (std::isfinite(bars.ratio)) {
        text += Phrase(words, TEXT_KEY("CalculationSheet", "，配筋率 %1%"),
            { FormatFixedNumber(bars.ratio * 100, 3) });
    }
    return text;
}

std::string GroupText(const Catalogue& words, const BarGroup& group)
{
    const BarChoice& bars = group.bars;
    std::string line = Phrase(words, TEXT_KEY("CalculationSheet", "%1：所需 As = %2"),
        { GroupName(words, group.run), SheetArea(bars.required) });
    if (bars.minimum > 0) {
        line += Phrase(
            words, TEXT_KEY("CalculationSheet", "，最小 As = %1"), { SheetArea(bars.minimum) });
    }
    line += Phrase(words, TEXT_KEY("CalculationSheet", "；%1"), { ChoiceText(words, bars) });
    return bars.status == BarStatus::Chosen ? line + BasisText(words, bars.basis) : line;
}

//! A ratio to four significant digits, as printf's %.4g writes it: β0 = 0.8842, ρmin = 0.0015.
std::string FourDigits(double value)
{
    char buffer[32];
    const std::to_chars_result result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : "—";
}

//! An intermediate value as the sheet prints it: "β0x = 0.8842", "Fl = 3600.0 kN".
std::string TermText(const CheckTerm& term)
{
    const std::string& unit = term.unit;
    if (unit == "kN" || unit == "kN·m")
        return term.symbol + " = " + SheetFixed(term.value, 1) + " " + unit;
    if (unit == "mm2")
        return term.symbol + " = " + SheetFixed(term.value, 1) + " mm²";
    if (unit == "m")
        return term.symbol + " = " + SheetFixed(term.value, 3) + " m";
    if (unit == "kN/m2")
        return term.symbol + " = " + SheetEntry(term.value) + " kN/m²";
    if (unit == "°")
        return term.symbol + " = " + SheetEntry(term.value) + "°";
    // The weight of the cap and the soil: its plan area and unit weights.
    if (unit == "m2")
        return term.symbol + " = " + SheetFixed(term.value, 3) + " m²";
    if (unit == "kN/m3")
        return term.symbol + " = " + SheetEntry(term.value) + " kN/m³";
    return term.symbol + " = " + (std::isfinite(term.value) ? FourDigits(term.value) : "—");
}

bool SameChoice(const BarChoice& a, const BarChoice& b)
{
    return a.status == b.status && a.count == b.count && a.diameter == b.diameter
        && a.spacing == b.spacing;
}

std::string DistributedLine(
    const Catalogue& words, TextKey name, const char* symbol, const DistributedBars& bars)
{
    std::string line = Phrase(words,
        TEXT_KEY("CalculationSheet", "%1（GB 50010 G.0.10、G.0.12）：最小 %2 = %3；"),
        { words.Text(name), symbol, SheetPercent(bars.minimumRatio) });
    switch (bars.status) {
    case BarStatus::Chosen:
        return line
            + Phrase(words, TEXT_KEY("CalculationSheet", "选用双排 %1（每侧一排），%2 = %3"),
                { DistributedBarDisplayText(bars, WordingOf(words)), symbol,
                    SheetPercent(bars.ratio) });
    case BarStatus::NothingFits:
        return line
            + Phrase(words, TEXT_KEY("CalculationSheet", "无合适配筋：超过双排 %1 所能提供的面积"),
                { LargestBarMark(bars.grade) });
    case BarStatus::NotComputable:
        break;
    }
    return line + words.Text(TEXT_KEY("CalculationSheet", "无法选配钢筋"));
}

} // namespace

std::string Phrase(const Catalogue& words, TextKey key, std::initializer_list<std::string> args)
{
    return WithArgs(words.Text(key), args);
}

std::string SheetFixed(double value, int decimals)
{
    return std::isfinite(value) ? FormatFixedNumber(value, decimals) : kNone;
}

std::string SheetEntry(double value)
{
    return FormatEntryNumber(value);
}

std::string SheetDepth(double h0)
{
    return std::isfinite(h0) ? FormatFixedNumber(h0, 3) + " m" : kNone;
}

std::string SheetArea(double area)
{
    return std::isfinite(area) ? FormatFixedNumber(area, 1) + " mm²" : kNone;
}

std::string SheetPercent(double ratio)
{
    return std::isfinite(ratio) ? FormatFixedNumber(ratio * 100, 3) + "%" : kNone;
}

std::string CheckNameIn(const Catalogue& words, CheckKind kind)
{
    return words.Text({ "InputCheck", CheckName(kind) });
}

std::string VerdictIn(const Catalogue& words, const CheckResult& check)
{
    return words.Text({ "Verdict", VerdictText(check) });
}

SheetCheckRow CheckRowOf(const Catalogue& words, const CheckResult& check)
{
    std::string name = CheckNameIn(words, check.kind);
    if (!check.clause.empty())
        name = Phrase(words, TEXT_KEY("CalculationSheet", "%1（%2）"), { name, check.clause });
    const std::string unit = " " + check.unit;
    SheetCheckRow row { name, kNone, SheetEntry(check.demand) + unit, kNone,
        VerdictIn(words, check), check.verdict == CheckVerdict::Fails };
    if (std::isfinite(check.capacity)) {
        row.capacity = SheetFixed(check.capacity, 1) + unit;
        row.utilisation = SheetFixed(check.utilisation, 3);
    } else {
        row.verdict = kNone; // no depth to check at
        row.exceeded = false;
    }
    for (const CheckTerm& term : check.terms) {
        std::string text = term.symbol + " = " + SheetEntry(term.value);
        if (!term.unit.empty())
            text += " " + term.unit;
        row.terms.push_back(text);
    }
    return row;
}

std::vector<std::string> GoverningDepthLines(
    const Catalogue& words, const DesignEvaluation& evaluation)
{
    std::vector<std::string> lines;
    if (evaluation.governing >= 0) {
        const CheckResult& governing
            = evaluation.checks[static_cast<std::size_t>(evaluation.governing)];
        lines.push_back(Phrase(words, TEXT_KEY("CalculationSheet", "控制高度 h0 = %1（%2）"),
            { SheetDepth(evaluation.h0Governing), CheckNameIn(words, governing.kind) }));
    } else if (evaluation.leastThicknessGoverns) {
        lines.push_back(Phrase(words,
            TEXT_KEY(
                "CalculationSheet", "控制高度 h0 = %1（无验算控制，承台取最小厚度300 mm，4.2.1）"),
            { SheetDepth(evaluation.h0Governing) }));
    } else {
        lines.push_back(
            words.Text(TEXT_KEY("CalculationSheet", "控制高度 h0 = —（有一项验算无解）")));
    }
    lines.push_back(Phrase(words, TEXT_KEY("CalculationSheet", "选用 h0 = %1"),
        { SheetDepth(evaluation.h0Evaluated) }));
    return lines;
}

SheetBlock Block(SheetSection section, std::string heading)
{
    SheetBlock block;
    block.section = section;
    block.heading = std::move(heading);
    return block;
}

SheetBlock ChecksBlock(const Catalogue& words, double h0, TextKey demand, TextKey utilisation)
{
    SheetBlock block = Block(SheetSection::Checks,
        Phrase(words, TEXT_KEY("CalculationSheet", "选用 h0 = %1 时的承载力"), { SheetDepth(h0) }));
    // The heading with the table's header and its first check.
    block.keepWithHeading = 2;
    block.checkHeadings = { words.Text(TEXT_KEY("CalculationSheet", "验算项目")),
        words.Text(TEXT_KEY("CalculationSheet", "承载力")), words.Text(demand),
        words.Text(utilisation), words.Text(TEXT_KEY("CalculationSheet", "结论")) };
    return block;
}

SheetLine Row(std::vector<std::string> cells)
{
    return { std::move(cells), false };
}

SheetLine Wrapped(std::string text)
{
    return { { std::move(text) }, true };
}

std::vector<std::string> TermLines(const Catalogue& words, const std::vector<CheckTerm>& terms)
{
    constexpr std::size_t kTermsPerLine = 5;
    const std::string separator = words.Text(TEXT_KEY("CalculationSheet", "，"));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i % kTermsPerLine == 0)
            lines.push_back(TermText(terms[i]));
        else
            lines.back() += separator + TermText(terms[i]);
    }
    return lines;
}

std::vector<std::string> BarLines(const Catalogue& words, const std::vector<BarGroup>& groups)
{
    std::vector<std::string> lines;
    for (const BarGroup& group : groups)
        lines.push_back(GroupText(words, group));
    return lines;
}

std::vector<std::string> LegacyBarCells(const Catalogue& words, const std::vector<BarGroup>& groups)
{
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const BarGroup& group = groups[i];
        // The two waist bands of a three-pile cap share Asy and their width: one cell.
        if (group.run == BarRun::LeftWaistBand && i + 1 < groups.size()
            && SameChoice(group.bars, groups[i + 1].bars)) {
            cells.push_back(Phrase(
                words, TEXT_KEY("CalculationSheet", "每腰%1"), { ChoiceText(words, group.bars) }));
            ++i;
            continue;
        }
        const bool band = group.run == BarRun::LeftWaistBand || group.run == BarRun::RightWaistBand;
        cells.push_back(band ? Phrase(words, TEXT_KEY("CalculationSheet", "%1%2"),
                            { GroupName(words, group.run), ChoiceText(words, group.bars) })
                             : ChoiceText(words, group.bars));
    }
    return cells;
}

std::vector<std::string> BarNotes(const Catalogue& words, const std::vector<BarGroup>& groups)
{
    std::vector<std::string> notes;
    for (const BarGroup& group : groups) {
        if (group.bars.status == BarStatus::Chosen && group.bars.basis != BarBasis::Bending) {
            notes.push_back(Phrase(words, TEXT_KEY("CalculationSheet", "%1：%2"),
                { GroupName(words, group.run), BasisReason(words, group.bars.basis) }));
        }
    }
    return notes;
}

std::vector<std::string> DistributedBarLines(const Catalogue& words, const DeepBeamDesign& deepBeam)
{
    if (!deepBeam.member)
        return {};
    return { DistributedLine(
                 words, TEXT_KEY("CalculationSheet", "水平分布钢筋"), "ρsh", deepBeam.horizontal),
        DistributedLine(
            words, TEXT_KEY("CalculationSheet", "竖向分布钢筋"), "ρsv", deepBeam.vertical) };
}
