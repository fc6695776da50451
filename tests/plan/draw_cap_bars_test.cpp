#include "plan/draw_cap_bars.h"
#include "plan/draw_cap_plan.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

BarGroup Chosen(BarRun run, int count, int d, int spacing)
{
    BarChoice bars;
    bars.status = BarStatus::Chosen;
    bars.count = count;
    bars.diameter = d;
    bars.spacing = spacing;
    return { run, bars };
}

TEST(DrawCapBars, BarsLieOnTheScreenPlanAtItsScale)
{
    // Form 4 with the defaults: the cap is 2.75 m square, drawn as the rectangle
    // (30, 50, 167, 187); its top-left corner (−1.375, 1.375) m is at pixel (30, 50), so a
    // real point (x, y) is at ((x + 1.975) × 50, (2.375 − y) × 50), truncated. 14 bars along
    // x, 0.2 m apart from y = −1.3 m, lie at 183.75 − 10 i pixels (183, 173, … 53) and run
    // from x = −1.3 to 1.3 m: pixels 33.75 and 163.75, 0.075 m (3.75 pixels) inside the cap.
    DesignCase designCase;
    designCase.capForm = 4;
    RecordingCanvas canvas;
    DrawCapBars(canvas, designCase, { Chosen(BarRun::AlongX, 14, 22, 200) });
    ASSERT_EQ(canvas.operations.size(), 1u + 14u + 2u);
    EXPECT_EQ(canvas.operations[0], "pen 200,0,200");
    for (int i = 0; i < 14; ++i) {
        const std::string y = std::to_string(183 - 10 * i);
        const std::string& line = canvas.operations[1 + i];
        EXPECT_TRUE(line == "line 33," + y + " 163," + y || line == "line 163," + y + " 33," + y)
            << line;
    }
    EXPECT_EQ(canvas.operations[15], "anchor left-top");
    // The 8th bar (the middle of 14) ends at (163, 113); the label stands 4 pixels beyond it,
    // half a 12-pixel line up.
    EXPECT_EQ(canvas.operations[16], "text 167,107 14C22@200");
}

TEST(DrawCapBars, TopBarsInTheirOwnColourLabelledALineFurther)
{
    // The same bars as the top bars of piles in tension: the same lines in green, and the
    // label 顶 … a 12-pixel line below where the bottom bars' label stands.
    DesignCase designCase;
    designCase.capForm = 4;
    RecordingCanvas canvas;
    DrawCapBars(canvas, designCase,
        { Chosen(BarRun::AlongX, 14, 22, 200), Chosen(BarRun::TopX, 14, 22, 200) });
    ASSERT_EQ(canvas.operations.size(), 2 * (1u + 14u) + 3u);
    EXPECT_EQ(canvas.operations[0], "pen 200,0,200");
    EXPECT_EQ(canvas.operations[15], "pen 0,150,0");
    EXPECT_EQ(canvas.operations[16], canvas.operations[1]);
    EXPECT_EQ(canvas.operations[31], "text 167,107 14C22@200");
    EXPECT_EQ(canvas.operations[32], "text 167,119 顶 14C22@200");
}

TEST(DrawCapBars, NothingForBarsNotChosenOrAPlanWithoutACap)
{
    DesignCase designCase;
    designCase.capForm = 4;
    BarGroup none = Chosen(BarRun::AlongY, 14, 22, 200);
    none.bars.status = BarStatus::NothingFits;
    RecordingCanvas canvas;
    DrawCapBars(canvas, designCase, { none });
    designCase.capForm = 13;
    DrawCapBars(canvas, designCase, { Chosen(BarRun::AlongY, 14, 22, 200) });
    EXPECT_TRUE(canvas.operations.empty());
}

} // namespace
