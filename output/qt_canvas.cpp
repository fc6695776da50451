#include "output/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QString>

namespace {

QColor ToQColor(CanvasColor color)
{
    return QColor(color.red, color.green, color.blue);
}

//! A pen of width 0 is cosmetic: exactly one pixel wide at any transformation, as the
//! platform's 1-unit pen is in its pixel mapping. Another width scales with the painter.
QPen OutlinePen(const QColor& color, double width)
{
    QPen pen(color);
    pen.setWidthF(width);
    pen.setCosmetic(width == 0);
    pen.setStyle(Qt::SolidLine);
    return pen;
}

//! QPainter strokes a QRect (x, y, w, h) along pixels x … x + w, one more than its width,
//! so the exclusive right and bottom edges become a rect one pixel smaller.
QRect OutlineRect(CanvasBox box)
{
    return QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1);
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter, double outlineWidth)
    : m_painter(painter)
    , m_outlineWidth(outlineWidth)
    , m_shapePen(OutlinePen(Qt::black, outlineWidth))
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(m_shapePen);
}

QtCanvas::~QtCanvas()
{
    m_painter.restore();
}

void QtCanvas::SetPen(CanvasColor color)
{
    m_shapePen = OutlinePen(ToQColor(color), m_outlineWidth);
    m_painter.setPen(m_shapePen);
}

void QtCanvas::Ellipse(CanvasBox box)
{
    m_painter.drawEllipse(OutlineRect(box));
}

void QtCanvas::Rectangle(CanvasBox box)
{
    m_painter.drawRect(OutlineRect(box));
}

void QtCanvas::Polygon(const std::vector<CanvasPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const CanvasPoint& point : points)
        polygon.append(QPoint(point.x, point.y));
    m_painter.drawPolygon(polygon);
    // Qt leaves out the last pixel of each edge and may swap an edge's ends, so a corner
    // can stay unlit; the platform lights every vertex, each being the start of an edge.
    m_painter.drawPoints(polygon);
}

void QtCanvas::Line(CanvasPoint from, CanvasPoint to)
{
    m_painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    // As for a polygon's corners: Qt may leave out the last pixel.
    m_painter.drawPoint(QPoint(to.x, to.y));
}

void QtCanvas::SetTextAnchor(TextAnchor anchor)
{
    m_anchor = anchor;
}

void QtCanvas::SetTextBackground(CanvasColor color)
{
    m_textBackground = ToQColor(color);
}

void QtCanvas::Text(CanvasPoint at, const std::string& utf8Text)
{
    const QString text = QString::fromStdString(utf8Text);
    const QFontMetrics metrics = m_painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    // Centred text starts half its width left of the anchor, rounded down as the platform
    // does for an odd width.
    const int left = m_anchor == TextAnchor::CentreTop ? at.x - width / 2 : at.x;
    const QRect cell(left, at.y, width, metrics.height());

    m_painter.fillRect(cell, m_textBackground);
    m_painter.setPen(Qt::black);
    m_painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    m_painter.setPen(m_shapePen);
}

void QtCanvas::FillRectangle(CanvasBox box, CanvasColor color)
{
    // A fill covers the pixels of its rectangle exactly, the exclusive edges excluded.
    m_painter.fillRect(
        QRect(box.left, box.top, box.right - box.left, box.bottom - box.top), ToQColor(color));
}

void QtCanvas::Pixels(const std::vector<CanvasPoint>& points)
{
    QPolygon pixels;
    pixels.reserve(static_cast<int>(points.size()));
    for (const CanvasPoint& point : points)
        pixels.append(QPoint(point.x, point.y));
    // With the screen's pen (one device pixel, not antialiased) each point lights its pixel.
    m_painter.drawPoints(pixels);
}
