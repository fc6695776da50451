// The plan view draws the document's current case through the Qt canvas at every repaint,
// also for every number the input dialog lets through; it fits the window and zooms, and at
// its own scale its shapes take the pixels they always took.
#include "document/kelmora_doc.h"
#include "engine/design_evaluation.h"
#include "output/plan_painting.h"
#include "output/qt_canvas.h"
#include "plan/cap_plan.h"
#include "scripted_document_ui.h"
#include "ui/framework/dialog_number.h"
#include "ui/view/kelmora_view.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <optional>

Q_DECLARE_METATYPE(PileKind)

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kGrey = 0xff808080;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kMagenta = 0xffc800c8; //!< the bars' pen

//! Every pixel of exactly that colour inside window, bounded; null if there is none.
QRect InkBounds(const QImage& image, QRgb colour, QRect window)
{
    QRect bounds;
    window &= image.rect();
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

//! The pixels of the box (left, top, right, bottom), right and bottom exclusive.
QRect Covered(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

//! What the view's canvas shows on screen, through its own paint event.
QImage Screen(const CKelmoraView& view)
{
    return view.PlanCanvas()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class KelmoraViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void CanvasFillsTheWindowAndHoldsThePlan();
    void StartUpPlanCoversExactlyItsPixels();
    void LegendStandsAtItsPlaceAndLabelsClearOfTheShapes();
    void FitFillsTheWindowWhateverItsSize();
    void WheelZoomsAboutThePointer();
    void RepaintReadsThePileKindAfresh();
    void RepaintReadsTheCapFormAfresh();
    void ScreenShowsThePlanImageOfTheExports();
    void PaintsWhateverTheDialogAccepted_data();
    void PaintsWhateverTheDialogAccepted();
    void BarsAreDrawnOnlyWhenAskedAndAtTheChosenDepth();

private:
    std::unique_ptr<ScriptedDocumentUi> m_ui;
    std::unique_ptr<CKelmoraDoc> m_document;
    std::unique_ptr<CKelmoraView> m_view;
};

void KelmoraViewTest::init()
{
    m_ui = std::make_unique<ScriptedDocumentUi>();
    m_document = std::make_unique<CKelmoraDoc>(*m_ui);
    m_view = std::make_unique<CKelmoraView>(*m_document);
    m_view->resize(900, 600);
    // Shown (offscreen), so that its size reaches its viewport as a window's does.
    m_view->show();
    m_view->OnInitialUpdate();
    // The pixel checks below are at the plan's own scale and place.
    m_view->ZoomToActualSize();
}

void KelmoraViewTest::cleanup()
{
    m_view.reset();
    m_document.reset();
    m_ui.reset();
}

void KelmoraViewTest::CanvasFillsTheWindowAndHoldsThePlan()
{
    // Fitted, the canvas is the window; at a zoom that makes the plan larger than the
    // window, the canvas holds all of it and scrolls.
    m_view->ZoomToFit();
    QVERIFY(m_view->FitsWindow());
    QCOMPARE(m_view->PlanCanvas()->size(), m_view->viewport()->size());
    const QImage screen = Screen(*m_view);
    QCOMPARE(screen.pixel(screen.width() - 1, screen.height() - 1), kWhite);
    for (int i = 0; i < 12; ++i)
        m_view->ZoomIn();
    const CanvasBox extent = m_view->CurrentPlan().extent;
    QVERIFY(m_view->PlanCanvas()->width() >= extent.right);
    QVERIFY(m_view->PlanCanvas()->height() >= extent.bottom);
    QVERIFY(extent.left >= 0 && extent.top >= 0);
    QVERIFY(m_view->PlanCanvas()->width() > m_view->viewport()->width());
}

void KelmoraViewTest::StartUpPlanCoversExactlyItsPixels()
{
    // The start-up case: round piles, form 3, the dialog defaults, at the plan's own scale.
    const QImage screen = Screen(*m_view);
    for (const QRect pile :
        { Covered(60, 163, 85, 188), Covered(148, 163, 173, 188), Covered(104, 87, 129, 112) })
        QCOMPARE(InkBounds(screen, kRed, pile.adjusted(-4, -4, 4, 4)), pile);
    QCOMPARE(InkBounds(screen, kBlue, screen.rect()), Covered(102, 135, 132, 165));
    for (const QPoint vertex : { QPoint(189, 175), QPoint(175, 200), QPoint(58, 200),
             QPoint(44, 175), QPoint(102, 74), QPoint(131, 75) })
        QCOMPARE(screen.pixel(vertex), kBlack);
}

void KelmoraViewTest::LegendStandsAtItsPlaceAndLabelsClearOfTheShapes()
{
    // On grey the white text backgrounds show where each text lies.
    QImage image(900, 600, QImage::Format_ARGB32);
    image.fill(kGrey);
    {
        QPainter painter(&image);
        painter.setFont(PlanFont());
        QtCanvas canvas(painter);
        m_view->OnDraw(canvas);
    }
    // The legend line starts at (10, 10).
    QCOMPARE(image.pixel(10, 10), kWhite);
    QCOMPARE(image.pixel(9, 10), kGrey);
    QCOMPARE(image.pixel(10, 9), kGrey);
    // The start-up cap's pile label no longer hangs across the hexagon's bottom edge: each
    // label's background lies where no pile, column or outline pixel is drawn.
    const ScreenPlan plan = m_view->CurrentPlan();
    QCOMPARE(plan.labels.size(), std::size_t { 2 });
    QImage shapes(900, 600, QImage::Format_ARGB32);
    shapes.fill(kWhite);
    {
        QPainter painter(&shapes);
        QtCanvas canvas(painter);
        ScreenPlan bare = plan;
        bare.labels.clear();
        bare.leaders.clear();
        bare.legend.clear();
        DrawScreenPlan(canvas, bare);
    }
    for (const ScreenLabel& label : plan.labels) {
        const QRect box(QPoint(label.box.left, label.box.top),
            QPoint(label.box.right - 1, label.box.bottom - 1));
        QVERIFY2(image.pixel(box.left() + 1, box.center().y()) != kGrey, label.utf8.c_str());
        for (QRgb ink : { kRed, kBlue, kBlack })
            QVERIFY2(InkBounds(shapes, ink, box).isNull(), label.utf8.c_str());
    }
}

void KelmoraViewTest::FitFillsTheWindowWhateverItsSize()
{
    // A window twice as wide and high shows the plan about twice as large, whole and centred.
    m_view->ZoomToFit();
    const double small = m_view->CurrentView().zoom;
    m_view->resize(1800, 1200);
    const double large = m_view->CurrentView().zoom;
    QVERIFY2(
        large > 1.8 * small && large < 2.2 * small, qPrintable(QString::number(large / small)));
    const CanvasBox extent = m_view->CurrentPlan().extent;
    const QSize room = m_view->viewport()->size();
    QVERIFY(extent.left >= kScreenMargin - 1 && extent.right <= room.width() - kScreenMargin + 1);
    QVERIFY(extent.top >= ScreenLegendBottom() && extent.bottom <= room.height());
    // Filled along one side: no more than a few pixels left over there.
    const int spareX = room.width() - 2 * kScreenMargin - (extent.right - extent.left);
    const int spareY
        = room.height() - ScreenLegendBottom() - 2 * kScreenMargin - (extent.bottom - extent.top);
    QVERIFY2(std::min(spareX, spareY) <= 0.05 * room.height(),
        qPrintable(QStringLiteral("%1 %2").arg(spareX).arg(spareY)));
}

void KelmoraViewTest::WheelZoomsAboutThePointer()
{
    // The centre of the column stays under the pointer as a notch of the wheel zooms in.
    m_view->ZoomToFit();
    const auto columnCentre = [this] {
        const CapPlan& shapes = m_view->CurrentPlan().shapes;
        return QPointF(shapes.centre.x, shapes.centre.y)
            - QPointF(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
    };
    const double before = m_view->CurrentView().zoom;
    const QPointF at = columnCentre();
    QWheelEvent wheel(at, m_view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view->viewport(), &wheel);
    QVERIFY(!m_view->FitsWindow());
    QCOMPARE(m_view->CurrentView().zoom, before * 1.25);
    const QPointF after = columnCentre();
    QVERIFY2(std::abs(after.x() - at.x()) <= 1 && std::abs(after.y() - at.y()) <= 1,
        qPrintable(QStringLiteral("%1,%2 to %3,%4")
                       .arg(at.x())
                       .arg(at.y())
                       .arg(after.x())
                       .arg(after.y())));
    // Back by a notch, and fitted again by the fit.
    m_view->ZoomOut();
    QCOMPARE(m_view->CurrentView().zoom, before);
    m_view->ZoomToFit();
    QVERIFY(m_view->FitsWindow());
}

void KelmoraViewTest::RepaintReadsThePileKindAfresh()
{
    // A circle leaves its box's corner blank; a square lights it.
    QCOMPARE(Screen(*m_view).pixel(60, 163), kWhite);
    m_document->OnPileSquare();
    QCOMPARE(m_ui->Count("redraw"), 1);
    const QImage square = Screen(*m_view);
    QCOMPARE(square.pixel(60, 163), kRed);
    QCOMPARE(InkBounds(square, kRed, QRect(50, 150, 45, 45)), Covered(60, 163, 85, 188));
    m_document->OnPileRound();
    QCOMPARE(Screen(*m_view).pixel(60, 163), kWhite);
}

void KelmoraViewTest::RepaintReadsTheCapFormAfresh()
{
    m_ui->editInputs = [](DesignCase& designCase) { designCase.capForm = 4; };
    m_document->OnCapForm();
    const QImage screen = Screen(*m_view);
    for (const QRect pile : { Covered(42, 62, 67, 87), Covered(130, 62, 155, 87),
             Covered(42, 150, 67, 175), Covered(130, 150, 155, 175) })
        QCOMPARE(InkBounds(screen, kRed, pile.adjusted(-4, -4, 4, 4)), pile);
    // The cap rectangle (30, 50, 167, 187).
    QCOMPARE(screen.pixel(30, 50), kBlack);
    QCOMPARE(screen.pixel(166, 186), kBlack);
    QCOMPARE(screen.pixel(167, 187), kWhite);
    QCOMPARE(screen.pixel(31, 51), kWhite);
}

void KelmoraViewTest::ScreenShowsThePlanImageOfTheExports()
{
    // The same shapes and the texts in the same font: the PNG export is this picture cropped.
    m_document->OnPileSquare();
    const QImage exported
        = RenderPlanImage(m_document->CurrentPileKind(), m_document->CurrentCase())
              .convertToFormat(QImage::Format_ARGB32);
    const QImage screen = Screen(*m_view);
    QCOMPARE(screen, exported.copy(screen.rect()));
}

namespace {

struct Field {
    const char* name;
    double DesignCase::*member;
};

constexpr Field kFields[] = {
    { "d", &DesignCase::d },
    { "D/d", &DesignCase::spacingRatio },
    { "c/d", &DesignCase::edgeRatio },
    { "b", &DesignCase::b },
    { "h", &DesignCase::h },
    { "R", &DesignCase::R },
};

//! Every kind of number the dialogs read: NaN and infinities never get through them.
constexpr double kAccepted[] = { 0.0, -0.0, -1, std::numeric_limits<double>::denorm_min(), 1e-300,
    1e-9, 1e6, 1e300, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };

//! The box the cap's outline spans on the canvas [pixels].
QRect CapBox(const CapPlan& plan)
{
    if (!plan.outlineIsPolygon) {
        const auto [left, top, right, bottom] = plan.outlineRect;
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
    }
    QRect box;
    for (int i = 0; i < plan.outlineVertexCount; ++i)
        box |= QRect(plan.outline[i].x, plan.outline[i].y, 1, 1);
    return box;
}

//! Whether any pixel of area is not white, in an image of 32-bit pixels.
bool HasInk(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((row[x] & 0xffffff) != 0xffffff)
                return true;
        }
    }
    return false;
}

} // namespace

void KelmoraViewTest::PaintsWhateverTheDialogAccepted_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<int>("capForm");
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm n : kCapForms)
            QTest::addRow("%s %d", kind == PileKind::Round ? "round" : "square", n) << kind << n;
    }
}

void KelmoraViewTest::PaintsWhateverTheDialogAccepted()
{
    QFETCH(PileKind, kind);
    QFETCH(int, capForm);
    if (kind == PileKind::Square)
        m_document->OnPileSquare();
    for (const Field& field : kFields) {
        for (double value : kAccepted) {
            DesignCase entered;
            entered.pileKind = kind;
            entered.capForm = capForm;
            entered.*field.member = value;
            m_ui->editInputs = [&entered](DesignCase& designCase) { designCase = entered; };
            m_document->OnCapForm();
            const QString what = QString("%1 = %2").arg(field.name, FormatDialogNumber(value));
            // A painter lost in the numbers would hang here, until the test's timeout.
            const QImage screen = m_view->PlanCanvas()->grab().toImage();
            QCOMPARE(screen.depth(), 32);
            QVERIFY(screen.width() >= m_view->viewport()->width());
            // The legend line restates the inputs from (10, 10), whatever they are.
            QVERIFY2(HasInk(screen, QRect(10, 10, 120, 12)), qPrintable(what));
            // A cap that lies on the canvas with a size is drawn there: its outline at least.
            const QRect cap = CapBox(ComputeCapPlan(entered));
            if (screen.rect().contains(cap) && cap.width() > 2 && cap.height() > 2)
                QVERIFY2(HasInk(screen, cap), qPrintable(what + " inside the cap"));
        }
    }
}

void KelmoraViewTest::BarsAreDrawnOnlyWhenAskedAndAtTheChosenDepth()
{
    m_ui->editInputs = [](DesignCase& designCase) { designCase.capForm = 4; };
    m_document->OnCapForm();
    const QImage plan = Screen(*m_view);
    QVERIFY(!m_view->ShowsBars());
    QVERIFY(InkBounds(plan, kMagenta, plan.rect()).isNull());

    m_view->SetShowBars(true);
    const QImage governing = Screen(*m_view);
    // The bars lie inside the cap rectangle (30, 50, 167, 187) and leave its pixels as they
    // were elsewhere.
    const QRect bars = InkBounds(governing, kMagenta, governing.rect());
    QVERIFY(!bars.isNull());
    QVERIFY(Covered(31, 51, 166, 186).contains(bars));
    QCOMPARE(governing.pixel(30, 50), kBlack);

    // After a calculation of the case shown, its chosen depth decides the bars: at 2 m far
    // less steel than at its governing depth.
    m_ui->editResult = [](CapResultRecord& record) {
        record.evaluation = EvaluateDesign(record.designCase, 2.0);
    };
    m_document->RunCalculation();
    QVERIFY(Screen(*m_view) != governing);

    m_view->SetShowBars(false);
    QCOMPARE(Screen(*m_view), plan);
}

QTEST_MAIN(KelmoraViewTest)
#include "kelmora_view_test.moc"
