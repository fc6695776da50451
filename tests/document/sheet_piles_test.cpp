// The calculation sheet of a JGJ 94-2008 cap from the building's loads: the combinations and
// the foundation among the inputs, Gk with its terms, each standard combination's pile
// forces, the pile checks with their clause and combination, a check not made standing out,
// the cap's checks naming the combination that governs them, and a case without loads keeping
// the sheet it had.
#include "document/catalogue.h"
#include "document/sheet_content.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

//! The sixteen-pile course design: square piles 0.4 m at 1.2 m, 0.35 m from the edges of a
//! 4.3 m square cap, its bottom 2 m deep, R = 275 kN; its standard combination and 1.35 times
//! it as the basic one.
DesignCase SixteenPiles()
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 16;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.edgeRatio = 0.875;
    designCase.loading.foundation.depth = 2;
    designCase.loading.piles.R = 275;
    designCase.loading.combinations = { { "S", CombinationType::Standard, 3200, 0, 490 },
        { "B", CombinationType::Basic, 4320, 0, 661.5 } };
    return designCase;
}

SheetContent SheetOf(const DesignCase& designCase, const Catalogue& words = ChineseCatalogue())
{
    return ComposeSheet(CalculateResultRecord(designCase), "2027-01-04", words);
}

bool HasCell(const SheetBlock& block, const std::string& text)
{
    return std::any_of(block.lines.begin(), block.lines.end(), [&](const SheetLine& line) {
        return std::find(line.cells.begin(), line.cells.end(), text) != line.cells.end();
    });
}

//! The block right after the one of section, which carries on under its heading.
const SheetBlock* BlockAfter(const SheetContent& sheet, SheetSection section)
{
    for (std::size_t i = 0; i + 1 < sheet.blocks.size(); ++i) {
        if (sheet.blocks[i].section == section)
            return &sheet.blocks[i + 1];
    }
    return nullptr;
}

TEST(SheetPiles, TheCourseDesignsPilesWithTheirTermsAndCombination)
{
    // Gk = 4.3² × 2 × 20 = 739.6 kN; Nk = 246.225 kN; Nk,max = 246.225 + 490 × 1.8/28.8
    // = 276.85 kN against 1.2 × 275 = 330 kN, 0.839.
    const SheetContent sheet = SheetOf(SixteenPiles());
    const SheetBlock* piles = sheet.Find(SheetSection::Piles);
    ASSERT_NE(piles, nullptr);
    EXPECT_EQ(piles->heading, "桩基竖向承载力验算");
    EXPECT_TRUE(HasCell(*piles,
        "承台及其上土重 Gk = A·[γ·dw + (γ − 10)·(d − dw)] = 739.6 "
        "kN（5.1.1，地下水位以下扣除水的重度）"));
    EXPECT_TRUE(HasCell(*piles, "A = 18.490 m²，d = 2.000 m，γ = 20 kN/m³，Gk = 739.6 kN"));
    EXPECT_TRUE(HasCell(*piles,
        "组合 S（标准组合）：承台底 Mxk = 0.0 kN·m，Myk = 490.0 kN·m，(Fk + Gk)/n = 246.2 kN"));
    EXPECT_TRUE(HasCell(*piles, "N4k = 276.9 kN（x = 1.800 m，y = 1.800 m）"));
    const SheetBlock* checks = BlockAfter(sheet, SheetSection::Piles);
    ASSERT_NE(checks, nullptr);
    EXPECT_EQ(checks->section, SheetSection::Checks);
    EXPECT_TRUE(checks->heading.empty());
    ASSERT_EQ(checks->checks.size(), 2u);
    const SheetCheckRow& largest = checks->checks[1];
    EXPECT_EQ(largest.check, "桩顶最大竖向力（5.2.1）");
    EXPECT_EQ(largest.capacity, "330.0 kN");
    EXPECT_EQ(largest.demand, "276.9 kN");
    EXPECT_EQ(largest.utilisation, "0.839");
    EXPECT_EQ(largest.verdict, "满足");
    EXPECT_FALSE(largest.exceeded);
    EXPECT_EQ(largest.method, "组合 S（标准组合）");
    // The cap's checks come of the one basic combination and say so; the inputs list the
    // combinations in place of F, Mx, My.
    const SheetBlock* cap = sheet.Find(SheetSection::Checks);
    ASSERT_NE(cap, nullptr);
    ASSERT_FALSE(cap->checks.empty());
    for (const SheetCheckRow& row : cap->checks)
        EXPECT_NE(row.check.find("，组合 B（基本组合）"), std::string::npos) << row.check;
    const SheetBlock* inputs = sheet.Find(SheetSection::Inputs);
    ASSERT_NE(inputs, nullptr);
    EXPECT_TRUE(HasCell(*inputs,
        "组合 S（标准组合）：F = 3200 kN，Mx = 0 kN·m，My = 490 kN·m，Hx = 0 kN，Hy = 0 kN"));
    EXPECT_TRUE(HasCell(*inputs, "承台底埋深 d = 2 m，平均重度 γ = 20 kN/m³，地下水位 dw = 无"));
    EXPECT_FALSE(HasCell(*inputs, "柱底竖向力设计值 F = 6000 kN"));
    EXPECT_NE(sheet.basis.find("按荷载组合计算时"), std::string::npos);
}

TEST(SheetPiles, AChecksNotMadeStandsOutWithWhy)
{
    // Without a standard combination the piles are not checked: never a pass.
    DesignCase designCase = SixteenPiles();
    designCase.loading.combinations.erase(designCase.loading.combinations.begin());
    const SheetContent sheet = SheetOf(designCase);
    const SheetBlock* checks = BlockAfter(sheet, SheetSection::Piles);
    ASSERT_NE(checks, nullptr);
    ASSERT_FALSE(checks->checks.empty());
    for (const SheetCheckRow& row : checks->checks) {
        EXPECT_EQ(row.verdict, "未验算");
        EXPECT_TRUE(row.exceeded);
        EXPECT_EQ(row.demand, "—");
        EXPECT_FALSE(row.detail.empty());
    }
    // In English as the page gives it.
    const SheetContent english = SheetOf(SixteenPiles(), EnglishCatalogue());
    const SheetBlock* piles = english.Find(SheetSection::Piles);
    ASSERT_NE(piles, nullptr);
    EXPECT_EQ(piles->heading, "Vertical bearing of the piles");
}

TEST(SheetPiles, ACaseWithoutLoadsKeepsItsSheet)
{
    DesignCase designCase = SixteenPiles();
    designCase.loading = {};
    const SheetContent sheet = SheetOf(designCase);
    EXPECT_EQ(sheet.Find(SheetSection::Piles), nullptr);
    const SheetBlock* inputs = sheet.Find(SheetSection::Inputs);
    ASSERT_NE(inputs, nullptr);
    EXPECT_TRUE(HasCell(*inputs, "柱底竖向力设计值 F = 6000 kN"));
    const SheetBlock* cap = sheet.Find(SheetSection::Checks);
    ASSERT_NE(cap, nullptr);
    for (const SheetCheckRow& row : cap->checks)
        EXPECT_EQ(row.check.find("组合"), std::string::npos) << row.check;
    EXPECT_EQ(sheet.basis.find("按荷载组合计算时"), std::string::npos);
}

} // namespace
