#include "engine/design_case.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(DesignCase, NewDocumentRoundPiles)
{
    const DesignCase round;
    EXPECT_EQ(round.pileKind, PileKind::Round);
    EXPECT_EQ(round.capForm, 3);
    // 0.5 × 0.8 and 0.5 × 3.5 are exact to the nearest double of the printed values.
    EXPECT_EQ(round.EquivalentPileSide(), 0.4);
    EXPECT_EQ(round.PileSpacing(), 1.75);
    EXPECT_EQ(round.EdgeDistance(), 0.5);
    EXPECT_STREQ(round.Grade().name, "C30");
}

TEST(DesignCase, SquarePilesTakeTheSideItself)
{
    DesignCase square;
    square.pileKind = PileKind::Square;
    EXPECT_EQ(square.EquivalentPileSide(), 0.5);
    EXPECT_EQ(square.PileSpacing(), 1.75);
    EXPECT_EQ(square.EdgeDistance(), 0.5);
}

TEST(ConcreteGrades, EndRowsAndLookup)
{
    for (int row = 0; row < kConcreteGradeCount; ++row)
        EXPECT_EQ(FindConcreteGrade(kConcreteGrades[row].name), row);
    for (int row = 1; row < kConcreteGradeCount; ++row)
        EXPECT_LT(std::strcmp(kConcreteGrades[row - 1].name, kConcreteGrades[row].name), 0);
    for (const char* text : { "", "C10", "C65", "c30", "C30 ", "30" })
        EXPECT_EQ(FindConcreteGrade(text), -1) << text;
}

TEST(CapForms, ThirteenCodesWithCaptions)
{
    int known = 0;
    for (int n = -1; n <= 20; ++n) {
        const bool form = IsCapForm(n);
        known += form ? 1 : 0;
        EXPECT_EQ(std::strlen(CapFormCaption(n)) > 0, form) << n;
    }
    EXPECT_EQ(known, 13);
    EXPECT_FALSE(IsCapForm(13));
    EXPECT_FALSE(IsCapForm(15));
    EXPECT_STREQ(CapFormCaption(3), "三桩承台");
    EXPECT_STREQ(CapFormCaption(7), "六、七桩承台");
    EXPECT_STREQ(CapFormCaption(9), "八、九桩承台");
    EXPECT_STREQ(CapFormCaption(16), "十六桩承台");
}

} // namespace
