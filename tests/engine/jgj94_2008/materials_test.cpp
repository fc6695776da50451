// Design strengths of GB 50010-2010 and the bar grades by name.
#include "engine/jgj94_2008/materials.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(Concrete2010, TheTablesOfTheCodeInTheRowsOfTheGradeList)
{
    // GB 50010-2010 tables 4.1.4-1/-2 (N/mm²): C15 fc 7.2 ft 0.91, C25 11.9 / 1.27,
    // C30 14.3 / 1.43, C60 27.5 / 2.04; kN/m² are 1000 times these.
    EXPECT_EQ(kConcrete2010[0].fc, 7200);
    EXPECT_EQ(kConcrete2010[0].ft, 910);
    EXPECT_EQ(kConcrete2010[2].fc, 11900);
    EXPECT_EQ(kConcrete2010[2].ft, 1270);
    EXPECT_EQ(kConcrete2010[3].ft, 1430);
    EXPECT_EQ(kConcrete2010[9].fc, 27500);
    EXPECT_EQ(kConcrete2010[9].ft, 2040);
    for (int row = 0; row < kConcreteGradeCount; ++row) {
        EXPECT_STREQ(kConcrete2010[row].name, kConcreteGrades[row].name) << row;
        if (row > 0) {
            EXPECT_GT(kConcrete2010[row].fc, kConcrete2010[row - 1].fc) << row;
            EXPECT_GT(kConcrete2010[row].ft, kConcrete2010[row - 1].ft) << row;
        }
    }
}

TEST(SteelGrades, KnownByTheirExactNamesOnly)
{
    // Table 4.2.3-1: fy 270, 300, 360, 435 N/mm².
    EXPECT_EQ(kSteelGrades[FindSteelGrade("HPB300")].fy, 270000);
    EXPECT_EQ(kSteelGrades[FindSteelGrade("HRB335")].fy, 300000);
    EXPECT_EQ(kSteelGrades[FindSteelGrade("HRB400")].fy, 360000);
    EXPECT_EQ(kSteelGrades[FindSteelGrade("HRB500")].fy, 435000);
    EXPECT_EQ(FindSteelGrade("HRB400"), DesignCase {}.steelIndex);
    for (const char* unknown : { "hrb400", "HRB400 ", "HRB600", "HRBF400", "", "HRB4000" })
        EXPECT_EQ(FindSteelGrade(unknown), -1) << unknown;
}

} // namespace
