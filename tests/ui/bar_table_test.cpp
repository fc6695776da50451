// The bars in the results dialogs of both editions: the engine's bars at the selected depth,
// the three bands of the three-pile cap, and why the bars are the minimum where the column
// covers the pile group.
#include "document/result_view.h"
#include "engine/evaluation_bars.h"
#include "support/dialog_fixtures.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/bar_table.h"
#include "ui/dialogs/cap_result_2008_dlg.h"
#include "ui/dialogs/cap_result_dlg.h"
#include "ui/dialogs/dialog_ids.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(CodeEdition)

namespace {

std::unique_ptr<CModalDialog> MakeDialog(CapResultRecord& record)
{
    if (record.evaluation.edition == CodeEdition::Jgj94_2008)
        return std::make_unique<CCapResult2008Dlg>(record);
    return std::make_unique<CCapResultDlg>(record);
}

//! Each row of the bar table as (run, bars, note).
QList<QStringList> ShownBars(QWidget* dialog)
{
    auto* table = qobject_cast<CBarTable*>(FindControl(dialog, kIdcBarTable));
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << QStringList { table->item(row, CBarTable::Run)->text(),
            table->item(row, CBarTable::Bars)->text(), table->item(row, CBarTable::Reason)->text(),
            table->item(row, CBarTable::Minimum)->text() };
    return rows;
}

//! The rows the engine's bars for record should show.
QList<QStringList> ExpectedBars(const CapResultRecord& record)
{
    QList<QStringList> rows;
    for (const BarGroup& group : CapBarsOf(record.designCase, record.evaluation))
        rows << QStringList { QString::fromStdString(BarRunText(group.run)),
            QString::fromStdString(BarText(group.bars)),
            QString::fromStdString(BarReasonText(group.bars)),
            group.bars.minimum > 0 ? QString::number(group.bars.minimum, 'f', 1)
                                   : QStringLiteral("—") };
    return rows;
}

void AddEditionRows()
{
    QTest::addColumn<CodeEdition>("edition");
    QTest::newRow("legacy") << CodeEdition::Jgj94_1994;
    QTest::newRow("JGJ 94-2008") << CodeEdition::Jgj94_2008;
}

} // namespace

class BarTableTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void TheBarsAreTheEnginesAtTheSelectedDepth_data() { AddEditionRows(); }
    void TheBarsAreTheEnginesAtTheSelectedDepth();
    void TheThreePileCapHasThreeBands_data() { AddEditionRows(); }
    void TheThreePileCapHasThreeBands();
    void AColumnOverThePileGroupGetsTheMinimumAndSaysWhy_data() { AddEditionRows(); }
    void AColumnOverThePileGroupGetsTheMinimumAndSaysWhy();

private:
    ModalWatchdog m_watchdog;
};

void BarTableTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void BarTableTest::TheBarsAreTheEnginesAtTheSelectedDepth()
{
    QFETCH(CodeEdition, edition);
    DesignCase designCase = FourPileCase();
    designCase.edition = edition;
    CapResultRecord record { designCase, EvaluateDesign(designCase) };
    auto dialog = MakeDialog(record);
    QList<QStringList> first, deeper, expectedFirst;
    expectedFirst = ExpectedBars(record);
    QString heading;
    AnswerNextModal([&](QWidget* modal) {
        first = ShownBars(modal);
        heading = modal->findChild<CBarTable*>()->horizontalHeaderItem(CBarTable::Run)->text();
        EditOf(modal, kIdcH0Selected)->setText(QStringLiteral("1.6"));
        ButtonOf(modal, kIdcRecompute)->click();
        deeper = ShownBars(modal);
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog->DoModal();
    QCOMPARE(first, expectedFirst);
    QCOMPARE(first.size(), 2);
    // The marks carry the grade's letter, the heading beside them its name: the legacy grade
    // II bars are B, the current code's default HRB400 C.
    const bool legacy = edition == CodeEdition::Jgj94_1994;
    QCOMPARE(heading, legacy ? QStringLiteral("钢筋（II级）") : QStringLiteral("钢筋（HRB400）"));
    for (const QStringList& row : first)
        QVERIFY2(
            row[1].contains(QRegularExpression(legacy ? "^\\d+B\\d+@\\d+$" : "^\\d+C\\d+@\\d+$")),
            qPrintable(row[1]));
    // A deeper cap needs less steel: other bars, still the engine's at the new depth.
    QCOMPARE(record.evaluation.h0Evaluated, 1.6);
    QCOMPARE(deeper, ExpectedBars(record));
    QVERIFY(deeper != first);
}

void BarTableTest::TheThreePileCapHasThreeBands()
{
    QFETCH(CodeEdition, edition);
    DesignCase designCase; // the three-pile cap
    designCase.edition = edition;
    CapResultRecord record { designCase, EvaluateDesign(designCase) };
    auto dialog = MakeDialog(record);
    QList<QStringList> shown;
    AnswerNextModal([&](QWidget* modal) {
        shown = ShownBars(modal);
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog->DoModal();
    QCOMPARE(shown, ExpectedBars(record));
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0][0], QString::fromUtf8("底边带（Asx）"));
    QCOMPARE(shown[2][0], QString::fromUtf8("右腰带（Asy）"));
}

void BarTableTest::AColumnOverThePileGroupGetsTheMinimumAndSaysWhy()
{
    QFETCH(CodeEdition, edition);
    // Piles at ±0.875 m under a column 2.5 m square: no pile has a lever arm beyond the
    // column faces, and the bending areas come out at or below zero.
    DesignCase designCase = FourPileCase();
    designCase.edition = edition;
    designCase.b = 2.5;
    designCase.h = 2.5;
    CapResultRecord record { designCase, EvaluateDesign(designCase, 1.0) };
    const std::vector<BarGroup> bars = CapBarsOf(designCase, record.evaluation);
    QCOMPARE(bars.size(), std::size_t(2));
    QCOMPARE(bars[0].bars.basis, BarBasis::ColumnCoversPiles);
    auto dialog = MakeDialog(record);
    QList<QStringList> shown;
    AnswerNextModal([&](QWidget* modal) {
        shown = ShownBars(modal);
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog->DoModal();
    QCOMPARE(shown, ExpectedBars(record));
    for (const QStringList& row : shown) {
        QCOMPARE(row[2], QString::fromUtf8("柱截面覆盖桩群，按构造配筋"));
        QVERIFY(!row[1].isEmpty() && row[1] != QStringLiteral("—"));
    }
}

QTEST_MAIN(BarTableTest)
#include "bar_table_test.moc"
