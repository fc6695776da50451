// The input dialog's rules in the document (document/input_view, which the page's dialog is
// answered through) against the desktop's Qt dialogs: the same texts typed and the same OK
// store the same case, or are refused with the same message at the same edit.
#include "document/input_view.h"
#include "support/dialog_fixtures.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/round_pile_dlg.h"
#include "ui/dialogs/square_pile_dlg.h"
#include "ui/framework/dialog_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(PileKind)
Q_DECLARE_METATYPE(CodeEdition)

namespace {

//! Each input's control in the desktop's dialogs, and what a user types into its edit.
struct Control {
    InputField field;
    int id;
    const char* typed;
};
constexpr Control kControls[] = {
    { InputField::PileSize, kIdcPileSize, "0.4" },
    { InputField::SpacingRatio, kIdcSpacingRatio, "3" },
    { InputField::EdgeRatio, kIdcEdgeRatio, "1.25" },
    { InputField::ColumnWidth, kIdcColumnWidth, "0.8" },
    { InputField::ColumnHeight, kIdcColumnHeight, "0.7" },
    { InputField::PileForce, kIdcPileForce, "1500" },
    { InputField::ColumnForce, kIdcColumnForce, "4500" },
    { InputField::MomentX, kIdcMomentX, "12" },
    { InputField::MomentY, kIdcMomentY, "-8" },
    { InputField::BarCover, kIdcBarCover, "0.12" },
    { InputField::CodeEdition, kIdcEdition2008, nullptr },
    { InputField::SteelGrade, kIdcSteelGrade, nullptr },
    { InputField::Grade, kIdcGradeList, nullptr },
};

int ControlOf(InputField field)
{
    for (const Control& control : kControls) {
        if (control.field == field)
            return control.id;
    }
    return 0;
}

//! An OK's outcome: the case it left, and the message and the focused control of a refusal.
struct Outcome {
    DesignCase designCase;
    bool refused = false;
    QString message;
    int focus = 0;
};

//! Every edit typed, texts over them, the grade row 5, the edition and (JGJ 94-2008) bar
//! grade row 2 chosen, then OK, as the answer the page gives.
InputAnswer Answer(CodeEdition edition, const std::map<InputField, QString>& texts)
{
    InputAnswer answer;
    answer.ok = true;
    answer.gradeIndex = 5;
    answer.edition = edition;
    answer.steelIndex = 2;
    for (const Control& control : kControls) {
        if (control.typed)
            answer.texts[control.field] = control.typed;
    }
    for (const auto& [field, text] : texts)
        answer.texts[field] = text.toStdString();
    return answer;
}

Outcome ThroughStoreInputs(PileKind kind, const InputAnswer& answer)
{
    Outcome outcome;
    const std::optional<InputRefusal> refusal = StoreInputs(answer, kind, outcome.designCase);
    outcome.refused = refusal.has_value();
    if (refusal) {
        outcome.message = QString::fromStdString(refusal->message);
        outcome.focus = ControlOf(refusal->field);
    }
    return outcome;
}

Outcome ThroughTheDialog(PileKind kind, const InputAnswer& answer, bool refusalExpected)
{
    Outcome outcome;
    std::unique_ptr<CCapInputDlg> dialog;
    if (kind == PileKind::Round)
        dialog = std::make_unique<CRoundPileDlg>(outcome.designCase);
    else
        dialog = std::make_unique<CSquarePileDlg>(outcome.designCase);
    AnswerNextModal([&](QWidget* modal) {
        const int edition
            = answer.edition == CodeEdition::Jgj94_2008 ? kIdcEdition2008 : kIdcEditionLegacy;
        qobject_cast<QAbstractButton*>(FindControl(modal, edition))->click();
        qobject_cast<QListWidget*>(FindControl(modal, kIdcGradeList))->setCurrentRow(5);
        qobject_cast<QComboBox*>(FindControl(modal, kIdcSteelGrade))->setCurrentIndex(2);
        for (const auto& [field, text] : answer.texts)
            EditOf(modal, ControlOf(field))->setText(QString::fromStdString(text));
        if (refusalExpected)
            AcceptNextMessageBox(&outcome.message);
        ButtonOf(modal, kIdOk)->click();
        outcome.refused = modal->isVisible();
        if (outcome.refused) {
            outcome.focus = ControlId(modal->focusWidget());
            ButtonOf(modal, kIdCancel)->click();
        }
    });
    dialog->DoModal();
    return outcome;
}

} // namespace

class InputViewTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void AnOkStoresAndRefusesAsTheDesktopsDialog_data();
    void AnOkStoresAndRefusesAsTheDesktopsDialog();

private:
    ModalWatchdog m_watchdog;
};

void InputViewTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

// For every kind and edition, each number the dialog reads typed as letters, with a decimal
// comma, in a Chinese input method's full-width digits, as zero (refused by the calculation
// where it must be positive) and, for the force on one pile under JGJ 94-2008, not read at all.
void InputViewTest::AnOkStoresAndRefusesAsTheDesktopsDialog_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<CodeEdition>("edition");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, QString> texts[]
        = { { "letters", "abc" }, { "comma", "0,6" }, { "fullwidth", "０．７" }, { "zero", "0" } };
    for (const PileKind kind : { PileKind::Round, PileKind::Square }) {
        for (const CodeEdition edition : { CodeEdition::Jgj94_1994, CodeEdition::Jgj94_2008 }) {
            std::vector<InputField> fields = ExchangeOrder(kind, edition);
            if (edition == CodeEdition::Jgj94_2008)
                fields.push_back(InputField::PileForce);
            for (const InputField field : fields) {
                for (const auto& [name, text] : texts) {
                    QTest::addRow("%s %s %s %s", kind == PileKind::Round ? "round" : "square",
                        edition == CodeEdition::Jgj94_2008 ? "2008" : "94",
                        InputFieldName(field).c_str(), name)
                        << kind << edition << static_cast<int>(field) << text;
                }
            }
        }
    }
}

void InputViewTest::AnOkStoresAndRefusesAsTheDesktopsDialog()
{
    QFETCH(PileKind, kind);
    QFETCH(CodeEdition, edition);
    QFETCH(int, field);
    QFETCH(QString, text);
    const InputAnswer answer = Answer(edition, { { static_cast<InputField>(field), text } });
    const Outcome page = ThroughStoreInputs(kind, answer);
    const Outcome desktop = ThroughTheDialog(kind, answer, page.refused);
    QCOMPARE(desktop.refused, page.refused);
    QCOMPARE(desktop.message, page.message);
    QCOMPARE(desktop.focus, page.focus);
    const DesignCase& a = desktop.designCase;
    const DesignCase& b = page.designCase;
    QCOMPARE(a.gradeIndex, b.gradeIndex);
    QCOMPARE(a.edition, b.edition);
    QCOMPARE(a.steelIndex, b.steelIndex);
    for (const Control& control : kControls) {
        if (control.typed)
            QCOMPARE(a.*InputMember(control.field), b.*InputMember(control.field));
    }
}

QTEST_MAIN(InputViewTest)
#include "input_view_test.moc"
