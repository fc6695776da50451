// JGJ 94-2008's sheet from the building's loads: the combinations and the foundation among the
// inputs, the weight of the cap and the soil on it with its terms, each standard combination's
// moments at the cap bottom and pile forces, the pile checks (5.2.1, 5.4.5, 5.7.1) and the
// local compression under the column, each with its clause and combination.
#include "document/sheet_parts.h"
#include "engine/cap_layout.h"
#include "engine/jgj94_2008/load_design.h"

#include <cmath>

namespace {

//! A capacity or depth given, or the sheet's word for one not given.
std::string GivenEntry(const Catalogue& words, const std::optional<double>& value, const char* unit)
{
    if (!value)
        return words.Text(TEXT_KEY("CalculationSheet", "未给出"));
    return SheetEntry(*value) + " " + unit;
}

std::string CombinationTypeIn(const Catalogue& words, CombinationType type)
{
    return CombinationTypeName(type, WordingOf(words));
}

//! The depth the loads were designed at: the engineer's, where the record's differs from the
//! governing one, else none (the envelope's own).
std::optional<double> ChosenDepth(const DesignEvaluation& evaluation)
{
    const double h0 = evaluation.h0Evaluated;
    if (!std::isfinite(h0) || !(h0 > 0) || h0 == evaluation.h0Governing)
        return std::nullopt;
    return h0;
}

SheetCheckRow LoadCheckRow(const Catalogue& words, const LoadDesign& loads, const LoadCheck& check)
{
    const Wording wording = WordingOf(words);
    SheetCheckRow row;
    row.check = Phrase(words, TEXT_KEY("CalculationSheet", "%1（%2）"),
        { LoadCheckName(check.kind, wording), check.clause });
    const bool numbers = check.verdict == LoadVerdict::Holds || check.verdict == LoadVerdict::Fails;
    row.capacity = numbers ? SheetFixed(check.capacity, 1) + " kN" : "—";
    row.demand = numbers ? SheetFixed(check.demand, 1) + " kN" : "—";
    row.utilisation = numbers ? SheetFixed(check.utilisation, 3) : "—";
    row.verdict = LoadVerdictText(check.verdict, wording);
    // A pile check not made is no pass: it stands out as a failure does.
    row.exceeded = check.verdict == LoadVerdict::Fails || check.verdict == LoadVerdict::NotChecked;
    const std::size_t index = static_cast<std::size_t>(check.combination);
    if (check.combination >= 0 && index < loads.combinations.size())
        row.method = Phrase(words, TEXT_KEY("CalculationSheet", "组合 %1（%2）"),
            { loads.combinations[index].name,
                CombinationTypeIn(words, loads.combinations[index].type) });
    row.detail = check.detail.In(wording);
    row.terms = TermLines(words, check.terms);
    return row;
}

SheetBlock ChecksTable(const Catalogue& words, std::string heading)
{
    SheetBlock block = Block(SheetSection::Checks, std::move(heading));
    block.keepWithHeading = 2;
    block.checkHeadings = { words.Text(TEXT_KEY("CalculationSheet", "验算项目")),
        words.Text(TEXT_KEY("CalculationSheet", "承载力")),
        words.Text(TEXT_KEY("CalculationSheet", "作用力")),
        words.Text(TEXT_KEY("CalculationSheet", "利用率")),
        words.Text(TEXT_KEY("CalculationSheet", "结论")) };
    return block;
}

//! One standard combination: its moments at the cap bottom, then each pile's force with its
//! place, two piles to a row.
void AddReactions(const Catalogue& words, const LoadDesign& loads,
    const StandardReactions& reactions, const CapLayout& layout, SheetBlock& block)
{
    const LoadCombination& combination
        = loads.combinations[static_cast<std::size_t>(reactions.combination)];
    block.lines.push_back(Row({ Phrase(words,
        TEXT_KEY("CalculationSheet",
            "组合 %1（%2）：承台底 Mxk = %3 kN·m，Myk = %4 kN·m，(Fk + Gk)/n = %5 kN"),
        { combination.name, CombinationTypeIn(words, combination.type), SheetFixed(reactions.Mx, 1),
            SheetFixed(reactions.My, 1), SheetFixed(reactions.Nmean, 1) }) }));
    for (std::size_t i = 0; i < reactions.N.size(); ++i) {
        std::string cell = Phrase(words, TEXT_KEY("CalculationSheet", "N%1k = %2 kN"),
            { std::to_string(i + 1), SheetFixed(reactions.N[i], 1) });
        if (i < layout.piles.size())
            cell += Phrase(words, TEXT_KEY("CalculationSheet", "（x = %1 m，y = %2 m）"),
                { SheetFixed(layout.piles[i].x, 3), SheetFixed(layout.piles[i].y, 3) });
        if (i % 2 == 0)
            block.lines.push_back(Row({ cell }));
        else
            block.lines.back().cells.push_back(cell);
    }
}

SheetBlock PileBlock(const Catalogue& words, const CapResultRecord& record, const LoadDesign& loads)
{
    SheetBlock block = Block(
        SheetSection::Piles, words.Text(TEXT_KEY("CalculationSheet", "桩基竖向承载力验算")));
    if (const std::optional<CapAndSoilWeight>& weight = loads.piles.weight) {
        block.lines.push_back(Row({ Phrase(words,
            TEXT_KEY("CalculationSheet",
                "承台及其上土重 Gk = A·[γ·dw + (γ − 10)·(d − dw)] = %1 "
                "kN（5.1.1，地下水位以下扣除水的重度）"),
            { SheetFixed(weight->Gk, 1) }) }));
        for (std::string& line : TermLines(words, CapAndSoilWeightTerms(*weight)))
            block.lines.push_back(Row({ std::move(line) }));
    } else {
        block.lines.push_back(Row({ words.Text(
            TEXT_KEY("CalculationSheet", "承台底埋深未给出，未计算承台及其上土重 Gk。")) }));
    }
    const CapLayout layout = ComputeCapLayout(record.designCase);
    for (const StandardReactions& reactions : loads.piles.reactions)
        AddReactions(words, loads, reactions, layout, block);
    return block;
}

std::string LoadsText(const Catalogue& words, const LoadCombination& c)
{
    return Phrase(words,
        TEXT_KEY("CalculationSheet",
            "组合 %1（%2）：F = %3 kN，Mx = %4 kN·m，My = %5 kN·m，Hx = %6 kN，Hy = %7 kN"),
        { c.name, CombinationTypeIn(words, c.type), SheetEntry(c.F), SheetEntry(c.Mx),
            SheetEntry(c.My), SheetEntry(c.Hx), SheetEntry(c.Hy) });
}

} // namespace

bool HasBuildingLoads(const DesignCase& designCase)
{
    return designCase.loading != CapLoading {};
}

std::vector<SheetLine> LoadInputRows(const Catalogue& words, const DesignCase& designCase)
{
    const CapLoading& loading = designCase.loading;
    std::vector<SheetLine> rows;
    if (loading.combinations.empty()) {
        rows.push_back(Row({ Phrase(words,
            TEXT_KEY("CalculationSheet", "水平力 Hx = %1 kN，Hy = %2 kN（承台顶面）"),
            { SheetEntry(loading.Hx), SheetEntry(loading.Hy) }) }));
    }
    for (const LoadCombination& combination : loading.combinations)
        rows.push_back(Row({ LoadsText(words, combination) }));
    const Foundation& foundation = loading.foundation;
    rows.push_back(Row({ Phrase(words,
        TEXT_KEY("CalculationSheet", "承台底埋深 d = %1，平均重度 γ = %2 kN/m³，地下水位 dw = %3"),
        { GivenEntry(words, foundation.depth, "m"), SheetEntry(foundation.unitWeight),
            foundation.waterDepth ? SheetEntry(*foundation.waterDepth) + " m"
                                  : words.Text(TEXT_KEY("CalculationSheet", "无")) }) }));
    rows.push_back(Row({ Phrase(words,
        TEXT_KEY("CalculationSheet", "单桩竖向承载力特征值 Ra = %1，抗拔承载力 %2，水平承载力 %3"),
        { GivenEntry(words, loading.piles.R, "kN"), GivenEntry(words, loading.piles.uplift, "kN"),
            GivenEntry(words, loading.piles.horizontal, "kN") }) }));
    if (loading.columnGradeIndex >= 0 && loading.columnGradeIndex < kConcreteGradeCount)
        rows.push_back(Row({ Phrase(words, TEXT_KEY("CalculationSheet", "柱混凝土：%1"),
            { kConcreteGrades[static_cast<std::size_t>(loading.columnGradeIndex)].name }) }));
    return rows;
}

std::string CapCheckCombination(const Catalogue& words, const DesignCase& designCase, int index)
{
    const std::vector<LoadCombination>& list = designCase.loading.combinations;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return {};
    return Phrase(words, TEXT_KEY("CalculationSheet", "组合 %1（%2）"),
        { list[static_cast<std::size_t>(index)].name,
            CombinationTypeIn(words, list[static_cast<std::size_t>(index)].type) });
}

void AddJgj94_2008PileBlocks(
    const Catalogue& words, const CapResultRecord& record, SheetContent& sheet)
{
    const DesignCase& designCase = record.designCase;
    const LoadDesign loads
        = EvaluateLoadDesign(designCase, designCase.loading, ChosenDepth(record.evaluation));
    sheet.blocks.push_back(PileBlock(words, record, loads));
    SheetBlock checks = ChecksTable(words, {});
    for (const LoadCheck& check : loads.piles.checks)
        checks.checks.push_back(LoadCheckRow(words, loads, check));
    sheet.blocks.push_back(std::move(checks));
    if (loads.localCompression) {
        SheetBlock local
            = ChecksTable(words, words.Text(TEXT_KEY("CalculationSheet", "柱下局部受压")));
        local.checks.push_back(LoadCheckRow(words, loads, *loads.localCompression));
        sheet.blocks.push_back(std::move(local));
    }
}
