// A canvas that records every drawing operation as one line of text, for comparing whole
// drawings with the expected sequence.
#pragma once

#include "plan/canvas.h"

#include <string>
#include <vector>

class RecordingCanvas : public Canvas {
public:
    //! One entry per operation, e.g. "pen 255,0,0", "ellipse 60,163,85,188",
    //! "polygon 189,175 175,200", "line 30,52 167,52", "anchor centre-top", "background
    //! 255,255,255", "text 73,188 d=0.5m", "fill 0,0,49,37 0,0,0", "pixels 20,10 21,10".
    std::vector<std::string> operations;

    void SetPen(CanvasColor color) override { operations.push_back("pen " + Color(color)); }
    void Ellipse(CanvasBox box) override { operations.push_back("ellipse " + Box(box)); }
    void Rectangle(CanvasBox box) override { operations.push_back("rectangle " + Box(box)); }
    void Polygon(const std::vector<CanvasPoint>& points) override
    {
        std::string line = "polygon";
        for (const CanvasPoint& point : points)
            line += ' ' + Point(point);
        operations.push_back(line);
    }
    void Line(CanvasPoint from, CanvasPoint to) override
    {
        operations.push_back("line " + Point(from) + ' ' + Point(to));
    }
    void SetTextAnchor(TextAnchor anchor) override
    {
        operations.push_back(
            anchor == TextAnchor::CentreTop ? "anchor centre-top" : "anchor left-top");
    }
    void SetTextBackground(CanvasColor color) override
    {
        operations.push_back("background " + Color(color));
    }
    void Text(CanvasPoint at, const std::string& utf8Text) override
    {
        operations.push_back("text " + Point(at) + ' ' + utf8Text);
    }
    void FillRectangle(CanvasBox box, CanvasColor color) override
    {
        operations.push_back("fill " + Box(box) + ' ' + Color(color));
    }
    void Pixels(const std::vector<CanvasPoint>& points) override
    {
        std::string line = "pixels";
        for (const CanvasPoint& point : points)
            line += ' ' + Point(point);
        operations.push_back(line);
    }

private:
    static std::string Point(CanvasPoint p)
    {
        return std::to_string(p.x) + ',' + std::to_string(p.y);
    }
    static std::string Color(CanvasColor c)
    {
        return std::to_string(c.red) + ',' + std::to_string(c.green) + ',' + std::to_string(c.blue);
    }
    static std::string Box(CanvasBox b)
    {
        return std::to_string(b.left) + ',' + std::to_string(b.top) + ',' + std::to_string(b.right)
            + ',' + std::to_string(b.bottom);
    }
};
