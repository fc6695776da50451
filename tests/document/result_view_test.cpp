// The results dialogs' content of both editions, as the desktop and the page show it, in
// the interface's language.
#include "document/catalogue.h"
#include "document/number_entry.h"
#include "document/result_view.h"
#include "engine/evaluation_bars.h"

#include <gtest/gtest.h>

namespace {

//! Nine square piles 400 mm at 1.2 m, c = 0.4 m, column 500 × 500 mm, C25, F = 4050 kN:
//! column punching governs at h0 = 0.786 m, corner piles need 0.458 m and shear 0.484 m.
DesignCase NinePiles()
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 9;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.b = 0.5;
    designCase.h = 0.5;
    designCase.gradeIndex = 2;
    designCase.F = 4050;
    return designCase;
}

//! The view with a catalogue installed as the interface's, as a program installs it.
ResultView ViewIn(const Catalogue& words, const CapResultRecord& record)
{
    SetInterfaceCatalogue(&words);
    ResultView view = ComposeResultView(record);
    SetInterfaceCatalogue(nullptr);
    return view;
}

TEST(ResultView, TheCurrentCodesChecksAtADepthBelowTheGoverningOne)
{
    const CapResultRecord record { NinePiles(), EvaluateDesign(NinePiles(), 0.6) };
    const ResultView view = ViewIn(ChineseCatalogue(), record);
    ASSERT_EQ(view.checks.size(), 3u);
    const CheckRowView& punching = view.checks[1];
    EXPECT_EQ(punching.name, "整体冲切（控制）");
    EXPECT_EQ(punching.required, "0.786");
    EXPECT_EQ(punching.demand, "3600.0"); // F less the pile under the column, in kN
    EXPECT_EQ(punching.verdict, "不满足");
    EXPECT_TRUE(punching.governing);
    EXPECT_TRUE(punching.fails);
    EXPECT_FALSE(punching.terms.empty());
    EXPECT_EQ(view.checks[0].name, "角桩冲切");
    EXPECT_FALSE(view.checks[0].fails);
    EXPECT_EQ(view.governing, CheckKind::ColumnPunching);
    EXPECT_EQ(view.governingLine, "控制验算：整体冲切（5.9.7），所需h0 = 0.786 m");
    EXPECT_EQ(view.warnings, std::vector<std::string> { "选定h0 = 0.600 m时不满足：整体冲切" });
    EXPECT_EQ(view.reactions.rfind("桩顶净反力(kN)：N1 = 450.0，N2 = 450.0，", 0), 0u);
    EXPECT_NE(view.bending.find("所需钢筋面积（HRB400）"), std::string::npos);
    ASSERT_EQ(view.bars.size(), 2u);
    EXPECT_EQ(view.barsHeading, "钢筋（HRB400）");
    EXPECT_EQ(view.bars[0].run, "x向（Asx）");
    EXPECT_EQ(view.bars[0].bars, BarText(CapBarsOf(record.designCase, record.evaluation)[0].bars));
}

TEST(ResultView, TheSameContentInEnglishWithTheSameNumbers)
{
    const CapResultRecord record { NinePiles(), EvaluateDesign(NinePiles(), 0.6) };
    const ResultView chinese = ViewIn(ChineseCatalogue(), record);
    const ResultView english = ViewIn(EnglishCatalogue(), record);
    ASSERT_EQ(english.checks.size(), chinese.checks.size());
    for (std::size_t i = 0; i < chinese.checks.size(); ++i) {
        const CheckRowView& a = chinese.checks[i];
        const CheckRowView& b = english.checks[i];
        EXPECT_EQ(b.demand, a.demand);
        EXPECT_EQ(b.capacity, a.capacity);
        EXPECT_EQ(b.utilisation, a.utilisation);
        EXPECT_EQ(b.required, a.required);
        EXPECT_EQ(b.terms, a.terms);
        EXPECT_NE(b.verdict, a.verdict);
        // The engine's own words on the check follow the catalogue's language.
        EXPECT_EQ(b.detail, DetailIn(record.evaluation.checks[i], Wording::English));
    }
    EXPECT_EQ(english.checks[1].name, "Column punching (governs)");
    EXPECT_EQ(english.checks[1].verdict, "Fails");
    EXPECT_EQ(
        english.governingLine, "Governing check: Column punching (5.9.7), h0 required = 0.786 m");
    EXPECT_EQ(
        english.warnings, std::vector<std::string> { "Not met at h0 = 0.600 m: Column punching" });
    EXPECT_EQ(english.notes, NotesIn(record.evaluation, Wording::English));
    EXPECT_EQ(english.reactions.rfind("Net pile reactions (kN): N1 = 450.0, N2 = 450.0, ", 0), 0u);
    EXPECT_EQ(english.bars[0].required, chinese.bars[0].required);
    EXPECT_EQ(english.bars[0].bars, chinese.bars[0].bars);
    EXPECT_NE(english.bars[0].run, chinese.bars[0].run);
    EXPECT_EQ(CheckTableHeadings().size(), 8u);
}

TEST(ResultView, TheTwoPileCapsChecksNotAskedForAndItsDistributedBars)
{
    DesignCase designCase = NinePiles();
    designCase.capForm = 2;
    const CapResultRecord record { designCase, EvaluateDesign(designCase) };
    const ResultView view = ViewIn(ChineseCatalogue(), record);
    ASSERT_EQ(view.checks.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        const CheckRowView& row = view.checks[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.verdict, "不需验算");
        for (const std::string* figure :
            { &row.demand, &row.capacity, &row.utilisation, &row.required })
            EXPECT_EQ(*figure, "—");
        EXPECT_EQ(row.detail, record.evaluation.checks[static_cast<std::size_t>(i)].detail);
        EXPECT_FALSE(row.fails);
    }
    // Deep-beam bending is a moment: its own unit beside the heading's kN.
    EXPECT_NE(view.checks[3].demand.find(" kN·m"), std::string::npos);
    ASSERT_EQ(view.bars.size(), 4u);
    EXPECT_EQ(view.bars[1].reason, "二桩承台横向钢筋，按构造配筋");
    EXPECT_EQ(view.bars[2].run, "水平分布钢筋");
    EXPECT_EQ(
        view.bars[2].bars, "双排" + DistributedBarText(record.evaluation.deepBeam.horizontal));
    EXPECT_EQ(view.bars[2].required, "—");
    EXPECT_NE(view.bars[3].reason.find("G.0.12"), std::string::npos);
}

TEST(ResultView, TheLegacyDialogsLinesAndBars)
{
    // The three-pile cap of the new document at a depth below every check's.
    const DesignCase designCase;
    const CapResultRecord record { designCase, EvaluateDesign(designCase, 0.5) };
    const ResultView view = ViewIn(ChineseCatalogue(), record);
    EXPECT_TRUE(view.checks.empty());
    EXPECT_TRUE(view.reactions.empty());
    const CheckResult& governing
        = record.evaluation.checks[static_cast<std::size_t>(record.evaluation.governing)];
    EXPECT_EQ(view.governing, governing.kind);
    EXPECT_EQ(view.governingLine.rfind("控制验算：", 0), 0u);
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_NE(view.warnings[0].find("角桩冲切"), std::string::npos);
    ASSERT_EQ(view.bars.size(), 3u);
    EXPECT_EQ(view.barsHeading, "钢筋（II级）");
    EXPECT_EQ(view.bars[0].run, "底边带（Asx）");
    EXPECT_EQ(view.bars[2].run, "右腰带（Asy）");
    ASSERT_TRUE(view.legacyEdits.has_value());
    EXPECT_EQ(view.legacyEdits->h0Selected, "0.5");
    EXPECT_EQ(view.legacyEdits->h0Corner, FormatEntryNumber(governing.h0Required));
    EXPECT_FALSE(ViewIn(ChineseCatalogue(), { NinePiles(), EvaluateDesign(NinePiles()) })
                     .legacyEdits.has_value());
    // The legacy edition sets no least area and no thickness for a ratio.
    EXPECT_EQ(view.bars[0].minimum, "—");
    EXPECT_EQ(view.bars[0].ratio, "—");
}

} // namespace
