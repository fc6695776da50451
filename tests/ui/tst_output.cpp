// The output library: the plan files by extension, the cropped PNG, safe file writing, and
// the calculation sheet's content and printing. The files themselves are read back by independent
// tools in tests/output.
#include "engine/design.h"
#include "output/calculation_sheet.h"
#include "output/plan_export.h"
#include "output/plan_painting.h"
#include "output/sheet_content.h"
#include "plan/plan_dxf.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cmath>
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

} // namespace

class OutputTest : public QObject {
    Q_OBJECT

private slots:
    void PlanImageIsTheScreenDrawingCroppedWithAMargin();
    void ExportPlanChoosesTheFormatByExtension_data();
    void ExportPlanChoosesTheFormatByExtension();
    void ExportPlanRefusesOtherExtensionsAndKeepsTheFile_data();
    void ExportPlanRefusesOtherExtensionsAndKeepsTheFile();
    void FailedWriteReportsTheSystemsReason();
    void PlanPathTakesTheSelectedFiltersExtension_data();
    void PlanPathTakesTheSelectedFiltersExtension();
    void Utf8ToGbkGivesCodePage936();
    void SheetMarksChecksAboveFullUtilisation();
    void SheetNamesTheThreePileBars();
    void SheetWritesNoneForAMissingDepth();
    void SheetNumbersIgnoreTheLocale();
    void SheetPrintsOnAPrinter();
    void PaperOutlinesScaleWithTheReplayedPage();
    void ResultRecordTakesAnOverruledDepth();
};

void OutputTest::PlanImageIsTheScreenDrawingCroppedWithAMargin()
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

    const QRect drawing = NonWhiteBounds(full, 0);
    QVERIFY(drawing.contains(QRect(QPoint(30, 50), QPoint(166, 186))));
    QVERIFY(drawing.right() < 1000); // the legend line is the widest item
    QImage png;
    QVERIFY(png.loadFromData(PlanPng(designCase.pileKind, designCase), "PNG"));
    QCOMPARE(png.size(), drawing.size() + QSize(2, 2) * kPlanImageMargin);
    const QPoint shift = drawing.topLeft() - QPoint(kPlanImageMargin, kPlanImageMargin);
    QCOMPARE(png.pixel(QPoint(42, 74) - shift), kRed);
    QCOMPARE(png.pixel(QPoint(83, 118) - shift), kBlue);
    QCOMPARE(NonWhiteBounds(png, 0).topLeft(), QPoint(kPlanImageMargin, kPlanImageMargin));
    QCOMPARE(NonWhiteBounds(png, 0).size(), drawing.size());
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

void OutputTest::Utf8ToGbkGivesCodePage936()
{
    std::string gbk;
    QVERIFY(Utf8ToGbk("单桩d=0.5m", gbk));
    QCOMPARE(QByteArray::fromStdString(gbk),
        QByteArray("\xB5\xA5\xD7\xAE"
                   "d=0.5m"));
    QVERIFY(!Utf8ToGbk("\xF0\x9F\x99\x82", gbk)); // an emoji has no GBK code
}

void OutputTest::SheetMarksChecksAboveFullUtilisation()
{
    // Below the governing 1.047 m only column punching fails: its capacity at 0.9 m is
    // 1602.4 kN against R = 2000 kN (hand check with the engine's formulas).
    const CapResultRecord record = CalculateResultRecord(SquareForm4(), 0.9);
    const SheetContent sheet = ComposeSheet(record, QDate(2026, 5, 4));
    QCOMPARE(sheet.checks.size(), 3);
    QCOMPARE(sheet.checks[0].exceeded, false);
    QCOMPARE(sheet.checks[1].exceeded, true);
    QCOMPARE(sheet.checks[1].capacity, QStringLiteral("1602.4 kN"));
    QCOMPARE(sheet.checks[1].utilisation, QStringLiteral("1.248"));
    QCOMPARE(sheet.checks[1].verdict, QStringLiteral("不满足"));
    QCOMPARE(sheet.checks[2].verdict, QStringLiteral("满足"));
    QVERIFY(sheet.depths.contains(QStringLiteral("选用 h0 = 0.900 m")));
    QVERIFY(sheet.depths.contains(QStringLiteral("控制高度 h0 = 1.047 m（整体冲切）")));
    // The areas at the selected depth: 2300 kN·m / (0.279 × 0.9) = 9159.6 mm2.
    QVERIFY(sheet.steel[0].startsWith(QStringLiteral("Asx = 9159.6 mm²")));
}

void OutputTest::SheetNamesTheThreePileBars()
{
    const SheetContent sheet = ComposeSheet(RecordOf(DesignCase {}), QDate(2026, 5, 4));
    QCOMPARE(sheet.steel.size(), 2);
    QVERIFY(sheet.steel[0].contains(QStringLiteral("底边钢筋")));
    QVERIFY(sheet.steel[1].contains(QStringLiteral("腰边钢筋")));
    QVERIFY(sheet.depths.contains(QStringLiteral("角桩冲切所需 h0 = 1.056 m")));
    // At its own required depth the corner pile reads 1.009: it holds within the depth
    // search's tolerance, and is not marked as failing.
    QCOMPARE(sheet.checks[0].utilisation, QStringLiteral("1.009"));
    QCOMPARE(sheet.checks[0].verdict, QStringLiteral("满足*"));
    QCOMPARE(sheet.checks[0].exceeded, false);
    QCOMPARE(sheet.inputs[0][1], QStringLiteral("承台形式：3（三桩承台）"));
    QCOMPARE(sheet.date, QStringLiteral("2026-05-04"));
}

void OutputTest::SheetWritesNoneForAMissingDepth()
{
    // 10^8 kN on a two-pile cap of 0.1 m piles: the corner-pile search finds no depth.
    DesignCase designCase = SquareForm4();
    designCase.capForm = 2;
    designCase.d = 0.1;
    designCase.edgeRatio = 0.1;
    designCase.R = 1e8;
    const SheetContent sheet = ComposeSheet(RecordOf(designCase), QDate(2026, 5, 4));
    QCOMPARE(sheet.depths[0], QStringLiteral("角桩冲切所需 h0 = —"));
    QVERIFY(sheet.depths[3].startsWith(QStringLiteral("控制高度 h0 = —")));
    QCOMPARE(sheet.checks[0].capacity, QStringLiteral("—"));
    QCOMPARE(sheet.checks[0].verdict, QStringLiteral("—"));
    QVERIFY(sheet.steel[0].startsWith(QStringLiteral("Asx = —")));
}

void OutputTest::SheetNumbersIgnoreTheLocale()
{
    const CapResultRecord record = RecordOf(SquareForm4());
    const SheetContent plain = ComposeSheet(record, QDate(2026, 5, 4));
    // A decimal comma in both the C library's and Qt's locale must not reach the sheet.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const SheetContent localised = ComposeSheet(record, QDate(2026, 5, 4));
    std::setlocale(LC_NUMERIC, previousNumeric.c_str());
    QLocale::setDefault(previous);
    QCOMPARE(localised.depths, plain.depths);
    QCOMPARE(localised.inputs, plain.inputs);
    QVERIFY(plain.steel[0].startsWith(QStringLiteral("Asx = 7873.6 mm²")));
    if (!german)
        QSKIP("the de_DE.UTF-8 locale is not installed; only Qt's locale was changed");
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

void OutputTest::PaperOutlinesScaleWithTheReplayedPage()
{
    // Qt's print preview records a page and replays it scaled, as this picture is: the
    // outlines must grow with the page, not stay a recording device's pixels wide.
    QPicture picture;
    QPainter recorder(&picture);
    const DesignCase designCase = SquareForm4();
    PaintPlanFitted(recorder, QRectF(0, 0, 100, 100), designCase.pileKind, designCase);
    recorder.end();
    const double recordedWidth = 0.2 / 25.4 * picture.logicalDpiX(); // 0.2 mm [units]

    constexpr int kZoom = 10;
    QImage page(100 * kZoom, 100 * kZoom, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter replay(&page);
    replay.scale(kZoom, kZoom);
    picture.play(&replay);
    replay.end();
    // The cap's left edge is the first ink on the middle row of the rectangular cap.
    const int row = page.height() / 2;
    int x = 0;
    while (x < page.width() && page.pixel(x, row) == kWhite)
        ++x;
    int thickness = 0;
    while (x + thickness < page.width() && page.pixel(x + thickness, row) == kBlack)
        ++thickness;
    // Within a pixel of the scaled width, either way, for the edge's rounding to pixels.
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

QTEST_MAIN(OutputTest)
#include "tst_output.moc"
