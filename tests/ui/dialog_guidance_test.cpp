// What the dialogs show and take from an engineer at the keyboard: the pressed cap form,
// the arrow keys and mnemonic of the cap form buttons, Enter in the selected depth, numbers
// typed through a Chinese input method and a decimal comma.
#include "engine/design_evaluation.h"
#include "engine/jgj94_94/cap_steel.h"
#include "support/dialog_fixtures.h"
#include "support/layout_check.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/cap_result_dlg.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/round_pile_dlg.h"
#include "ui/dialogs/square_pile_dlg.h"
#include "ui/framework/dialog_layout.h"
#include "ui/framework/dialog_number.h"
#include "ui/shell/qt_document_ui.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

//! The cap form whose button has the focus in dialog, or 0.
int FocusedCapForm(QWidget* dialog)
{
    const QWidget* focus = dialog->focusWidget();
    const int id = focus ? ControlId(focus) : kIdStatic;
    for (const auto& [buttonId, code] :
        { std::pair { 1007, 2 }, { 2002, 3 }, { 2003, 4 }, { 2004, 5 }, { 1015, 16 } }) {
        if (id == buttonId)
            return code;
    }
    return 0;
}

//! Mean of the pixels inside the button, away from its frame.
QColor MeanColour(QWidget* button)
{
    const QImage image = button->grab().toImage();
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red();
            green += pixel.green();
            blue += pixel.blue();
            ++count;
        }
    return QColor(int(red / count), int(green / count), int(blue / count));
}

} // namespace

class DialogGuidanceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void PressedCapFormStandsOut();
    void ArrowKeysMoveTheCapFormAsInARadioGroup_data();
    void ArrowKeysMoveTheCapFormAsInARadioGroup();
    void EnterInTheSelectedDepthRecomputesTheBars();
    void ResultsDialogNamesTheGoverningCheckAndWarnsInRed();
    void ResultsDialogSaysBarsAreByDetailingWhenTheyComeOutNegative();
    void FullWidthNumbersAreRead();
    void ADecimalCommaIsToldToUseAPoint();

private:
    ModalWatchdog m_watchdog;
};

void DialogGuidanceTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void DialogGuidanceTest::PressedCapFormStandsOut()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    CSquarePileDlg dialog(designCase);
    QColor pressed, released;
    AnswerNextModal([&](QWidget* modal) {
        // The default case's form, three piles, opens pressed.
        pressed = MeanColour(ButtonOf(modal, 2002));
        released = MeanColour(ButtonOf(modal, 2003));
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog.DoModal();
    // Not a faint shade: the pressed button is dark and blue, the others light.
    QVERIFY2(released.lightness() - pressed.lightness() > 80,
        qPrintable(QStringLiteral("%1 against %2").arg(pressed.name(), released.name())));
    QVERIFY2(pressed.blue() > pressed.red() + 60, qPrintable(pressed.name()));
}

void DialogGuidanceTest::ArrowKeysMoveTheCapFormAsInARadioGroup_data()
{
    QTest::addColumn<bool>("round");
    QTest::newRow("round") << true;
    QTest::newRow("square") << false;
}

void DialogGuidanceTest::ArrowKeysMoveTheCapFormAsInARadioGroup()
{
    QFETCH(bool, round);
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    designCase.pileKind = round ? PileKind::Round : PileKind::Square;
    QList<int> focused, chosen;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = static_cast<CCapInputDlg*>(modal);
        // A shortcut reaches only the active window.
        QVERIFY(QTest::qWaitForWindowActive(modal));
        // Alt+F, the group's mnemonic, reaches the pressed button; Tab passes them by.
        QTest::keyClick(modal, Qt::Key_F, Qt::AltModifier);
        focused << FocusedCapForm(modal);
        for (const Qt::Key key :
            { Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down }) {
            QTest::keyClick(modal->focusWidget(), key);
            focused << FocusedCapForm(modal);
            chosen << dialog->Case().capForm;
        }
        // Enter still presses OK.
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(ui.ShowInputDialog(designCase.pileKind, designCase), kIdOk);
    // From 3: right to 4, back to 3, up to 2, round the start to 16, down to 2 again.
    QCOMPARE(focused, QList<int>({ 3, 4, 3, 2, 16, 2 }));
    QCOMPARE(chosen, QList<int>({ 4, 3, 2, 16, 2 }));
    QCOMPARE(designCase.capForm, 2);
}

void DialogGuidanceTest::EnterInTheSelectedDepthRecomputesTheBars()
{
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    bool stayedOpen = false;
    QString asx, asy;
    AnswerNextModal([&](QWidget* modal) {
        QLineEdit* depth = EditOf(modal, kIdcH0Selected);
        depth->setFocus();
        depth->setText(QStringLiteral("1.2"));
        QTest::keyClick(depth, Qt::Key_Return);
        stayedOpen = modal->isVisible();
        asx = EditOf(modal, kIdcAsx)->text();
        asy = EditOf(modal, kIdcAsy)->text();
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(ui.ShowResultDialog(record), kIdCancel);
    QVERIFY(stayedOpen);
    const SteelAreas atTyped = CapSteel(2000, 4, 0.6, 0.8, 1.75, 1.2);
    QCOMPARE(asx, FormatDialogNumber(atTyped.Asx));
    QCOMPARE(asy, FormatDialogNumber(atTyped.Asy));
    QCOMPARE(record.evaluation.h0Evaluated, 1.2);
}

namespace {

//! The square four-pile cap of the published example, evaluated at its governing depth.
CapResultRecord ExampleRecord(
    double d = 0.5, double spacingRatio = 3.5, double column = 0.6, double R = 2000)
{
    CapResultRecord record;
    record.designCase.pileKind = PileKind::Square;
    record.designCase.capForm = 4;
    record.designCase.d = d;
    record.designCase.spacingRatio = spacingRatio;
    record.designCase.b = record.designCase.h = column;
    record.designCase.R = R;
    record.evaluation = EvaluateDesign(record.designCase);
    return record;
}

QString LabelText(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

bool HasRedPixels(QWidget* label)
{
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 150 && pixel.green() < 80 && pixel.blue() < 80)
                return true;
        }
    return false;
}

} // namespace

void DialogGuidanceTest::ResultsDialogNamesTheGoverningCheckAndWarnsInRed()
{
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = ExampleRecord();
    QString governing, warningBefore, warningAfter;
    QList<bool> marks;
    bool red = false;
    AnswerNextModal([&](QWidget* modal) {
        governing = LabelText(modal, "governingLine");
        warningBefore = LabelText(modal, "warningLines");
        // Column punching governs: only its depth carries the mark.
        for (const int kind :
            { int(CheckKind::CornerPile), int(CheckKind::ColumnPunching), int(CheckKind::Shear) })
            marks << modal->findChild<QLabel*>(QStringLiteral("governingMark%1").arg(kind))
                         ->isVisible();
        QLineEdit* depth = EditOf(modal, kIdcH0Selected);
        depth->setText(QStringLiteral("0.9"));
        QTest::keyClick(depth, Qt::Key_Return);
        warningAfter = LabelText(modal, "warningLines");
        red = HasRedPixels(modal->findChild<QLabel*>(QStringLiteral("warningLines")));
        ButtonOf(modal, kIdCancel)->click();
    });
    ui.ShowResultDialog(record);
    QCOMPARE(governing, QString::fromUtf8("控制验算：整体冲切，所需h0 = 1.047 m"));
    QCOMPARE(marks, QList<bool>({ false, true, false }));
    QCOMPARE(warningBefore, QString());
    QCOMPARE(
        warningAfter, QString::fromUtf8("选定h0 = 0.9 m，小于整体冲切所需的 1.047 m：不满足。"));
    QVERIFY(red);
}

void DialogGuidanceTest::ResultsDialogSaysBarsAreByDetailingWhenTheyComeOutNegative()
{
    CQtDocumentUi ui(nullptr, {});
    // d 0.4, D/d 3, a 1.4 m column over piles at ±0.6 m: the bars come out negative.
    CapResultRecord record = ExampleRecord(0.4, 3, 1.4, 1000);
    const double engineAsx = record.evaluation.steel.Asx;
    QVERIFY(engineAsx < 0);
    QString asx, notes;
    QStringList problems;
    AnswerNextModal([&](QWidget* modal) {
        asx = EditOf(modal, kIdcAsx)->text();
        notes = LabelText(modal, "noteLines");
        problems = LayoutProblems(modal);
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(ui.ShowResultDialog(record), kIdOk);
    QCOMPARE(asx, FormatDialogNumber(engineAsx));
    QCOMPARE(notes,
        QString::fromUtf8("柱截面覆盖了桩群，算得的钢筋面积为负值：承台底部钢筋按构造配置。"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The record keeps the engine's areas: the row saves them as they are.
    QCOMPARE(record.evaluation.steel.Asx, engineAsx);
}

void DialogGuidanceTest::FullWidthNumbersAreRead()
{
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    AnswerNextModal([](QWidget* modal) {
        EditOf(modal, kIdcColumnWidth)->setText(QString::fromUtf8("０．８"));
        EditOf(modal, kIdcPileForce)->setText(QString::fromUtf8("１５００"));
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(ui.ShowInputDialog(PileKind::Round, designCase), kIdOk);
    QCOMPARE(designCase.b, 0.8);
    QCOMPARE(designCase.R, 1500.0);
}

void DialogGuidanceTest::ADecimalCommaIsToldToUseAPoint()
{
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    QString message;
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, kIdcColumnWidth)->setText(QStringLiteral("0,8"));
        ButtonOf(modal, kIdOk)->click();
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    AcceptNextMessageBox(&message);
    QCOMPARE(ui.ShowInputDialog(PileKind::Round, designCase), kIdCancel);
    QCOMPARE(message, QString::fromUtf8("柱宽：请用小数点“.”，不要用逗号“,”。"));
    QCOMPARE(focus, kIdcColumnWidth);
    QCOMPARE(designCase.b, 0.6);
}

QTEST_MAIN(DialogGuidanceTest)
#include "dialog_guidance_test.moc"
