// The output library: the plan files by extension, the drawing's PNG (whole, with its margin,
// as librsvg draws the SVG), the drawing font, safe file writing, and
// the calculation sheet's content and printing. The files themselves are read back by independent
// tools in tests/output.
#include "document/number_entry.h"
#include "document/result_row.h"
#include "document/sheet_content.h"
#include "engine/jgj94_94/design.h"
#include "output/calculation_sheet.h"
#include "output/drawing_painter.h"
#include "output/plan_export.h"
#include "output/plan_painting.h"
#include "plan/drawing_font.h"
#include "plan/plan_drawing.h"

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

Q_DECLARE_METATYPE(DesignCase)

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kBlack = 0xff000000;

DesignCase SquareForm4()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return designCase;
}

CapResultRecord RecordOf(const DesignCase& designCase)
{
    return CalculateResultRecord(designCase);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 160;
}

//! The box of the pixels that are not white.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff)
                bounds = bounds.united(QRect(x, y, 1, 1));
        }
    }
    return bounds;
}

//! The share of a's dark pixels that have no dark pixel of b within 2 pixels.
double Unmatched(const QImage& a, const QImage& b)
{
    int dark = 0, unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!IsDark(a.pixel(x, y)))
                continue;
            ++dark;
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                for (int dx = -2; dx <= 2 && !found; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    found = b.valid(p) && IsDark(b.pixel(p));
                }
            }
            unmatched += found ? 0 : 1;
        }
    }
    return dark > 0 ? double(unmatched) / dark : 1.0;
}

} // namespace

class OutputTest : public QObject {
    Q_OBJECT

private slots:
    void ScreenPlanImageKeepsTheScreensPixels();
    void PlanPngShowsTheWholeDrawingWithAMargin_data();
    void PlanPngShowsTheWholeDrawingWithAMargin();
    void DrawingFontIsTheOneTheLayoutMeasures();
    void SvgRendersAsThePng_data();
    void SvgRendersAsThePng();
    void ExportPlanChoosesTheFormatByExtension_data();
    void ExportPlanChoosesTheFormatByExtension();
    void ExportPlanRefusesOtherExtensionsAndKeepsTheFile_data();
    void ExportPlanRefusesOtherExtensionsAndKeepsTheFile();
    void FailedWriteReportsTheSystemsReason();
    void PlanPathTakesTheSelectedFiltersExtension_data();
    void PlanPathTakesTheSelectedFiltersExtension();
    void SheetPrintsOnAPrinter();
    void SheetPagesAreCountedWithoutPainting_data();
    void SheetPagesAreCountedWithoutPainting();
    void PaperOutlinesScaleWithTheReplayedPage();
    void ResultRecordTakesAnOverruledDepth();
    void ExportsThePlanWhateverTheDialogAccepted_data();
    void ExportsThePlanWhateverTheDialogAccepted();
    void WritesTheSheetForAnyDepthTheResultsDialogAccepts();
};

void OutputTest::ScreenPlanImageKeepsTheScreensPixels()
{
    const DesignCase designCase = SquareForm4();
    const QImage full = RenderPlanImage(designCase.pileKind, designCase);
    QCOMPARE(full.size(), QSize(1800, 1200));
    // Known boxes of the default square-pile form 4: the first pile (42, 62, 67, 87), the
    // column (83, 103, 113, 133), the cap (30, 50, 167, 187); right and bottom exclusive.
    QCOMPARE(full.pixel(42, 74), kRed);
    QCOMPARE(full.pixel(66, 74), kRed);
    QCOMPARE(full.pixel(54, 74), kWhite);
    QCOMPARE(full.pixel(83, 118), kBlue);
    QCOMPARE(full.pixel(112, 118), kBlue);
    QCOMPARE(full.pixel(30, 120), kBlack);
    QCOMPARE(full.pixel(166, 120), kBlack);
    QCOMPARE(full.pixel(98, 186), kBlack);
    QCOMPARE(full.pixel(400, 600), kWhite);
}

void OutputTest::PlanPngShowsTheWholeDrawingWithAMargin_data()
{
    QTest::addColumn<DesignCase>("designCase");
    QTest::newRow("default three piles") << DesignCase {};
    DesignCase large; // as the 1800 × 1200 screen canvas cut it
    large.capForm = 14;
    large.d = 2.5;
    large.spacingRatio = 2.5;
    large.edgeRatio = 3;
    QTest::newRow("large fourteen piles") << large;
    DesignCase wideColumn;
    wideColumn.capForm = 16;
    wideColumn.d = 0.25;
    wideColumn.spacingRatio = 2.5;
    wideColumn.edgeRatio = 0.5;
    wideColumn.b = wideColumn.h = 6;
    QTest::newRow("column larger than the cap") << wideColumn;
    DesignCase huge = large;
    huge.d = 1e6; // the input dialog takes any number
    QTest::newRow("a cap a thousand kilometres wide") << huge;
    DesignCase tiny = SquareForm4();
    tiny.d = 1e-6;
    QTest::newRow("piles a micron wide") << tiny;
}

void OutputTest::PlanPngShowsTheWholeDrawingWithAMargin()
{
    QFETCH(DesignCase, designCase);
    QImage png;
    QVERIFY(png.loadFromData(PlanPng(designCase.pileKind, designCase), "PNG"));
    const PlanDrawing drawing = ComposePlanDrawing(designCase.pileKind, designCase, kPlanPageFrame);
    const PaperSize page = DrawingPageSize(drawing);
    constexpr double kPixels = kDrawingImagePixelsPerMm;
    QCOMPARE(png.size(),
        QSize(int(std::ceil(page.width * kPixels)), int(std::ceil(page.height * kPixels))));
    // The image states its resolution, so that it prints at the drawing's scale.
    QCOMPARE(png.dotsPerMeterX(), 8000);
    // The ink keeps the margin on every side, and comes near it: the page is the drawing's.
    const QRect ink = InkBounds(png);
    const double margin = kDrawingPageMargin * kPixels;
    const double slack = 2 * kPixels; // the glyphs stand a little inside their boxes
    QVERIFY2(ink.left() >= margin - 1 && ink.top() >= margin - 1
            && ink.right() <= png.width() - margin && ink.bottom() <= png.height() - margin,
        qPrintable(QStringLiteral("ink %1,%2 … %3,%4 in %5 × %6")
                       .arg(ink.left())
                       .arg(ink.top())
                       .arg(ink.right())
                       .arg(ink.bottom())
                       .arg(png.width())
                       .arg(png.height())));
    QVERIFY(ink.left() <= margin + slack && ink.top() <= margin + slack);
    QVERIFY(ink.right() >= png.width() - margin - slack);
    QVERIFY(ink.bottom() >= png.height() - margin - slack);
}

void OutputTest::DrawingFontIsTheOneTheLayoutMeasures()
{
    // The layout measures texts with a table of the font's metrics; the files and the
    // paper draw them in the installed font. Both must agree to a thousandth of an em.
    const QFontMetricsF metrics(DrawingFont(2048));
    QVERIFY2(QFontInfo(DrawingFont(2048)).family() == QLatin1String(kDrawingFontFamily),
        qPrintable(QFontInfo(DrawingFont(2048)).family()));
    QCOMPARE(metrics.ascent(), kDrawingFontAscent * 2048);
    QCOMPARE(metrics.descent(), kDrawingFontDescent * 2048);
    QStringList texts;
    for (char c = ' '; c <= '~'; ++c)
        texts << QString(QLatin1Char(c));
    texts << QStringLiteral("单桩承载力设计值为2000kN, 混凝土为C30,桩径d=0.5m")
          << QStringLiteral("bxh=0.6mx0.6m") << QStringLiteral("承台平面图 1:50（尺寸单位：mm）")
          << QStringLiteral("×²·°±−≥Φ");
    for (const QString& text : texts) {
        const double measured = DrawingTextAdvance(text.toStdString()) * 2048;
        QVERIFY2(std::abs(metrics.horizontalAdvance(text) - measured) < 2.048,
            qPrintable(QStringLiteral("%1: the font %2, the table %3")
                           .arg(text)
                           .arg(metrics.horizontalAdvance(text))
                           .arg(measured)));
    }
}

void OutputTest::SvgRendersAsThePng_data()
{
    QTest::addColumn<DesignCase>("designCase");
    QTest::newRow("default three piles") << DesignCase {};
    QTest::newRow("square four piles") << SquareForm4();
    DesignCase large;
    large.capForm = 14;
    large.d = 2.5;
    large.spacingRatio = 2.5;
    large.edgeRatio = 3;
    QTest::newRow("large fourteen piles") << large;
}

void OutputTest::SvgRendersAsThePng()
{
    // librsvg is what Debian's image viewers draw SVG with; it ignores dominant-baseline, so
    // a text placed any other way than by its baseline would land a line off.
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        QFAIL("rsvg-convert is not installed (Debian's librsvg2-bin, in "
              "scripts/debian-packages.txt)");
    QFETCH(DesignCase, designCase);
    QTemporaryDir folder;
    const QString svg = folder.filePath("plan.svg"), rendered = folder.filePath("plan.png");
    QVERIFY(WriteText(svg, PlanSvg(designCase.pileKind, designCase)));
    const QString dpi = QString::number(kDrawingImagePixelsPerMm * 25.4);
    QProcess process;
    process.start(rsvg, { "-d", dpi, "-p", dpi, "-b", "white", "-o", rendered, svg });
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QImage fromSvg(rendered), png;
    QVERIFY(png.loadFromData(PlanPng(designCase.pileKind, designCase), "PNG"));
    QCOMPARE(fromSvg.size(), png.size());
    // Antialiasing and hinting differ by a pixel here and there: each dark pixel of one
    // must have a dark pixel of the other within 2 pixels (a quarter millimetre).
    const double unmatched = std::max(Unmatched(png, fromSvg), Unmatched(fromSvg, png));
    QVERIFY2(unmatched < 0.01, qPrintable(QStringLiteral("%1 % unmatched").arg(unmatched * 100)));
}

void OutputTest::ExportPlanChoosesTheFormatByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << "plan.png" << QByteArray("\x89PNG\r\n");
    QTest::newRow("svg") << "plan.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "plan.pdf" << QByteArray("%PDF-");
    QTest::newRow("dxf") << "plan.dxf" << QByteArray("999\ndxflib");
    QTest::newRow("upper-case extension") << "PLAN.PDF" << QByteArray("%PDF-");
}

void OutputTest::ExportPlanChoosesTheFormatByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QVERIFY(WriteText(path, "an older file"));
    const DesignCase designCase = SquareForm4();
    QString error;
    QVERIFY2(ExportPlan(path, designCase.pileKind, designCase, error), qPrintable(error));
    QVERIFY(ReadAll(path).startsWith(start));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { name });
}

void OutputTest::ExportPlanRefusesOtherExtensionsAndKeepsTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("named");
    QTest::newRow("jpg") << "plan.jpg"
                         << ".jpg";
    QTest::newRow("no extension") << "plan"
                                  << "无扩展名";
}

void OutputTest::ExportPlanRefusesOtherExtensionsAndKeepsTheFile()
{
    QFETCH(QString, name);
    QFETCH(QString, named);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QVERIFY(WriteText(path, "an older file"));
    DesignCase designCase;
    QString error;
    QVERIFY(!ExportPlan(path, designCase.pileKind, designCase, error));
    QVERIFY2(error.contains(named) && error.contains(".png") && error.contains(".dxf"),
        qPrintable(error));
    QCOMPARE(ReadAll(path), QByteArray("an older file"));
}

void OutputTest::FailedWriteReportsTheSystemsReason()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("no such folder/plan.svg");
    DesignCase designCase;
    QString error;
    QVERIFY(!ExportPlan(missing, designCase.pileKind, designCase, error));
    QVERIFY2(
        error.contains(missing) && error.contains("No such file or directory"), qPrintable(error));

    // A folder where the file should be: nothing may be written over or beside it.
    const QString taken = folder.filePath("taken.pdf");
    QVERIFY(QDir(folder.path()).mkdir("taken.pdf"));
    QVERIFY(!WriteCalculationSheet(taken, RecordOf(designCase), QDate(2026, 5, 4), error));
    QVERIFY2(error.contains(taken), qPrintable(error));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void OutputTest::PlanPathTakesTheSelectedFiltersExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("filter"); // position in PlanExportFilter
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension, DXF chosen") << "/p/plan" << 3 << "/p/plan.dxf";
    QTest::newRow("no extension, PNG chosen") << "/p/plan" << 0 << "/p/plan.png";
    QTest::newRow("a typed extension wins") << "/p/plan.svg" << 2 << "/p/plan.svg";
    QTest::newRow("upper case is a plan extension") << "/p/PLAN.PDF" << 0 << "/p/PLAN.PDF";
    QTest::newRow("another extension gets one") << "/p/plan.v2" << 1 << "/p/plan.v2.svg";
}

void OutputTest::PlanPathTakesTheSelectedFiltersExtension()
{
    QFETCH(QString, path);
    QFETCH(int, filter);
    QFETCH(QString, expected);
    const QStringList filters = PlanExportFilter().split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), 4);
    QCOMPARE(PlanPathForFilter(path, filters[filter]), expected);
}

void OutputTest::SheetPrintsOnAPrinter()
{
    // A printer writing PDF stands in for a real one: the same paged device, QPrinter's path.
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    SetUpSheetPage(printer);
    QVERIFY(PaintCalculationSheet(printer, RecordOf(SquareForm4()), QDate(2026, 5, 4)));
    QVERIFY(ReadAll(folder.filePath("printed.pdf")).startsWith("%PDF-"));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

void OutputTest::SheetPagesAreCountedWithoutPainting_data()
{
    QTest::addColumn<int>("page");
    // A4 as the sheet has it, and a small page, where every sheet takes several.
    QTest::newRow("A4") << static_cast<int>(QPageSize::A4);
    QTest::newRow("A6") << static_cast<int>(QPageSize::A6);
}

void OutputTest::SheetPagesAreCountedWithoutPainting()
{
    QFETCH(int, page);
    // Both editions over every form, with the current code's moments, notes and wrapped
    // texts: the sheet laid out without painting takes the pages it takes when painted.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpSheetPage(writer);
    writer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(page)));
    QPainter painter(&writer);
    int started = 0, largest = 0;
    const std::function<void()> newPage = [&] {
        writer.newPage();
        ++started;
    };
    for (CapForm form : { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16 }) {
        for (CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 }) {
            DesignCase designCase;
            designCase.capForm = form;
            designCase.edition = edition;
            designCase.My = form == 2 ? 0 : 900;
            const CapResultRecord record = RecordOf(designCase);
            const int counted
                = CountCalculationSheetPages(painter, writer, record, QDate(2026, 5, 4));
            started = 0;
            const int painted
                = PaintCalculationSheetPages(painter, writer, newPage, record, QDate(2026, 5, 4));
            QCOMPARE(counted, started + 1);
            QCOMPARE(painted, counted);
            largest = std::max(largest, counted);
            writer.newPage();
        }
    }
    QVERIFY2(largest >= (page == QPageSize::A4 ? 2 : 4), qPrintable(QString::number(largest)));
}

void OutputTest::PaperOutlinesScaleWithTheReplayedPage()
{
    // Qt's print preview records a page and replays it scaled, as this picture is: the
    // outlines must grow with the page, not stay a recording device's pixels wide.
    QPicture picture;
    QPainter recorder(&picture);
    const DesignCase designCase = SquareForm4();
    const PlanDrawing drawing = ComposePlanDrawing(designCase.pileKind, designCase, kPlanPageFrame);
    const double unitsPerMm = picture.logicalDpiX() / 25.4;
    PaintPlanDrawing(recorder, drawing, QPointF(0, 0), unitsPerMm);
    recorder.end();
    const double recordedWidth = PenOf(DrawingLayer::Cap).width * unitsPerMm;

    constexpr int kZoom = 10;
    const PaperSize page = DrawingPageSize(drawing);
    QImage image(int(page.width * unitsPerMm * kZoom), int(page.height * unitsPerMm * kZoom),
        QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter replay(&image);
    replay.scale(kZoom, kZoom);
    picture.play(&replay);
    replay.end();
    // The cap's top edge, down the column's centre line from 0.1 m above the cap, where
    // nothing else is drawn (the piles stand at ±0.875 m).
    const PagePoint above = OnPage(drawing, { 0, 1.375 + 0.1 });
    const int column = int(above.x * unitsPerMm * kZoom);
    int y = int(above.y * unitsPerMm * kZoom);
    while (y < image.height() && qGray(image.pixel(column, y)) > 128)
        ++y;
    int thickness = 0;
    while (y + thickness < image.height() && qGray(image.pixel(column, y + thickness)) <= 128)
        ++thickness;
    // Within a pixel and a half of the scaled width, for the edge's rounding to pixels.
    QVERIFY2(std::abs(thickness - recordedWidth * kZoom) <= 1.5,
        qPrintable(QStringLiteral("%1 pixels for %2").arg(thickness).arg(recordedWidth * kZoom)));
}

void OutputTest::ResultRecordTakesAnOverruledDepth()
{
    const DesignCase designCase = SquareForm4();
    const CapResultRecord governing = CalculateResultRecord(designCase);
    QCOMPARE(LegacyResult(governing.evaluation), CalculateDesign(designCase));
    QCOMPARE(governing.designCase, designCase);

    const CapResultRecord overruled = CalculateResultRecord(designCase, 0.9);
    const DesignResult result = LegacyResult(overruled.evaluation);
    QCOMPARE(result.h0Selected, 0.9);
    QCOMPARE(result.h0Column, LegacyResult(governing.evaluation).h0Column);
    // 2 × (0.875 − 0.3) × 2000 kN·m / (0.279 × 0.9 m), truncated to 0.1 mm2.
    QCOMPARE(QString::number(result.Asx, 'f', 1), QStringLiteral("9159.6"));
    QVERIFY(std::isnan(CalculateResultRecord(designCase, 0.0).evaluation.steel.Asy));
}

namespace {

//! A PDF file as a reader takes it: the header, and the end-of-file marker at its end.
bool IsWholePdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-") && bytes.right(32).contains("%%EOF");
}

//! An SVG document that an XML reader reads to its end, with its texts' legend in it.
bool IsWholeSvg(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    bool svg = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !svg)
            svg = reader.name() == QLatin1String("svg");
    }
    return svg && !reader.hasError() && bytes.contains("单桩承载力设计值");
}

} // namespace

void OutputTest::ExportsThePlanWhateverTheDialogAccepted_data()
{
    QTest::addColumn<DesignCase>("designCase");
    // Every input at once, and the pile size alone (which scales the whole drawing), at the
    // extremes the input dialog lets through; the view test takes each input on its own.
    const double extremes[] = { 0.0, -1, std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (CapForm n : kCapForms) {
            for (bool allInputs : { true, false }) {
                for (double value : extremes) {
                    DesignCase designCase;
                    designCase.pileKind = kind;
                    designCase.capForm = n;
                    for (double DesignCase::*member :
                        { &DesignCase::d, &DesignCase::spacingRatio, &DesignCase::edgeRatio,
                            &DesignCase::b, &DesignCase::h, &DesignCase::R }) {
                        if (allInputs || member == &DesignCase::d)
                            designCase.*member = value;
                    }
                    QTest::addRow("%s %d, %s = %s", kind == PileKind::Round ? "round" : "square", n,
                        allInputs ? "all" : "d", FormatEntryNumber(value).c_str())
                        << designCase;
                }
            }
        }
    }
}

void OutputTest::ExportsThePlanWhateverTheDialogAccepted()
{
    QFETCH(DesignCase, designCase);
    const PileKind kind = designCase.pileKind;
    // Each file reads back: the image decodes with ink on it, the SVG parses with its
    // legend, the PDF and DXF files are whole.
    QImage png;
    QVERIFY(png.loadFromData(PlanPng(kind, designCase), "PNG"));
    QVERIFY(png.width() > 0 && png.height() > 0);
    QVERIFY(!InkBounds(png.scaled(png.size().boundedTo(QSize(600, 600)))).isNull());
    QVERIFY(IsWholeSvg(PlanSvg(kind, designCase)));
    QVERIFY(IsWholePdf(PlanPdf(kind, designCase)));
    QTemporaryDir folder;
    QString error;
    QVERIFY2(ExportPlan(folder.filePath("plan.dxf"), kind, designCase, error), qPrintable(error));
    const QByteArray dxf = ReadAll(folder.filePath("plan.dxf"));
    QVERIFY(dxf.contains("ENTITIES") && dxf.trimmed().endsWith("EOF"));
}

void OutputTest::WritesTheSheetForAnyDepthTheResultsDialogAccepts()
{
    // The results dialog takes any positive depth at which the bars can be computed, up to
    // the largest double; the sheet prints the capacities and bars at it.
    for (double h0 : { 1e-4, 1e300, std::numeric_limits<double>::max() }) {
        for (CapForm n : kCapForms) {
            DesignCase designCase;
            designCase.capForm = n;
            const CapResultRecord record = CalculateResultRecord(designCase, h0);
            QVERIFY2(IsWholePdf(CalculationSheetPdf(record, QDate(2026, 12, 18))),
                qPrintable(QString("form %1, h0 = %2")
                               .arg(n)
                               .arg(QString::fromStdString(FormatEntryNumber(h0)))));
        }
    }
}

QTEST_MAIN(OutputTest)
#include "output_test.moc"
