// The JGJ 94-2008 results dialog's lines of the building's loads: Gk, each pile check with its
// combination and verdict, a check not made with why, and each cap check's combination.
#include "document/catalogue.h"
#include "document/result_view.h"
#include "document/sheet_content.h"

#include <gtest/gtest.h>

namespace {

//! The sixteen-pile course design with its standard combination and 1.35 times it as basic.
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

ResultView ViewIn(const Catalogue& words, const DesignCase& designCase)
{
    SetInterfaceCatalogue(&words);
    ResultView view = ComposeResultView(CalculateResultRecord(designCase));
    SetInterfaceCatalogue(nullptr);
    return view;
}

TEST(ResultViewPiles, GkAndEachPileCheckWithItsCombination)
{
    // Gk = 739.6 kN; Nk = 246.2 kN against 275 kN, Nk,max = 276.9 kN against 330 kN.
    const ResultView view = ViewIn(ChineseCatalogue(), SixteenPiles());
    const std::vector<std::string> expected = { "承台及其上土重 Gk = 739.6 kN",
        "桩顶平均竖向力（5.2.1，组合 S）：246.2 kN / 275.0 kN，利用率 0.895，满足",
        "桩顶最大竖向力（5.2.1，组合 S）：276.9 kN / 330.0 kN，利用率 0.839，满足" };
    EXPECT_EQ(view.piles, expected);
    ASSERT_FALSE(view.checks.empty());
    for (const CheckRowView& row : view.checks)
        EXPECT_EQ(row.detail.rfind("组合 B：", 0), 0u) << row.detail;
    const ResultView english = ViewIn(EnglishCatalogue(), SixteenPiles());
    ASSERT_EQ(english.piles.size(), 3u);
    EXPECT_EQ(english.piles[2],
        "largest pile force (5.2.1, combination S): 276.9 kN / 330.0 kN, utilisation 0.839, "
        "holds");
}

TEST(ResultViewPiles, ACheckNotMadeSaysWhyAndACaseWithoutLoadsHasNone)
{
    DesignCase designCase = SixteenPiles();
    designCase.loading.piles.R.reset();
    const ResultView view = ViewIn(ChineseCatalogue(), designCase);
    ASSERT_EQ(view.piles.size(), 3u);
    EXPECT_EQ(
        view.piles[1], "桩顶平均竖向力（5.2.1，组合 S）：未验算：单桩竖向承载力特征值R未给出。");
    designCase.loading = {};
    const ResultView plain = ViewIn(ChineseCatalogue(), designCase);
    EXPECT_TRUE(plain.piles.empty());
    for (const CheckRowView& row : plain.checks)
        EXPECT_EQ(row.detail.find("组合"), std::string::npos) << row.detail;
}

} // namespace
