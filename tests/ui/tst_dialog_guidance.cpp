// What the dialogs show and take from an engineer at the keyboard: the pressed cap form,
// the arrow keys and mnemonic of the cap form buttons, Enter in the selected depth, numbers
// typed through a Chinese input method and a decimal comma.
#include "engine/cap_steel.h"
#include "support/dialog_fixtures.h"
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

class TestDialogGuidance : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void pressedCapFormStandsOut();
    void arrowKeysMoveTheCapFormAsInARadioGroup_data();
    void arrowKeysMoveTheCapFormAsInARadioGroup();
    void enterInTheSelectedDepthRecomputesTheBars();
    void fullWidthNumbersAreRead();
    void aDecimalCommaIsToldToUseAPoint();

private:
    ModalWatchdog m_watchdog;
};

void TestDialogGuidance::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void TestDialogGuidance::pressedCapFormStandsOut()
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

void TestDialogGuidance::arrowKeysMoveTheCapFormAsInARadioGroup_data()
{
    QTest::addColumn<bool>("round");
    QTest::newRow("round") << true;
    QTest::newRow("square") << false;
}

void TestDialogGuidance::arrowKeysMoveTheCapFormAsInARadioGroup()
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

void TestDialogGuidance::enterInTheSelectedDepthRecomputesTheBars()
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

void TestDialogGuidance::fullWidthNumbersAreRead()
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

void TestDialogGuidance::aDecimalCommaIsToldToUseAPoint()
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

QTEST_MAIN(TestDialogGuidance)
#include "tst_dialog_guidance.moc"
