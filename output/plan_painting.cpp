#include "output/plan_painting.h"

#include "output/qt_canvas.h"
#include "plan/draw_cap_plan.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

//! Collects the area the plan's drawing operations cover, as QtCanvas would paint them.
class BoundsCanvas final : public Canvas {
public:
    explicit BoundsCanvas(const QFontMetrics& metrics)
        : m_metrics(metrics)
    {
    }
    void SetPen(CanvasColor) override { }
    void Ellipse(CanvasBox box) override { AddBox(box); }
    void Rectangle(CanvasBox box) override { AddBox(box); }
    void Polygon(const std::vector<CanvasPoint>& points) override
    {
        for (CanvasPoint point : points)
            Add(QRectF(point.x, point.y, 1, 1));
    }
    void SetTextAnchor(TextAnchor anchor) override { m_anchor = anchor; }
    void SetTextBackground(CanvasColor) override { }
    void Text(CanvasPoint at, const std::string& utf8Text) override
    {
        const int width = m_metrics.horizontalAdvance(QString::fromStdString(utf8Text));
        const int left = m_anchor == TextAnchor::CentreTop ? at.x - width / 2 : at.x;
        Add(QRectF(left, at.y, width, m_metrics.height()));
    }
    QRectF Bounds() const { return m_bounds; }

private:
    void AddBox(CanvasBox box)
    {
        Add(QRectF(box.left, box.top, box.right - box.left, box.bottom - box.top));
    }
    void Add(const QRectF& area) { m_bounds = m_bounds.isNull() ? area : m_bounds.united(area); }

    const QFontMetrics& m_metrics;
    TextAnchor m_anchor = TextAnchor::LeftTop;
    QRectF m_bounds;
};

//! Outline width on paper [mm]: a fine CAD line, where one device pixel of a printer
//! (0.04 mm at 600 dpi) would hardly show.
constexpr double kPaperOutlineWidth = 0.2;

bool IsWhite(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xffffff;
}

} // namespace

QFont PlanFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    return font;
}

QRectF PlanDrawingBounds(
    PileKind pileKind, const DesignCase& designCase, const QFontMetrics& metrics)
{
    BoundsCanvas bounds(metrics);
    DrawCapPlan(bounds, pileKind, designCase);
    return bounds.Bounds();
}

void PaintPlanFitted(
    QPainter& painter, const QRectF& target, PileKind pileKind, const DesignCase& designCase)
{
    painter.save();
    painter.setFont(PlanFont());
    const QRectF bounds = PlanDrawingBounds(pileKind, designCase, painter.fontMetrics());
    if (!bounds.isEmpty() && !target.isEmpty()) {
        const double scale
            = std::min(target.width() / bounds.width(), target.height() / bounds.height());
        painter.translate(target.center());
        painter.scale(scale, scale);
        painter.translate(-bounds.center());
        // The width in drawing units: the device's pixels for the paper width, over the
        // device pixels one drawing unit takes (the transformation scales both axes alike).
        const double devicePixels = kPaperOutlineWidth / 25.4 * painter.device()->logicalDpiX();
        const double pixelsPerUnit = std::sqrt(std::abs(painter.worldTransform().determinant()));
        QtCanvas canvas(painter, devicePixels / pixelsPerUnit);
        DrawCapPlan(canvas, pileKind, designCase);
    }
    painter.restore();
}

QImage RenderPlanImage(PileKind pileKind, const DesignCase& designCase)
{
    QImage image(kPlanCanvasWidth, kPlanCanvasHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(PlanFont());
    {
        QtCanvas canvas(painter);
        DrawCapPlan(canvas, pileKind, designCase);
    }
    painter.end();
    return image;
}

QRect NonWhiteBounds(const QImage& image, int margin)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    int left = pixels.width(), top = pixels.height(), right = -1, bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (IsWhite(row[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    const QRect drawing(QPoint(left, top), QPoint(right, bottom));
    return drawing.adjusted(-margin, -margin, margin, margin);
}

QImage CroppedPlanImage(PileKind pileKind, const DesignCase& designCase)
{
    const QImage image = RenderPlanImage(pileKind, designCase);
    const QRect bounds = NonWhiteBounds(image, kPlanImageMargin);
    if (bounds.isNull())
        return image;
    // The margin may reach past the canvas (the legend starts 10 pixels from its corner):
    // the crop lies on a white ground of its own.
    QImage cropped(bounds.size(), QImage::Format_RGB32);
    cropped.fill(Qt::white);
    QPainter painter(&cropped);
    painter.drawImage(-bounds.topLeft(), image);
    painter.end();
    return cropped;
}
