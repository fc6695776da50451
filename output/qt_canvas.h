// The plan canvas over a QPainter: the screen, images, PDF and printers all draw through it.
#pragma once

#include "plan/canvas.h"

#include <QColor>
#include <QPen>

class QPainter;

//! Draws with the pixel coverage of the classic Windows device context: a rectangle or
//! ellipse in the box (left, top, right, bottom) covers the pixels left … right − 1 and
//! top … bottom − 1, with 1-pixel outlines and nothing filled.
//! Circles (the only ellipses the plan draws) and flat ellipses keep to their box; the
//! pixels of a curve between its extremes may differ by one from the platform's.
//! Text is anchored at its top, in the painter's font, black on an opaque background.
//! The painter must stay alive while the canvas draws; its state is restored on destruction.
class QtCanvas final : public Canvas {
public:
    //! outlineWidth: 0 draws outlines one device pixel wide whatever the painter's
    //! transformation, as on screen; a positive width is in the painter's coordinates and
    //! scales with them, as paper wants (a print preview shows the page shrunk, and a
    //! width fixed in device pixels would stay a printer's many pixels wide on screen).
    explicit QtCanvas(QPainter& painter, double outlineWidth = 0);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void SetPen(CanvasColor color) override;
    void Ellipse(CanvasBox box) override;
    void Rectangle(CanvasBox box) override;
    void Polygon(const std::vector<CanvasPoint>& points) override;
    void Line(CanvasPoint from, CanvasPoint to) override;
    void SetTextAnchor(TextAnchor anchor) override;
    void SetTextBackground(CanvasColor color) override;
    void Text(CanvasPoint at, const std::string& utf8Text) override;
    void FillRectangle(CanvasBox box, CanvasColor color) override;
    void Pixels(const std::vector<CanvasPoint>& points) override;

private:
    QPainter& m_painter;
    double m_outlineWidth;
    QPen m_shapePen;
    TextAnchor m_anchor = TextAnchor::LeftTop;
    QColor m_textBackground = Qt::white;
};
