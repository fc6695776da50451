// The plan and the sheet written through Qt's offscreen painting, one session for the whole
// program as kelmora-calc has one for a run.
#include "cli/drawing_output.h"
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

TEST(WritePlan, RefusesOtherFormatsAndReportsAFailedWrite)
{
    TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(WritePlan(folder.Path("cap.jpg"), DesignCase {}, error));
    EXPECT_TRUE(Contains(error, folder.Path("cap.jpg")) && Contains(error, ".jpg")) << error;
    EXPECT_FALSE(FileExists(folder.Path("cap.jpg")));

    error.clear();
    EXPECT_FALSE(WritePlan(folder.Path("missing/cap.png"), DesignCase {}, error));
    EXPECT_TRUE(Contains(error, folder.Path("missing/cap.png"))) << error;
}

TEST(WriteSheet, WritesAPdfAndNamesTheFileItCannotWrite)
{
    TemporaryFolder folder;
    std::string error;
    ASSERT_TRUE(WriteSheet(folder.Path("sheet.pdf"), DesignCase {}, 1.2, error)) << error;
    EXPECT_TRUE(ReadFileBytes(folder.Path("sheet.pdf")).starts_with("%PDF-"));

    EXPECT_FALSE(WriteSheet(folder.Path("missing/sheet.pdf"), DesignCase {}, {}, error));
    EXPECT_TRUE(Contains(error, folder.Path("missing/sheet.pdf"))) << error;
}

} // namespace

//! Starts Qt when the tests run, not when they are only listed.
class DrawingEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { m_session = std::make_unique<DrawingSession>(); }
    void TearDown() override { m_session.reset(); }

private:
    std::unique_ptr<DrawingSession> m_session;
};

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DrawingEnvironment);
    return RUN_ALL_TESTS();
}
