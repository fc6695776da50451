#include "plan/plan_file_types.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FindPlanFileType, GoesByTheExtensionInAnyCase)
{
    for (const char* path : { "cap.svg", "cap.SVG", "out/plan.Svg", "a.b/cap.svg", "cap.png",
             "cap.PDF", "cap.dxf", "cap.svg.dxf" })
        EXPECT_NE(FindPlanFileType(path), nullptr) << path;
    for (const char* path :
        { "cap.jpg", "cap", "svg", "cap.svg.txt", "plans.svg/cap", "cap.", ".dxf/cap" })
        EXPECT_EQ(FindPlanFileType(path), nullptr) << path;
    EXPECT_EQ(PlanFileTypeList(), ".png, .svg, .pdf, .dxf");
}

TEST(FindPlanFileType, OnlyPngAndPdfArePaintedByQt)
{
    // Their texts are drawn in the plan's CJK font; SVG and DXF keep them as characters.
    EXPECT_TRUE(FindPlanFileType("cap.PNG")->paintedByQt);
    EXPECT_TRUE(FindPlanFileType("cap.pdf")->paintedByQt);
    EXPECT_FALSE(FindPlanFileType("cap.svg")->paintedByQt);
    EXPECT_FALSE(FindPlanFileType("cap.Dxf")->paintedByQt);
}

TEST(LowerCaseExtension, IsThatOfTheLastPathComponent)
{
    EXPECT_EQ(LowerCaseExtension("a/b.Tar.GZ"), "gz");
    EXPECT_EQ(LowerCaseExtension("a.d/readme"), "");
    EXPECT_EQ(LowerCaseExtension("name."), "");
    EXPECT_EQ(LowerCaseExtension(".dxf"), "dxf");
}

} // namespace
