// The results dialog: what it shows, the recompute, the two ways out, and the depths it
// refuses.
#include "document/result_view.h"
#include "engine/design_evaluation.h"
#include "engine/jgj94_94/cap_steel.h"
#include "support/bad_input.h"
#include "support/dialog_fixtures.h"
#include "support/layout_check.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/cap_result_dlg.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/framework/dialog_number.h"
#include "ui/shell/qt_document_ui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

struct Shown {
    QString corner, column, shear, selected, asx, asy;
};

Shown ReadShown(QWidget* dialog)
{
    return { EditOf(dialog, kIdcH0Corner)->text(), EditOf(dialog, kIdcH0Column)->text(),
        EditOf(dialog, kIdcH0Shear)->text(), EditOf(dialog, kIdcH0Selected)->text(),
        EditOf(dialog, kIdcAsx)->text(), EditOf(dialog, kIdcAsy)->text() };
}

} // namespace

class CapResultDlgTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void ShowsTheResultsReadOnlyButTheDepth();
    void RecomputeReplacesOnlyTheAreas();
    void TwoPileCapHasNoYBars();
    void RefusesADepthThatIsNotPositive_data();
    void RefusesADepthThatIsNotPositive();
    void SavingATypedDepthSavesItsOwnAreas();
    void SavingUntouchedKeepsEveryValueExactly();
    void LeavingReadsNothing_data();
    void LeavingReadsNothing();
    void RecomputeLastsAfterLeaving();
    void DepthsTheSolverMissedDoNotBlockSaving();
    void TakesALongTextThatIsANumber();
    void ReadOnlyEditsTakeNoTyping();

private:
    ModalWatchdog m_watchdog;
};

void CapResultDlgTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void CapResultDlgTest::ShowsTheResultsReadOnlyButTheDepth()
{
    CapResultRecord record = FourPileRecord();
    CCapResultDlg dialog(record);
    Shown shown;
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        shown = ReadShown(modal);
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(dialog.DoModal(), kIdCancel);

    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("冲切、剪切、配筋计算结果"));
    QCOMPARE(dialog.DialogId(), kIddCapResult);
    // The engine's depths for the case (kelmora-calc --pile square --form 4 --h 0.8).
    QCOMPARE(shown.corner, QStringLiteral("0.821"));
    QCOMPARE(shown.column, QStringLiteral("0.933"));
    QCOMPARE(shown.shear, QStringLiteral("0.643"));
    QCOMPARE(shown.selected, QStringLiteral("0.933"));
    const SteelAreas areas = CapSteel(2000, 4, 0.6, 0.8, 1.75, 0.933);
    QCOMPARE(shown.asx, FormatDialogNumber(areas.Asx));
    QCOMPARE(shown.asy, FormatDialogNumber(areas.Asy));
    QCOMPARE(focus, kIdcH0Selected);
    // The page shows the same six figures, from the results view the document composes.
    const ResultView view = ComposeResultView(record);
    QVERIFY(view.legacyEdits.has_value());
    const LegacyResultEdits& edits = *view.legacyEdits;
    QCOMPARE(QStringList(
                 { shown.corner, shown.column, shown.shear, shown.selected, shown.asx, shown.asy }),
        QStringList(
            { QString::fromStdString(edits.h0Corner), QString::fromStdString(edits.h0Column),
                QString::fromStdString(edits.h0Shear), QString::fromStdString(edits.h0Selected),
                QString::fromStdString(edits.asx), QString::fromStdString(edits.asy) }));
    for (const int id : { kIdcH0Corner, kIdcH0Column, kIdcH0Shear, kIdcAsx, kIdcAsy })
        QVERIFY(EditOf(&dialog, id)->isReadOnly());
    QVERIFY(!EditOf(&dialog, kIdcH0Selected)->isReadOnly());
    QCOMPARE(ButtonOf(&dialog, kIdcRecompute)->text(), QString::fromUtf8("确定"));
    QCOMPARE(ButtonOf(&dialog, kIdOk)->text(), QString::fromUtf8("计算结果存盘"));
    QCOMPARE(ButtonOf(&dialog, kIdCancel)->text(), QString::fromUtf8("退出"));
    const QStringList problems = LayoutProblems(&dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void CapResultDlgTest::RecomputeReplacesOnlyTheAreas()
{
    CapResultRecord record = FourPileRecord();
    CCapResultDlg dialog(record);
    Shown after;
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText("1.2");
        QTest::mouseClick(ButtonOf(modal, kIdcRecompute), Qt::LeftButton);
        after = ReadShown(modal);
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
    const SteelAreas areas = CapSteel(2000, 4, 0.6, 0.8, 1.75, 1.2);
    QCOMPARE(after.asx, FormatDialogNumber(areas.Asx));
    QCOMPARE(after.asy, FormatDialogNumber(areas.Asy));
    QVERIFY(after.asx != after.asy);
    QCOMPARE(after.selected, QStringLiteral("1.2"));
    QCOMPARE(after.corner, QStringLiteral("0.821"));
    QCOMPARE(after.column, QStringLiteral("0.933"));
    QCOMPARE(after.shear, QStringLiteral("0.643"));
}

void CapResultDlgTest::TwoPileCapHasNoYBars()
{
    DesignCase twoPiles = FourPileCase();
    twoPiles.capForm = 2;
    CapResultRecord record { twoPiles, EvaluateDesign(twoPiles) };
    CCapResultDlg dialog(record);
    QString asy;
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText("1.1");
        ButtonOf(modal, kIdcRecompute)->click();
        asy = EditOf(modal, kIdcAsy)->text();
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
    QCOMPARE(asy, QStringLiteral("0"));
}

void CapResultDlgTest::RefusesADepthThatIsNotPositive_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    const QString notPositive = QString::fromUtf8(kDepthMustBePositiveMessage);
    const QString tooSmall = QString::fromUtf8(kDepthTooSmallMessage);
    for (int button : { kIdcRecompute, kIdOk }) {
        const char* buttonName = button == kIdOk ? "save" : "recompute";
        // Positive, but the bars would need more than 2^31 tenths of a mm2.
        for (const char* tiny : { "1e-9", "4.9e-324" })
            QTest::addRow("%s on %s", tiny, buttonName) << QString(tiny) << button << tooSmall;
        for (const BadText& bad : NotNumbers())
            QTest::addRow("%s on %s", bad.name, buttonName)
                << bad.text << button
                << NotANumberMessage(QString::fromUtf8("用户选定h0"), bad.text);
        for (const NumberText& number : Numbers()) {
            if (!(number.value > 0)) {
                QTest::addRow("%s on %s", number.name, buttonName)
                    << number.text << button << notPositive;
            }
        }
    }
}

void CapResultDlgTest::RefusesADepthThatIsNotPositive()
{
    QFETCH(QString, typed);
    QFETCH(int, button);
    QFETCH(QString, message);
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    const CapResultRecord before = record;
    QString shownMessage;
    Shown after;
    bool stayedOpen = false;
    int focus = 0;
    QString selectedText;
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText(typed);
        ButtonOf(modal, button)->click();
        stayedOpen = modal->isVisible();
        after = ReadShown(modal);
        focus = ControlId(modal->focusWidget());
        selectedText = EditOf(modal, kIdcH0Selected)->selectedText();
        ButtonOf(modal, kIdCancel)->click();
    });
    AcceptNextMessageBox(&shownMessage);
    QCOMPARE(ui.ShowResultDialog(record), kIdCancel);

    QCOMPARE(shownMessage, message);
    QVERIFY(stayedOpen);
    QCOMPARE(focus, kIdcH0Selected);
    QCOMPARE(selectedText, QStringLiteral("0.933")); // ready to be typed over
    // The previous depth is back in its edit, and the areas are still its own.
    QCOMPARE(after.selected, QStringLiteral("0.933"));
    QCOMPARE(after.asx, FormatDialogNumber(before.evaluation.steel.Asx));
    QCOMPARE(after.asy, FormatDialogNumber(before.evaluation.steel.Asy));
    QCOMPARE(LegacyResult(record.evaluation), LegacyResult(before.evaluation));
}

void CapResultDlgTest::SavingATypedDepthSavesItsOwnAreas()
{
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    AnswerNextModal([](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText("1.2");
        QTest::mouseClick(ButtonOf(modal, kIdOk), Qt::LeftButton); // without 确定 first
    });
    QCOMPARE(ui.ShowResultDialog(record), kIdOk);
    const SteelAreas areas = CapSteel(2000, 4, 0.6, 0.8, 1.75, 1.2);
    const DesignResult saved = LegacyResult(record.evaluation);
    QCOMPARE(saved.h0Selected, 1.2);
    QCOMPARE(saved.Asx, areas.Asx);
    QCOMPARE(saved.Asy, areas.Asy);
    QCOMPARE(saved.h0Shear, 0.643);
}

void CapResultDlgTest::SavingUntouchedKeepsEveryValueExactly()
{
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    // A depth with more digits than the edit shows, and areas that are not CapSteel's:
    // an untouched save neither rounds the one nor recomputes the others.
    record.evaluation.h0Evaluated = 0.1 + 0.9 + 1e-16 * 3;
    record.evaluation.steel = { 1234.5, 678.9 };
    const CapResultRecord before = record;
    AnswerNextModal([](QWidget* modal) { ButtonOf(modal, kIdOk)->click(); });
    QCOMPARE(ui.ShowResultDialog(record), kIdOk);
    QVERIFY(LegacyResult(record.evaluation) == LegacyResult(before.evaluation));
}

void CapResultDlgTest::LeavingReadsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("退出") << "button";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close box") << "close box";
}

void CapResultDlgTest::LeavingReadsNothing()
{
    QFETCH(QString, how);
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    const CapResultRecord before = record;
    AnswerNextModal([how](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText("1.5");
        if (how == "button")
            QTest::mouseClick(ButtonOf(modal, kIdCancel), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(EditOf(modal, kIdcH0Selected), Qt::Key_Escape);
        else
            modal->close();
    });
    QCOMPARE(ui.ShowResultDialog(record), kIdCancel);
    QCOMPARE(LegacyResult(record.evaluation), LegacyResult(before.evaluation));
}

void CapResultDlgTest::RecomputeLastsAfterLeaving()
{
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    AnswerNextModal([](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText("1.2");
        ButtonOf(modal, kIdcRecompute)->click();
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(ui.ShowResultDialog(record), kIdCancel);
    QCOMPARE(record.evaluation.h0Evaluated, 1.2);
    QCOMPARE(record.evaluation.steel.Asx, CapSteel(2000, 4, 0.6, 0.8, 1.75, 1.2).Asx);
}

void CapResultDlgTest::DepthsTheSolverMissedDoNotBlockSaving()
{
    // 10^8 kN on a two-pile cap of 0.1 m piles: the corner-pile search finds no depth, so
    // the governing depth and the areas are NaN. The user types a depth and saves; the
    // missing depth stays missing, the others stay as they were.
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 2;
    designCase.d = 0.1;
    designCase.edgeRatio = 0.1;
    designCase.R = 1e8;
    CapResultRecord record { designCase, EvaluateDesign(designCase) };
    const DesignResult before = LegacyResult(record.evaluation);
    QVERIFY(std::isnan(before.h0Corner) && std::isnan(before.h0Selected));
    CQtDocumentUi ui(nullptr, {});
    AnswerNextModal([](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText("1.1");
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(ui.ShowResultDialog(record), kIdOk);
    const DesignResult saved = LegacyResult(record.evaluation);
    QCOMPARE(saved.h0Selected, 1.1);
    QCOMPARE(saved.Asx, CapSteel(1e8, 2, 0.6, 0.6, 0.35, 1.1).Asx);
    QVERIFY(std::isnan(saved.h0Corner));
    QCOMPARE(saved.h0Column, before.h0Column);
}

void CapResultDlgTest::TakesALongTextThatIsANumber()
{
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    AnswerNextModal([](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText(LongText("1.2", '0'));
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(ui.ShowResultDialog(record), kIdOk);
    QCOMPARE(record.evaluation.h0Evaluated, 1.2);
    QCOMPARE(record.evaluation.steel.Asx, CapSteel(2000, 4, 0.6, 0.8, 1.75, 1.2).Asx);
}

void CapResultDlgTest::ReadOnlyEditsTakeNoTyping()
{
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    const CapResultRecord before = record;
    QStringList changed;
    AnswerNextModal([&](QWidget* modal) {
        for (int id : { kIdcAsx, kIdcAsy, kIdcH0Corner, kIdcH0Shear, kIdcH0Column }) {
            QLineEdit* edit = EditOf(modal, id);
            const QString shown = edit->text();
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClicks(edit, "abc-1e400");
            QTest::keyClick(edit, Qt::Key_Backspace);
            if (edit->text() != shown)
                changed << QString::number(id);
        }
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(ui.ShowResultDialog(record), kIdOk);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
    QCOMPARE(LegacyResult(record.evaluation), LegacyResult(before.evaluation));
}

QTEST_MAIN(CapResultDlgTest)
#include "cap_result_dlg_test.moc"
