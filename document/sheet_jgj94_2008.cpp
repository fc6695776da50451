// The calculation sheet of JGJ 94-2008: its inputs and materials, the net pile reactions,
// each check with its formula and how the cap form applies it, the bending, the bars and the
// evaluation's own notes.
#include "document/sheet_parts.h"
#include "engine/cap_layout.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/forms.h"
#include "engine/jgj94_2008/two_pile.h"

namespace {

//! The formulas as the clauses write them, with the program's b (along x) and h (along y).
std::string Formula(const Catalogue& words, CapForm form, CheckKind kind)
{
    switch (kind) {
    case CheckKind::CornerPile:
        return form == 3
            ? words.Text(TEXT_KEY("CalculationSheet",
                "底部角桩 Nl ≤ β11(2c1 + a11)βhp·tan(θ1/2)·ft·h0，顶部角桩 Nl ≤ "
                "β12(2c2 + a12)βhp·tan(θ2/2)·ft·h0，β = 0.56/(λ + 0.2)，λ = a/h0（0.25～1.0）。"))
            : words.Text(TEXT_KEY("CalculationSheet",
                "Nl ≤ [β1x(c2 + a1y/2) + β1y(c1 + a1x/2)]βhp·ft·h0，"
                "β1 = 0.56/(λ1 + 0.2)，λ1 = a1/h0（0.25～1.0）。"));
    case CheckKind::ColumnPunching:
        return words.Text(TEXT_KEY("CalculationSheet",
            "Fl = F − ΣNi（冲切锥体内各桩），Fl ≤ 2[β0x(bc + a0y) + "
            "β0y(hc + a0x)]βhp·ft·h0，hc = b（沿 x），bc = h（沿 y），"
            "β0 = 0.84/(λ0 + 0.2)，λ0 = a0/h0（0.25～1.0）。"));
    case CheckKind::DeepBeamBending:
        return words.Text(TEXT_KEY("CalculationSheet",
            "M ≤ fy·As·z，z = αd(h0 − 0.5x)，αd = 0.80 + 0.04l0/h，l0 < h 时 "
            "z = 0.6l0；α1·fc·b·x = fy·As，x < 0.2h0 时取 0.2h0，x ≤ ξb·h0"
            "（GB 50010 G.0.2、6.2）。"));
    case CheckKind::DeepBeamShear:
        return words.Text(TEXT_KEY("CalculationSheet",
            "V ≤ (10 + l0/h)βc·fc·b·h0/60（hw/b ≤ 4；hw/b ≥ 6 时为 7 + l0/h，其间内插；l0 < 2h "
            "时取 2h，G.0.3），V ≤ 1.75/(λ + 1)·ft·b·h0 + (l0/h − 2)/3·fyv·ρsv·b·h0 + "
            "(5 − l0/h)/6·fyh·ρsh·b·h0（l0/h < 2 时取 2；l0/h ≤ 2 时 λ = 0.25，否则 λ = a/h0，"
            "取 0.42l0/h − 0.58 ～ 0.92l0/h − 1.58，G.0.4-2）。"));
    case CheckKind::Shear:
        break;
    }
    return words.Text(TEXT_KEY("CalculationSheet",
        "V ≤ βhs·α·ft·b0·h0，α = 1.75/(λ + 1)，λ = a/h0（0.25～3），"
        "βhs = (800/h0)^(1/4)（h0 取 800～2000 mm）。"));
}

//! The formula of a check and how this cap form applies it (the per-form table's wording).
std::string CheckMethod(const Catalogue& words, CapForm form, CheckKind kind)
{
    const FormRules* rules = FindFormRules(form);
    if (rules == nullptr)
        return {};
    const Wording wording = WordingOf(words);
    if (kind == CheckKind::DeepBeamBending || kind == CheckKind::DeepBeamShear)
        return Formula(words, form, kind) + DescribeTwoPileDeepBeam(kind, wording);
    const char* rule = kind == CheckKind::CornerPile ? DescribeRule(rules->cornerPiles, wording)
        : kind == CheckKind::ColumnPunching          ? DescribeRule(rules->columnPunching, wording)
                                                     : DescribeShearSections(wording);
    const bool required = kind == CheckKind::Shear
        || (kind == CheckKind::CornerPile
                ? rules->cornerPiles != CornerPileRule::NotRequired
                : rules->columnPunching != ColumnPunchingRule::NotRequired);
    return required ? Formula(words, form, kind) + rule : std::string(rule);
}

//! The case's inputs and the strengths its evaluation took (materials).
std::vector<SheetLine> InputRows(
    const Catalogue& words, const DesignCase& designCase, const Materials& materials)
{
    const bool round = designCase.pileKind == PileKind::Round;
    const double d = designCase.d;
    std::vector<SheetLine> rows = {
        Row({ words.Text(TEXT_KEY("CalculationSheet", "规范：《建筑桩基技术规范》JGJ 94-2008")) }),
        Row({ Phrase(words, TEXT_KEY("CalculationSheet", "桩型：%1"),
                  { round ? words.Text(TEXT_KEY("CalculationSheet", "圆桩"))
                          : words.Text(TEXT_KEY("CalculationSheet", "方桩")) }),
            Phrase(words, TEXT_KEY("CalculationSheet", "承台形式：%1（%2）"),
                { std::to_string(designCase.capForm),
                    words.Text({ "CapForm", CapFormCaption(designCase.capForm) }) }) }),
        Row({ Phrase(words,
            TEXT_KEY(
                "CalculationSheet", "混凝土：%1，fc = %2 kN/m²，ft = %3 kN/m²（GB 50010-2010）"),
            { materials.concrete, SheetEntry(materials.fc), SheetEntry(materials.ft) }) }),
        Row({ Phrase(words, TEXT_KEY("CalculationSheet", "钢筋：%1，fy = %2 N/mm²"),
            { materials.steel, SheetEntry(materials.fy / 1000) }) }),
        Row({ Phrase(words,
                  round ? TEXT_KEY("CalculationSheet", "桩径 d = %1 m")
                        : TEXT_KEY("CalculationSheet", "桩边长 d = %1 m"),
                  { SheetEntry(d) }),
            Phrase(words,
                round ? TEXT_KEY("CalculationSheet", "等效方桩边长 a = %1 m（0.8d）")
                      : TEXT_KEY("CalculationSheet", "等效方桩边长 a = %1 m（d）"),
                { SheetEntry(designCase.EquivalentPileSide()) }) }),
        Row({ Phrase(words, TEXT_KEY("CalculationSheet", "桩距 D/d = %1，D = %2 m"),
                  { SheetEntry(designCase.spacingRatio), SheetEntry(designCase.spacingRatio * d) }),
            Phrase(words, TEXT_KEY("CalculationSheet", "桩心至承台边 c/d = %1，c = %2 m"),
                { SheetEntry(designCase.edgeRatio), SheetEntry(designCase.edgeRatio * d) }) }),
        Row({ Phrase(words, TEXT_KEY("CalculationSheet", "柱截面 b × h = %1 m × %2 m"),
                  { SheetEntry(designCase.b), SheetEntry(designCase.h) }),
            Phrase(words, TEXT_KEY("CalculationSheet", "钢筋合力点至承台底 as = %1 m"),
                { SheetEntry(designCase.as) }) }),
    };
    // With combinations the case's own F, Mx, My are none of them.
    if (designCase.loading.combinations.empty())
        rows.push_back(
            Row({ Phrase(words, TEXT_KEY("CalculationSheet", "柱底竖向力设计值 F = %1 kN"),
                      { SheetEntry(designCase.F) }),
                Phrase(words, TEXT_KEY("CalculationSheet", "弯矩设计值 Mx = %1 kN·m，My = %2 kN·m"),
                    { SheetEntry(designCase.Mx), SheetEntry(designCase.My) }) }));
    if (HasBuildingLoads(designCase)) {
        std::vector<SheetLine> loads = LoadInputRows(words, designCase);
        rows.insert(rows.end(), loads.begin(), loads.end());
    }
    return rows;
}

//! Each pile's net reaction with its place, two piles to a row.
SheetBlock ReactionBlock(const Catalogue& words, const CapResultRecord& record)
{
    const std::vector<double>& reactions = record.evaluation.reactions;
    const CapLayout layout = ComputeCapLayout(record.designCase);
    SheetBlock block = Block(
        SheetSection::Reactions, words.Text(TEXT_KEY("CalculationSheet", "桩顶净反力（5.1.1）")));
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        std::string cell = Phrase(words, TEXT_KEY("CalculationSheet", "N%1 = %2 kN"),
            { std::to_string(i + 1), SheetFixed(reactions[i], 1) });
        if (i < layout.piles.size()) {
            cell += Phrase(words, TEXT_KEY("CalculationSheet", "（x = %1 m，y = %2 m）"),
                { SheetFixed(layout.piles[i].x, 3), SheetFixed(layout.piles[i].y, 3) });
        }
        if (i % 2 == 0)
            block.lines.push_back(Row({ cell }));
        else
            block.lines.back().cells.push_back(cell);
    }
    return block;
}

SheetBlock DepthBlock(const Catalogue& words, const DesignEvaluation& evaluation)
{
    SheetBlock block
        = Block(SheetSection::Depths, words.Text(TEXT_KEY("CalculationSheet", "承台有效高度 h0")));
    for (const CheckResult& check : evaluation.checks) {
        const std::string name = CheckNameIn(words, check.kind);
        block.lines.push_back(Row({ check.required
                ? Phrase(words, TEXT_KEY("CalculationSheet", "%1所需 h0 = %2"),
                    { name, SheetDepth(check.h0Required) })
                : Phrase(words, TEXT_KEY("CalculationSheet", "%1：不需验算"), { name }) }));
    }
    for (std::string& line : GoverningDepthLines(words, evaluation))
        block.lines.push_back(Row({ std::move(line) }));
    block.lines.push_back(Row({ Phrase(words, TEXT_KEY("CalculationSheet", "承台厚度 h = %1"),
        { SheetDepth(evaluation.thickness) }) }));
    return block;
}

//! A check: its force and capacity to 0.1 kN, its formula and rule for the form, what governs
//! it, and its intermediate values; a check the code does not ask for says so and why.
SheetCheckRow CheckRow(
    const Catalogue& words, const DesignCase& designCase, const CheckResult& check)
{
    SheetCheckRow row = CheckRowOf(words, check);
    row.method = CheckMethod(words, designCase.capForm, check.kind);
    // Over several combinations the check is of the one that governs it.
    if (const std::string combination = CapCheckCombination(words, designCase, check.combination);
        !combination.empty())
        row.check
            = Phrase(words, TEXT_KEY("CalculationSheet", "%1，%2"), { row.check, combination });
    row.detail = DetailIn(check, WordingOf(words));
    if (!check.required) {
        row.demand = "—";
        row.verdict = VerdictIn(words, check);
        row.terms.clear();
        return row;
    }
    row.demand = SheetFixed(check.demand, 1) + " " + check.unit;
    row.detail = Phrase(words, TEXT_KEY("CalculationSheet", "控制：%1"), { row.detail });
    row.terms = TermLines(words, check.terms);
    return row;
}

SheetBlock CheckBlock(const Catalogue& words, const CapResultRecord& record)
{
    const DesignEvaluation& evaluation = record.evaluation;
    SheetBlock block = ChecksBlock(words, evaluation.h0Evaluated,
        TEXT_KEY("CalculationSheet", "作用力"), TEXT_KEY("CalculationSheet", "利用率"));
    for (const CheckResult& check : evaluation.checks)
        block.checks.push_back(CheckRow(words, record.designCase, check));
    return block;
}

} // namespace

void ComposeJgj94_2008Sheet(
    const CapResultRecord& record, const Catalogue& words, SheetContent& sheet)
{
    const DesignEvaluation& evaluation = record.evaluation;
    SheetBlock inputs
        = Block(SheetSection::Inputs, words.Text(TEXT_KEY("CalculationSheet", "计算条件")));
    inputs.lines = InputRows(words, record.designCase, record.evaluation.materials);
    sheet.blocks.push_back(std::move(inputs));
    SheetBlock plan = Block(SheetSection::Plan,
        words.Text(TEXT_KEY("CalculationSheet", "承台平面图 1:%1（尺寸单位：mm）")));
    plan.planHeight = kSheetMarkedPlanFrameHeight;
    plan.planMarks = true;
    // The signs of the reactions and the moments, read off the plan by its numbers and axes.
    plan.lines.push_back(
        { { words.Text(TEXT_KEY("CalculationSheet",
              "图中桩号即各项验算所称的桩号；x、y 自柱中心量起，x 向右、y 向上为正；"
              "正 Mx 使 y > 0 一侧的桩反力增大，正 My 使 x > 0 一侧的桩反力增大。")) },
            true });
    sheet.blocks.push_back(std::move(plan));
    SheetBlock reactions = ReactionBlock(words, record);
    if (!reactions.lines.empty())
        sheet.blocks.push_back(std::move(reactions));
    sheet.blocks.push_back(DepthBlock(words, evaluation));
    sheet.blocks.push_back(CheckBlock(words, record));
    if (HasBuildingLoads(record.designCase))
        AddJgj94_2008PileBlocks(words, record, sheet);
    AddJgj94_2008SteelBlocks(words, record, sheet);
    if (const std::vector<std::string>& notes = NotesIn(evaluation, WordingOf(words));
        !notes.empty()) {
        SheetBlock block
            = Block(SheetSection::Notes, words.Text(TEXT_KEY("CalculationSheet", "提示")));
        for (const std::string& note : notes)
            block.lines.push_back(Wrapped(note));
        sheet.blocks.push_back(std::move(block));
    }
    sheet.basis = Jgj94_2008Basis(words);
    if (HasBuildingLoads(record.designCase))
        sheet.basis += words.Text(TEXT_KEY("CalculationSheet",
            "按荷载组合计算时（3.1.7）：标准组合的桩顶竖向力计入承台及其上土重 Gk（5.1.1），按 "
            "5.2.1 "
            "验算，地震组合取 "
            "1.25R、1.5R；单桩抗拔、水平承载力按输入的特征值验算，不因地震作用提高；"
            "承台各项验算取各基本组合中的控制组合，地震组合的承载力除以 γRE（5.9.16：受冲切、受剪 "
            "0.85，受弯 0.75），以承台底的弯矩（承台顶弯矩加水平力乘承台厚度）计算。"));
}
