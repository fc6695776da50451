#include "plan/drawing_svg.h"

#include "document/utf8_text.h"
#include "plan/drawing_font.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {

} // namespace

std::string SvgNumber(double value)
{
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    std::string number(text, result.ec == std::errc() ? result.ptr : text);
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.')
            number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

namespace {

std::string Number(double value)
{
    return SvgNumber(value);
}

const char* LayerClass(DrawingLayer layer)
{
    switch (layer) {
    case DrawingLayer::Cap:
        return "cap";
    case DrawingLayer::Pile:
        return "pile";
    case DrawingLayer::Column:
        return "column";
    case DrawingLayer::Annotation:
        return "annotation";
    case DrawingLayer::Rebar:
        return "rebar";
    case DrawingLayer::TopRebar:
        return "rebar top";
    case DrawingLayer::Text:
        break;
    }
    return "text";
}

std::string Stroke(DrawingLayer layer)
{
    const DrawingPen pen = PenOf(layer);
    char colour[8];
    std::snprintf(
        colour, sizeof colour, "#%02x%02x%02x", pen.red & 0xff, pen.green & 0xff, pen.blue & 0xff);
    return std::string(" class=\"") + LayerClass(layer) + "\" stroke=\"" + colour
        + "\" stroke-width=\"" + Number(pen.width) + "\"/>\n";
}

std::string PointList(const PlanDrawing& drawing, const std::vector<DrawingPoint>& points)
{
    std::string list;
    for (DrawingPoint point : points) {
        const PagePoint at = OnPage(drawing, point);
        list += (list.empty() ? "" : " ") + Number(at.x) + "," + Number(at.y);
    }
    return list;
}

std::string PathElement(const PlanDrawing& drawing, const DrawingPath& path)
{
    return std::string(path.closed ? "<polygon" : "<polyline") + " points=\""
        + PointList(drawing, path.points) + "\"" + Stroke(path.layer);
}

std::string CircleElement(const PlanDrawing& drawing, const DrawingCircle& circle)
{
    const PagePoint centre = OnPage(drawing, circle.centre);
    return "<circle cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\""
        + Number(circle.radius * 1000 / drawing.scale) + "\"" + Stroke(circle.layer);
}

std::string TextElement(const PlanDrawing& drawing, const DrawingText& text)
{
    const PagePoint at = OnPage(drawing, text.at);
    const char* anchor = text.align == TextAlign::Left ? "start"
        : text.align == TextAlign::Centre              ? "middle"
                                                       : "end";
    std::string element = "<text class=\"" + std::string(LayerClass(text.layer)) + "\" x=\""
        + Number(at.x) + "\" y=\"" + Number(at.y) + "\" font-size=\"" + Number(text.size)
        + "\" text-anchor=\"" + anchor + "\"";
    if (text.vertical)
        element += " transform=\"rotate(-90 " + Number(at.x) + " " + Number(at.y) + ")\"";
    return element + ">" + XmlText(text.utf8) + "</text>\n";
}

//! Whether XML 1.0 allows the character in a document at all.
bool IsXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xa || c == 0xd || (c >= 0x20 && c != 0xfffe && c != 0xffff);
}

} // namespace

std::string CapPlanSvg(
    PileKind pileKind, const DesignCase& designCase, const std::vector<BarGroup>& bars)
{
    return PlanDrawingSvg(ComposePlanDrawing(pileKind, designCase, kPlanPageFrame, bars));
}

std::string PlanDrawingSvg(const PlanDrawing& drawing)
{
    const PaperSize page = DrawingPageSize(drawing);
    const std::string width = Number(page.width), height = Number(page.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
        + width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height
        + "\">\n<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height
        + "\" fill=\"#ffffff\"/>\n"
          "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const DrawingCircle& circle : drawing.circles)
        svg += CircleElement(drawing, circle);
    for (const DrawingPath& path : drawing.paths)
        svg += PathElement(drawing, path);
    // Spaces are kept as written: a text's length is the one the drawing was laid out with.
    svg += "</g>\n<g font-family=\"" + std::string(kDrawingFontFamily)
        + ", sans-serif\" fill=\"#000000\" xml:space=\"preserve\">\n";
    for (const DrawingText& text : drawing.texts)
        svg += TextElement(drawing, text);
    return svg + "</g>\n</svg>\n";
}

std::string XmlText(std::string_view text)
{
    std::string escaped;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, c);
        if (length == 0 || !IsXmlCharacter(c))
            escaped += "\xef\xbf\xbd";
        else if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped.append(text.substr(0, length));
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return escaped;
}
