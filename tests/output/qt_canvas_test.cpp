// The Qt canvas covers the pixels the plan's boxes name, anchors text at its top and paints
// the text background opaquely.
#include "output/qt_canvas.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kGrey = 0xff808080;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlack = 0xff000000;

QImage BlankImage(QRgb background)
{
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(background);
    return image;
}

//! The smallest rectangle holding every pixel of exactly that colour; null if there is none.
QRect InkBounds(const QImage& image, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

//! The pixels a box (left, top, right, bottom) covers when right and bottom are exclusive.
QRect CoveredPixels(CanvasBox box)
{
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

//! Draws with a fresh canvas on a fresh painter, as every repaint does.
template <typename Draw> void Paint(QImage& image, Draw draw)
{
    QPainter painter(&image);
    QtCanvas canvas(painter);
    draw(canvas);
}

} // namespace

Q_DECLARE_METATYPE(CanvasBox)

class QtCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void BoxesCoverExactlyTheirPixels_data();
    void BoxesCoverExactlyTheirPixels();
    void PolygonPassesThroughItsVertices();
    void TextIsAnchoredAtItsTopOnAnOpaqueBackground_data();
    void TextIsAnchoredAtItsTopOnAnOpaqueBackground();
    void ShapesAreOutlinesInThePenColour();
    void FillsAndPixelsCoverExactlyTheirPixels();
};

void QtCanvasTest::BoxesCoverExactlyTheirPixels_data()
{
    QTest::addColumn<bool>("circle");
    QTest::addColumn<CanvasBox>("box");
    // Pile and column boxes of the start-up plan, and a circle of even diameter.
    QTest::newRow("pile circle, 25 px") << true << CanvasBox { 60, 163, 85, 188 };
    QTest::newRow("top pile circle") << true << CanvasBox { 104, 87, 129, 112 };
    QTest::newRow("circle, 20 px") << true << CanvasBox { 10, 10, 30, 30 };
    QTest::newRow("flat ellipse") << true << CanvasBox { 10, 10, 60, 30 };
    QTest::newRow("square pile") << false << CanvasBox { 148, 163, 173, 188 };
    QTest::newRow("column") << false << CanvasBox { 102, 135, 132, 165 };
    QTest::newRow("form-4 cap outline") << false << CanvasBox { 30, 50, 167, 187 };
}

void QtCanvasTest::BoxesCoverExactlyTheirPixels()
{
    QFETCH(bool, circle);
    QFETCH(CanvasBox, box);
    QImage image = BlankImage(kWhite);
    Paint(image, [&](Canvas& canvas) {
        canvas.SetPen({ 255, 0, 0 });
        circle ? canvas.Ellipse(box) : canvas.Rectangle(box);
    });
    QCOMPARE(InkBounds(image, kRed), CoveredPixels(box));
}

void QtCanvasTest::PolygonPassesThroughItsVertices()
{
    // The start-up hexagon.
    const std::vector<CanvasPoint> hexagon
        = { { 189, 175 }, { 175, 200 }, { 58, 200 }, { 44, 175 }, { 102, 74 }, { 131, 75 } };
    QImage image = BlankImage(kWhite);
    Paint(image, [&](Canvas& canvas) { canvas.Polygon(hexagon); });
    for (const CanvasPoint& vertex : hexagon)
        QCOMPARE(image.pixel(vertex.x, vertex.y), kBlack);
    QCOMPARE(InkBounds(image, kBlack), QRect(QPoint(44, 74), QPoint(189, 200)));
    QCOMPARE(image.pixel(117, 150), kWhite); // hollow
}

void QtCanvasTest::TextIsAnchoredAtItsTopOnAnOpaqueBackground_data()
{
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QString>("text");
    QTest::newRow("legend, left and top")
        << false << QPoint(10, 10) << QStringLiteral("单桩承载力设计值为2000kN");
    QTest::newRow("pile label, centre and top")
        << true << QPoint(73, 188) << QStringLiteral("d=0.5m");
    QTest::newRow("column label, centre and top")
        << true << QPoint(117, 165) << QStringLiteral("bxh=0.6mx0.6m");
}

void QtCanvasTest::TextIsAnchoredAtItsTopOnAnOpaqueBackground()
{
    QFETCH(bool, centred);
    QFETCH(QPoint, anchor);
    QFETCH(QString, text);
    QImage image = BlankImage(kGrey);
    Paint(image, [&](Canvas& canvas) {
        canvas.SetTextAnchor(centred ? TextAnchor::CentreTop : TextAnchor::LeftTop);
        canvas.SetTextBackground({ 255, 255, 255 });
        canvas.Text({ anchor.x(), anchor.y() }, text.toStdString());
    });

    const QRect cell = InkBounds(image, kWhite);
    QVERIFY(!cell.isNull());
    QCOMPARE(cell.top(), anchor.y());
    if (centred)
        QVERIFY(qAbs(cell.left() + cell.right() - 2 * anchor.x()) <= 1);
    else
        QCOMPARE(cell.left(), anchor.x());
    // The text is black and lies inside its background.
    const QRect ink = InkBounds(image, kBlack);
    QVERIFY(!ink.isNull());
    QVERIFY(cell.contains(ink));
}

void QtCanvasTest::ShapesAreOutlinesInThePenColour()
{
    QImage image = BlankImage(kWhite);
    Paint(image, [](Canvas& canvas) {
        canvas.SetPen({ 0, 0, 255 });
        canvas.Rectangle({ 100, 100, 140, 140 });
        canvas.SetPen({ 255, 0, 0 });
        canvas.Ellipse({ 200, 100, 240, 140 });
    });
    QCOMPARE(image.pixel(100, 120), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(120, 120), kWhite);
    QCOMPARE(image.pixel(200, 120), kRed);
    QCOMPARE(image.pixel(220, 120), kWhite);
}

void QtCanvasTest::FillsAndPixelsCoverExactlyTheirPixels()
{
    QImage image = BlankImage(kWhite);
    const CanvasBox box { 20, 30, 27, 34 };
    const std::vector<CanvasPoint> points { { 100, 100 }, { 101, 100 }, { 103, 102 } };
    Paint(image, [&](Canvas& canvas) {
        canvas.SetPen({ 255, 0, 0 });
        canvas.FillRectangle(box, { 0, 0, 0 });
        canvas.Pixels(points);
    });
    // The fill takes its colour, not the pen's, and only the box's pixels.
    QCOMPARE(InkBounds(image, kBlack), CoveredPixels(box));
    int black = 0, red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            black += image.pixel(x, y) == kBlack ? 1 : 0;
            red += image.pixel(x, y) == kRed ? 1 : 0;
        }
    QCOMPARE(black, 7 * 4);
    QCOMPARE(red, 3);
    for (const CanvasPoint& point : points)
        QCOMPARE(image.pixel(point.x, point.y), kRed);
}

QTEST_MAIN(QtCanvasTest)
#include "qt_canvas_test.moc"
