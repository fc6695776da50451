// The cap form sketch: whole pixels only, within its picture and margin, every pile seen.
#include "plan/cap_form_sketch.h"
#include "plan/cap_plan.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

//! A canvas that paints whole pixels into a grid and fails the test on any operation a canvas
//! would have to round (outlines, ellipses, text).
class PixelCanvas final : public Canvas {
public:
    PixelCanvas(int width, int height)
        : width(width)
        , height(height)
        , pixels(static_cast<std::size_t>(width * height), CanvasColor { -1, -1, -1 })
    {
    }

    void SetPen(CanvasColor color) override { m_pen = color; }
    void Ellipse(CanvasBox) override { ADD_FAILURE() << "an ellipse"; }
    void Rectangle(CanvasBox) override { ADD_FAILURE() << "a rectangle outline"; }
    void Polygon(const std::vector<CanvasPoint>&) override { ADD_FAILURE() << "a polygon"; }
    void Line(CanvasPoint, CanvasPoint) override { ADD_FAILURE() << "a line"; }
    void SetTextAnchor(TextAnchor) override { }
    void SetTextBackground(CanvasColor) override { }
    void Text(CanvasPoint, const std::string&) override { ADD_FAILURE() << "a text"; }
    void FillRectangle(CanvasBox box, CanvasColor color) override
    {
        ++fills;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                Put({ x, y }, color);
    }
    void Pixels(const std::vector<CanvasPoint>& points) override
    {
        for (const CanvasPoint& point : points)
            Put(point, m_pen);
    }

    CanvasColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    int width, height;
    std::vector<CanvasColor> pixels; //!< {-1, -1, -1} where nothing was drawn
    int fills = 0;
    int outside = 0; //!< pixels drawn beyond the picture

private:
    void Put(CanvasPoint point, CanvasColor color)
    {
        if (point.x < 0 || point.x >= width || point.y < 0 || point.y >= height) {
            ++outside;
            return;
        }
        pixels[static_cast<std::size_t>(point.y * width + point.x)] = color;
    }

    CanvasColor m_pen { 0, 0, 0 };
};

struct SketchCase {
    PileKind kind;
    CapForm code;
    SketchSize size;
};

std::string NameOf(const ::testing::TestParamInfo<SketchCase>& info)
{
    return std::string(info.param.kind == PileKind::Round ? "Round" : "Square")
        + std::to_string(info.param.code) + "At" + std::to_string(info.param.size.width) + "x"
        + std::to_string(info.param.size.height);
}

//! Every form of both kinds at the size of its picture in the desktop's square-pile dialog
//! and at the page's button in device pixels of a screen of ratio 2.
std::vector<SketchCase> AllSketches()
{
    const std::pair<CapForm, SketchSize> desktop[] = { { 2, { 49, 37 } }, { 3, { 53, 46 } },
        { 4, { 46, 46 } }, { 5, { 46, 46 } }, { 6, { 57, 37 } }, { 7, { 65, 53 } },
        { 8, { 52, 52 } }, { 9, { 47, 46 } }, { 10, { 74, 50 } }, { 11, { 72, 54 } },
        { 12, { 71, 53 } }, { 14, { 65, 64 } }, { 16, { 65, 64 } } };
    std::vector<SketchCase> cases;
    for (const auto& [code, size] : desktop) {
        for (PileKind kind : { PileKind::Round, PileKind::Square }) {
            cases.push_back({ kind, code, size });
            cases.push_back({ kind, code, { 144, 108 } });
        }
    }
    return cases;
}

class CapFormSketchTable : public ::testing::TestWithParam<SketchCase> { };

TEST_P(CapFormSketchTable, DrawsWholePixelsWithinThePictureAndItsMargin)
{
    const SketchCase& c = GetParam();
    PixelCanvas canvas(c.size.width, c.size.height);
    DrawCapFormSketch(canvas, c.kind, c.code, c.size);
    EXPECT_EQ(canvas.outside, 0);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const CanvasColor colour = canvas.At(x, y);
            ASSERT_NE(colour, (CanvasColor { -1, -1, -1 })) << "no ground at " << x << "," << y;
            // The outline and the piles keep off the picture's edge: the margin is ground.
            const bool edge = x == 0 || y == 0 || x == canvas.width - 1 || y == canvas.height - 1;
            if (edge) {
                EXPECT_EQ(colour, kSketchGroundColor) << x << "," << y;
            }
        }
    }
}

TEST_P(CapFormSketchTable, ShowsThePilesOverTheColumnAndTheOutline)
{
    const SketchCase& c = GetParam();
    PixelCanvas canvas(c.size.width, c.size.height);
    DrawCapFormSketch(canvas, c.kind, c.code, c.size);
    int outline = 0, column = 0, piles = 0;
    for (const CanvasColor& colour : canvas.pixels) {
        outline += colour == kSketchOutlineColor ? 1 : 0;
        column += colour == kSketchColumnColor ? 1 : 0;
        piles += colour == kSketchPileColor ? 1 : 0;
    }
    EXPECT_GT(outline, 0);
    EXPECT_GT(column, 0);
    // A ring of radius 2 has 12 pixels, a box of side 3 eight: every pile is drawn.
    EXPECT_GE(piles, 8 * c.code);
    // A pile under the column (forms 5, 7, 9, 11), drawn after it, shows its red within the
    // column's yellow box or on its edge, where a square pile's outline may meet the column's
    // last pixels; the other forms' piles stand clear of the column.
    DesignCase sample;
    sample.capForm = c.code;
    const CapPlan plan = ComputeCapPlan(sample);
    bool pileAtCentre = false;
    for (int i = 0; i < plan.n; ++i)
        pileAtCentre = pileAtCentre
            || (std::abs(plan.piles[i].x - plan.centre.x) < 0.5
                && std::abs(plan.piles[i].y - plan.centre.y) < 0.5);
    CanvasBox yellow { canvas.width, canvas.height, -1, -1 };
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (canvas.At(x, y) == kSketchColumnColor)
                yellow = { std::min(yellow.left, x), std::min(yellow.top, y),
                    std::max(yellow.right, x), std::max(yellow.bottom, y) };
        }
    }
    int redInColumn = 0;
    for (int y = yellow.top - 1; y <= yellow.bottom + 1; ++y) {
        for (int x = yellow.left - 1; x <= yellow.right + 1; ++x)
            redInColumn += canvas.At(x, y) == kSketchPileColor ? 1 : 0;
    }
    EXPECT_EQ(redInColumn > 0, pileAtCentre) << redInColumn;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, CapFormSketchTable, ::testing::ValuesIn(AllSketches()), NameOf);

TEST(CapFormSketch, IsTheGroundAloneForACodeThatIsNoCapForm)
{
    for (int code : { 0, 13, 15, 17 }) {
        PixelCanvas canvas(49, 37);
        DrawCapFormSketch(canvas, PileKind::Round, code, { 49, 37 });
        EXPECT_EQ(canvas.fills, 1) << code;
        for (const CanvasColor& colour : canvas.pixels)
            ASSERT_EQ(colour, kSketchGroundColor) << code;
    }
}

TEST(CapFormSketchSvg, IsAnSvgElementForAPageOfTheSketchsSize)
{
    const std::string svg = CapFormSketchSvg(PileKind::Square, 4, { 46, 46 });
    // Inside HTML an XML declaration would show as a stray comment.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u) << svg.substr(0, 60);
    EXPECT_NE(svg.find("viewBox=\"0 0 46 46\""), std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"46\" height=\"46\" fill=\"#000000\""),
        std::string::npos);
}

} // namespace
