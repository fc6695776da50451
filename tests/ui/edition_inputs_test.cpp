// The code edition and the current code's inputs in the cap form dialogs: what each edition
// reads, what it leaves, and how a bad entry is refused.
#include "support/dialog_fixtures.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/round_pile_dlg.h"
#include "ui/dialogs/square_pile_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

// Each test runs a real round or square pile dialog on a local DesignCase and compares that case
// with an expected one once the dialog has closed. A lambda passed to AnswerNextModal is queued
// first and runs inside the following DoModal, where it sets edits, clicks buttons and must end by
// closing the dialog. The lambdas capture locals by reference, so case, dialog and results have to
// live until DoModal returns. The edition radio buttons decide which inputs are enabled and which
// of them OK reads. Message boxes are answered through the same kind of queue, which cleanup
// expects to find empty.
Q_DECLARE_METATYPE(PileKind)

namespace {

// The class follows the argument and not designCase.pileKind, so callers set the same kind in the
// case. OK writes into the caller's case, which is where the tests look for the result.
std::unique_ptr<CCapInputDlg> MakeDialog(PileKind kind, DesignCase& designCase)
{
    if (kind == PileKind::Round)
        return std::make_unique<CRoundPileDlg>(designCase);
    return std::make_unique<CSquarePileDlg>(designCase);
}

// Gives null when the id belongs to another kind of control. Callers dereference the result
// directly, so the id must be a radio button's.
QRadioButton* RadioOf(QWidget* dialog, int id)
{
    return qobject_cast<QRadioButton*>(FindControl(dialog, id));
}

QComboBox* SteelListOf(QWidget* dialog)
{
    return qobject_cast<QComboBox*>(FindControl(dialog, kIdcSteelGrade));
}

//! The controls only the current code reads.
const QList<int> kCurrentCodeControls
    = { kIdcColumnForce, kIdcMomentX, kIdcMomentY, kIdcSteelGrade, kIdcBarCover };

// Data for the tests that run once per dialog class. Their _data slots just call this, and the
// test fetches the column by its name, "kind".
void AddKindRows()
{
    QTest::addColumn<PileKind>("kind");
    QTest::newRow("round") << PileKind::Round;
    QTest::newRow("square") << PileKind::Square;
}

//! Types the current code's inputs, none of them a default: F 4050 kN, Mx 120, My −80 kN·m,
//! HRB335, a_s 0.08 m.
void TypeCurrentCodeInputs(QWidget* dialog)
{
    EditOf(dialog, kIdcColumnForce)->setText(QStringLiteral("4050"));
    EditOf(dialog, kIdcMomentX)->setText(QStringLiteral("120"));
    EditOf(dialog, kIdcMomentY)->setText(QStringLiteral("-80"));
    // The position in the list is what the case stores: index 1 comes back as steelIndex 1.
    SteelListOf(dialog)->setCurrentIndex(1);
    EditOf(dialog, kIdcBarCover)->setText(QStringLiteral("0.08"));
}

} // namespace

class EditionInputsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void OpensOnTheCasesEditionWithOnlyItsInputsEnabled_data();
    void OpensOnTheCasesEditionWithOnlyItsInputsEnabled();
    void TheCurrentCodeStoresItsInputsAndLeavesR_data() { AddKindRows(); }
    void TheCurrentCodeStoresItsInputsAndLeavesR();
    void TheLegacyEditionReadsNothingOfTheCurrentCode_data() { AddKindRows(); }
    void TheLegacyEditionReadsNothingOfTheCurrentCode();
    void ABadNumberKeepsTheDialogOpenOnItsEdit();
    void CancelKeepsTheEdition();
    void AnInputTheCodeCannotDesignForIsNamedOnOk_data();
    void AnInputTheCodeCannotDesignForIsNamedOnOk();

private:
    ModalWatchdog m_watchdog;
};

void EditionInputsTest::cleanup()
{
    // The count is taken before the queue is emptied, and the queue is emptied before the check.
    // QCOMPARE returns on failure, so checking first would leave a stale answer to be given to the
    // next row's dialog.
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void EditionInputsTest::OpensOnTheCasesEditionWithOnlyItsInputsEnabled_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<bool>("current");
    QTest::newRow("round, legacy") << PileKind::Round << false;
    QTest::newRow("square, legacy") << PileKind::Square << false;
    QTest::newRow("round, JGJ 94-2008") << PileKind::Round << true;
    QTest::newRow("square, JGJ 94-2008") << PileKind::Square << true;
}

void EditionInputsTest::OpensOnTheCasesEditionWithOnlyItsInputsEnabled()
{
    QFETCH(PileKind, kind);
    QFETCH(bool, current);
    DesignCase designCase;
    designCase.pileKind = kind;
    designCase.edition = current ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
    designCase.steelIndex = 3;
    auto dialog = MakeDialog(kind, designCase);
    // QCOMPARE returns from the lambda only, so a failed check here also skips the clicks after
    // it, Cancel included.
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(RadioOf(modal, kIdcEdition2008)->isChecked(), current);
        QCOMPARE(RadioOf(modal, kIdcEditionLegacy)->isChecked(), !current);
        for (const int id : kCurrentCodeControls)
            QCOMPARE(FindControl(modal, id)->isEnabled(), current);
        // R runs opposite to the list above: it is enabled for the legacy edition alone.
        QCOMPARE(EditOf(modal, kIdcPileForce)->isEnabled(), !current);
        // Every value is shown whichever edition reads it.
        QCOMPARE(EditOf(modal, kIdcColumnForce)->text(), QStringLiteral("6000"));
        // Apart from the steel grade, the expected texts are DesignCase's defaults, so a changed
        // default has to be changed here too.
        QCOMPARE(EditOf(modal, kIdcMomentX)->text(), QStringLiteral("0"));
        QCOMPARE(EditOf(modal, kIdcBarCover)->text(), QStringLiteral("0.1"));
        QCOMPARE(SteelListOf(modal)->currentText(), QStringLiteral("HRB500"));
        QCOMPARE(EditOf(modal, kIdcPileForce)->text(), QStringLiteral("2000"));
        // The choice switches the enabled inputs at once.
        RadioOf(modal, current ? kIdcEditionLegacy : kIdcEdition2008)->click();
        // The other edition is now chosen, so the expectations are inverted: a row that opened
        // with current true must now show My disabled and R enabled.
        QCOMPARE(EditOf(modal, kIdcMomentY)->isEnabled(), !current);
        QCOMPARE(EditOf(modal, kIdcPileForce)->isEnabled(), current);
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(dialog->DoModal(), kIdCancel);
}

void EditionInputsTest::TheCurrentCodeStoresItsInputsAndLeavesR()
{
    QFETCH(PileKind, kind);
    DesignCase designCase;
    designCase.pileKind = kind;
    auto dialog = MakeDialog(kind, designCase);
    AnswerNextModal([&](QWidget* modal) {
        RadioOf(modal, kIdcEdition2008)->click();
        TypeCurrentCodeInputs(modal);
        // The column width is not among kCurrentCodeControls, yet it must be stored as well:
        // choosing the current code does not stop OK reading the dimensions.
        EditOf(modal, kIdcColumnWidth)->setText(QStringLiteral("0.5"));
        // R is no input of the current code: not even text that is no number is read.
        EditOf(modal, kIdcPileForce)->setText(QStringLiteral("x"));
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(dialog->DoModal(), kIdOk);
    // Starting from the defaults and comparing whole cases also catches a field that should not
    // have changed. R is left unset here, so it must still hold its default despite the "x" in its
    // edit.
    DesignCase expected;
    expected.pileKind = kind;
    expected.edition = CodeEdition::Jgj94_2008;
    expected.b = 0.5;
    expected.F = 4050;
    expected.Mx = 120;
    expected.My = -80;
    expected.steelIndex = 1;
    expected.as = 0.08;
    QCOMPARE(designCase, expected);
}

void EditionInputsTest::TheLegacyEditionReadsNothingOfTheCurrentCode()
{
    QFETCH(PileKind, kind);
    DesignCase designCase;
    designCase.pileKind = kind;
    designCase.edition = CodeEdition::Jgj94_2008;
    auto dialog = MakeDialog(kind, designCase);
    AnswerNextModal([&](QWidget* modal) {
        TypeCurrentCodeInputs(modal);
        // If the legacy edition read this edit, OK would be refused and DoModal could not return
        // kIdOk.
        EditOf(modal, kIdcMomentX)->setText(QStringLiteral("not read"));
        RadioOf(modal, kIdcEditionLegacy)->click();
        EditOf(modal, kIdcPileForce)->setText(QStringLiteral("1500"));
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(dialog->DoModal(), kIdOk);
    // No edition is set, so this relies on the legacy edition being DesignCase's default. F, Mx,
    // My, the steel grade and a_s must also keep their defaults although other values were typed.
    DesignCase expected;
    expected.pileKind = kind;
    expected.R = 1500;
    QCOMPARE(designCase, expected);
}

void EditionInputsTest::ABadNumberKeepsTheDialogOpenOnItsEdit()
{
    DesignCase designCase;
    CRoundPileDlg dialog(designCase);
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        RadioOf(modal, kIdcEdition2008)->click();
        TypeCurrentCodeInputs(modal);
        // The last character is the letter o, so the text is no number.
        EditOf(modal, kIdcMomentY)->setText(QStringLiteral("-8o"));
        // Has to be queued before the click, because the click returns only after the message box
        // has been answered.
        AcceptNextMessageBox();
        ButtonOf(modal, kIdOk)->click();
        // Read while the refused dialog is still open, then Cancel closes it.
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(dialog.DoModal(), kIdCancel);
    QCOMPARE(focus, kIdcMomentY);
    // As in the legacy dialogs, what the refused OK read before the bad edit stays.
    QCOMPARE(designCase.edition, CodeEdition::Jgj94_2008);
    QCOMPARE(designCase.F, 4050.0);
    QCOMPARE(designCase.Mx, 120.0);
    // My is the refused entry and a_s is read after it, so both keep their defaults. Cancel does
    // not take back the edition, F and Mx that were already stored.
    QCOMPARE(designCase.My, DesignCase().My);
    QCOMPARE(designCase.as, DesignCase().as);
}

void EditionInputsTest::CancelKeepsTheEdition()
{
    DesignCase designCase;
    CSquarePileDlg dialog(designCase);
    // Without a refused OK before it, Cancel leaves the whole case untouched, the edition
    // included.
    AnswerNextModal([&](QWidget* modal) {
        RadioOf(modal, kIdcEdition2008)->click();
        TypeCurrentCodeInputs(modal);
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(dialog.DoModal(), kIdCancel);
    QCOMPARE(designCase, DesignCase());
}

void EditionInputsTest::AnInputTheCodeCannotDesignForIsNamedOnOk_data()
{
    QTest::addColumn<int>("capForm");
    QTest::addColumn<int>("editId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("no force") << 9 << kIdcColumnForce << "0"
                              << QString::fromUtf8("柱底竖向力设计值F");
    QTest::newRow("negative a_s") << 9 << kIdcBarCover << "-0.1"
                                  << QString::fromUtf8("钢筋合力点至承台底的距离as");
    // The value itself is a valid number; the cap form makes it unacceptable. At the default form,
    // moments of 120 and -80 pass in TheCurrentCodeStoresItsInputsAndLeavesR.
    QTest::newRow("Mx on the two-pile cap") << 2 << kIdcMomentX << "50" << QStringLiteral("Mx");
}

void EditionInputsTest::AnInputTheCodeCannotDesignForIsNamedOnOk()
{
    QFETCH(int, capForm);
    QFETCH(int, editId);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    DesignCase designCase;
    designCase.capForm = capForm;
    CRoundPileDlg dialog(designCase);
    QString message;
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        RadioOf(modal, kIdcEdition2008)->click();
        EditOf(modal, editId)->setText(typed);
        AcceptNextMessageBox(&message);
        ButtonOf(modal, kIdOk)->click();
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(dialog.DoModal(), kIdCancel);
    // Only the input's name is looked for, so the wording around it may change. Had no box
    // appeared, message would be empty and the check would fail.
    QVERIFY2(message.contains(named), qPrintable(message));
    QCOMPARE(focus, editId);
}

QTEST_MAIN(EditionInputsTest)
#include "edition_inputs_test.moc"
