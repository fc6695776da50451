#include "cli/plan_output.h"

#include <gtest/gtest.h>

namespace {

TEST(IsPlanFormat, GoesByTheExtensionInAnyCase)
{
    for (const char* path : { "cap.svg", "cap.SVG", "out/plan.Svg", "a.b/cap.svg", "cap.png",
             "cap.PDF", "cap.dxf", "cap.svg.dxf" })
        EXPECT_TRUE(IsPlanFormat(path)) << path;
    for (const char* path :
        { "cap.jpg", "cap", "svg", "cap.svg.txt", "plans.svg/cap", "cap.", ".dxf/cap" })
        EXPECT_FALSE(IsPlanFormat(path)) << path;
    EXPECT_EQ(PlanFormatList(), ".svg, .png, .pdf, .dxf");
}

TEST(IsSheetFormat, TakesPdfOnly)
{
    for (const char* path : { "sheet.pdf", "out/SHEET.PDF", "a.svg.pdf" })
        EXPECT_TRUE(IsSheetFormat(path)) << path;
    for (const char* path : { "sheet.svg", "sheet", "pdf", "sheet.pdf.txt", "x.pdf/sheet" })
        EXPECT_FALSE(IsSheetFormat(path)) << path;
}

TEST(LowerCaseExtension, IsThatOfTheLastPathComponent)
{
    EXPECT_EQ(LowerCaseExtension("a/b.Tar.GZ"), ".gz");
    EXPECT_EQ(LowerCaseExtension("a.d/readme"), "");
    EXPECT_EQ(LowerCaseExtension("name."), ".");
}

} // namespace
