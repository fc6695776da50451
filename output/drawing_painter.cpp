#include "output/drawing_painter.h"

#include "plan/drawing_font.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <cmath>

namespace {

//! Texts are drawn at this many painter units a millimetre, so that a font's whole pixel
//! size holds any text size to 0.01 mm.
constexpr double kTextUnitsPerMm = 100;

QPen PenFor(DrawingLayer layer, double unitsPerMm)
{
    const DrawingPen pen = PenOf(layer);
    QPen qpen(QColor(pen.red, pen.green, pen.blue), pen.width * unitsPerMm);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    return qpen;
}

class DrawingPainter {
public:
    DrawingPainter(QPainter& painter, const PlanDrawing& drawing, QPointF topLeft, double scale)
        : m_painter(painter)
        , m_drawing(drawing)
        , m_topLeft(topLeft)
        , m_unitsPerMm(scale)
    {
    }

    QPointF At(DrawingPoint point) const
    {
        const PagePoint page = OnPage(m_drawing, point);
        return m_topLeft + QPointF(page.x, page.y) * m_unitsPerMm;
    }

    void Circle(const DrawingCircle& circle)
    {
        m_painter.setPen(PenFor(circle.layer, m_unitsPerMm));
        const double r = circle.radius * 1000 / m_drawing.scale * m_unitsPerMm;
        m_painter.drawEllipse(At(circle.centre), r, r);
    }

    void Path(const DrawingPath& path)
    {
        m_painter.setPen(PenFor(path.layer, m_unitsPerMm));
        QPolygonF polygon;
        for (DrawingPoint point : path.points)
            polygon.append(At(point));
        if (path.closed)
            m_painter.drawPolygon(polygon);
        else
            m_painter.drawPolyline(polygon);
    }

    //! The text on its baseline, its alignment by the drawing font's design advances, as
    //! the layout and the SVG place it.
    void Text(const DrawingText& text)
    {
        const QString string = QString::fromStdString(text.utf8);
        m_painter.save();
        m_painter.translate(At(text.at));
        m_painter.scale(m_unitsPerMm / kTextUnitsPerMm, m_unitsPerMm / kTextUnitsPerMm);
        if (text.vertical)
            m_painter.rotate(-90);
        const QFont font = DrawingFont(static_cast<int>(std::lround(text.size * kTextUnitsPerMm)));
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        const double length = DrawingTextAdvance(text.utf8) * text.size * kTextUnitsPerMm;
        const double start = text.align == TextAlign::Left ? 0
            : text.align == TextAlign::Centre              ? -length / 2
                                                           : -length;
        m_painter.drawText(QPointF(start, 0), string);
        m_painter.restore();
    }

private:
    QPainter& m_painter;
    const PlanDrawing& m_drawing;
    QPointF m_topLeft;
    double m_unitsPerMm;
};

} // namespace

QFont DrawingFont(int pixelSize)
{
    QFont font(QString::fromLatin1(kDrawingFontFamily));
    font.setPixelSize(std::max(pixelSize, 1));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PaintPlanDrawing(
    QPainter& painter, const PlanDrawing& drawing, const QPointF& pageTopLeft, double unitsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    DrawingPainter paint(painter, drawing, pageTopLeft, unitsPerMm);
    for (const DrawingCircle& circle : drawing.circles)
        paint.Circle(circle);
    for (const DrawingPath& path : drawing.paths)
        paint.Path(path);
    for (const DrawingText& text : drawing.texts)
        paint.Text(text);
    painter.restore();
}

QImage RenderPlanDrawing(const PlanDrawing& drawing)
{
    const PaperSize page = DrawingPageSize(drawing);
    QImage image(static_cast<int>(std::ceil(page.width * kDrawingImagePixelsPerMm)),
        static_cast<int>(std::ceil(page.height * kDrawingImagePixelsPerMm)), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(kDrawingImagePixelsPerMm * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kDrawingImagePixelsPerMm * 1000)));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPlanDrawing(painter, drawing, QPointF(0, 0), kDrawingImagePixelsPerMm);
    painter.end();
    return image;
}
