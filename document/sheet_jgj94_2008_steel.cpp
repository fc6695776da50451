// JGJ 94-2008's bending and bars on the calculation sheet, and what the sheet rests on.
#include "document/sheet_parts.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/forms.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

std::string MinimumLine(const Catalogue& words, const DesignEvaluation& evaluation)
{
    const DeepBeamDesign& deep = evaluation.deepBeam;
    if (!deep.member) {
        return Phrase(words,
            TEXT_KEY(
                "CalculationSheet", "最小配筋（4.2.3，0.15%）：Asx,min = %1 mm²，Asy,min = %2 mm²"),
            { SheetFixed(evaluation.steelMinimum.Asx, 1),
                SheetFixed(evaluation.steelMinimum.Asy, 1) });
    }
    return Phrase(words,
        TEXT_KEY("CalculationSheet",
            "最小配筋：Asx,min = %1 mm²（ρmin = %2%，GB 50010 %3，且不小于 "
            "4.2.3 的 0.15%），Asy,min = %4 mm²（4.2.3，0.15%）"),
        { SheetFixed(evaluation.steelMinimum.Asx, 1),
            SheetFixed(deep.longitudinalMinimumRatio * 100, 3),
            deep.spanRatio < 2 ? "G.0.12"
                               : words.Text(TEXT_KEY("CalculationSheet", "8.5.1、G.0.13")),
            SheetFixed(evaluation.steelMinimum.Asy, 1) });
}

//! The values of the bending not written out in its lines: fy, h0, the ratio and the section
//! widths.
std::vector<CheckTerm> OtherTerms(const DesignEvaluation& evaluation)
{
    static constexpr std::array<std::string_view, 11> kWritten { "Mx", "My", "Asx", "Asy",
        "Asx,min", "Asy,min", "h", "Mx,top", "My,top", "Asx,top", "Asy,top" };
    std::vector<CheckTerm> others;
    for (const CheckTerm& term : evaluation.bendingTerms) {
        if (std::find(kWritten.begin(), kWritten.end(), term.symbol) == kWritten.end())
            others.push_back(term);
    }
    return others;
}

std::vector<std::string> BendingLines(const Catalogue& words, const CapResultRecord& record)
{
    const DesignEvaluation& evaluation = record.evaluation;
    const DeepBeamDesign& deep = evaluation.deepBeam;
    std::vector<std::string> lines;
    if (const FormRules* rules = FindFormRules(record.designCase.capForm)) {
        lines.push_back(Phrase(words, TEXT_KEY("CalculationSheet", "受弯（5.9.2）：%1"),
            { DescribeRule(rules->bending, WordingOf(words)) }));
    }
    if (deep.member) {
        lines.push_back(Phrase(words,
            TEXT_KEY("CalculationSheet",
                "两桩承台为深受弯构件（l0/h = %1 < 5）：Asx 按 GB 50010 G.0.2 的内力臂 "
                "z 计算，见“深受弯构件受弯”"),
            { SheetFixed(deep.spanRatio, 3) }));
    }
    const FormRules* rules = FindFormRules(record.designCase.capForm);
    if (rules != nullptr && rules->bending == BendingRule::ThreePileStrips) {
        // The three-pile cap's moments are its strips', the base strip's about y (My) and each
        // waist strip's about x (Mx), not moments at column faces.
        lines.push_back(Phrase(words,
            TEXT_KEY("CalculationSheet",
                "板带弯矩：底边板带 M = %1 kN·m（配底边钢筋 Asx），每条腰边板带 M = %2 kN·m"
                "（配腰边钢筋 Asy）"),
            { SheetFixed(evaluation.My, 1), SheetFixed(evaluation.Mx, 1) }));
    } else {
        lines.push_back(Phrase(words,
            TEXT_KEY("CalculationSheet",
                "柱边弯矩 Mx = %1 kN·m（配 y 向钢筋），My = %2 kN·m（配 x 向钢筋）"),
            { SheetFixed(evaluation.Mx, 1), SheetFixed(evaluation.My, 1) }));
    }
    lines.push_back(Phrase(words,
        deep.member
            ? TEXT_KEY("CalculationSheet",
                "Asx = %1 mm²（As = M / (fy z)），Asy = %2 mm²（As = M / (0.9 fy h0)）")
            : TEXT_KEY("CalculationSheet", "Asx = %1 mm²，Asy = %2 mm²（As = M / (0.9 fy h0)）"),
        { SheetFixed(evaluation.steel.Asx, 1), SheetFixed(evaluation.steel.Asy, 1) }));
    lines.push_back(MinimumLine(words, evaluation));
    if (evaluation.MxTop > 0 || evaluation.MyTop > 0) {
        lines.push_back(Phrase(words,
            TEXT_KEY("CalculationSheet",
                "受拉桩使柱边截面承台顶面受拉：受拉桩的柱边弯矩 Mx,top = %1 kN·m，"
                "My,top = %2 kN·m；顶部钢筋 Asx,top = %3 mm²，Asy,top = %4 mm²"
                "（As = M / (0.9 fy h0)，顶部钢筋合力点至承台顶面的距离取 as）"),
            { SheetFixed(evaluation.MxTop, 1), SheetFixed(evaluation.MyTop, 1),
                SheetFixed(evaluation.steelTop.Asx, 1), SheetFixed(evaluation.steelTop.Asy, 1) }));
    }
    lines.push_back(Phrase(words,
        TEXT_KEY("CalculationSheet",
            "承台厚度 h = %1 m（h0 + as，向上取 50 mm 的倍数，且不小于 300 mm，4.2.1）"),
        { SheetFixed(evaluation.thickness, 3) }));
    for (std::string& line : TermLines(words, OtherTerms(evaluation)))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

void AddJgj94_2008SteelBlocks(
    const Catalogue& words, const CapResultRecord& record, SheetContent& sheet)
{
    SheetBlock steel
        = Block(SheetSection::Steel, words.Text(TEXT_KEY("CalculationSheet", "承台底部配筋")));
    for (std::string& line : BendingLines(words, record))
        steel.lines.push_back(Wrapped(std::move(line)));
    sheet.blocks.push_back(std::move(steel));
    // Each group's bars says why it is what it is.
    SheetBlock bars = Block(SheetSection::Bars, {});
    for (std::string& line : BarLines(words, record.evaluation.bars))
        bars.lines.push_back(Wrapped(std::move(line)));
    for (std::string& line : DistributedBarLines(words, record.evaluation.deepBeam))
        bars.lines.push_back(Wrapped(std::move(line)));
    if (!bars.lines.empty())
        sheet.blocks.push_back(std::move(bars));
}

std::string Jgj94_2008Basis(const Catalogue& words)
{
    return words.Text(TEXT_KEY("CalculationSheet",
        "计算依据：《建筑桩基技术规范》JGJ 94-2008：桩顶反力 5.1.1（不计承台及其上土重），受弯 "
        "5.9.2，"
        "受柱冲切 5.9.7，角桩冲切 5.9.8，受剪 5.9.10，构造 "
        "4.2.1、4.2.3；材料强度按《混凝土结构设计规范》"
        "GB 50010-2010；两桩承台 l0/h < 5 时按该规范附录 G 的深受弯构件计算受弯、受剪（5.9.7、"
        "4.2.3）。F、Mx、My 为柱底（承台顶面）荷载效应基本组合的设计值。"
        "每项验算的所需 h0 以 1 mm 为单位求得：满足该项的最小有效高度，少 1 mm 即不满足；"
        "控制高度为各项验算都满足的最小有效高度，即所需 h0 中的最大值（两桩承台的受剪、受弯各为一项"
        "要求，所需 h0 为从该深度起更厚的承台都满足的最小值）。"));
}
