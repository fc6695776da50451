// The calculation sheet of the legacy edition (JGJ 94-94): its inputs, its three checks
// against R, the areas with the bars beside them, and the notes of its results dialog.
#include "document/result_notes.h"
#include "document/sheet_parts.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_94/design.h"

namespace {

std::vector<SheetLine> InputRows(
    const Catalogue& words, const DesignCase& source, const DesignArguments& arguments)
{
    const bool round = source.pileKind == PileKind::Round;
    const char* grade = source.Grade().name;
    return {
        Row({ Phrase(words, TEXT_KEY("CalculationSheet", "桩型：%1"),
                  { round ? words.Text(TEXT_KEY("CalculationSheet", "圆桩"))
                          : words.Text(TEXT_KEY("CalculationSheet", "方桩")) }),
            Phrase(words, TEXT_KEY("CalculationSheet", "承台形式：%1（%2）"),
                { std::to_string(source.capForm),
                    words.Text({ "CapForm", CapFormCaption(source.capForm) }) }) }),
        Row({ Phrase(words,
            TEXT_KEY("CalculationSheet", "混凝土：%1，ft = %2 kN/m²，fc = %3 kN/m²"),
            { grade, SheetEntry(arguments.ft), SheetEntry(arguments.fc) }) }),
        Row({ Phrase(words,
                  round ? TEXT_KEY("CalculationSheet", "桩径 d = %1 m")
                        : TEXT_KEY("CalculationSheet", "桩边长 d = %1 m"),
                  { SheetEntry(source.d) }),
            Phrase(words,
                round ? TEXT_KEY("CalculationSheet", "等效方桩边长 a = %1 m（0.8d）")
                      : TEXT_KEY("CalculationSheet", "等效方桩边长 a = %1 m（d）"),
                { SheetEntry(arguments.a) }) }),
        Row({ Phrase(words, TEXT_KEY("CalculationSheet", "桩距 D/d = %1，D = %2 m"),
                  { SheetEntry(source.spacingRatio), SheetEntry(arguments.D) }),
            Phrase(words, TEXT_KEY("CalculationSheet", "桩心至承台边 c/d = %1，c = %2 m"),
                { SheetEntry(source.edgeRatio), SheetEntry(arguments.c) }) }),
        Row({ Phrase(words, TEXT_KEY("CalculationSheet", "柱截面 b × h = %1 m × %2 m"),
                  { SheetEntry(source.b), SheetEntry(source.h) }),
            Phrase(words, TEXT_KEY("CalculationSheet", "单桩承载力设计值 R = %1 kN"),
                { SheetEntry(source.R) }) }),
    };
}

SheetBlock DepthBlock(const Catalogue& words, const DesignEvaluation& evaluation)
{
    SheetBlock block
        = Block(SheetSection::Depths, words.Text(TEXT_KEY("CalculationSheet", "承台有效高度 h0")));
    for (const CheckResult& check : evaluation.checks) {
        block.lines.push_back(Row({ Phrase(words, TEXT_KEY("CalculationSheet", "%1所需 h0 = %2"),
            { CheckNameIn(words, check.kind), SheetDepth(check.h0Required) }) }));
    }
    for (std::string& line : GoverningDepthLines(words, evaluation))
        block.lines.push_back(Row({ std::move(line) }));
    return block;
}

SheetBlock CheckBlock(const Catalogue& words, const DesignEvaluation& evaluation)
{
    SheetBlock block = ChecksBlock(words, evaluation.h0Evaluated, TEXT_KEY("CalculationSheet", "R"),
        TEXT_KEY("CalculationSheet", "R / 承载力"));
    for (const CheckResult& check : evaluation.checks)
        block.checks.push_back(CheckRowOf(words, check));
    return block;
}

std::vector<std::string> SteelLines(const Catalogue& words, CapForm form, const SteelAreas& steel)
{
    if (form == 3) {
        return { Phrase(words, TEXT_KEY("CalculationSheet", "Asx = %1（底边钢筋，沿三角形底边）"),
                     { SheetArea(steel.Asx) }),
            Phrase(words, TEXT_KEY("CalculationSheet", "Asy = %1（腰边钢筋，沿两腰各）"),
                { SheetArea(steel.Asy) }) };
    }
    return { Phrase(words, TEXT_KEY("CalculationSheet", "Asx = %1（x 向钢筋，沿柱宽 b 方向）"),
                 { SheetArea(steel.Asx) }),
        Phrase(words, TEXT_KEY("CalculationSheet", "Asy = %1（y 向钢筋，沿柱高 h 方向）"),
            { SheetArea(steel.Asy) }) };
}

//! Each area with its bars beside it, so that the legacy sheet keeps to its page; below,
//! why bars are by detailing.
void AddSteelBlocks(const Catalogue& words, const CapResultRecord& record, SheetContent& sheet)
{
    const std::vector<BarGroup>& groups = record.evaluation.bars;
    const std::vector<std::string> cells = LegacyBarCells(words, groups);
    SheetBlock steel
        = Block(SheetSection::Steel, words.Text(TEXT_KEY("CalculationSheet", "承台底部配筋")));
    const std::vector<std::string> areas
        = SteelLines(words, record.designCase.capForm, record.evaluation.steel);
    for (std::size_t i = 0; i < areas.size(); ++i)
        steel.lines.push_back(i < cells.size() ? Row({ areas[i], cells[i] }) : Row({ areas[i] }));
    sheet.blocks.push_back(std::move(steel));
    const std::vector<std::string> notes = BarNotes(words, groups);
    if (notes.empty())
        return;
    SheetBlock bars = Block(SheetSection::Bars, {});
    for (const std::string& note : notes)
        bars.lines.push_back(Row({ note }));
    sheet.blocks.push_back(std::move(bars));
}

void AddNotes(const Catalogue& words, const CapResultRecord& record, SheetContent& sheet)
{
    // What the dialog notes under the numbers, the sheet notes too: above all that negative
    // areas mean bars by detailing.
    const ResultNotes notes = DescribeResult(record.designCase, record.evaluation, words);
    if (notes.notes.empty())
        return;
    SheetBlock block = Block(SheetSection::Notes, words.Text(TEXT_KEY("CalculationSheet", "提示")));
    for (const std::string& note : notes.notes)
        block.lines.push_back(Wrapped(note));
    sheet.blocks.push_back(std::move(block));
}

} // namespace

void ComposeJgj94_94Sheet(
    const CapResultRecord& record, const Catalogue& words, SheetContent& sheet)
{
    const DesignCase& designCase = record.designCase;
    SheetBlock inputs
        = Block(SheetSection::Inputs, words.Text(TEXT_KEY("CalculationSheet", "计算条件")));
    inputs.lines = InputRows(words, designCase, DeriveArguments(designCase));
    sheet.blocks.push_back(std::move(inputs));
    sheet.blocks.push_back(Block(SheetSection::Plan,
        words.Text(TEXT_KEY("CalculationSheet", "承台平面图 1:%1（尺寸单位：mm）"))));
    sheet.blocks.push_back(DepthBlock(words, record.evaluation));
    sheet.blocks.push_back(CheckBlock(words, record.evaluation));
    AddSteelBlocks(words, record, sheet);
    AddNotes(words, record, sheet);
    // The depth search stops within 3 % of R and cuts to whole millimetres, so at a required
    // depth itself the check may read slightly above 1.
    sheet.basis = words.Text(TEXT_KEY("CalculationSheet",
        "计算依据：承台的角桩冲切、整体冲切和剪切按原《建筑桩基技术规范》JGJ 94-94 的公式计算；"
        "受力钢筋为 II 级钢筋（fy = 310 N/mm²），As = M / (0.9 fy h0)。"
        "所需 h0 由迭代求得（承载力与 R 相差小于 3%）并截至毫米，"
        "故在所需 h0 处 R / 承载力可略大于 1；在所需 h0 及以上时结论记为“满足（在求解精度内）”，"
        "只有低于所需 h0 时才记为“不满足”。"));
}
