// The results dialog of JGJ 94-2008: the checks, the governing one, the red mark of a check
// that fails at the selected depth, the reactions and bars, and the typed depth.
#include "document/number_entry.h"
#include "document/result_view.h"
#include "engine/evaluation_bars.h"
#include "support/dialog_fixtures.h"
#include "support/layout_check.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/bar_table.h"
#include "ui/dialogs/cap_result_2008_dlg.h"
#include "ui/dialogs/check_table.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/shell/qt_document_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

//! The published worked example: nine square piles 400 mm at 1.2 m, c = 0.4 m, column
//! 500 × 500 mm, C25, F = 4050 kN. Column punching governs at h0 = 0.786 m; corner piles need
//! 0.458 m and shear 0.484 m.
DesignCase NinePileCase()
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 9;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.b = 0.5;
    designCase.h = 0.5;
    designCase.gradeIndex = 2;
    designCase.F = 4050;
    return designCase;
}

CapResultRecord RecordOf(const DesignCase& designCase)
{
    return { designCase, EvaluateDesign(designCase) };
}

QString CellText(QWidget* dialog, int row, int column, bool bars = false)
{
    QTableWidget* table = bars ? static_cast<QTableWidget*>(dialog->findChild<CBarTable*>())
                               : dialog->findChild<CCheckTable*>();
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

bool RowIsRed(QWidget* dialog, int row)
{
    const QTableWidgetItem* item = dialog->findChild<CCheckTable*>()->item(row, CCheckTable::Name);
    return item->foreground().color() == QColor(0xc0, 0, 0);
}

QString LineText(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

//! Types depth into the depth edit and presses 确定.
void Recompute(QWidget* dialog, const QString& depth)
{
    EditOf(dialog, kIdcH0Selected)->setText(depth);
    ButtonOf(dialog, kIdcRecompute)->click();
}

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixedNumber(value, decimals));
}

} // namespace

class CapResult2008DlgTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void ShowsEveryCheckOfTheEngineAndNamesTheGoverningOne();
    void ACheckThatFailsAtTheTypedDepthIsMarkedRed();
    void TheReactionsMomentsAndBarsAreTheEngines();
    void ACheckTheCodeDoesNotAskForSaysWhy();
    void TheTopBarsOfPilesInTensionFollowTheBottomOnes();
    void ARefusedDepthKeepsThePreviousOne_data();
    void ARefusedDepthKeepsThePreviousOne();
    void EnterRecomputesAndTheDialogOnlyCloses();
    void TheDocumentUiShowsTheDialogOfTheRecordsEdition();
    void ThePilesUnderTheBuildingsLoadsComeBeforeTheNotes();

private:
    ModalWatchdog m_watchdog;
};

void CapResult2008DlgTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void CapResult2008DlgTest::ShowsEveryCheckOfTheEngineAndNamesTheGoverningOne()
{
    CapResultRecord record = RecordOf(NinePileCase());
    CCapResult2008Dlg dialog(record);
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(EditOf(modal, kIdcH0Selected)->text(), QStringLiteral("0.786"));
        QCOMPARE(EditOf(modal, kIdcThickness)->text(), QStringLiteral("0.9"));
        QVERIFY(EditOf(modal, kIdcThickness)->isReadOnly());
        // At the example's own h0 = 1.0 m the column punching capacity is the published
        // 5474 kN (5474.368 by the engine), for Fl = 3600 kN.
        Recompute(modal, QStringLiteral("1"));
        QCOMPARE(CellText(modal, 1, CCheckTable::Demand), QStringLiteral("3600.0"));
        QCOMPARE(CellText(modal, 1, CCheckTable::Capacity), QStringLiteral("5474.4"));
        QCOMPARE(EditOf(modal, kIdcThickness)->text(), QStringLiteral("1.1"));
        // Each row is its own check, in the engine's order, with its clause and values.
        const DesignEvaluation& shown = record.evaluation;
        for (int row = 0; row < 3; ++row) {
            const CheckResult& check = shown.checks[static_cast<std::size_t>(row)];
            QVERIFY(CellText(modal, row, CCheckTable::Name)
                        .startsWith(QString::fromStdString(CheckNameText(check.kind))));
            QCOMPARE(
                CellText(modal, row, CCheckTable::Clause), QString::fromStdString(check.clause));
            QCOMPARE(CellText(modal, row, CCheckTable::Utilisation), Fixed(check.utilisation, 3));
            QCOMPARE(CellText(modal, row, CCheckTable::Required), Fixed(check.h0Required, 3));
            QCOMPARE(CellText(modal, row, CCheckTable::Verdict), QString::fromUtf8("满足"));
            QVERIFY(!RowIsRed(modal, row));
        }
        QCOMPARE(CellText(modal, 0, CCheckTable::Required), QStringLiteral("0.458"));
        QCOMPARE(CellText(modal, 2, CCheckTable::Required), QStringLiteral("0.484"));
        QCOMPARE(CellText(modal, 1, CCheckTable::Name), QString::fromUtf8("整体冲切（控制）"));
        QVERIFY(!CellText(modal, 0, CCheckTable::Name).contains(QString::fromUtf8("控制")));
        QVERIFY(LineText(modal, "governingLine").contains(QString::fromUtf8("整体冲切")));
        QVERIFY(LineText(modal, "governingLine").contains(QStringLiteral("0.786")));
        QVERIFY(LineText(modal, "warningLine").isEmpty());
        const QStringList problems = LayoutProblems(modal);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(dialog.DoModal(), kIdCancel);
    QCOMPARE(dialog.DialogId(), kIddCapResult2008);
    // The recompute lasts in the record, for the sheet and the project.
    QCOMPARE(record.evaluation.h0Evaluated, 1.0);
}

void CapResult2008DlgTest::ACheckThatFailsAtTheTypedDepthIsMarkedRed()
{
    CapResultRecord record = RecordOf(NinePileCase());
    CCapResult2008Dlg dialog(record);
    AnswerNextModal([&](QWidget* modal) {
        // 0.6 m is below column punching's 0.786 m, above the other two.
        Recompute(modal, QStringLiteral("0.6"));
        QVERIFY(!RowIsRed(modal, 0));
        QVERIFY(RowIsRed(modal, 1));
        QVERIFY(!RowIsRed(modal, 2));
        QCOMPARE(CellText(modal, 1, CCheckTable::Verdict), QString::fromUtf8("不满足"));
        QVERIFY(CellText(modal, 1, CCheckTable::Utilisation).toDouble() > 1.0);
        const QString warning = LineText(modal, "warningLine");
        QVERIFY(warning.contains(QString::fromUtf8("整体冲切")));
        QVERIFY(!warning.contains(QString::fromUtf8("剪切")));
        QVERIFY(warning.contains(QStringLiteral("0.600")));
        // Deep enough again, the mark goes.
        Recompute(modal, QStringLiteral("0.786"));
        QVERIFY(!RowIsRed(modal, 1));
        QVERIFY(LineText(modal, "warningLine").isEmpty());
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
}

void CapResult2008DlgTest::TheReactionsMomentsAndBarsAreTheEngines()
{
    // A moment about y makes the reactions of the three columns of piles differ.
    DesignCase designCase = NinePileCase();
    designCase.My = 300;
    CapResultRecord record = RecordOf(designCase);
    CCapResult2008Dlg dialog(record);
    AnswerNextModal([&](QWidget* modal) {
        const QString reactions = LineText(modal, "reactionLine");
        for (std::size_t i = 0; i < record.evaluation.reactions.size(); ++i)
            QVERIFY2(reactions.contains(QStringLiteral("N%1 = %2")
                                            .arg(i + 1)
                                            .arg(Fixed(record.evaluation.reactions[i], 1))),
                qPrintable(reactions));
        QVERIFY(!reactions.contains(QStringLiteral("N10")));
        const QString bending = LineText(modal, "bendingLine");
        QVERIFY(bending.contains(QStringLiteral("My = ") + Fixed(record.evaluation.My, 1)));
        QVERIFY(bending.contains(QStringLiteral("Asx = ") + Fixed(record.evaluation.steel.Asx, 1)));
        QVERIFY(bending.contains(QStringLiteral("HRB400")));
        const std::vector<BarGroup> bars = CapBarsOf(record.designCase, record.evaluation);
        QCOMPARE(modal->findChild<CBarTable*>()->rowCount(), static_cast<int>(bars.size()));
        for (int row = 0; row < static_cast<int>(bars.size()); ++row) {
            const BarChoice& choice = bars[static_cast<std::size_t>(row)].bars;
            QCOMPARE(CellText(modal, row, CBarTable::Bars, true),
                QString::fromStdString(BarText(choice)));
            QCOMPARE(CellText(modal, row, CBarTable::Minimum, true), Fixed(choice.minimum, 1));
            QVERIFY(CellText(modal, row, CBarTable::Ratio, true).endsWith(QLatin1Char('%')));
        }
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
}

void CapResult2008DlgTest::ACheckTheCodeDoesNotAskForSaysWhy()
{
    // The two-pile cap is a deep beam: no punching check at all, its shear by the deep-beam
    // checks in place of 5.9.10, and its cross bars are detailing only.
    DesignCase designCase = NinePileCase();
    designCase.capForm = 2;
    CapResultRecord record = RecordOf(designCase);
    CCapResult2008Dlg dialog(record);
    AnswerNextModal([&](QWidget* modal) {
        for (int row = 0; row < 3; ++row) {
            const CheckResult& check = record.evaluation.checks[static_cast<std::size_t>(row)];
            QVERIFY(!check.required);
            QCOMPARE(CellText(modal, row, CCheckTable::Verdict), QString::fromUtf8("不需验算"));
            QCOMPARE(CellText(modal, row, CCheckTable::Demand), QString::fromUtf8("—"));
            QCOMPARE(
                CellText(modal, row, CCheckTable::Detail), QString::fromStdString(check.detail));
            QVERIFY(!check.detail.empty());
        }
        // The deep-beam checks, the bending one in kN·m beside the heading's kN.
        const CheckResult& bending = record.evaluation.checks[3];
        QCOMPARE(CellText(modal, 3, CCheckTable::Demand), Fixed(bending.demand, 1) + " kN·m");
        QCOMPARE(CellText(modal, 3, CCheckTable::Capacity), Fixed(bending.capacity, 1) + " kN·m");
        QCOMPARE(
            CellText(modal, 4, CCheckTable::Demand), Fixed(record.evaluation.checks[4].demand, 1));
        QVERIFY(CellText(modal, 4, CCheckTable::Name).endsWith(QString::fromUtf8("（控制）")));
        QCOMPARE(CellText(modal, 1, CBarTable::Reason, true),
            QString::fromUtf8("二桩承台横向钢筋，按构造配筋"));
        // The distributed bars of both faces follow the bottom bars.
        const DeepBeamDesign& deep = record.evaluation.deepBeam;
        QCOMPARE(modal->findChild<CBarTable*>()->rowCount(), 4);
        QCOMPARE(CellText(modal, 2, CBarTable::Run, true), QString::fromUtf8("水平分布钢筋"));
        QCOMPARE(CellText(modal, 2, CBarTable::Bars, true),
            QString::fromUtf8("双排")
                + QString::fromStdString(DistributedBarText(deep.horizontal)));
        QCOMPARE(CellText(modal, 3, CBarTable::Run, true), QString::fromUtf8("竖向分布钢筋"));
        QVERIFY(CellText(modal, 3, CBarTable::Reason, true).contains(QStringLiteral("G.0.12")));
        const QStringList problems = LayoutProblems(modal);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
}

void CapResult2008DlgTest::TheTopBarsOfPilesInTensionFollowTheBottomOnes()
{
    // My = 4000 kN·m lifts the column of piles at x = −1.2 m (450 − 555.6 kN each): top bars
    // both ways after the bottom ones, the table tall enough for all four rows.
    DesignCase designCase = NinePileCase();
    designCase.My = 4000;
    CapResultRecord record = RecordOf(designCase);
    CCapResult2008Dlg dialog(record);
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(modal->findChild<CBarTable*>()->rowCount(), 4);
        QCOMPARE(CellText(modal, 2, CBarTable::Run, true), QString::fromUtf8("顶部x向（Asx,top）"));
        QCOMPARE(CellText(modal, 3, CBarTable::Run, true), QString::fromUtf8("顶部y向（Asy,top）"));
        QCOMPARE(CellText(modal, 2, CBarTable::Required, true),
            Fixed(record.evaluation.steelTop.Asx, 1));
        const QStringList problems = LayoutProblems(modal);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
}

void CapResult2008DlgTest::ARefusedDepthKeepsThePreviousOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("not a number") << QStringLiteral("0.8x");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-1");
}

void CapResult2008DlgTest::ARefusedDepthKeepsThePreviousOne()
{
    QFETCH(QString, typed);
    CapResultRecord record = RecordOf(NinePileCase());
    const DesignEvaluation before = record.evaluation;
    CCapResult2008Dlg dialog(record);
    QString message;
    AnswerNextModal([&](QWidget* modal) {
        AcceptNextMessageBox(&message);
        Recompute(modal, typed);
        QCOMPARE(EditOf(modal, kIdcH0Selected)->text(), QStringLiteral("0.786"));
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
    QVERIFY(!message.isEmpty());
    QCOMPARE(record.evaluation.h0Evaluated, before.h0Evaluated);
    QCOMPARE(record.evaluation.checks[1].capacity, before.checks[1].capacity);
}

void CapResult2008DlgTest::EnterRecomputesAndTheDialogOnlyCloses()
{
    CapResultRecord record = RecordOf(NinePileCase());
    CCapResult2008Dlg dialog(record);
    bool stillOpen = false;
    AnswerNextModal([&](QWidget* modal) {
        QLineEdit* depth = EditOf(modal, kIdcH0Selected);
        depth->setText(QStringLiteral("1.2"));
        QTest::keyClick(depth, Qt::Key_Return);
        stillOpen = modal->isVisible();
        // There is no save: the results file keeps legacy rows only.
        QVERIFY(!ButtonOf(modal, kIdOk));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QCOMPARE(dialog.DoModal(), kIdCancel);
    QVERIFY(stillOpen);
    QCOMPARE(record.evaluation.h0Evaluated, 1.2);
    QCOMPARE(record.evaluation.thickness, EvaluateDesign(record.designCase, 1.2).thickness);
}

void CapResult2008DlgTest::TheDocumentUiShowsTheDialogOfTheRecordsEdition()
{
    CQtDocumentUi ui(nullptr, {});
    for (const bool current : { true, false }) {
        CapResultRecord record = current ? RecordOf(NinePileCase()) : FourPileRecord();
        int shown = 0;
        AnswerNextModal([&](QWidget* modal) {
            shown = qobject_cast<CModalDialog*>(modal)->DialogId();
            ButtonOf(modal, kIdCancel)->click();
        });
        QCOMPARE(ui.ShowResultDialog(record), kIdCancel);
        QCOMPARE(shown, current ? kIddCapResult2008 : kIddCapResult);
    }
}

void CapResult2008DlgTest::ThePilesUnderTheBuildingsLoadsComeBeforeTheNotes()
{
    // The sixteen-pile course cap under its standard combination and its basic one: Gk =
    // 739.6 kN and the two bearing checks in the scrolled lines, each cap check's combination
    // in its row; a case without such loads shows its notes alone.
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 16;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.edgeRatio = 0.875;
    designCase.loading.foundation.depth = 2;
    designCase.loading.piles.R = 275;
    designCase.loading.combinations = { { "S", CombinationType::Standard, 3200, 0, 490 },
        { "B", CombinationType::Basic, 4320, 0, 661.5 } };
    CapResultRecord record = RecordOf(designCase);
    CCapResult2008Dlg dialog(record);
    AnswerNextModal([&](QWidget* modal) {
        const QString lines = LineText(modal, "noteLines");
        QVERIFY2(lines.startsWith(QString::fromUtf8("承台及其上土重 Gk = 739.6 kN\n桩顶平均竖向力"
                                                    "（5.2.1，组合 S）：246.2 kN / 275.0 kN")),
            qPrintable(lines));
        QVERIFY(lines.contains(
            QString::fromUtf8("桩顶最大竖向力（5.2.1，组合 S）：276.9 kN / 330.0 kN")));
        QVERIFY(CellText(modal, 0, CCheckTable::Detail).startsWith(QString::fromUtf8("组合 B：")));
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(dialog.DoModal(), kIdCancel);
    designCase.loading = {};
    CapResultRecord plain = RecordOf(designCase);
    CCapResult2008Dlg without(plain);
    AnswerNextModal([&](QWidget* modal) {
        QVERIFY(!LineText(modal, "noteLines").contains(QString::fromUtf8("Gk")));
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(without.DoModal(), kIdCancel);
}

QTEST_MAIN(CapResult2008DlgTest)
#include "cap_result_2008_dlg_test.moc"
