// The framework's modal dialog: its answers, and the exchange of numbers with its edits.
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/framework/dialog_layout.h"
#include "ui/framework/dialog_number.h"
#include "ui/framework/modal_dialog.h"

#include <QLineEdit>
#include <QTest>
#include <limits>

namespace {

//! A dialog with one number edit, to show the base's answers and its exchange.
class OneNumberDialog : public CModalDialog {
public:
    OneNumberDialog()
        : CModalDialog(900, "test", 100, 40, nullptr)
    {
        AddEdit(1000, { 4, 4, 40, 12 });
        AddOkCancel("OK", { 4, 20, 30, 14 }, "Cancel", { 40, 20, 30, 14 });
    }
    double m_value = 1.5;

protected:
    void DoDataExchange(CDataExchange& exchange) override { exchange.Double(1000, m_value); }
};

QLineEdit* NumberEdit(QWidget* dialog)
{
    return qobject_cast<QLineEdit*>(FindControl(dialog, 1000));
}

} // namespace

class ModalDialogTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void AnswersOkOrCancel();
    void UntouchedEditKeepsAValueItsTextCannotHold();

private:
    ModalWatchdog m_watchdog;
};

void ModalDialogTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void ModalDialogTest::AnswersOkOrCancel()
{
    OneNumberDialog dialog;
    QString shown;
    AnswerNextModal([&](QWidget* modal) {
        shown = NumberEdit(modal)->text();
        NumberEdit(modal)->setText("2.25");
        // A plain accept(), as Qt's own code might call it, reads the edits too.
        qobject_cast<QDialog*>(modal)->accept();
    });
    QCOMPARE(dialog.DoModal(), kIdOk);
    QCOMPARE(shown, QStringLiteral("1.5"));
    QCOMPARE(dialog.m_value, 2.25);

    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(dialog.DoModal(), kIdCancel);
}

void ModalDialogTest::UntouchedEditKeepsAValueItsTextCannotHold()
{
    // The largest double shows as 1.79769313486232e+308, which is beyond the double range
    // and would read as no number; left untouched, the edit keeps the value itself.
    const double largest = std::numeric_limits<double>::max();
    QVERIFY(!ParseDialogNumber(FormatDialogNumber(largest)));
    OneNumberDialog dialog;
    dialog.m_value = largest;
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    QCOMPARE(dialog.DoModal(), kIdOk);
    QCOMPARE(dialog.m_value, largest);
}

QTEST_MAIN(ModalDialogTest)
#include "modal_dialog_test.moc"
