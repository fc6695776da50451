// A canvas that writes SVG text, exact to the plan's integer coordinates.
#pragma once

#include "ui/plan/canvas.h"

#include <string>

class SvgCanvas : public Canvas {
public:
    SvgCanvas(int width, int height);
    void SetPen(CanvasColor color) override;
    void Ellipse(CanvasBox box) override;
    void Rectangle(CanvasBox box) override;
    void Polygon(const std::vector<CanvasPoint>& points) override;
    void SetTextAnchor(TextAnchor anchor) override;
    void SetTextBackground(CanvasColor color) override;
    void Text(CanvasPoint at, const std::string& utf8Text) override;
    //! The whole SVG document drawn so far.
    std::string Document() const;

private:
    int m_width, m_height;
    std::string m_body;
    CanvasColor m_pen{ 0, 0, 0 };
    TextAnchor m_anchor = TextAnchor::LeftTop;
    CanvasColor m_textBackground{ 255, 255, 255 };
};

//! Writes svg to path; false with the system's reason in error on failure.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);
