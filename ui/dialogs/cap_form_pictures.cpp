#include "ui/dialogs/cap_form_pictures.h"

#include "plan/cap_plan.h"

#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

//! Space between the sketch and the picture's edge [pixels].
constexpr double kMargin = 3;

//! The plan's extent in drawing units: the outline and every pile.
QRectF PlanBounds(const CapPlan& plan)
{
    double left = plan.centre.x, right = plan.centre.x;
    double top = plan.centre.y, bottom = plan.centre.y;
    const auto include = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    if (plan.outlineIsPolygon) {
        for (int i = 0; i < plan.outlineVertexCount; ++i)
            include(plan.outline[i].x, plan.outline[i].y);
    } else {
        include(plan.outlineRect[0], plan.outlineRect[1]);
        include(plan.outlineRect[2] - 1, plan.outlineRect[3] - 1);
    }
    for (int i = 0; i < plan.n; ++i) {
        include(plan.piles[i].x - plan.r, plan.piles[i].y - plan.r);
        include(plan.piles[i].x + plan.r, plan.piles[i].y + plan.r);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

//! Maps drawing units onto the picture: uniform scale, the plan's extent centred.
class PictureMapping {
public:
    PictureMapping(const QRectF& bounds, PictureSize size)
    {
        const double room = std::min((size.width - 1 - 2 * kMargin) / bounds.width(),
            (size.height - 1 - 2 * kMargin) / bounds.height());
        m_scale = room;
        m_planCentre = bounds.center();
        m_pictureCentre = QPointF((size.width - 1) / 2.0, (size.height - 1) / 2.0);
    }
    QPointF Map(double x, double y) const
    {
        return m_pictureCentre + (QPointF(x, y) - m_planCentre) * m_scale;
    }
    double Scale(double length) const { return length * m_scale; }

private:
    double m_scale;
    QPointF m_planCentre;
    QPointF m_pictureCentre;
};

void DrawOutline(QPainter& painter, const CapPlan& plan, const PictureMapping& mapping)
{
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    if (plan.outlineIsPolygon) {
        QPolygonF outline;
        for (int i = 0; i < plan.outlineVertexCount; ++i)
            outline << mapping.Map(plan.outline[i].x, plan.outline[i].y);
        painter.drawPolygon(outline);
        return;
    }
    const auto& box = plan.outlineRect;
    painter.drawRect(QRectF(mapping.Map(box[0], box[1]), mapping.Map(box[2] - 1, box[3] - 1)));
}

//! A ring of whole pixels about a whole-pixel centre (the midpoint circle): the same in all
//! eight octants, so that a small pile reads round, where a painter's ellipse at a fraction
//! of a pixel comes out lumpy.
void DrawPixelCircle(QImage& picture, QPoint centre, int radius, QRgb colour)
{
    const auto plot = [&](int dx, int dy) {
        for (const QPoint offset :
            { QPoint(dx, dy), QPoint(-dx, dy), QPoint(dx, -dy), QPoint(-dx, -dy), QPoint(dy, dx),
                QPoint(-dy, dx), QPoint(dy, -dx), QPoint(-dy, -dx) }) {
            const QPoint pixel = centre + offset;
            if (picture.rect().contains(pixel))
                picture.setPixel(pixel, colour);
        }
    };
    int x = radius;
    int y = 0;
    int error = 1 - radius;
    while (x >= y) {
        plot(x, y);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void DrawPiles(QImage& picture, const CapPlan& plan, PileKind kind, const PictureMapping& mapping)
{
    // At least a few pixels across, so that a pile stays a ring or a box, not a dot.
    const double radius = std::max(mapping.Scale(plan.r), 1.5);
    if (kind == PileKind::Round) {
        const int ring = std::max(static_cast<int>(std::lround(radius)), 2);
        for (int i = 0; i < plan.n; ++i) {
            const QPointF centre = mapping.Map(plan.piles[i].x, plan.piles[i].y);
            DrawPixelCircle(picture, centre.toPoint(), ring, qRgb(255, 0, 0));
        }
        return;
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < plan.n; ++i) {
        const QPointF centre = mapping.Map(plan.piles[i].x, plan.piles[i].y);
        painter.drawRect(
            QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius)));
    }
}

void DrawColumn(QPainter& painter, const CapPlan& plan, const PictureMapping& mapping)
{
    const QPointF centre = mapping.Map(plan.centre.x, plan.centre.y);
    const QPointF half(mapping.Scale(plan.columnHalfWidth), mapping.Scale(plan.columnHalfHeight));
    painter.setPen(Qt::yellow);
    painter.setBrush(Qt::yellow);
    painter.drawRect(QRectF(centre - half, centre + half));
}

} // namespace

QImage DrawCapFormPicture(PileKind kind, CapForm code, PictureSize size)
{
    QImage picture(size.width, size.height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    DesignCase sample;
    sample.pileKind = kind;
    sample.capForm = code;
    const CapPlan plan = ComputeCapPlan(sample);
    if (plan.n == 0)
        return picture;

    const PictureMapping mapping(PlanBounds(plan), size);
    {
        QPainter painter(&picture);
        // Hard pixel edges in the four pure colours, like a 16-colour sketch.
        painter.setRenderHint(QPainter::Antialiasing, false);
        DrawOutline(painter, plan, mapping);
        // The column before the piles: a pile under the column (forms 5, 7, 9, 11) stays seen.
        DrawColumn(painter, plan, mapping);
    }
    DrawPiles(picture, plan, kind, mapping);
    return picture;
}
