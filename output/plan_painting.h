// Painting the cap plan with Qt outside the screen: images, PDF pages and printers.
#pragma once

#include "engine/design_case.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRectF>

class QFontMetrics;
class QPainter;

//! White border kept around the drawing of a cropped plan image [pixels].
inline constexpr int kPlanImageMargin = 20;

//! The font of the plan's texts in files and on paper: a CJK font that PDF files embed,
//! 12 drawing units high, as the screen's text at 50 pixels a metre.
QFont PlanFont();

//! The box the plan's shapes and texts cover [drawing units], the texts measured with
//! metrics. Empty for a plan that draws nothing.
QRectF PlanDrawingBounds(
    PileKind pileKind, const DesignCase& designCase, const QFontMetrics& metrics);

//! Draws the plan in PlanFont into target (in the painter's coordinates), scaled to fit and
//! centred, as vectors on vector devices, with 0.2 mm outlines for paper. The painter's
//! state is kept.
void PaintPlanFitted(
    QPainter& painter, const QRectF& target, PileKind pileKind, const DesignCase& designCase);

//! The plan as the screen draws it, on the white 1800 × 1200 canvas.
QImage RenderPlanImage(PileKind pileKind, const DesignCase& designCase);

//! The box of the image's non-white pixels grown by margin on each side (it may reach past
//! the image); a null rectangle when every pixel is white.
QRect NonWhiteBounds(const QImage& image, int margin);

//! RenderPlanImage cropped to its drawing with a white margin of kPlanImageMargin around it.
QImage CroppedPlanImage(PileKind pileKind, const DesignCase& designCase);
