#include "plan/svg_canvas.h"

#include "plan/drawing_font.h"
#include "plan/drawing_svg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

//! "#rrggbb", each component clamped to 0 … 255.
std::string HexColor(CanvasColor color)
{
    const auto component = [](int value) { return std::clamp(value, 0, 255); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", component(color.red), component(color.green),
        component(color.blue));
    return text;
}

//! twice / 2 exactly: a whole number or one ending in ".5".
std::string Half(long long twice)
{
    std::string text = std::to_string(twice / 2);
    if (twice % 2 != 0) {
        if (twice < 0 && twice / 2 == 0)
            text = "-0";
        text += ".5";
    }
    return text;
}

//! The box with left ≤ right and top ≤ bottom, since SVG forbids negative sizes.
CanvasBox Normalised(CanvasBox box)
{
    return { std::min(box.left, box.right), std::min(box.top, box.bottom),
        std::max(box.left, box.right), std::max(box.top, box.bottom) };
}

std::string Outline(CanvasColor pen)
{
    return " stroke=\"" + HexColor(pen) + "\" fill=\"none\"/>\n";
}

std::string Fill(CanvasColor color)
{
    return " fill=\"" + HexColor(color) + "\" stroke=\"none\"/>\n";
}

//! The start of a <rect> element over the box, normalised, without its style.
std::string RectOf(CanvasBox box)
{
    const CanvasBox b = Normalised(box);
    return "<rect x=\"" + std::to_string(b.left) + "\" y=\"" + std::to_string(b.top) + "\" width=\""
        + std::to_string(0LL + b.right - b.left) + "\" height=\""
        + std::to_string(0LL + b.bottom - b.top) + "\"";
}

std::string BackgroundFilterId(CanvasColor color)
{
    return "text-background-" + HexColor(color).substr(1);
}

} // namespace

SvgCanvas::SvgCanvas(int width, int height)
    : m_width(width)
    , m_height(height)
{
}

void SvgCanvas::SetPen(CanvasColor color)
{
    m_pen = color;
}

void SvgCanvas::Ellipse(CanvasBox box)
{
    const CanvasBox b = Normalised(box);
    // Centre and radii in long long: sums of two ints may not fit an int.
    m_body += "<ellipse cx=\"" + Half(0LL + b.left + b.right) + "\" cy=\""
        + Half(0LL + b.top + b.bottom) + "\" rx=\"" + Half(0LL + b.right - b.left) + "\" ry=\""
        + Half(0LL + b.bottom - b.top) + "\"" + Outline(m_pen);
}

void SvgCanvas::Rectangle(CanvasBox box)
{
    m_body += RectOf(box) + Outline(m_pen);
}

void SvgCanvas::Polygon(const std::vector<CanvasPoint>& points)
{
    if (points.empty())
        return;
    std::string list;
    for (const CanvasPoint& point : points) {
        if (!list.empty())
            list += ' ';
        list += std::to_string(point.x) + ',' + std::to_string(point.y);
    }
    m_body += "<polygon points=\"" + list + "\"" + Outline(m_pen);
}

void SvgCanvas::Line(CanvasPoint from, CanvasPoint to)
{
    m_body += "<line x1=\"" + std::to_string(from.x) + "\" y1=\"" + std::to_string(from.y)
        + "\" x2=\"" + std::to_string(to.x) + "\" y2=\"" + std::to_string(to.y) + "\""
        + Outline(m_pen);
}

void SvgCanvas::SetTextAnchor(TextAnchor anchor)
{
    m_anchor = anchor;
}

void SvgCanvas::SetTextBackground(CanvasColor color)
{
    m_textBackground = color;
}

void SvgCanvas::Text(CanvasPoint at, const std::string& utf8Text)
{
    const std::string filterId = BackgroundFilterId(m_textBackground);
    if (std::find(m_definedBackgrounds.begin(), m_definedBackgrounds.end(), m_textBackground)
        == m_definedBackgrounds.end()) {
        // The filter region is the text's bounding box; the flood fills it, the text goes on top.
        m_body += "<defs><filter id=\"" + filterId
            + "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"><feFlood flood-color=\""
            + HexColor(m_textBackground)
            + "\" result=\"background\"/><feComposite in=\"SourceGraphic\" in2=\"background\" "
              "operator=\"over\"/></filter></defs>\n";
        m_definedBackgrounds.push_back(m_textBackground);
    }
    const char* anchor = m_anchor == TextAnchor::CentreTop ? "middle" : "start";
    // The anchor is the text's top; SVG places a text by its baseline, the font's ascent
    // lower (viewers disagree on dominant-baseline, and librsvg ignores "hanging").
    const std::string baseline = SvgNumber(at.y + kDrawingFontAscent * kSvgFontSize);
    m_body += "<text x=\"" + std::to_string(at.x) + "\" y=\"" + baseline + "\" text-anchor=\""
        + anchor + "\" filter=\"url(#" + filterId + ")\">" + XmlText(utf8Text) + "</text>\n";
}

void SvgCanvas::FillRectangle(CanvasBox box, CanvasColor color)
{
    m_body += RectOf(box) + Fill(color);
}

void SvgCanvas::Pixels(const std::vector<CanvasPoint>& points)
{
    if (points.empty())
        return;
    std::string path;
    for (const CanvasPoint& point : points) {
        path += path.empty() ? "M" : " M";
        path += std::to_string(point.x) + ' ' + std::to_string(point.y) + "h1v1h-1z";
    }
    m_body += "<path d=\"" + path + "\"" + Fill(m_pen);
}

std::string SvgCanvas::Document() const
{
    const std::string width = std::to_string(m_width);
    const std::string height = std::to_string(m_height);
    // Pixel-aligned outlines without antialiasing, like the screen; black text by default.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
        + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height
        + "\" font-family=\"" + kDrawingFontFamily + ", sans-serif\" font-size=\""
        + std::to_string(kSvgFontSize)
        + "\" stroke-width=\"1\" "
          "shape-rendering=\"crispEdges\">\n"
          "<rect x=\"0\" y=\"0\" width=\""
        + width + "\" height=\"" + height + "\" fill=\"#ffffff\" stroke=\"none\"/>\n" + m_body
        + "</svg>\n";
}
