// The texts of the calculation sheet for the bars and for the current code's checks.
#include "document/number_entry.h"
#include "engine/evaluation_bars.h"
#include "output/sheet_content.h"

#include <QTest>
#include <algorithm>

namespace {

//! The current code's nine-pile worked example: square piles 400 mm at 1.2 m, column
//! 500 × 500, C25, F = 4050 kN.
DesignCase NinePiles()
{
    DesignCase nine;
    nine.edition = CodeEdition::Jgj94_2008;
    nine.pileKind = PileKind::Square;
    nine.capForm = 9;
    nine.d = 0.4;
    nine.spacingRatio = 3;
    nine.edgeRatio = 1;
    nine.b = nine.h = 0.5;
    nine.gradeIndex = 2;
    nine.F = 4050;
    return nine;
}

} // namespace

class SheetContentTest : public QObject {
    Q_OBJECT

private slots:
    void SheetSaysWhyTheBarsAreByDetailing();
    void CurrentCodeSheetSaysWhichChecksAreNotRequired();
    void CurrentCodeSheetMarksAFailingCheck();
    void CurrentCodeSheetGivesTheTopBarsOfPilesInTension();
};

void SheetContentTest::SheetSaysWhyTheBarsAreByDetailing()
{
    // Form 4 under a 1.2 m column with the piles 1.0 m apart: no pile stands beyond a column
    // face, the areas are not positive, and the bars are the least the rules allow.
    DesignCase designCase;
    designCase.capForm = 4;
    designCase.spacingRatio = 2;
    designCase.b = designCase.h = 1.2;
    designCase.R = 100;
    const CapResultRecord record = CalculateResultRecord(designCase, 1.0);
    const std::vector<BarGroup> groups = CapBarsOf(designCase, record.evaluation);
    const SheetContent sheet = ComposeSheet(record, QDate(2026, 5, 4));
    // Beside each area its bars; below, why they are what they are.
    QCOMPARE(sheet.bars.size(), 2);
    QCOMPARE(sheet.barNotes,
        (QStringList { QStringLiteral("x 向钢筋：柱截面覆盖桩群，按构造配筋"),
            QStringLiteral("y 向钢筋：柱截面覆盖桩群，按构造配筋") }));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(sheet.bars[i],
            QStringLiteral("选用 %1，实配 As = %2 mm²")
                .arg(QString::fromStdString(BarDisplayText(groups[i].bars)))
                .arg(groups[i].bars.provided, 0, 'f', 1));
    }
    // The legacy areas stay as the engine gives them, negative included.
    QVERIFY(sheet.steel[0].startsWith(QStringLiteral("Asx = -71.6 mm²")));
}

void SheetContentTest::CurrentCodeSheetSaysWhichChecksAreNotRequired()
{
    // A two-pile cap is a deep beam: the code asks for no punching check, and while it is a
    // deep flexural member its shear and bending are the deep-beam checks.
    DesignCase designCase = NinePiles();
    designCase.capForm = 2;
    designCase.F = 1500;
    const CapResultRecord record = CalculateResultRecord(designCase);
    const SheetContent sheet = ComposeSheet(record, QDate(2026, 5, 4));
    QCOMPARE(sheet.checks.size(), 5);
    for (int i : { 0, 1, 2 }) {
        const SheetCheckRow& row = sheet.checks[i];
        QCOMPARE(row.verdict, QStringLiteral("不需验算"));
        QCOMPARE(row.demand, QStringLiteral("—"));
        QCOMPARE(row.capacity, QStringLiteral("—"));
        QVERIFY(row.terms.isEmpty());
        QCOMPARE(row.detail, QString::fromStdString(record.evaluation.checks[i].detail));
        QVERIFY(!row.detail.isEmpty());
    }
    QVERIFY(sheet.depths.contains(QStringLiteral("角桩冲切：不需验算")));
    QVERIFY(sheet.depths.contains(QStringLiteral("整体冲切：不需验算")));
    QVERIFY(sheet.depths.contains(QStringLiteral("剪切：不需验算")));
    QVERIFY(sheet.checks[2].check.endsWith(QStringLiteral("（5.9.10）")));
    QVERIFY(sheet.checks[3].check.endsWith(QStringLiteral("（GB 50010 G.0.2）")));
    QVERIFY(sheet.checks[3].demand.endsWith(QStringLiteral(" kN·m")));
    QVERIFY(sheet.checks[3].capacity.endsWith(QStringLiteral(" kN·m")));
    QVERIFY(sheet.checks[4].check.endsWith(QStringLiteral("（GB 50010 G.0.3, G.0.4）")));
    QVERIFY(sheet.checks[4].method.contains(QStringLiteral("柱边至桩中心")));
    for (int i : { 3, 4 })
        QVERIFY(!sheet.checks[i].terms.isEmpty());
    // The distributed bars of both directions follow the bottom bars.
    QVERIFY(sheet.bars.last().startsWith(QStringLiteral("竖向分布钢筋")));
    QVERIFY(sheet.bars.last().contains(QStringLiteral("选用双排 C")));
    QVERIFY(sheet.bars.last().contains(QStringLiteral("（HRB400）")));
    QCOMPARE(sheet.reactions.size(), 1); // two piles, one row
    QVERIFY(sheet.reactions[0][0].startsWith(QStringLiteral("N1 = 750.0 kN")));
}

void SheetContentTest::CurrentCodeSheetMarksAFailingCheck()
{
    // Column punching needs h0 = 0.786 m; at 0.7 m it fails, the others hold.
    const CapResultRecord record = CalculateResultRecord(NinePiles(), 0.7);
    const SheetContent sheet = ComposeSheet(record, QDate(2026, 5, 4));
    QCOMPARE(sheet.checks[1].check, QStringLiteral("整体冲切（5.9.7）"));
    QCOMPARE(sheet.checks[1].verdict, QStringLiteral("不满足"));
    QVERIFY(sheet.checks[1].exceeded);
    QVERIFY(sheet.checks[1].method.contains(QStringLiteral("5.9.7-4")));
    QCOMPARE(sheet.checks[0].verdict, QStringLiteral("满足"));
    QCOMPARE(sheet.checks[2].verdict, QStringLiteral("满足"));
    QVERIFY(sheet.depths.contains(QStringLiteral("控制高度 h0 = 0.786 m（整体冲切）")));
    QVERIFY(sheet.depths.contains(QStringLiteral("选用 h0 = 0.700 m")));
    QCOMPARE(sheet.demandHeading, QStringLiteral("作用力"));
}

void SheetContentTest::CurrentCodeSheetGivesTheTopBarsOfPilesInTension()
{
    // My = 4000 kN·m over the nine piles (Σx² = 6·1.44): 450 − 4000·1.2/8.64 = −105.6 kN at
    // x = −1.2 m. The sheet states the hogging and the top bars beside the bottom ones.
    DesignCase designCase = NinePiles();
    designCase.My = 4000;
    const CapResultRecord record = CalculateResultRecord(designCase, 1.0);
    const SheetContent sheet = ComposeSheet(record, QDate(2026, 5, 4));
    const DesignEvaluation& e = record.evaluation;
    QVERIFY(e.MyTop > 0);
    const QString top = QStringLiteral("Asx,top = %1 mm²")
                            .arg(QString::fromStdString(FormatFixedNumber(e.steelTop.Asx, 1)));
    QVERIFY(std::any_of(sheet.steel.begin(), sheet.steel.end(),
        [&](const QString& line) { return line.contains(top) && line.contains("受拉桩"); }));
    QVERIFY(std::any_of(sheet.bars.begin(), sheet.bars.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("顶部 x 向钢筋（受拉桩）：所需 As = "));
    }));
    // The uplift is still not checked, and the sheet still says so.
    QVERIFY(std::any_of(sheet.notes.begin(), sheet.notes.end(),
        [](const QString& note) { return note.contains(QStringLiteral("未计拉力桩的抗拔")); }));
}

QTEST_MAIN(SheetContentTest)
#include "sheet_content_test.moc"
