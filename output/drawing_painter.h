// Painting the plan drawing with Qt: PDF pages, the calculation sheet, printers and PNG.
#pragma once

#include "plan/plan_drawing.h"

#include <QFont>
#include <QImage>
#include <QPointF>

class QPainter;

//! The drawing font at pixelSize [painter units], unhinted and unkerned, so that its
//! advances are the font's design advances that the drawing was laid out with.
QFont DrawingFont(int pixelSize);

//! Paints drawing's page (DrawingPageSize, its margin included) with its top-left corner at
//! pageTopLeft, unitsPerMm painter units to a millimetre of paper. The painter's state is
//! kept.
void PaintPlanDrawing(
    QPainter& painter, const PlanDrawing& drawing, const QPointF& pageTopLeft, double unitsPerMm);

//! Pixels of a drawing's image to a millimetre of paper: 203 dpi, where 2.5 mm texts are
//! sharp; the image says so, so that it prints at the drawing's scale.
inline constexpr double kDrawingImagePixelsPerMm = 8;

//! The drawing's page as a white image at kDrawingImagePixelsPerMm.
QImage RenderPlanDrawing(const PlanDrawing& drawing);
