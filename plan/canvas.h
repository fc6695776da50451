// The drawing operations the cap plan and the cap form sketches need; the screen, images, SVG,
// PDF and printers each implement them.
#pragma once

#include <string>
#include <vector>

struct CanvasColor {
    int red, green, blue; //!< 0 … 255
    bool operator==(const CanvasColor&) const = default;
};

struct CanvasPoint {
    int x, y; //!< drawing units (pixels on screen), x right, y down
    bool operator==(const CanvasPoint&) const = default;
};

//! A box in drawing units; right and bottom are exclusive: a shape in the box covers the
//! pixels left … right − 1 and top … bottom − 1.
struct CanvasBox {
    int left, top, right, bottom;
    bool operator==(const CanvasBox&) const = default;
};

enum class TextAnchor {
    CentreTop, //!< the point is the middle of the text's top edge
    LeftTop, //!< the point is the text's top-left corner
};

class Canvas {
public:
    virtual ~Canvas() = default;
    //! Makes a solid pen of width 1 in the colour current; the shapes it draws are outlines.
    virtual void SetPen(CanvasColor color) = 0;
    virtual void Ellipse(CanvasBox box) = 0;
    virtual void Rectangle(CanvasBox box) = 0;
    //! A closed polygon outline through the points.
    virtual void Polygon(const std::vector<CanvasPoint>& points) = 0;
    //! A straight line from one point to the other, both ends lit.
    virtual void Line(CanvasPoint from, CanvasPoint to) = 0;
    virtual void SetTextAnchor(TextAnchor anchor) = 0;
    //! The colour drawn opaquely behind text.
    virtual void SetTextBackground(CanvasColor color) = 0;
    //! UTF-8 text at the anchor point, in the canvas's default font, black.
    virtual void Text(CanvasPoint at, const std::string& utf8Text) = 0;
    //! Fills the pixels of box, left … right − 1 and top … bottom − 1, with color; the pen
    //! stays as it was. The one filled shape: a picture drawn in whole pixels (the cap form
    //! sketches) is made of these and Pixels, so that every canvas shows the same pixels.
    virtual void FillRectangle(CanvasBox box, CanvasColor color) = 0;
    //! Lights the pixel at each point in the pen's colour.
    virtual void Pixels(const std::vector<CanvasPoint>& points) = 0;
};
