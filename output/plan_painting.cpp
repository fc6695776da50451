#include "output/plan_painting.h"

#include "output/qt_canvas.h"
#include "plan/draw_cap_plan.h"
#include "plan/screen_plan.h"

#include <QPainter>

QFont PlanFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    return font;
}

QImage RenderPlanImage(PileKind pileKind, const DesignCase& designCase)
{
    QImage image(kPlanCanvasWidth, kPlanCanvasHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(PlanFont());
    {
        QtCanvas canvas(painter);
        DrawScreenPlan(canvas, ComposeScreenPlan(pileKind, designCase, ScreenView {}));
    }
    painter.end();
    return image;
}
