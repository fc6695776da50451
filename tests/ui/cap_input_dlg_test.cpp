// The cap form and dimensions dialogs, driven as a user drives them.
#include "document/kelmora_doc.h"
#include "support/bad_input.h"
#include "support/dialog_fixtures.h"
#include "support/layout_check.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/cap_form_table.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/edition_inputs.h"
#include "ui/dialogs/round_pile_dlg.h"
#include "ui/dialogs/square_pile_dlg.h"
#include "ui/framework/message_box.h"
#include "ui/shell/qt_document_ui.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <map>
#include <memory>

Q_DECLARE_METATYPE(PileKind)

namespace {

//! The dialog of the pile kind over designCase, which it edits in place.
std::unique_ptr<CCapInputDlg> MakeDialog(PileKind kind, DesignCase& designCase)
{
    if (kind == PileKind::Round)
        return std::make_unique<CRoundPileDlg>(designCase);
    return std::make_unique<CSquarePileDlg>(designCase);
}

QListWidget* GradeListOf(QWidget* dialog)
{
    return qobject_cast<QListWidget*>(FindControl(dialog, kIdcGradeList));
}

void TypeEverything(QWidget* dialog)
{
    for (const auto& [id, text] : kTypedValues)
        EditOf(dialog, id)->setText(text);
}

//! The codes of the cap form buttons shown pressed.
QList<int> CheckedCapForms(QWidget* dialog)
{
    QList<int> checked;
    for (const CapFormButton& entry : kCapFormButtons) {
        if (ButtonOf(dialog, entry.buttonId)->isChecked())
            checked << entry.code;
    }
    return checked;
}

void AddKindRows()
{
    QTest::addColumn<PileKind>("kind");
    QTest::newRow("round") << PileKind::Round;
    QTest::newRow("square") << PileKind::Square;
}

} // namespace

class CapInputDlgTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void OpensWithTheCaseAndItsFormPressed_data() { AddKindRows(); }
    void OpensWithTheCaseAndItsFormPressed();
    void KeepsTheTemplatesTitleSizeAndCaptions_data() { AddKindRows(); }
    void KeepsTheTemplatesTitleSizeAndCaptions();
    void TabsThroughTheEditsInTemplateOrder_data() { AddKindRows(); }
    void TabsThroughTheEditsInTemplateOrder();
    void OkStoresEveryField_data() { AddKindRows(); }
    void OkStoresEveryField();
    void RefusedOkKeepsWhatCameBeforeTheBadEdit_data();
    void RefusedOkKeepsWhatCameBeforeTheBadEdit();
    void AnUnusableNumberIsRefusedAtOkAndByTheCalculation_data();
    void AnUnusableNumberIsRefusedAtOkAndByTheCalculation();
    void ACapThatCannotBeBuiltIsRefusedAtOk_data();
    void ACapThatCannotBeBuiltIsRefusedAtOk();
    void GradeAndForceOutliveARefusedOkAndCancel();
    void CancelReadsNothing_data();
    void CancelReadsNothing();
    void CapFormClickStaysAfterCancel();
    void CapFormButtonsReleaseEachOther();
    void TheAccessibleActionChoosesTheFormAsAClickDoes_data() { AddKindRows(); }
    void TheAccessibleActionChoosesTheFormAsAClickDoes();
    void EveryEditIsNamedToAssistiveTechnology_data() { AddKindRows(); }
    void EveryEditIsNamedToAssistiveTechnology();
    void EnterPressesOkAlsoAfterACapFormClick();
    void RoundAndSquareKeepTheirOwnValues();

private:
    ModalWatchdog m_watchdog;
};

void CapInputDlgTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void CapInputDlgTest::OpensWithTheCaseAndItsFormPressed()
{
    QFETCH(PileKind, kind);
    DesignCase designCase;
    designCase.capForm = 4; // a form chosen earlier shows pressed
    auto dialog = MakeDialog(kind, designCase);
    std::map<int, QString> shown;
    QStringList grades;
    QString selected;
    QList<int> checked;
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        for (const int id : kRoundExchangeOrder)
            shown[id] = EditOf(modal, id)->text();
        for (int row = 0; row < GradeListOf(modal)->count(); ++row)
            grades << GradeListOf(modal)->item(row)->text();
        selected = GradeListOf(modal)->currentItem()->text();
        checked = CheckedCapForms(modal);
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    QCOMPARE(dialog->DoModal(), kIdCancel);

    const std::map<int, QString> defaults
        = { { kIdcPileSize, "0.5" }, { kIdcSpacingRatio, "3.5" }, { kIdcEdgeRatio, "1" },
              { kIdcColumnWidth, "0.6" }, { kIdcColumnHeight, "0.6" }, { kIdcPileForce, "2000" } };
    QCOMPARE(shown, defaults);
    QCOMPARE(grades,
        QStringList({ "C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60" }));
    QCOMPARE(selected, QStringLiteral("C30"));
    QCOMPARE(checked, QList<int> { 4 });
    QCOMPARE(focus, kIdOk);
    QCOMPARE(designCase.capForm, 4);
}

void CapInputDlgTest::KeepsTheTemplatesTitleSizeAndCaptions()
{
    QFETCH(PileKind, kind);
    DesignCase edited;
    auto dialog = MakeDialog(kind, edited);
    const DialogUnits units(DialogFont());
    const bool round = kind == PileKind::Round;
    QCOMPARE(dialog->DialogId(), round ? kIddRoundPile : kIddSquarePile);
    QCOMPARE(dialog->windowTitle(),
        QString::fromUtf8(round ? "选择承台形式及尺寸（圆桩）" : "选择承台形式及尺寸（方桩）"));
    // The template's size, grown below by the code edition's band only.
    QCOMPARE(dialog->size(),
        QSize(units.ToPixelsX(round ? 328 : 332), units.ToPixelsY(232 + CEditionInputs::kHeight)));
    QCOMPARE(ButtonOf(dialog.get(), kIdOk)->text(), QString::fromUtf8("确定"));
    QCOMPARE(ButtonOf(dialog.get(), kIdCancel)->text(), QString::fromUtf8("取消"));
    QCOMPARE(ButtonOf(dialog.get(), kIdOk)->geometry(), units.ToPixels({ 228, 7, 33, 14 }));
    QCOMPARE(EditOf(dialog.get(), kIdcColumnWidth)->geometry(),
        units.ToPixels({ 253, round ? 93 : 89, 39, 12 }));

    for (const CapFormButton& entry : kCapFormButtons) {
        QPushButton* button = ButtonOf(dialog.get(), entry.buttonId);
        QVERIFY(button);
        QCOMPARE(button->text(), QString::fromUtf8(CapFormCaption(entry.code)));
        QCOMPARE(button->geometry(), units.ToPixels(CapFormButtonRect(entry, kind)));
        QVERIFY(button->isCheckable());
        QVERIFY(!(button->focusPolicy() & Qt::TabFocus));
        QVERIFY(!button->autoDefault());
        // Its picture stands above it, at the stated size, centred on its rectangle.
        QLabel* picture = nullptr;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->property(kBitmapIdProperty).toInt() == CapFormPictureId(entry, kind))
                picture = label;
        QVERIFY(picture);
        const PictureSize size = CapFormPictureSize(entry, kind);
        QCOMPARE(picture->pixmap().size(), QSize(size.width, size.height));
        QVERIFY(picture->geometry().bottom() < button->geometry().top());
        QVERIFY(qAbs(picture->geometry().center().x() - units.ToPixels(entry.picture).center().x())
            <= 1);
    }
    QVERIFY(ButtonOf(dialog.get(), kIdOk)->isDefault());
    const QStringList problems = LayoutProblems(dialog.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void CapInputDlgTest::TabsThroughTheEditsInTemplateOrder()
{
    QFETCH(PileKind, kind);
    DesignCase edited;
    auto dialog = MakeDialog(kind, edited);
    QList<int> order;
    AnswerNextModal([&](QWidget* modal) {
        // Tab from OK until the focus comes back to it, in the active dialog as a user's keys.
        for (int step = 0; step < 20 && QTest::qWaitForWindowActive(modal); ++step) {
            order << ControlId(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (ControlId(QApplication::focusWidget()) == kIdOk)
                break;
        }
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog->DoModal();
    QCOMPARE(order,
        QList<int>({ kIdOk, kIdCancel, kIdcGradeList, kIdcPileSize, kIdcSpacingRatio, kIdcEdgeRatio,
            kIdcColumnWidth, kIdcColumnHeight, kIdcPileForce,
            // then the code edition (the current code's inputs are off in the legacy one)
            kIdcEditionLegacy }));
}

void CapInputDlgTest::OkStoresEveryField()
{
    QFETCH(PileKind, kind);
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    designCase.pileKind = kind;
    int shownDialog = 0;
    AnswerNextModal([&shownDialog](QWidget* modal) {
        shownDialog = qobject_cast<CModalDialog*>(modal)->DialogId();
        TypeEverything(modal);
        EditOf(modal, kIdcPileForce)->setText(" 1500 "); // spaces around a number are fine
        GradeListOf(modal)->setCurrentRow(9);
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(ui.ShowInputDialog(kind, designCase), kIdOk);
    QCOMPARE(shownDialog, kind == PileKind::Round ? kIddRoundPile : kIddSquarePile);

    DesignCase expected;
    expected.pileKind = kind;
    expected.gradeIndex = 9;
    expected.d = 0.4;
    expected.spacingRatio = 3;
    expected.edgeRatio = 1.25;
    expected.b = 0.8;
    expected.h = 0.7;
    expected.R = 1500;
    QCOMPARE(designCase, expected);
}

void CapInputDlgTest::RefusedOkKeepsWhatCameBeforeTheBadEdit_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<int>("badId");
    QTest::addColumn<QString>("text");
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (const EditField& field : kEditFields) {
            for (const BadText& bad : NotNumbers()) {
                QTest::addRow(
                    "%s %s, %s", kind == PileKind::Round ? "round" : "square", field.name, bad.name)
                    << kind << field.id << bad.text;
            }
        }
    }
}

void CapInputDlgTest::RefusedOkKeepsWhatCameBeforeTheBadEdit()
{
    QFETCH(PileKind, kind);
    QFETCH(int, badId);
    QFETCH(QString, text);
    DesignCase edited;
    auto dialog = MakeDialog(kind, edited);
    QString message, caption;
    bool stayedOpen = false;
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        TypeEverything(modal);
        EditOf(modal, badId)->setText(text);
        GradeListOf(modal)->setCurrentRow(5);
        ButtonOf(modal, kIdOk)->click();
        stayedOpen = modal->isVisible();
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    AcceptNextMessageBox(&message, &caption);
    QCOMPARE(dialog->DoModal(), kIdCancel);

    QCOMPARE(message, NotANumberMessage(QString::fromUtf8(FieldOf(badId).editName), text));
    QCOMPARE(caption, QString::fromUtf8(kAppTitle));
    QVERIFY(stayedOpen);
    QCOMPARE(focus, badId);
    const DesignCase defaults;
    QCOMPARE(edited.gradeIndex, 5); // taken before the numbers
    // The exchange stopped at the bad edit: the edits before it were read, the rest not.
    const QList<int>& order = ExchangeOrder(kind);
    const qsizetype badPosition = order.indexOf(badId);
    for (qsizetype position = 0; position < order.size(); ++position) {
        const EditField& field = FieldOf(order[position]);
        const double expected = position < badPosition ? kTypedValues.at(field.id).toDouble()
                                                       : defaults.*field.member;
        QCOMPARE(edited.*field.member, expected);
    }
}

void CapInputDlgTest::AnUnusableNumberIsRefusedAtOkAndByTheCalculation_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<int>("editId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (const EditField& field : kEditFields) {
            for (const NumberText& number : Numbers()) {
                if (!(number.value > 0)) {
                    QTest::addRow("%s %s, %s", kind == PileKind::Round ? "round" : "square",
                        field.name, number.name)
                        << kind << field.id << number.text << number.value;
                }
            }
        }
    }
}

void CapInputDlgTest::AnUnusableNumberIsRefusedAtOkAndByTheCalculation()
{
    QFETCH(PileKind, kind);
    QFETCH(int, editId);
    QFETCH(QString, text);
    QFETCH(double, value);
    // OK refuses it where it was typed, in the calculation's words, with the focus there;
    // cancelled, the value read stays (as the exchange left it) and the calculation refuses
    // it too: no results dialog opens.
    CQtDocumentUi ui(nullptr, {});
    CKelmoraDoc doc(ui);
    if (kind == PileKind::Square)
        doc.OnPileSquare();
    const EditField& field = FieldOf(editId);
    const QString refusal
        = QString::fromUtf8(field.problemName) + QString::fromUtf8("必须为正数。");
    QString atOk;
    bool stayedOpen = false;
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, editId)->setText(text);
        ButtonOf(modal, kIdOk)->click();
        stayedOpen = modal->isVisible();
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    AcceptNextMessageBox(&atOk);
    doc.OnCapForm();
    QCOMPARE(atOk, refusal);
    QVERIFY(stayedOpen);
    QCOMPARE(focus, editId);
    const double stored = doc.CurrentCase().*field.member;
    QCOMPARE(stored, value);
    QCOMPARE(std::signbit(stored), std::signbit(value));

    QString message;
    AcceptNextMessageBox(&message);
    doc.RunCalculation();
    QCOMPARE(message, refusal);
    QVERIFY(!doc.HasResult());
}

void CapInputDlgTest::ACapThatCannotBeBuiltIsRefusedAtOk_data()
{
    QTest::addColumn<bool>("currentCode");
    QTest::addColumn<int>("editId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("overlapping piles")
        << false << kIdcSpacingRatio << QStringLiteral("0.8")
        << QString::fromUtf8("桩距D/桩尺寸d为0.8，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。");
    QTest::newRow("pile out of the cap, current code")
        << true << kIdcEdgeRatio << QStringLiteral("0.3")
        << QString::fromUtf8(
               "桩心至承台边c/桩尺寸d为0.3，不能小于0.5：桩心至承台边的距离小于桩尺寸的"
               "一半时，桩伸出承台之外。");
    // The default three-pile cap reaches 1.005 m from the column centre down to its base.
    QTest::newRow("column below the cap's base")
        << true << kIdcColumnHeight << QStringLiteral("2.1")
        << QString::fromUtf8("柱高h为2.1 m，柱截面超出承台：柱中心至y向较近的承台边为1.005 "
                             "m，h不能大于2.010 m。");
    QTest::newRow("bars beyond the cap's bottom")
        << true << kIdcBarCover << QStringLiteral("0.6")
        << QString::fromUtf8("钢筋合力点至承台底的距离as为0.6 m，应在0.03～0.5 m之间。");
}

void CapInputDlgTest::ACapThatCannotBeBuiltIsRefusedAtOk()
{
    QFETCH(bool, currentCode);
    QFETCH(int, editId);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Every number is one, so the refusal comes after the exchange, from the calculation's
    // rule, with the focus on the field to correct.
    CQtDocumentUi ui(nullptr, {});
    CKelmoraDoc doc(ui);
    if (currentCode) {
        DesignCase current;
        current.edition = CodeEdition::Jgj94_2008;
        doc.LoadCase(current);
    }
    QString atOk;
    bool stayedOpen = false;
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, editId)->setText(text);
        ButtonOf(modal, kIdOk)->click();
        stayedOpen = modal->isVisible();
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    AcceptNextMessageBox(&atOk);
    doc.OnCapForm();
    QCOMPARE(atOk, message);
    QVERIFY(stayedOpen);
    QCOMPARE(focus, editId);
    QString calculation;
    AcceptNextMessageBox(&calculation);
    doc.RunCalculation();
    QCOMPARE(calculation, message);
    QVERIFY(!doc.HasResult());
}

void CapInputDlgTest::GradeAndForceOutliveARefusedOkAndCancel()
{
    // Round piles: C40, R 1500, letters in d, OK (refused), then 取消.
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    AnswerNextModal([](QWidget* modal) {
        GradeListOf(modal)->setCurrentItem(
            GradeListOf(modal)->findItems("C40", Qt::MatchExactly).value(0));
        EditOf(modal, kIdcPileForce)->setText("1500");
        EditOf(modal, kIdcPileSize)->setText("abc");
        QTest::mouseClick(ButtonOf(modal, kIdOk), Qt::LeftButton);
        QTest::mouseClick(ButtonOf(modal, kIdCancel), Qt::LeftButton);
    });
    AcceptNextMessageBox();
    QCOMPARE(ui.ShowInputDialog(PileKind::Round, designCase), kIdCancel);
    QCOMPARE(designCase.gradeIndex, 5);
    QCOMPARE(designCase.R, 1500.0);
    QCOMPARE(designCase.d, 0.5);
}

void CapInputDlgTest::CancelReadsNothing_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<QString>("how");
    for (const char* how : { "button", "escape", "close box" }) {
        QTest::addRow("round, %s", how) << PileKind::Round << QString::fromLatin1(how);
        QTest::addRow("square, %s", how) << PileKind::Square << QString::fromLatin1(how);
    }
}

void CapInputDlgTest::CancelReadsNothing()
{
    QFETCH(PileKind, kind);
    QFETCH(QString, how);
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    designCase.pileKind = kind;
    const DesignCase before = designCase;
    AnswerNextModal([how](QWidget* modal) {
        TypeEverything(modal);
        GradeListOf(modal)->setCurrentRow(0);
        if (how == "button")
            QTest::mouseClick(ButtonOf(modal, kIdCancel), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(EditOf(modal, kIdcPileSize), Qt::Key_Escape);
        else
            modal->close();
    });
    QCOMPARE(ui.ShowInputDialog(kind, designCase), kIdCancel);
    QCOMPARE(designCase, before);
}

void CapInputDlgTest::CapFormClickStaysAfterCancel()
{
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    AnswerNextModal([](QWidget* modal) {
        QTest::mouseClick(ButtonOf(modal, 1009), Qt::LeftButton); // 十桩承台
        QTest::mouseClick(ButtonOf(modal, kIdCancel), Qt::LeftButton);
    });
    QCOMPARE(ui.ShowInputDialog(PileKind::Square, designCase), kIdCancel);
    QCOMPARE(designCase.capForm, 10);
}

void CapInputDlgTest::CapFormButtonsReleaseEachOther()
{
    DesignCase edited;
    auto dialog = MakeDialog(PileKind::Round, edited);
    QList<int> formAfterEachClick;
    bool onlyLastPressed = false;
    AnswerNextModal([&](QWidget* modal) {
        for (const int id : { 1009, 1007, 1015 }) {
            QTest::mouseClick(ButtonOf(modal, id), Qt::LeftButton);
            formAfterEachClick << edited.capForm;
        }
        onlyLastPressed = CheckedCapForms(modal) == QList<int> { 16 };
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog->DoModal();
    QCOMPARE(formAfterEachClick, QList<int>({ 10, 2, 16 }));
    QVERIFY(onlyLastPressed);

    // Shown again, the same dialog opens with the form clicked last pressed, still 16.
    QList<int> checkedOnReopen;
    AnswerNextModal([&](QWidget* modal) {
        checkedOnReopen = CheckedCapForms(modal);
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog->DoModal();
    QCOMPARE(checkedOnReopen, QList<int> { 16 });
    QCOMPARE(edited.capForm, 16);
}

// A screen reader presses a cap form button through the button's accessible action, which
// toggles it without a click: the form must follow as after a click, and the pressed button
// stays pressed when pressed again.
void CapInputDlgTest::TheAccessibleActionChoosesTheFormAsAClickDoes()
{
    QFETCH(PileKind, kind);
    DesignCase edited;
    auto dialog = MakeDialog(kind, edited);
    QList<int> formAfterEachAction;
    QList<int> pressed;
    AnswerNextModal([&](QWidget* modal) {
        for (const int id : { 1009, 2003, 2003, 1015 }) { // 10, 4, 4 again, 16 piles
            QAccessibleInterface* button
                = QAccessible::queryAccessibleInterface(ButtonOf(modal, id));
            // One of a set, as assistive technology should read it.
            QCOMPARE(button->role(), QAccessible::RadioButton);
            QAccessibleActionInterface* actions = button->actionInterface();
            QVERIFY(actions && !actions->actionNames().isEmpty());
            actions->doAction(actions->actionNames().first());
            formAfterEachAction << edited.capForm;
        }
        pressed = CheckedCapForms(modal);
        ButtonOf(modal, kIdOk)->click();
    });
    QCOMPARE(dialog->DoModal(), kIdOk);
    QCOMPARE(formAfterEachAction, QList<int>({ 10, 4, 4, 16 }));
    QCOMPARE(pressed, QList<int> { 16 });
    QCOMPARE(edited.capForm, 16);
}

// The labels stand beside the edits or above them as group titles; a screen reader would read
// every edit as an unnamed text field.
void CapInputDlgTest::EveryEditIsNamedToAssistiveTechnology()
{
    QFETCH(PileKind, kind);
    DesignCase designCase;
    auto dialog = MakeDialog(kind, designCase);
    QStringList unnamed;
    QStringList names;
    AnswerNextModal([&](QWidget* modal) {
        for (QLineEdit* edit : modal->findChildren<QLineEdit*>()) {
            const QString name
                = QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name);
            (name.isEmpty() ? unnamed : names) << (name.isEmpty() ? edit->objectName() : name);
        }
        ButtonOf(modal, kIdCancel)->click();
    });
    dialog->DoModal();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(' ')));
    // The six legacy numbers and the current code's F, Mx, My and a_s.
    QCOMPARE(names.size(), 10);
    QVERIFY(names.contains(QString::fromUtf8("单桩承载力设计值")));
}

void CapInputDlgTest::EnterPressesOkAlsoAfterACapFormClick()
{
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    int focusAfterClick = 0;
    AnswerNextModal([&](QWidget* modal) {
        // A key goes to the active window's focus widget, and a loaded machine may make the
        // dialog active some time after it is shown: wait for that, as a user sees it.
        if (!QTest::qWaitForWindowActive(modal)) {
            ButtonOf(modal, kIdCancel)->click();
            return;
        }
        QTest::mouseClick(ButtonOf(modal, 2003), Qt::LeftButton); // 四桩承台, which takes the focus
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            ButtonOf(modal, kIdCancel)->click();
            return;
        }
        focusAfterClick = ControlId(focus);
        QTest::keyClick(focus, Qt::Key_Return);
    });
    QCOMPARE(ui.ShowInputDialog(PileKind::Round, designCase), kIdOk);
    QCOMPARE(focusAfterClick, 2003);
    QCOMPARE(designCase.capForm, 4);

    AnswerNextModal([](QWidget* modal) {
        EditOf(modal, kIdcPileForce)->setFocus();
        EditOf(modal, kIdcPileForce)->setText("2500");
        QTest::keyClick(EditOf(modal, kIdcPileForce), Qt::Key_Enter);
    });
    QCOMPARE(ui.ShowInputDialog(PileKind::Round, designCase), kIdOk);
    QCOMPARE(designCase.R, 2500.0);
}

void CapInputDlgTest::RoundAndSquareKeepTheirOwnValues()
{
    CQtDocumentUi ui(nullptr, {});
    DesignCase roundCase;
    DesignCase squareCase;
    squareCase.pileKind = PileKind::Square;
    QStringList shownForce;
    const auto typeForce = [&shownForce](const char* force) {
        return [&shownForce, force](QWidget* modal) {
            shownForce << EditOf(modal, kIdcPileForce)->text();
            EditOf(modal, kIdcPileForce)->setText(force);
            ButtonOf(modal, kIdOk)->click();
        };
    };
    AnswerNextModal(typeForce("1800"));
    QCOMPARE(ui.ShowInputDialog(PileKind::Round, roundCase), kIdOk);
    AnswerNextModal(typeForce("2400"));
    QCOMPARE(ui.ShowInputDialog(PileKind::Square, squareCase), kIdOk);
    AnswerNextModal(typeForce("1800"));
    QCOMPARE(ui.ShowInputDialog(PileKind::Round, roundCase), kIdOk);
    // Each dialog opened with its own kind's force: the default, then what was typed there.
    QCOMPARE(shownForce, QStringList({ "2000", "2000", "1800" }));
    QCOMPARE(roundCase.R, 1800.0);
    QCOMPARE(squareCase.R, 2400.0);
}

QTEST_MAIN(CapInputDlgTest)
#include "cap_input_dlg_test.moc"
