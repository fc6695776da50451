// The plan and the sheet: SVG and DXF without Qt, the others through the painting library's
// offscreen painting, one session for the whole program as kelmora-calc has one for a run.
#include "cli/drawing_output.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<DrawingSession> g_painting;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The start-up plan, three round piles of 0.5 m under a 0.6 m column, as the true-scale
// drawing: at 1:20 the piles are circles of 12.5 mm radius and the column 30 mm square.
TEST(WritePlan, WritesTheStartUpPlanAsSvg)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("cap.svg");
    std::string error;
    ASSERT_TRUE(WritePlan(path, DesignCase {}, nullptr, error)) << error;
    const std::string svg = ReadFileBytes(path);
    int circles = 0;
    for (std::size_t at = svg.find("r=\"12.5\" class=\"pile\""); at != std::string::npos;
         at = svg.find("r=\"12.5\" class=\"pile\"", at + 1))
        ++circles;
    EXPECT_EQ(circles, 3);
    for (const char* part : { "mm\" viewBox=\"0 0 ", ">承台平面图 1:20（尺寸单位：mm）</text>",
             ">d=0.5m</text>", ">bxh=0.6mx0.6m</text>", "class=\"column\"", "class=\"cap\"" })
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
    ASSERT_TRUE(WritePlan(path, square, nullptr, error)) << error;
    const std::string svg = ReadFileBytes(path);
    EXPECT_TRUE(Contains(svg, "<polygon")) << svg;
    EXPECT_TRUE(Contains(svg, "class=\"pile\""));
    EXPECT_FALSE(Contains(svg, "<circle"));
}

TEST(WritePlan, RefusesOtherFormatsAndReportsAFailedWrite)
{
    TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(WritePlan(folder.Path("cap.jpg"), DesignCase {}, g_painting.get(), error));
    EXPECT_TRUE(Contains(error, folder.Path("cap.jpg")) && Contains(error, ".jpg")) << error;
    EXPECT_FALSE(FileExists(folder.Path("cap.jpg")));

    error.clear();
    EXPECT_FALSE(WritePlan(folder.Path("missing/cap.png"), DesignCase {}, g_painting.get(), error));
    EXPECT_TRUE(Contains(error, folder.Path("missing/cap.png"))) << error;

    error.clear();
    EXPECT_FALSE(WritePlan(folder.Path("missing/cap.svg"), DesignCase {}, nullptr, error));
    EXPECT_TRUE(Contains(error, folder.Path("missing/cap.svg"))) << error;
}

TEST(WriteSheet, WritesAPdfAndNamesTheFileItCannotWrite)
{
    TemporaryFolder folder;
    std::string error;
    ASSERT_TRUE(g_painting->WriteSheet(folder.Path("sheet.pdf"), DesignCase {}, 1.2, error))
        << error;
    EXPECT_TRUE(ReadFileBytes(folder.Path("sheet.pdf")).starts_with("%PDF-"));

    EXPECT_FALSE(
        g_painting->WriteSheet(folder.Path("missing/sheet.pdf"), DesignCase {}, {}, error));
    EXPECT_TRUE(Contains(error, folder.Path("missing/sheet.pdf"))) << error;
}

} // namespace

//! Starts Qt when the tests run, not when they are only listed.
class DrawingEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string error;
        g_painting = DrawingSession::Start(KELMORA_RENDER_PATH, error);
        ASSERT_TRUE(g_painting) << error;
    }
    void TearDown() override { g_painting.reset(); }
};

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DrawingEnvironment);
    return RUN_ALL_TESTS();
}
