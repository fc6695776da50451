#include "cli/plan_output.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The start-up plan: three round piles in the boxes (60, 163, 85, 188), (148, 163, 173, 188)
// and (104, 87, 129, 112), the column (102, 135, 132, 165) and the hexagonal cap.
TEST(WritePlan, WritesTheStartUpPlanAsSvg)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("cap.svg");
    std::string error;
    ASSERT_TRUE(WritePlan(path, DesignCase {}, error)) << error;
    const std::string svg = ReadFileBytes(path);
    for (const char* part : { "width=\"1800\" height=\"1200\"",
             "<ellipse cx=\"72.5\" cy=\"175.5\" rx=\"12.5\" ry=\"12.5\" stroke=\"#ff0000\"",
             "<ellipse cx=\"160.5\" cy=\"175.5\" rx=\"12.5\" ry=\"12.5\"",
             "<ellipse cx=\"116.5\" cy=\"99.5\" rx=\"12.5\" ry=\"12.5\"",
             "<rect x=\"102\" y=\"135\" width=\"30\" height=\"30\" stroke=\"#0000ff\"",
             "points=\"189,175 175,200 58,200 44,175 102,74 131,75\"", ">d=0.5m</text>",
             ">bxh=0.6mx0.6m</text>" })
        EXPECT_TRUE(Contains(svg, part)) << part;
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST(WritePlan, DrawsSquarePilesOfTheCaseAsSquares)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("square.SVG");
    DesignCase square;
    square.pileKind = PileKind::Square;
    std::string error;
    ASSERT_TRUE(WritePlan(path, square, error)) << error;
    const std::string svg = ReadFileBytes(path);
    EXPECT_TRUE(
        Contains(svg, "<rect x=\"60\" y=\"163\" width=\"25\" height=\"25\" stroke=\"#ff0000\""));
    EXPECT_FALSE(Contains(svg, "<ellipse"));
}

TEST(IsPlanFormat, GoesByTheExtensionInAnyCase)
{
    for (const char* path : { "cap.svg", "cap.SVG", "out/plan.Svg", "a.b/cap.svg" })
        EXPECT_TRUE(IsPlanFormat(path)) << path;
    for (const char* path : { "cap.png", "cap.pdf", "cap", "svg", "cap.svg.txt", "plans.svg/cap" })
        EXPECT_FALSE(IsPlanFormat(path)) << path;
}

TEST(WritePlan, RefusesOtherFormatsAndReportsAFailedWrite)
{
    TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(WritePlan(folder.Path("cap.png"), DesignCase {}, error));
    EXPECT_EQ(error, "the plan can be written as .svg only");
    EXPECT_FALSE(FileExists(folder.Path("cap.png")));

    error.clear();
    EXPECT_FALSE(WritePlan(folder.Path("missing/cap.svg"), DesignCase {}, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
