#include "ui/view/kelmora_view.h"

#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "engine/evaluation_bars.h"
#include "output/plan_painting.h"
#include "output/qt_canvas.h"
#include "plan/draw_cap_bars.h"
#include "plan/draw_cap_plan.h"
#include "ui/framework/interface_wording.h"

#include <QPainter>
#include <QPalette>
#include <QScrollBar>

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
    m_canvas->setFixedSize(kPlanCanvasWidth, kPlanCanvasHeight);
    // A line step of a hundredth of the extent, as the platform's default scroll sizes
    // have; a page is what the window shows.
    horizontalScrollBar()->setSingleStep(kPlanCanvasWidth / 100);
    verticalScrollBar()->setSingleStep(kPlanCanvasHeight / 100);
    Redraw();
}

void CKelmoraView::OnDraw(Canvas& canvas) const
{
    DrawCapPlan(canvas, m_document.CurrentPileKind(), m_document.CurrentCase(), InterfaceWording());
    if (m_bShowBars)
        DrawCapBars(canvas, m_document.CurrentCase(), BarsToShow());
}

std::vector<BarGroup> CKelmoraView::BarsToShow() const
{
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

void CKelmoraView::Redraw()
{
    m_canvas->update();
}
