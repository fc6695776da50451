// The plan view draws the document's current case through the Qt canvas at every repaint.
#include "document/kelmora_doc.h"
#include "output/plan_painting.h"
#include "output/qt_canvas.h"
#include "ui/view/kelmora_view.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kGrey = 0xff808080;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kBlack = 0xff000000;

//! Answers as an engineer who picks the cap form the test sets and presses OK.
class ScriptedUi final : public DocumentUi {
public:
    int ShowInputDialog(PileKind, DesignCase& designCase) override
    {
        designCase.capForm = capFormToPick;
        return kIdOk;
    }
    int ShowResultDialog(CapResultRecord&) override { return kIdCancel; }
    void ShowMessage(const std::string&) override { }
    void RedrawPlan() override { ++redraws; }
    std::optional<std::string> ChooseResultFile() override { return std::nullopt; }

    CapForm capFormToPick = 3;
    int redraws = 0;
};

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

class TestKelmoraView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void canvasIsTheWhitePlanExtent();
    void startUpPlanCoversExactlyItsPixels();
    void textsAreAnchoredAtTheirTops();
    void repaintReadsThePileKindAfresh();
    void repaintReadsTheCapFormAfresh();
    void screenShowsThePlanImageOfTheExports();

private:
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<CKelmoraDoc> m_document;
    std::unique_ptr<CKelmoraView> m_view;
};

void TestKelmoraView::init()
{
    m_ui = std::make_unique<ScriptedUi>();
    m_document = std::make_unique<CKelmoraDoc>(*m_ui);
    m_view = std::make_unique<CKelmoraView>(*m_document);
    m_view->OnInitialUpdate();
}

void TestKelmoraView::cleanup()
{
    m_view.reset();
    m_document.reset();
    m_ui.reset();
}

void TestKelmoraView::canvasIsTheWhitePlanExtent()
{
    QCOMPARE(m_view->PlanCanvas()->size(), QSize(1800, 1200));
    const QImage screen = Screen(*m_view);
    QCOMPARE(screen.pixel(1799, 1199), kWhite);
    QCOMPARE(screen.pixel(900, 600), kWhite);
}

void TestKelmoraView::startUpPlanCoversExactlyItsPixels()
{
    // The start-up case: round piles, form 3, the dialog defaults.
    const QImage screen = Screen(*m_view);
    for (const QRect pile :
        { Covered(60, 163, 85, 188), Covered(148, 163, 173, 188), Covered(104, 87, 129, 112) })
        QCOMPARE(InkBounds(screen, kRed, pile.adjusted(-4, -4, 4, 4)), pile);
    QCOMPARE(InkBounds(screen, kBlue, screen.rect()), Covered(102, 135, 132, 165));
    for (const QPoint vertex : { QPoint(189, 175), QPoint(175, 200), QPoint(58, 200),
             QPoint(44, 175), QPoint(102, 74), QPoint(131, 75) })
        QCOMPARE(screen.pixel(vertex), kBlack);
}

void TestKelmoraView::textsAreAnchoredAtTheirTops()
{
    // On grey the white text backgrounds show where each text lies.
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(kGrey);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        m_view->OnDraw(canvas);
    }
    // The legend line starts at (10, 10).
    QCOMPARE(image.pixel(10, 10), kWhite);
    QCOMPARE(image.pixel(9, 10), kGrey);
    QCOMPARE(image.pixel(10, 9), kGrey);
    // The pile-size label hangs from (73, 188), centred, under the circle's bottom pixel.
    QCOMPARE(image.pixel(73, 188), kWhite);
    QVERIFY(image.pixel(73, 187) != kWhite);
    const QRect label = InkBounds(image, kWhite, QRect(40, 188, 70, 1));
    QVERIFY(qAbs(label.left() + label.right() - 2 * 73) <= 1);
}

void TestKelmoraView::repaintReadsThePileKindAfresh()
{
    // A circle leaves its box's corner blank; a square lights it.
    QCOMPARE(Screen(*m_view).pixel(60, 163), kWhite);
    m_document->OnPileSquare();
    QCOMPARE(m_ui->redraws, 1);
    const QImage square = Screen(*m_view);
    QCOMPARE(square.pixel(60, 163), kRed);
    QCOMPARE(InkBounds(square, kRed, QRect(50, 150, 45, 45)), Covered(60, 163, 85, 188));
    m_document->OnPileRound();
    QCOMPARE(Screen(*m_view).pixel(60, 163), kWhite);
}

void TestKelmoraView::repaintReadsTheCapFormAfresh()
{
    m_ui->capFormToPick = 4;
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

void TestKelmoraView::screenShowsThePlanImageOfTheExports()
{
    // The same shapes and the texts in the same font: the PNG export is this picture cropped.
    m_document->OnPileSquare();
    const QImage exported
        = RenderPlanImage(m_document->CurrentPileKind(), m_document->CurrentCase())
              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(Screen(*m_view), exported);
}

QTEST_MAIN(TestKelmoraView)
#include "tst_view.moc"
