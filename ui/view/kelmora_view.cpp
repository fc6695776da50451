#include "ui/view/kelmora_view.h"

#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "engine/evaluation_bars.h"
#include "output/plan_painting.h"
#include "output/qt_canvas.h"
#include "ui/framework/interface_wording.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

//! One step of the keys and of a notch of the wheel.
constexpr double kZoomStep = 1.25;
//! A notch of a mouse wheel in Qt's eighths of a degree.
constexpr double kWheelNotch = 120;

} // namespace

CPlanCanvasWidget::CPlanCanvasWidget(CKelmoraView& view)
    : m_view(view)
{
    setObjectName(QStringLiteral("planCanvas"));
    // The plan is drawn on white whatever the desktop's colour scheme.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
}

void CPlanCanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The font of the exported plans, so that the screen and the files show the same texts.
    painter.setFont(PlanFont());
    QtCanvas canvas(painter);
    m_view.OnDraw(canvas);
}

CKelmoraView::CKelmoraView(const CKelmoraDoc& document, QWidget* parent)
    : QScrollArea(parent)
    , m_document(document)
    , m_canvas(new CPlanCanvasWidget(*this))
{
    setObjectName(QStringLiteral("planView"));
    setWidget(m_canvas);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Base);
}

void CKelmoraView::OnInitialUpdate()
{
    UpdateCanvasSize();
    Redraw();
}

ScreenView CKelmoraView::CurrentView() const
{
    return ViewWith(BarsToShow());
}

ScreenView CKelmoraView::ViewWith(const std::vector<BarGroup>& bars) const
{
    if (!m_bFit)
        return m_view;
    const QSize room = viewport()->size();
    return FitScreenPlan(m_document.CurrentPileKind(), m_document.CurrentCase(), room.width(),
        room.height(), InterfaceWording(), bars);
}

ScreenPlan CKelmoraView::PlanAt(const ScreenView& view, const std::vector<BarGroup>& bars) const
{
    return ComposeScreenPlan(
        m_document.CurrentPileKind(), m_document.CurrentCase(), view, InterfaceWording(), bars);
}

ScreenPlan CKelmoraView::CurrentPlan() const
{
    const std::vector<BarGroup> bars = BarsToShow();
    return PlanAt(ViewWith(bars), bars);
}

void CKelmoraView::OnDraw(Canvas& canvas) const
{
    DrawScreenPlan(canvas, CurrentPlan());
}

std::vector<BarGroup> CKelmoraView::BarsToShow() const
{
    if (!m_bShowBars)
        return {};
    const DesignCase& designCase = m_document.CurrentCase();
    if (FindInputProblem(designCase))
        return {};
    const CapResultRecord& last = m_document.LastResult();
    const DesignEvaluation evaluation = m_document.HasResult() && last.designCase == designCase
        ? last.evaluation
        : EvaluateDesign(designCase);
    if (FindResultProblem(evaluation))
        return {};
    return CapBarsOf(designCase, evaluation);
}

void CKelmoraView::SetShowBars(bool show)
{
    m_bShowBars = show;
    Redraw();
}

void CKelmoraView::UpdateCanvasSize(QSize scroll)
{
    const QSize room = viewport()->size();
    if (m_bFit) {
        m_canvas->setFixedSize(room);
        return;
    }
    // Room for the whole plan and the legend beyond the window's size when zoomed in; the
    // canvas scrolls then.
    const ScreenPlan plan = PlanAt(m_view, BarsToShow());
    const CanvasBox& extent = plan.extent;
    const int legendRight = kLegendAt.x
        + QFontMetrics(PlanFont()).horizontalAdvance(QString::fromStdString(plan.legend));
    // Wide enough, too, for the window to stand scrolled as far as scroll.
    const int width
        = std::max({ room.width() + scroll.width(), extent.right + kScreenMargin, legendRight });
    const int height = std::max(room.height() + scroll.height(), extent.bottom + kScreenMargin);
    m_canvas->setFixedSize(width, height);
}

void CKelmoraView::Redraw()
{
    if (!m_bFit) {
        // A case that has grown past the canvas's top or left edge is placed afresh.
        const std::vector<BarGroup> bars = BarsToShow();
        const CanvasBox extent = PlanAt(m_view, bars).extent;
        if (extent.left < 0 || extent.top < ScreenLegendBottom())
            m_view = PlacedScreenView(m_document.CurrentPileKind(), m_document.CurrentCase(),
                m_view.zoom, InterfaceWording(), bars);
    }
    UpdateCanvasSize();
    m_canvas->update();
}

void CKelmoraView::ZoomAbout(double factor, QPoint viewportPoint)
{
    const std::vector<BarGroup> bars = BarsToShow();
    const ScreenView from = ViewWith(bars);
    const double zoom = std::clamp(from.zoom * factor, kLeastScreenZoom, kGreatestScreenZoom);
    // The point of the plan under viewportPoint, at zoom 1 without a shift (the plan grows
    // about the plan offset), and where the new zoom puts it without a shift.
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QPointF at = QPointF(viewportPoint + scroll);
    const QPointF plan((at.x() - from.shift.x - kPlanOffsetX * (1 - from.zoom)) / from.zoom,
        (at.y() - from.shift.y - kPlanOffsetY * (1 - from.zoom)) / from.zoom);
    const QPointF unshifted(
        plan.x() * zoom + kPlanOffsetX * (1 - zoom), plan.y() * zoom + kPlanOffsetY * (1 - zoom));
    const CanvasBox extent = PlanAt({ zoom, { 0, 0 } }, bars).extent;
    // The least scroll that keeps the whole plan on the canvas with that point under the
    // pointer; the shift that puts it there.
    const int scrollX = std::max(0,
        static_cast<int>(
            std::ceil(kScreenMargin - extent.left - viewportPoint.x() + unshifted.x())));
    const int scrollY = std::max(0,
        static_cast<int>(std::ceil(ScreenLegendBottom() + kScreenMargin - extent.top
            - viewportPoint.y() + unshifted.y())));
    m_bFit = false;
    m_view = { zoom,
        { static_cast<int>(std::lround(viewportPoint.x() + scrollX - unshifted.x())),
            static_cast<int>(std::lround(viewportPoint.y() + scrollY - unshifted.y())) } };
    UpdateCanvasSize(QSize(scrollX, scrollY));
    // The scroll area sets the ranges from the canvas's new size only once it is laid out.
    horizontalScrollBar()->setRange(0, m_canvas->width() - viewport()->width());
    verticalScrollBar()->setRange(0, m_canvas->height() - viewport()->height());
    horizontalScrollBar()->setValue(scrollX);
    verticalScrollBar()->setValue(scrollY);
    m_canvas->update();
}

void CKelmoraView::ZoomIn()
{
    ZoomAbout(kZoomStep, viewport()->rect().center());
}

void CKelmoraView::ZoomOut()
{
    ZoomAbout(1 / kZoomStep, viewport()->rect().center());
}

void CKelmoraView::ZoomToFit()
{
    m_bFit = true;
    Redraw();
}

void CKelmoraView::ZoomToActualSize()
{
    m_bFit = false;
    m_view = ScreenView {};
    UpdateCanvasSize();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    m_canvas->update();
}

void CKelmoraView::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (notches == 0) {
        QScrollArea::wheelEvent(event);
        return;
    }
    ZoomAbout(std::pow(kZoomStep, notches), event->position().toPoint());
    event->accept();
}

void CKelmoraView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    UpdateCanvasSize();
}
