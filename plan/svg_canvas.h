// A canvas that writes SVG text, exact to the plan's integer coordinates.
//
// A box (l, t, r, b) becomes <rect x="l" y="t" width="r-l" height="b-t"> or the ellipse
// inscribed in it (a reversed box is normalised first: SVG forbids negative sizes); a filled
// box and a pixel cover exactly their whole units, as on screen. Text is
// in the drawing font at the screen's size, its top at the anchor point: its baseline lies
// the font's ascent below it.
// The opaque text background is an SVG filter per colour (a flood of the colour over the
// text's bounding box with the text composited over it), which browsers, Inkscape and librsvg
// render. The page itself is white, as on screen.
#pragma once

#include "plan/canvas.h"

#include <string>

//! The font size of the texts [drawing units]: the screen's 12 pixels.
inline constexpr int kSvgFontSize = 12;

class SvgCanvas : public Canvas {
public:
    SvgCanvas(int width, int height);
    void SetPen(CanvasColor color) override;
    void Ellipse(CanvasBox box) override;
    void Rectangle(CanvasBox box) override;
    void Polygon(const std::vector<CanvasPoint>& points) override;
    void Line(CanvasPoint from, CanvasPoint to) override;
    void SetTextAnchor(TextAnchor anchor) override;
    void SetTextBackground(CanvasColor color) override;
    void Text(CanvasPoint at, const std::string& utf8Text) override;
    void FillRectangle(CanvasBox box, CanvasColor color) override;
    //! The pixels as one path of unit squares, filled in the pen's colour.
    void Pixels(const std::vector<CanvasPoint>& points) override;
    //! The whole SVG document drawn so far.
    std::string Document() const;

private:
    int m_width, m_height;
    std::string m_body;
    CanvasColor m_pen { 0, 0, 0 };
    TextAnchor m_anchor = TextAnchor::LeftTop;
    CanvasColor m_textBackground { 255, 255, 255 };
    std::vector<CanvasColor> m_definedBackgrounds; //!< colours whose filter is in m_body
};
