#include "document/file_io.h"
#include "plan/draw_cap_plan.h"
#include "plan/svg_canvas.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::string StartUpSvg()
{
    SvgCanvas canvas(kPlanCanvasWidth, kPlanCanvasHeight);
    DrawCapPlan(canvas, PileKind::Round, DesignCase {});
    return canvas.Document();
}

//! Counts the occurrences of part in text.
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(SvgCanvas, StartUpPlanHasItsExactShapesAndTexts)
{
    const std::string svg = StartUpSvg();
    EXPECT_EQ(
        svg.rfind(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"",
            0),
        0u);
    EXPECT_NE(
        svg.find(" width=\"1800\" height=\"1200\" viewBox=\"0 0 1800 1200\""), std::string::npos);
    // The screen's font and size, as the PNG of the screen draws them.
    EXPECT_NE(svg.find(" font-family=\"WenQuanYi Micro Hei, sans-serif\" font-size=\"12\""),
        std::string::npos);
    EXPECT_EQ(svg.find("dominant-baseline"), std::string::npos);
    // The box (60, 163, 85, 188): centre (72.5, 175.5), radii 12.5.
    const std::string firstPile = "<ellipse cx=\"72.5\" cy=\"175.5\" rx=\"12.5\" ry=\"12.5\" "
                                  "stroke=\"#ff0000\" fill=\"none\"/>\n";
    const std::string column = "<rect x=\"102\" y=\"135\" width=\"30\" height=\"30\" "
                               "stroke=\"#0000ff\" fill=\"none\"/>\n";
    const std::string outline = "<polygon points=\"189,175 175,200 58,200 44,175 102,74 131,75\" "
                                "stroke=\"#000000\" fill=\"none\"/>\n";
    // Texts stand on their baselines, the font's ascent (1918/2048 of the 12-unit em, 11.2383)
    // below the top the screen anchors them by: viewers disagree on any other baseline.
    const std::string pileLabel = "<text x=\"73\" y=\"199.2383\" text-anchor=\"middle\" "
                                  "filter=\"url(#text-background-ffffff)\">d=0.5m</text>\n";
    const std::string legend
        = "<text x=\"10\" y=\"21.2383\" text-anchor=\"start\" "
          "filter=\"url(#text-background-ffffff)\">"
          "单桩承载力设计值为2000kN, 混凝土为C30,桩径d=0.5m, 桩距D为3.5d=1.75m, "
          "桩心至承台边c为1d=0.5m</text>\n";
    // The drawing order survives: texts, then piles, column and outline.
    const std::array<std::size_t, 5> positions = { svg.find(pileLabel), svg.find(legend),
        svg.find(firstPile), svg.find(column), svg.find(outline) };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        ASSERT_NE(positions[i], std::string::npos) << "element " << i << " missing in\n" << svg;
        if (i > 0) {
            EXPECT_LT(positions[i - 1], positions[i]) << "element " << i;
        }
    }
    EXPECT_EQ(Count(svg, "<ellipse "), 3);
    EXPECT_EQ(Count(svg, "<filter "), 1); // one white background, defined once
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

#ifdef KELMORA_PYTHON3
//! What Python's XML parser reads from the file: the root tag, the element counts and the
//! texts, one per line; "" if it does not parse.
std::string ParseWithPython(const std::string& path)
{
    const std::string command = std::string("PYTHONIOENCODING=utf-8 '") + KELMORA_PYTHON3
        + "' -c \"import sys, xml.dom.minidom as m\n"
          "root = m.parse(sys.argv[1]).documentElement\n"
          "print(root.tagName, *(len(root.getElementsByTagName(t)) for t in "
          "('rect', 'ellipse', 'polygon', 'text', 'filter')))\n"
          "for t in root.getElementsByTagName('text'): print(t.firstChild.data)\" '"
        + path + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
        output += buffer;
    return output;
}

TEST(SvgCanvas, DocumentParsesAsXmlWithItsTextsIntact)
{
    SvgCanvas canvas(kPlanCanvasWidth, kPlanCanvasHeight);
    DrawCapPlan(canvas, PileKind::Round, DesignCase {});
    // Markup characters and bytes that are not UTF-8 must not break the document.
    canvas.Text({ 0, 0 }, "<a & b> \"c\"");
    canvas.Text({ 0, 0 }, "x\xffy\x01z");
    // Named after this process: the builds of two presets run their tests at once.
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir())
        / ("plan_parse_" + std::to_string(getpid()) + ".svg");
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(path.string(), canvas.Document(), error)) << error;

    // rect: the page and the column.
    EXPECT_EQ(ParseWithPython(path.string()),
        "svg 2 3 1 5 1\n"
        "d=0.5m\n"
        "bxh=0.6mx0.6m\n"
        "单桩承载力设计值为2000kN, 混凝土为C30,桩径d=0.5m, 桩距D为3.5d=1.75m, "
        "桩心至承台边c为1d=0.5m\n"
        "<a & b> \"c\"\n"
        "x\uFFFDy\uFFFDz\n");
    std::filesystem::remove(path);
}
#endif

TEST(SvgCanvas, TextIsEscapedAndMalformedBytesReplaced)
{
    SvgCanvas canvas(10, 10);
    canvas.Text({ 1, 2 }, "<a & b>");
    canvas.Text({ 1, 2 }, "x\xffy\xe6\xa1");
    const std::string svg = canvas.Document();
    EXPECT_NE(svg.find(">&lt;a &amp; b&gt;</text>"), std::string::npos) << svg;
    // A stray byte and a cut-off sequence (two bytes of a three-byte character).
    EXPECT_NE(svg.find(">x\uFFFDy\uFFFD\uFFFD</text>"), std::string::npos) << svg;
}

TEST(SvgCanvas, BoxesMapToExactHalvesAndNormalise)
{
    SvgCanvas canvas(10, 10);
    canvas.SetPen({ 300, -5, 16 }); // components out of range are clamped
    canvas.Ellipse({ -3, -3, 0, 0 });
    canvas.Ellipse({ -1, 0, 0, 1 });
    canvas.Rectangle({ 10, 20, 4, 8 }); // reversed: x 4 … 10, y 8 … 20
    canvas.Ellipse({ 12, 2, 2, 6 });
    const std::string svg = canvas.Document();
    const char* expected[] = {
        "<ellipse cx=\"-1.5\" cy=\"-1.5\" rx=\"1.5\" ry=\"1.5\" stroke=\"#ff0010\" "
        "fill=\"none\"/>\n",
        "<ellipse cx=\"-0.5\" cy=\"0.5\" rx=\"0.5\" ry=\"0.5\" stroke=\"#ff0010\" "
        "fill=\"none\"/>\n",
        "<rect x=\"4\" y=\"8\" width=\"6\" height=\"12\" stroke=\"#ff0010\" fill=\"none\"/>\n",
        "<ellipse cx=\"7\" cy=\"4\" rx=\"5\" ry=\"2\" stroke=\"#ff0010\" fill=\"none\"/>\n",
    };
    for (const char* element : expected)
        EXPECT_NE(svg.find(element), std::string::npos) << element << "in\n" << svg;
}

TEST(SvgCanvas, EachTextBackgroundColourGetsItsOwnFilter)
{
    SvgCanvas canvas(10, 10);
    canvas.Text({ 0, 0 }, "white");
    canvas.SetTextBackground({ 255, 255, 0 });
    canvas.Text({ 0, 0 }, "yellow");
    canvas.Text({ 0, 0 }, "yellow again");
    const std::string svg = canvas.Document();
    EXPECT_EQ(Count(svg, "<filter id=\"text-background-ffffff\""), 1);
    EXPECT_EQ(Count(svg, "<filter id=\"text-background-ffff00\""), 1);
    EXPECT_NE(svg.find("<feFlood flood-color=\"#ffff00\""), std::string::npos);
    EXPECT_EQ(Count(svg, "filter=\"url(#text-background-ffff00)\""), 2);
}

} // namespace
