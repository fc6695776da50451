// The cap form pictures of the input dialogs, checked pixel by pixel, and the page's sketches
// of the same forms rendered beside them.
#include "plan/cap_form_sketch.h"
#include "ui/dialogs/cap_form_pictures.h"
#include "ui/dialogs/cap_form_table.h"
#include "ui/dialogs/round_pile_dlg.h"
#include "ui/dialogs/square_pile_dlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(PileKind)

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);

//! Groups of 8-connected pixels of one colour: one per pile for the red ones.
std::vector<std::vector<QPoint>> Blobs(const QImage& image, QRgb colour)
{
    std::vector<bool> seen(image.width() * image.height(), false);
    std::vector<std::vector<QPoint>> blobs;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || image.pixel(x, y) != colour)
                continue;
            blobs.emplace_back();
            std::vector<QPoint> stack { QPoint(x, y) };
            seen[y * image.width() + x] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                blobs.back().push_back(p);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()]
                            || image.pixel(q) != colour)
                            continue;
                        seen[q.y() * image.width() + q.x()] = true;
                        stack.push_back(q);
                    }
            }
        }
    }
    return blobs;
}

int CountBlobs(const QImage& image, QRgb colour)
{
    return static_cast<int>(Blobs(image, colour).size());
}

//! True when the pixels look the same mirrored left to right, top to bottom and across the
//! diagonal of their bounding square: a round ring, not a lump.
bool IsRoundRing(const std::vector<QPoint>& pixels)
{
    int left = pixels.front().x(), right = left, top = pixels.front().y(), bottom = top;
    for (const QPoint& p : pixels) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    if (right - left != bottom - top)
        return false;
    const std::set<std::pair<int, int>> ring = [&] {
        std::set<std::pair<int, int>> set;
        for (const QPoint& p : pixels)
            set.insert({ p.x() - left, p.y() - top });
        return set;
    }();
    const int side = right - left;
    for (const auto& [x, y] : ring) {
        if (!ring.count({ side - x, y }) || !ring.count({ x, side - y }) || !ring.count({ y, x }))
            return false;
    }
    return true;
}

} // namespace

class CapFormPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void SketchesTheCapForm_data();
    void SketchesTheCapForm();
    void RoundAndSquarePilesLookDifferent();
    void RoundPilesAreRoundRings();
    void PicturesStayInsideTheFormFrame_data();
    void PicturesStayInsideTheFormFrame();
    void DesktopAndPageDrawTheSameSketch_data();
    void DesktopAndPageDrawTheSameSketch();
};

void CapFormPicturesTest::SketchesTheCapForm_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(kCapFormButtons.size()); ++index) {
        const int code = kCapFormButtons[index].code;
        QTest::addRow("round %d", code) << PileKind::Round << index;
        QTest::addRow("square %d", code) << PileKind::Square << index;
    }
}

void CapFormPicturesTest::SketchesTheCapForm()
{
    QFETCH(PileKind, kind);
    QFETCH(int, index);
    const CapFormButton& entry = kCapFormButtons[index];
    const PictureSize size = CapFormPictureSize(entry, kind);
    const QImage picture = DrawCapFormPicture(kind, entry.code, size);

    QCOMPARE(picture.size(), QSize(size.width, size.height));
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    // Four pure colours, as a 16-colour sketch; the margin stays black.
    QCOMPARE(colours, std::set<QRgb>({ kBlack, kWhite, kRed, kYellow }));
    for (int x = 0; x < picture.width(); ++x) {
        QCOMPARE(picture.pixel(x, 0), kBlack);
        QCOMPARE(picture.pixel(x, picture.height() - 1), kBlack);
    }
    // Every pile is a ring or box of its own, also one that stands under the column.
    QCOMPARE(CountBlobs(picture, kRed), entry.code);
    // The column sits at the centre (a pile there leaves yellow around it).
    const QPoint centre(picture.width() / 2, picture.height() / 2);
    int yellowNearCentre = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            yellowNearCentre += picture.pixel(centre + QPoint(dx, dy)) == kYellow ? 1 : 0;
    QVERIFY(yellowNearCentre >= 8);
}

void CapFormPicturesTest::RoundAndSquarePilesLookDifferent()
{
    for (const CapFormButton& entry : kCapFormButtons) {
        const QImage round = DrawCapFormPicture(PileKind::Round, entry.code, entry.size);
        const QImage square = DrawCapFormPicture(PileKind::Square, entry.code, entry.size);
        QVERIFY2(round != square, CapFormCaption(entry.code));
    }
}

void CapFormPicturesTest::RoundPilesAreRoundRings()
{
    for (const CapFormButton& entry : kCapFormButtons) {
        const PictureSize size = CapFormPictureSize(entry, PileKind::Round);
        const QImage picture = DrawCapFormPicture(PileKind::Round, entry.code, size);
        for (const std::vector<QPoint>& pile : Blobs(picture, kRed))
            QVERIFY2(IsRoundRing(pile), CapFormCaption(entry.code));
    }
}

void CapFormPicturesTest::PicturesStayInsideTheFormFrame_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::newRow("round") << PileKind::Round;
    QTest::newRow("square") << PileKind::Square;
}

void CapFormPicturesTest::PicturesStayInsideTheFormFrame()
{
    QFETCH(PileKind, kind);
    DesignCase designCase;
    designCase.pileKind = kind;
    std::unique_ptr<CCapInputDlg> dialog;
    if (kind == PileKind::Round)
        dialog = std::make_unique<CRoundPileDlg>(designCase);
    else
        dialog = std::make_unique<CSquarePileDlg>(designCase);
    QGroupBox* frame = nullptr;
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        if (group->title().startsWith(QString::fromUtf8("承台形式")))
            frame = group;
    QVERIFY(frame);
    // Inside the style's contents area (below the title and the frame's top line, within its
    // sides), and clear of every button.
    const QRect inside = frame->contentsRect().translated(frame->pos());
    for (const QLabel* picture : dialog->findChildren<QLabel*>()) {
        if (!picture->property(kBitmapIdProperty).isValid())
            continue;
        const QString name = QString::number(picture->property(kBitmapIdProperty).toInt());
        QVERIFY2(inside.contains(picture->geometry()), qPrintable(name));
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            QVERIFY2(!button->geometry().intersects(picture->geometry()), qPrintable(name));
    }
}

void CapFormPicturesTest::DesktopAndPageDrawTheSameSketch_data()
{
    SketchesTheCapForm_data();
}

void CapFormPicturesTest::DesktopAndPageDrawTheSameSketch()
{
    // librsvg draws SVG for Debian's viewers as a browser does: whole-pixel fills land on
    // whole pixels, so the page's sketch at the picture's size is the desktop's to the pixel.
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        QFAIL("rsvg-convert is not installed (Debian's librsvg2-bin, in "
              "scripts/debian-packages.txt)");
    QFETCH(PileKind, kind);
    QFETCH(int, index);
    const CapFormButton& entry = kCapFormButtons[index];
    const PictureSize size = CapFormPictureSize(entry, kind);
    QTemporaryDir folder;
    const QString svgPath = folder.filePath("sketch.svg"), pngPath = folder.filePath("sketch.png");
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(QByteArray::fromStdString(
        CapFormSketchSvg(kind, entry.code, { size.width, size.height })));
    svg.close();
    QProcess process;
    process.start(rsvg, { "-o", pngPath, svgPath });
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);

    const QImage page = QImage(pngPath).convertToFormat(QImage::Format_RGB32);
    const QImage desktop = DrawCapFormPicture(kind, entry.code, size);
    QCOMPARE(page.size(), desktop.size());
    for (int y = 0; y < desktop.height(); ++y)
        for (int x = 0; x < desktop.width(); ++x)
            QVERIFY2(page.pixel(x, y) == desktop.pixel(x, y),
                qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

QTEST_MAIN(CapFormPicturesTest)
#include "cap_form_pictures_test.moc"
