// The schedule of a project: each row what the engine gives the cap alone, and its CSV file
// as a spreadsheet opens it.
#include "document/cap_schedule.h"
#include "document/number_entry.h"
#include "document/result_row.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_94/design.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

ProjectCap Cap(const char* name, PileKind kind, CapForm form, double R)
{
    ProjectCap cap;
    cap.name = name;
    cap.designCase.pileKind = kind;
    cap.designCase.capForm = form;
    cap.designCase.R = R;
    return cap;
}

//! Every form with both pile kinds and a spread of forces, one of them with a chosen depth.
Project VariedProject()
{
    Project project;
    int i = 0;
    for (CapForm form : kCapForms) {
        for (PileKind kind : { PileKind::Round, PileKind::Square }) {
            ProjectCap cap = Cap("CT", kind, form, 800 + 150 * i++);
            cap.name += std::to_string(i);
            cap.count = i;
            project.caps.push_back(cap);
        }
    }
    project.caps[5].h0 = 0.5;
    project.caps[6].h0 = 2.0;
    return project;
}

TEST(CapSchedule, EachRowIsTheCapCalculatedAlone)
{
    const Project project = VariedProject();
    const std::vector<ScheduleRow> rows = EvaluateSchedule(project);
    ASSERT_EQ(rows.size(), project.caps.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ProjectCap& cap = project.caps[i];
        SCOPED_TRACE(cap.name);
        // The calculation command's result, with the chosen depth as the results dialog
        // recomputes it.
        DesignResult alone = CalculateDesign(cap.designCase);
        if (cap.h0) {
            const DesignEvaluation at = EvaluateDesign(cap.designCase, *cap.h0);
            alone.h0Selected = *cap.h0;
            alone.Asx = at.steel.Asx;
            alone.Asy = at.steel.Asy;
        }
        EXPECT_EQ(LegacyResult(rows[i].evaluation), alone);
        // The row prints what the results file prints for it, to its decimals.
        const std::string resultRow = FormatResultRow(cap.designCase, alone);
        for (ScheduleColumn column : { ScheduleColumn::H0Chosen, ScheduleColumn::Spacing })
            EXPECT_NE(resultRow.find(ScheduleCell(rows[i], column)), std::string::npos);
        EXPECT_EQ(rows[i].count, cap.count);
        EXPECT_EQ(rows[i].depthChosen, cap.h0.has_value());
    }
    EXPECT_TRUE(rows[0].summary.holds);
    EXPECT_FALSE(rows[5].summary.holds) << "0.5 m is less than the governing depth";
    EXPECT_EQ(ScheduleCell(rows[5], ScheduleColumn::Verdict), "不满足");
    EXPECT_TRUE(rows[6].summary.holds) << "2 m is more than the governing depth";
}

TEST(CapSchedule, CellsOfTheDefaultCapAsAnEngineerReadsThem)
{
    // The default round-pile three-pile cap; the depths and areas are those the results
    // file prints for it (its example row), utilisation R / capacity of column punching.
    ProjectCap cap;
    cap.name = "CT-1";
    cap.count = 4;
    const ScheduleRow row = EvaluateScheduleRow(cap);
    const DesignResult result = CalculateDesign(cap.designCase);
    const struct {
        ScheduleColumn column;
        std::string text;
    } cells[] = {
        { ScheduleColumn::Name, "CT-1" },
        { ScheduleColumn::Count, "4" },
        { ScheduleColumn::PileKind, "圆桩" },
        { ScheduleColumn::Form, "三桩承台" },
        { ScheduleColumn::Piles, "3" },
        { ScheduleColumn::PileSize, "0.5" },
        { ScheduleColumn::Spacing, "1.750" },
        { ScheduleColumn::EdgeDistance, "0.500" },
        { ScheduleColumn::ColumnB, "0.6" },
        { ScheduleColumn::ColumnH, "0.6" },
        { ScheduleColumn::Grade, "C30" },
        { ScheduleColumn::Load, "R=2000 kN" },
        { ScheduleColumn::R, "2000" },
        { ScheduleColumn::Edition, "JGJ 94-94" },
        // The legacy edition designs an effective depth, no thickness: no concrete either.
        { ScheduleColumn::Thickness, "—" },
        { ScheduleColumn::Concrete, "—" },
        { ScheduleColumn::ConcreteAll, "—" },
        // Corner-pile punching reads 1.009 at the depth the search found for it, within the
        // search's 3 %: the sheet's verdict, not a bare 满足.
        { ScheduleColumn::Verdict, "满足（在求解精度内）" },
    };
    for (const auto& cell : cells)
        EXPECT_EQ(ScheduleCell(row, cell.column), cell.text);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.3f", result.h0Selected);
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::H0Governing), expected);
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::H0Chosen), expected);
    std::snprintf(expected, sizeof expected, "%.1f", result.Asx);
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Asx), expected);
    const CheckResult& largest
        = row.evaluation.checks[static_cast<std::size_t>(row.summary.largestCheck)];
    std::snprintf(expected, sizeof expected, "%.3f", largest.utilisation);
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Utilisation), expected);
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::LargestCheck), CheckName(largest.kind));
}

//! A six-pile cap of the current code under a column with moments about both axes.
ProjectCap CurrentCodeCap()
{
    ProjectCap cap;
    cap.name = "CT-9";
    cap.designCase.edition = CodeEdition::Jgj94_2008;
    cap.designCase.capForm = 6;
    cap.designCase.F = 9000;
    cap.designCase.Mx = -120;
    cap.designCase.My = 350.5;
    return cap;
}

TEST(CapSchedule, ACurrentCodeCapShowsTheColumnLoadsAndItsBars)
{
    const ScheduleRow row = EvaluateScheduleRow(CurrentCodeCap());
    const DesignEvaluation alone = EvaluateDesign(CurrentCodeCap().designCase);
    EXPECT_EQ(row.evaluation.h0Governing, alone.h0Governing);
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Edition), "JGJ 94-2008");
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Load), "F=9000 kN, Mx=-120, My=350.5 kN·m");
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::R), "—") << "the current code reads no R";
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::F), "9000");
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Mx), "-120");
    EXPECT_TRUE(std::isnan(ScheduleSortKey(row, ScheduleColumn::R)));
    EXPECT_EQ(ScheduleSortKey(row, ScheduleColumn::My), 350.5);
    // The bars are the engine's for the cap at its depth, x then y.
    const std::vector<BarGroup> bars = CapBarsOf(CurrentCodeCap().designCase, alone);
    ASSERT_EQ(bars.size(), 2u);
    ASSERT_EQ(bars[0].bars.status, BarStatus::Chosen);
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::BarsX), BarDisplayText(bars[0].bars));
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::BarsY), BarDisplayText(bars[1].bars));
    EXPECT_NE(ScheduleCell(row, ScheduleColumn::BarsX).find("C"), std::string::npos);
    EXPECT_NE(ScheduleCell(row, ScheduleColumn::BarsX).find("（HRB400）"), std::string::npos);
    // The CSV file writes the mark alone, its grade in its letter.
    for (const ScheduleColumnInfo& column : ScheduleCsvColumns()) {
        if (column.column == ScheduleColumn::BarsX) {
            EXPECT_EQ(ScheduleCsvCell(row, column), BarText(bars[0].bars));
        }
    }
    EXPECT_EQ(ScheduleSortKey(row, ScheduleColumn::BarsX), bars[0].bars.provided);

    const ScheduleRow legacy = EvaluateScheduleRow(ProjectCap {});
    for (ScheduleColumn column : { ScheduleColumn::F, ScheduleColumn::Mx, ScheduleColumn::My })
        EXPECT_EQ(ScheduleCell(legacy, column), "—") << "the legacy edition reads no column load";
}

TEST(CapSchedule, TheThreePileCapNamesItsBands)
{
    // The default cap: its bars over the base band from Asx and each waist band from Asy.
    const ScheduleRow row = EvaluateScheduleRow(ProjectCap {});
    ASSERT_EQ(row.bars.size(), 3u);
    ASSERT_EQ(row.bars[0].bars.status, BarStatus::Chosen);
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::BarsX), "底边 " + BarDisplayText(row.bars[0].bars));
    EXPECT_EQ(
        ScheduleCell(row, ScheduleColumn::BarsY), "两腰各 " + BarDisplayText(row.bars[1].bars));
    // A depth too small for any listed bar to give the area over the band.
    ProjectCap thin;
    thin.h0 = 0.05;
    EXPECT_EQ(ScheduleCell(EvaluateScheduleRow(thin), ScheduleColumn::BarsX), "无合适钢筋");
}

TEST(CapSchedule, ACapThatCannotBeBuiltIsListedWithItsReasonAndNoResults)
{
    // As a project of an earlier version may hold it: four piles 0.4 m apart centre to
    // centre, 0.5 m across, overlap. The formulas would give numbers; the schedule gives none.
    Project project;
    project.caps.push_back(Cap("CT-1", PileKind::Square, 4, 2000));
    project.caps.push_back(Cap("CT-2", PileKind::Square, 4, 2000));
    project.caps[1].designCase.spacingRatio = 0.8;
    project.caps[1].h0 = 1.2;
    const ScheduleRow row = EvaluateScheduleRow(project.caps[1]);
    EXPECT_TRUE(row.refused);
    EXPECT_FALSE(row.summary.holds);
    const std::string reason
        = "桩距D/桩尺寸d为0.8，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。";
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Verdict), "不予计算：" + reason);
    for (ScheduleColumn column :
        { ScheduleColumn::H0Governing, ScheduleColumn::H0Chosen, ScheduleColumn::Asx,
            ScheduleColumn::BarsX, ScheduleColumn::Utilisation, ScheduleColumn::LargestCheck })
        EXPECT_EQ(ScheduleCell(row, column), "—") << static_cast<int>(column);
    // Its inputs stay in view, to be corrected.
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Spacing), "0.400");
    EXPECT_NE(ScheduleCsv(project).find("\r\nCT-2,1,方桩,四桩承台,4,0.5,0.400,0.500,"),
        std::string::npos);
    EXPECT_NE(ScheduleCsv(project).find(",不予计算：" + reason + ",\r\n"), std::string::npos);
    // Its size is the layout's; what it would take is not known.
    EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Size), "1.400 × 1.400");
    for (ScheduleColumn column : { ScheduleColumn::Concrete, ScheduleColumn::Steel,
             ScheduleColumn::ConcreteAll, ScheduleColumn::SteelAll })
        EXPECT_EQ(ScheduleCell(row, column), "—") << static_cast<int>(column);
    EXPECT_FALSE(EvaluateScheduleRow(project.caps[0]).refused);

    const std::vector<RefusedCap> refused = FindRefusedCaps(project);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].index, 1u);
    EXPECT_EQ(RefusedCapText(refused[0]), "承台“CT-2”：" + reason);
}

TEST(CapSchedule, QuantitiesAndTotalsAddUpAsPrinted)
{
    // Three of the current code's six-pile cap: (2c + 2D) × (2c + D) = 4.5 m × 2.75 m =
    // 12.375 m² at the thickness the sheet states; four legacy default caps, whose steel is
    // known but not their thickness; two that cannot be built.
    Project project;
    project.caps.push_back(CurrentCodeCap());
    project.caps[0].count = 3;
    project.caps.push_back(ProjectCap {});
    project.caps[1].count = 4;
    project.caps.push_back(Cap("CT-X", PileKind::Square, 4, 2000));
    project.caps[2].designCase.spacingRatio = 0.8;
    project.caps[2].count = 2;
    const std::vector<ScheduleRow> rows = EvaluateSchedule(project);

    const ScheduleRow& current = rows[0];
    EXPECT_EQ(ScheduleCell(current, ScheduleColumn::Size), "4.500 × 2.750");
    const double h = current.evaluation.thickness;
    ASSERT_GT(h, 0);
    const double volume = std::round(12.375 * h * 1000) / 1000;
    EXPECT_NEAR(ScheduleConcrete(current), volume, 1e-12);
    EXPECT_EQ(ScheduleCell(current, ScheduleColumn::Concrete), FormatFixedNumber(volume, 3));
    EXPECT_EQ(ScheduleCell(current, ScheduleColumn::ConcreteAll), FormatFixedNumber(3 * volume, 3));
    // The steel is the engine's mass of the row's own bars, to 0.1 kg.
    const CapQuantities q = CapQuantitiesOf(current.designCase, current.evaluation, current.bars);
    const double mass = std::round(q.steel.Total() * 10) / 10;
    ASSERT_GT(mass, 0);
    EXPECT_EQ(ScheduleCell(current, ScheduleColumn::Steel), FormatFixedNumber(mass, 1));
    EXPECT_EQ(ScheduleCell(current, ScheduleColumn::SteelAll), FormatFixedNumber(3 * mass, 1));

    const double legacyMass = ScheduleSteel(rows[1]);
    EXPECT_GT(legacyMass, 0);
    EXPECT_TRUE(std::isnan(ScheduleConcrete(rows[1])));
    EXPECT_TRUE(std::isnan(ScheduleSteel(rows[2])));

    // The totals are the printed figures summed; the rows without a figure are named.
    const ScheduleTotals totals = ScheduleTotalsOf(rows);
    EXPECT_EQ(totals.kinds, 3u);
    EXPECT_EQ(totals.caps, 9);
    EXPECT_NEAR(totals.Concrete(), 3 * volume, 1e-9);
    EXPECT_NEAR(totals.Steel(), 3 * mass + 4 * legacyMass, 1e-9);
    EXPECT_EQ(totals.withoutConcrete, 2u);
    EXPECT_EQ(totals.withoutSteel, 1u);
    EXPECT_EQ(ScheduleTotalsText(totals, false),
        "共 3 种承台，合计 9 个；混凝土 " + FormatFixedNumber(3 * volume, 3)
            + " m³（不含 2 种承台：原算法不定承台厚度，或不予计算），钢筋 "
            + FormatFixedNumber(3 * mass + 4 * legacyMass, 1)
            + " kg（不含 1 种承台：无合适钢筋，或不予计算）");
}

TEST(CapSchedule, TheVerdictIsTheSheetsInEveryEdition)
{
    // Within the legacy search's tolerance (the default cap, 1.009), failing below the
    // governing depth, holding outright at a deeper one; and the current code's.
    ProjectCap tolerance;
    ProjectCap shallow = tolerance;
    shallow.h0 = 0.9;
    ProjectCap deep = tolerance;
    deep.h0 = 1.3;
    for (const auto& [cap, verdict] :
        { std::pair { tolerance, "满足（在求解精度内）" }, std::pair { shallow, "不满足" },
            std::pair { deep, "满足" }, std::pair { CurrentCodeCap(), "满足" } }) {
        const ScheduleRow row = EvaluateScheduleRow(cap);
        EXPECT_EQ(ScheduleCell(row, ScheduleColumn::Verdict), verdict);
        EXPECT_EQ(VerdictText(row.summary.verdict), std::string(verdict));
    }
}

TEST(CapSchedule, TheCsvOpensInASpreadsheetAsItIsMeant)
{
    Project project;
    project.caps.push_back(Cap("CT-1", PileKind::Square, 4, 2000));
    project.caps.push_back(CurrentCodeCap());
    project.caps.push_back(Cap("=SUM(A1)", PileKind::Round, 2, 900));
    project.caps[2].remark = "轴 \"A\", 共 2 个";
    const std::string csv = ScheduleCsv(project);
    ASSERT_TRUE(
        csv.starts_with("\xEF\xBB\xBF"
                        "承台编号,数量,桩型,承台形式,桩数,d (m),D (m),c (m),"
                        "承台A (m),承台B (m),柱b (m),柱h (m),混凝土,R (kN),F (kN),"
                        "Mx (kN·m),My (kN·m),规范,计算h0 (m),选定h0 (m),承台厚h (m),"
                        "Asx (mm²),Asy (mm²),x向钢筋,y向钢筋,混凝土量 (m³),钢筋量 (kg),"
                        "混凝土合计 (m³),钢筋合计 (kg),最大利用率,最不利验算,结论,备注\r\n"));
    // The square four-pile cap of the results file's example: h0 1.047 m, Asx = Asy = 7873.6;
    // 2c + D = 2.75 m square. A number that does not apply is left empty, not "—", so that a
    // spreadsheet sums its column.
    EXPECT_NE(csv.find("\r\nCT-1,1,方桩,四桩承台,4,0.5,1.750,0.500,2.750,2.750,0.6,0.6,C30,2000,,"
                       ",,JGJ 94-94,1.047,1.047,,7873.6,7873.6,"),
        std::string::npos)
        << csv;
    EXPECT_EQ(csv.find("—"), std::string::npos) << csv;
    // The column's loads as numbers, a negative moment not taken for a formula.
    EXPECT_NE(csv.find(",C30,,9000,-120,350.5,JGJ 94-2008,"), std::string::npos) << csv;
    // A formula stays text; a field with a quote, a comma is quoted.
    EXPECT_NE(csv.find("\r\n'=SUM(A1),1,圆桩,二桩承台,"), std::string::npos) << csv;
    EXPECT_TRUE(csv.ends_with(",\"轴 \"\"A\"\", 共 2 个\"\r\n")) << csv;
    std::size_t lines = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 4u);
}

} // namespace
