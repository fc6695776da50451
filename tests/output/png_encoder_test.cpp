// The PNG encoder: every pixel back as it was painted, read by libpng through Qt, for images
// of any shape against the bands they are split into, and the resolution kept.
#include "output/drawing_painter.h"
#include "output/png_encoder.h"
#include "plan/plan_drawing.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

//! A drawing-like image: white with lines, a gradient and, every few rows, noise that does
//! not compress (so that zlib fills its output many times over).
QImage Sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(width * 7919 + height);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = y % 5 == 3 ? (random.generate() | 0xff000000)
                : x == y        ? qRgb(255, 0, 0)
                                : qRgb(255, (x * 255) / std::max(1, width - 1), 255);
        }
    }
    image.setDotsPerMeterX(8000);
    image.setDotsPerMeterY(4000);
    return image;
}

} // namespace

class PngEncoderTest : public QObject {
    Q_OBJECT
private slots:
    void EveryPixelReadsBackAsPainted_data();
    void EveryPixelReadsBackAsPainted();
    void ThePlanReadsBackAsPaintedWithItsResolution();
    void AnImageWithAlphaOrNoneIsRefused();
};

void PngEncoderTest::EveryPixelReadsBackAsPainted_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("fewer rows than bands") << 5 << kPngBands - 1;
    QTest::newRow("rows not a multiple of the bands") << 333 << 4 * kPngBands + 3;
    QTest::newRow("one column") << 1 << 300;
    QTest::newRow("wide") << 3000 << 40;
}

void PngEncoderTest::EveryPixelReadsBackAsPainted()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const QImage image = Sample(width, height);
    const QByteArray png = EncodePng(image);
    QImage read;
    QVERIFY(read.loadFromData(png, "PNG"));
    QCOMPARE(read.size(), image.size());
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), image);
    QCOMPARE(read.dotsPerMeterX(), 8000);
    QCOMPARE(read.dotsPerMeterY(), 4000);
    // An image given in another opaque format is the same file.
    QCOMPARE(EncodePng(image.convertToFormat(QImage::Format_RGB888)), png);
}

void PngEncoderTest::ThePlanReadsBackAsPaintedWithItsResolution()
{
    DesignCase designCase;
    const QImage image
        = RenderPlanDrawing(ComposePlanDrawing(designCase.pileKind, designCase, kPlanPageFrame));
    const QByteArray png = EncodePng(image);
    QImage read;
    QVERIFY(read.loadFromData(png, "PNG"));
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), image);
    QCOMPARE(read.dotsPerMeterX(), image.dotsPerMeterX());
}

void PngEncoderTest::AnImageWithAlphaOrNoneIsRefused()
{
    QVERIFY(EncodePng(QImage()).isEmpty());
    QVERIFY(EncodePng(Sample(4, 4).convertToFormat(QImage::Format_ARGB32)).isEmpty());
}

QTEST_MAIN(PngEncoderTest)
#include "png_encoder_test.moc"
