// The calculation sheet's sections of both editions: the checks and their verdicts, the depths,
// the bars beside their areas and why they are by detailing, "—" for what could not be found,
// and numbers and words that do not follow the locale or the interface language.
#include "document/catalogue.h"
#include "document/number_entry.h"
#include "document/result_row.h"
#include "document/sheet_content.h"
#include "engine/evaluation_bars.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

DesignCase SquareForm4()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return designCase;
}

//! The current code's nine-pile worked example: square piles 400 mm at 1.2 m, column
//! 500 × 500, C25, F = 4050 kN.
DesignCase NinePiles()
{
    DesignCase nine;
    nine.edition = CodeEdition::Jgj94_2008;
    nine.pileKind = PileKind::Square;
    nine.capForm = 9;
    nine.d = 0.4;
    nine.spacingRatio = 3;
    nine.edgeRatio = 1;
    nine.b = nine.h = 0.5;
    nine.gradeIndex = 2;
    nine.F = 4050;
    return nine;
}

SheetContent SheetOf(const CapResultRecord& record)
{
    return ComposeSheet(record, "2026-05-04", ChineseCatalogue());
}

//! The cell of each line of a section (the first, or the bars beside a legacy area); none
//! for a section the sheet has not.
std::vector<std::string> Cells(
    const SheetContent& sheet, SheetSection section, std::size_t cell = 0)
{
    std::vector<std::string> cells;
    if (const SheetBlock* block = sheet.Find(section)) {
        for (const SheetLine& line : block->lines) {
            if (cell < line.cells.size())
                cells.push_back(line.cells[cell]);
        }
    }
    return cells;
}

//! The cells of a section's line.
std::vector<std::string> Line(const SheetContent& sheet, SheetSection section, std::size_t index)
{
    const SheetBlock* block = sheet.Find(section);
    return block != nullptr && index < block->lines.size() ? block->lines[index].cells
                                                           : std::vector<std::string> {};
}

const std::vector<SheetCheckRow>& Checks(const SheetContent& sheet)
{
    static const std::vector<SheetCheckRow> kNone;
    const SheetBlock* block = sheet.Find(SheetSection::Checks);
    return block != nullptr ? block->checks : kNone;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

bool AnyHas(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(),
        [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(Sheet, MarksChecksAboveFullUtilisation)
{
    // Below the governing 1.047 m only column punching fails: its capacity at 0.9 m is
    // 1602.4 kN against R = 2000 kN (hand check with the engine's formulas).
    const SheetContent sheet = SheetOf(CalculateResultRecord(SquareForm4(), 0.9));
    const std::vector<SheetCheckRow>& checks = Checks(sheet);
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_FALSE(checks[0].exceeded);
    EXPECT_TRUE(checks[1].exceeded);
    EXPECT_EQ(checks[1].capacity, "1602.4 kN");
    EXPECT_EQ(checks[1].utilisation, "1.248");
    EXPECT_EQ(checks[1].verdict, "不满足");
    EXPECT_EQ(checks[2].verdict, "满足");
    const std::vector<std::string> depths = Cells(sheet, SheetSection::Depths);
    EXPECT_TRUE(Contains(depths, "选用 h0 = 0.900 m"));
    EXPECT_TRUE(Contains(depths, "控制高度 h0 = 1.047 m（整体冲切）"));
    // The areas at the selected depth: 2300 kN·m / (0.279 × 0.9) = 9159.6 mm2.
    EXPECT_TRUE(StartsWith(Cells(sheet, SheetSection::Steel)[0], "Asx = 9159.6 mm²"));
}

TEST(Sheet, NumbersAgreeWithTheResultsRow)
{
    // R = 2000.125 kN is exact in binary, and so is h0 = 1.0625 m: printf rounds both ties
    // to even. The sheet writes R as the input dialog shows it, in the inputs and in the
    // checks alike, and the depth as the results row does.
    DesignCase designCase = SquareForm4();
    designCase.R = 2000.125;
    const CapResultRecord record = CalculateResultRecord(designCase, 1.0625);
    const SheetContent sheet = SheetOf(record);
    EXPECT_EQ(Line(sheet, SheetSection::Inputs, 4),
        (std::vector<std::string> {
            "柱截面 b × h = 0.6 m × 0.6 m", "单桩承载力设计值 R = 2000.125 kN" }));
    for (const SheetCheckRow& check : Checks(sheet))
        EXPECT_EQ(check.demand, "2000.125 kN");
    EXPECT_TRUE(Contains(Cells(sheet, SheetSection::Depths), "选用 h0 = 1.062 m"));
    EXPECT_EQ(sheet.Find(SheetSection::Checks)->heading, "选用 h0 = 1.062 m 时的承载力");
    const std::string row = FormatResultRow(designCase, LegacyResult(record.evaluation));
    EXPECT_NE(row.find(" 1.062 "), std::string::npos) << row;
}

TEST(Sheet, NamesTheThreePileBarsAndItsSections)
{
    const SheetContent sheet = SheetOf(CalculateResultRecord(DesignCase {}));
    const std::vector<std::string> steel = Cells(sheet, SheetSection::Steel);
    ASSERT_EQ(steel.size(), 2u);
    EXPECT_NE(steel[0].find("底边钢筋"), std::string::npos);
    EXPECT_NE(steel[1].find("腰边钢筋"), std::string::npos);
    EXPECT_TRUE(Contains(Cells(sheet, SheetSection::Depths), "角桩冲切所需 h0 = 1.056 m"));
    // At its own required depth the corner pile reads 1.009: it holds within the depth
    // search's tolerance, and is not marked as failing.
    EXPECT_EQ(Checks(sheet)[0].utilisation, "1.009");
    EXPECT_EQ(Checks(sheet)[0].verdict, "满足（在求解精度内）");
    EXPECT_FALSE(Checks(sheet)[0].exceeded);
    EXPECT_EQ(Line(sheet, SheetSection::Inputs, 0),
        (std::vector<std::string> { "桩型：圆桩", "承台形式：3（三桩承台）" }));
    EXPECT_EQ(sheet.date, "日期：2026-05-04");
    EXPECT_EQ(sheet.program, "程序：承台计算 " KELMORA_VERSION);
    // The legacy sections, numbered in turn; the plan's heading keeps its scale's place.
    std::vector<std::string> headings;
    for (const SheetBlock& block : sheet.blocks)
        headings.push_back(block.number + block.heading);
    EXPECT_EQ(headings,
        (std::vector<std::string> { "一、计算条件", "二、承台平面图 1:%1（尺寸单位：mm）",
            "三、承台有效高度 h0", "四、选用 h0 = 1.056 m 时的承载力", "五、承台底部配筋" }));
    EXPECT_EQ(sheet.Find(SheetSection::Checks)->checkHeadings,
        (std::vector<std::string> { "验算项目", "承载力", "R", "R / 承载力", "结论" }));
}

TEST(Sheet, SaysNegativeBarsAreByDetailing)
{
    // A 1.4 m column over four piles at ±0.6 m: the areas come out negative.
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.b = designCase.h = 1.4;
    designCase.R = 1000;
    const SheetContent sheet = SheetOf(CalculateResultRecord(designCase));
    EXPECT_TRUE(Contains(Cells(sheet, SheetSection::Notes),
        "柱截面覆盖了桩群，算得的钢筋面积为负值：承台底部钢筋按构造配置。"));
    EXPECT_EQ(SheetOf(CalculateResultRecord(DesignCase {})).Find(SheetSection::Notes), nullptr);
}

TEST(Sheet, SaysWhyTheBarsAreByDetailing)
{
    // Form 4 under a 1.2 m column with the piles 1.0 m apart: no pile stands beyond a column
    // face, the areas are not positive, and the bars are the least the rules allow.
    DesignCase designCase;
    designCase.capForm = 4;
    designCase.spacingRatio = 2;
    designCase.b = designCase.h = 1.2;
    designCase.R = 100;
    const CapResultRecord record = CalculateResultRecord(designCase, 1.0);
    const std::vector<BarGroup> groups = CapBarsOf(designCase, record.evaluation);
    const SheetContent sheet = SheetOf(record);
    // Beside each area its bars; below, why they are what they are.
    const std::vector<std::string> bars = Cells(sheet, SheetSection::Steel, 1);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(Cells(sheet, SheetSection::Bars),
        (std::vector<std::string> {
            "x 向钢筋：柱截面覆盖桩群，按构造配筋", "y 向钢筋：柱截面覆盖桩群，按构造配筋" }));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(bars[i],
            "选用 " + BarDisplayText(groups[i].bars)
                + "，实配 As = " + FormatFixedNumber(groups[i].bars.provided, 1) + " mm²");
    }
    // The legacy areas stay as the engine gives them, negative included.
    EXPECT_TRUE(StartsWith(Cells(sheet, SheetSection::Steel)[0], "Asx = -71.6 mm²"));
}

TEST(Sheet, WritesNoneForAMissingDepth)
{
    // 10^8 kN on a two-pile cap of 0.1 m piles: the corner-pile search finds no depth.
    DesignCase designCase = SquareForm4();
    designCase.capForm = 2;
    designCase.d = 0.1;
    designCase.edgeRatio = 0.1;
    designCase.R = 1e8;
    const SheetContent sheet = SheetOf(CalculateResultRecord(designCase));
    const std::vector<std::string> depths = Cells(sheet, SheetSection::Depths);
    EXPECT_EQ(depths[0], "角桩冲切所需 h0 = —");
    EXPECT_TRUE(StartsWith(depths[3], "控制高度 h0 = —"));
    EXPECT_EQ(Checks(sheet)[0].capacity, "—");
    EXPECT_EQ(Checks(sheet)[0].verdict, "—");
    EXPECT_TRUE(StartsWith(Cells(sheet, SheetSection::Steel)[0], "Asx = —"));
}

TEST(Sheet, NumbersAndWordsFollowNeitherTheLocaleNorTheInterface)
{
    DesignCase close; // piles 2 d apart: the legacy sheet notes it
    close.spacingRatio = 2;
    const CapResultRecord record = CalculateResultRecord(close, 0.5);
    const SheetContent plain = SheetOf(record);
    // A decimal comma in the C library's locale must not reach the sheet, nor the English of
    // an English desktop's interface: its sheet is Chinese, as its files are.
    const std::string previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    SetInterfaceCatalogue(&EnglishCatalogue());
    const SheetContent localised = SheetOf(record);
    SetInterfaceCatalogue(nullptr);
    std::setlocale(LC_NUMERIC, previousNumeric.c_str());
    for (const SheetSection section :
        { SheetSection::Inputs, SheetSection::Depths, SheetSection::Steel, SheetSection::Notes }) {
        EXPECT_EQ(Cells(localised, section), Cells(plain, section));
        EXPECT_EQ(Cells(localised, section, 1), Cells(plain, section, 1));
    }
    // The legacy notes are the results dialog's, here a spacing below 2.5 d, in Chinese.
    EXPECT_TRUE(AnyHas(Cells(localised, SheetSection::Notes), "桩距D = 2d，小于2.5d"));
    EXPECT_TRUE(StartsWith(Line(plain, SheetSection::Inputs, 1).at(0), "混凝土：C"));
    if (!german)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed; only the interface changed";
}

TEST(Sheet, CurrentCodeSaysWhichChecksAreNotRequired)
{
    // A two-pile cap is a deep beam: the code asks for no punching check, and while it is a
    // deep flexural member its shear and bending are the deep-beam checks.
    DesignCase designCase = NinePiles();
    designCase.capForm = 2;
    designCase.F = 1500;
    const CapResultRecord record = CalculateResultRecord(designCase);
    const SheetContent sheet = SheetOf(record);
    const std::vector<SheetCheckRow>& checks = Checks(sheet);
    ASSERT_EQ(checks.size(), 5u);
    for (std::size_t i : { 0u, 1u, 2u }) {
        const SheetCheckRow& row = checks[i];
        EXPECT_EQ(row.verdict, "不需验算");
        EXPECT_EQ(row.demand, "—");
        EXPECT_EQ(row.capacity, "—");
        EXPECT_TRUE(row.terms.empty());
        EXPECT_EQ(row.detail, record.evaluation.checks[i].detail);
        EXPECT_FALSE(row.detail.empty());
    }
    const std::vector<std::string> depths = Cells(sheet, SheetSection::Depths);
    for (const char* line : { "角桩冲切：不需验算", "整体冲切：不需验算", "剪切：不需验算" })
        EXPECT_TRUE(Contains(depths, line)) << line;
    EXPECT_TRUE(checks[2].check.ends_with("（5.9.10）"));
    EXPECT_TRUE(checks[3].check.ends_with("（GB 50010 G.0.2）"));
    EXPECT_TRUE(checks[3].demand.ends_with(" kN·m"));
    EXPECT_TRUE(checks[3].capacity.ends_with(" kN·m"));
    EXPECT_TRUE(checks[4].check.ends_with("（GB 50010 G.0.3, G.0.4）"));
    EXPECT_NE(checks[4].method.find("柱边至桩中心"), std::string::npos);
    for (std::size_t i : { 3u, 4u })
        EXPECT_FALSE(checks[i].terms.empty());
    // The distributed bars of both directions follow the bottom bars.
    const std::string last = Cells(sheet, SheetSection::Bars).back();
    EXPECT_TRUE(StartsWith(last, "竖向分布钢筋"));
    EXPECT_NE(last.find("选用双排 C"), std::string::npos);
    EXPECT_NE(last.find("（HRB400）"), std::string::npos);
    const std::vector<std::string> reactions = Cells(sheet, SheetSection::Reactions);
    ASSERT_EQ(reactions.size(), 1u); // two piles, one row
    EXPECT_TRUE(StartsWith(reactions[0], "N1 = 750.0 kN"));
}

TEST(Sheet, CurrentCodeMarksAFailingCheck)
{
    // Column punching needs h0 = 0.786 m; at 0.7 m it fails, the others hold.
    const SheetContent sheet = SheetOf(CalculateResultRecord(NinePiles(), 0.7));
    const std::vector<SheetCheckRow>& checks = Checks(sheet);
    EXPECT_EQ(checks[1].check, "整体冲切（5.9.7）");
    EXPECT_EQ(checks[1].verdict, "不满足");
    EXPECT_TRUE(checks[1].exceeded);
    EXPECT_NE(checks[1].method.find("5.9.7-4"), std::string::npos);
    EXPECT_EQ(checks[0].verdict, "满足");
    EXPECT_EQ(checks[2].verdict, "满足");
    const std::vector<std::string> depths = Cells(sheet, SheetSection::Depths);
    EXPECT_TRUE(Contains(depths, "控制高度 h0 = 0.786 m（整体冲切）"));
    EXPECT_TRUE(Contains(depths, "选用 h0 = 0.700 m"));
    EXPECT_EQ(sheet.Find(SheetSection::Checks)->checkHeadings[2], "作用力");
    EXPECT_EQ(Cells(sheet, SheetSection::Inputs)[0], "规范：《建筑桩基技术规范》JGJ 94-2008");
}

TEST(Sheet, CurrentCodeGivesTheTopBarsOfPilesInTension)
{
    // My = 4000 kN·m over the nine piles (Σx² = 6·1.44): 450 − 4000·1.2/8.64 = −105.6 kN at
    // x = −1.2 m. The sheet states the hogging and the top bars beside the bottom ones.
    DesignCase designCase = NinePiles();
    designCase.My = 4000;
    const CapResultRecord record = CalculateResultRecord(designCase, 1.0);
    const SheetContent sheet = SheetOf(record);
    const DesignEvaluation& e = record.evaluation;
    ASSERT_GT(e.MyTop, 0);
    const std::string top = "Asx,top = " + FormatFixedNumber(e.steelTop.Asx, 1) + " mm²";
    const std::vector<std::string> steel = Cells(sheet, SheetSection::Steel);
    EXPECT_TRUE(std::any_of(steel.begin(), steel.end(), [&](const std::string& line) {
        return line.find(top) != std::string::npos && line.find("受拉桩") != std::string::npos;
    }));
    const std::vector<std::string> bars = Cells(sheet, SheetSection::Bars);
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [](const std::string& line) {
        return StartsWith(line, "顶部 x 向钢筋（受拉桩）：所需 As = ");
    }));
    // The uplift is still not checked, and the sheet still says so.
    EXPECT_TRUE(AnyHas(Cells(sheet, SheetSection::Notes), "未计拉力桩的抗拔"));
}

TEST(Sheet, TitleBlockNamesWhatItIsGivenAndLeavesLinesForTheRest)
{
    SheetContent sheet
        = ComposeSheet(CalculateResultRecord(NinePiles()), "2026-05-04", ChineseCatalogue());
    sheet.titleBlock.project = "某住宅楼";
    sheet.titleBlock.cap = "CT-3";
    sheet.titleBlock.count = "4";
    sheet.titleBlock.checker = "王工";
    const std::vector<std::vector<std::string>> rows = TitleBlockRows(sheet, ChineseCatalogue());
    const std::vector<std::vector<std::string>> expected {
        { "工程名称：某住宅楼", "子项/编号：", "承台：CT-3", "数量：4" },
        { sheet.program, "日期：2026-05-04", "设计：", "校对：王工", "审核：" },
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(TitleBlockRows(sheet, EnglishCatalogue())[0][0], "Project: 某住宅楼");
    EXPECT_EQ(SheetPageNumber(2, 3, ChineseCatalogue()), "第 2 页 共 3 页");
    EXPECT_EQ(SheetPageNumber(2, 3, EnglishCatalogue()), "Page 2 of 3");
}

TEST(Sheet, OnlyTheCurrentCodesPlanCarriesTheCheckersMarks)
{
    // Its checks name piles and take moments; the legacy sheet keeps its plan as it was.
    const SheetContent current
        = ComposeSheet(CalculateResultRecord(NinePiles()), "2026-05-04", ChineseCatalogue());
    const SheetContent legacy
        = ComposeSheet(CalculateResultRecord(SquareForm4()), "2026-05-04", ChineseCatalogue());
    ASSERT_NE(current.Find(SheetSection::Plan), nullptr);
    ASSERT_NE(legacy.Find(SheetSection::Plan), nullptr);
    EXPECT_TRUE(current.Find(SheetSection::Plan)->planMarks);
    // Under the plan, how to read its numbers and the signs of the moments.
    ASSERT_EQ(current.Find(SheetSection::Plan)->lines.size(), 1u);
    EXPECT_NE(current.Find(SheetSection::Plan)
                  ->lines[0]
                  .cells.at(0)
                  .find("正 Mx 使 y > 0 一侧的桩反力增大"),
        std::string::npos);
    EXPECT_TRUE(legacy.Find(SheetSection::Plan)->lines.empty());
    EXPECT_EQ(current.Find(SheetSection::Plan)->planHeight, kSheetMarkedPlanFrameHeight);
    EXPECT_FALSE(legacy.Find(SheetSection::Plan)->planMarks);
    EXPECT_EQ(legacy.Find(SheetSection::Plan)->planHeight, kSheetPlanFrameHeight);
}

TEST(Sheet, TheThreePileCapsMomentsAreNamedAsItsStrips)
{
    DesignCase three;
    three.edition = CodeEdition::Jgj94_2008;
    three.capForm = 3;
    const CapResultRecord record = CalculateResultRecord(three);
    const SheetContent sheet = ComposeSheet(record, "2026-05-04", ChineseCatalogue());
    std::string steel;
    for (const SheetBlock& block : sheet.blocks) {
        for (const SheetLine& line : block.lines) {
            for (const std::string& cell : line.cells)
                steel += cell + "\n";
        }
    }
    // The base strip's moment is My, which its bars along x carry; each waist strip's Mx.
    const auto tenths = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        return std::string(text);
    };
    EXPECT_NE(
        steel.find("底边板带 M = " + tenths(record.evaluation.My) + " kN·m"), std::string::npos)
        << steel;
    EXPECT_NE(
        steel.find("腰边板带 M = " + tenths(record.evaluation.Mx) + " kN·m"), std::string::npos);
    EXPECT_EQ(steel.find("柱边弯矩"), std::string::npos);
}

} // namespace
