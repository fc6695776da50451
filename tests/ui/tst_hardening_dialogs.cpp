// Every edit of the three dialogs given what users and pasted text put there: letters,
// nothing, "nan", "inf", numbers beyond a double, zero, negatives and very long texts. Each
// gets a clear message or is a valid value, the dialog keeps the state it should, and
// nothing crashes.
#include "document/kelmora_doc.h"
#include "engine/cap_steel.h"
#include "engine/design_evaluation.h"
#include "support/dialog_fixtures.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/cap_result_dlg.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/framework/dialog_number.h"
#include "ui/framework/modal_dialog.h"
#include "ui/shell/qt_document_ui.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <limits>
#include <map>

Q_DECLARE_METATYPE(PileKind)

namespace {

//! The six number edits in each dialog's exchange order.
const QList<int> kRoundOrder = { kIdcSpacingRatio, kIdcPileForce, kIdcEdgeRatio, kIdcColumnWidth,
    kIdcColumnHeight, kIdcPileSize };
const QList<int> kSquareOrder = { kIdcColumnWidth, kIdcColumnHeight, kIdcSpacingRatio,
    kIdcPileForce, kIdcEdgeRatio, kIdcPileSize };

struct EditField {
    int id;
    const char* name; //!< for the row names
    double DesignCase::*member;
    const char* problemName; //!< as the calculation's refusal names it
};

const EditField kEditFields[] = {
    { kIdcPileSize, "d", &DesignCase::d, "桩尺寸d" },
    { kIdcSpacingRatio, "D/d", &DesignCase::spacingRatio, "桩距D/桩尺寸d" },
    { kIdcEdgeRatio, "c/d", &DesignCase::edgeRatio, "桩心至承台边c/桩尺寸d" },
    { kIdcColumnWidth, "b", &DesignCase::b, "柱宽b" },
    { kIdcColumnHeight, "h", &DesignCase::h, "柱高h" },
    { kIdcPileForce, "R", &DesignCase::R, "单桩承载力设计值R" },
};

const EditField& FieldOf(int id)
{
    for (const EditField& field : kEditFields) {
        if (field.id == id)
            return field;
    }
    Q_UNREACHABLE();
}

//! Longer than an edit holds (32767 characters): the edit keeps the first 32767.
QString LongText(const QString& start, QChar fill)
{
    return start + QString(40000, fill);
}

struct BadText {
    const char* name;
    QString text;
};

//! Texts that hold no number.
const QList<BadText>& NotNumbers()
{
    static const QList<BadText> texts = {
        { "letters", "abc" },
        { "empty", "" },
        { "spaces only", "   " },
        { "nan", "nan" },
        { "inf", "inf" },
        { "beyond a double", "1e400" },
        { "decimal comma", "1,5" },
        { "sign alone", "-" },
        { "long digits", LongText("9", '9') },
        { "long letters", LongText("x", 'x') },
        { "number then long letters", LongText("0.5", 'x') },
    };
    return texts;
}

//! Texts that hold a number, if not a usable one, with the value they read as.
struct NumberText {
    const char* name;
    QString text;
    double value;
};

const QList<NumberText>& Numbers()
{
    static const QList<NumberText> texts = {
        { "zero", "0", 0 },
        { "minus one", "-1", -1 },
        { "negative zero", "-0", -0.0 },
        { "below a double", "1e-400", 0 },
        { "long zeros", LongText("0.5", '0'), 0.5 },
    };
    return texts;
}

//! Values a user types into the edits before the one under test, none a default.
const std::map<int, QString> kTyped
    = { { kIdcPileSize, "0.4" }, { kIdcSpacingRatio, "3" }, { kIdcEdgeRatio, "1.25" },
          { kIdcColumnWidth, "0.8" }, { kIdcColumnHeight, "0.7" }, { kIdcPileForce, "1500" } };

void AddEditRows(const QString& text, const char* textName, const QVariant& extra = {})
{
    for (PileKind kind : { PileKind::Round, PileKind::Square }) {
        const char* kindName = kind == PileKind::Round ? "round" : "square";
        for (const EditField& field : kEditFields) {
            QTest::addRow("%s %s, %s", kindName, field.name, textName)
                << kind << field.id << text << extra;
        }
    }
}

} // namespace

class TestHardeningDialogs : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void InputEditWithoutANumberIsRefusedAndKeepsTheRest_data();
    void InputEditWithoutANumberIsRefusedAndKeepsTheRest();
    void InputEditWithAnUnusableNumberIsRefusedByTheCalculation_data();
    void InputEditWithAnUnusableNumberIsRefusedByTheCalculation();
    void UntouchedLargestDoubleIsKeptThoughItsTextIsNot();
    void DepthEditRefusesWhatIsNoPositiveNumber_data();
    void DepthEditRefusesWhatIsNoPositiveNumber();
    void DepthEditTakesALongTextThatIsANumber();
    void ReadOnlyResultEditsTakeNoTyping();

private:
    ModalWatchdog m_watchdog;
};

void TestHardeningDialogs::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void TestHardeningDialogs::InputEditWithoutANumberIsRefusedAndKeepsTheRest_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<int>("badId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("unused");
    for (const BadText& bad : NotNumbers())
        AddEditRows(bad.text, bad.name);
}

void TestHardeningDialogs::InputEditWithoutANumberIsRefusedAndKeepsTheRest()
{
    QFETCH(PileKind, kind);
    QFETCH(int, badId);
    QFETCH(QString, text);
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    designCase.pileKind = kind;
    const DesignCase before = designCase;
    QString message;
    bool stayedOpen = false;
    int focus = 0;
    AnswerNextModal([&](QWidget* modal) {
        for (const auto& [id, typed] : kTyped)
            EditOf(modal, id)->setText(typed);
        EditOf(modal, badId)->setText(text);
        ButtonOf(modal, kIdOk)->click();
        stayedOpen = modal->isVisible();
        focus = ControlId(modal->focusWidget());
        ButtonOf(modal, kIdCancel)->click();
    });
    AcceptNextMessageBox(&message);
    QCOMPARE(ui.ShowInputDialog(kind, designCase), kIdCancel);

    QCOMPARE(message, QString::fromUtf8(kNumberNeededMessage));
    QVERIFY(stayedOpen);
    QCOMPARE(focus, badId);
    // The exchange stopped at the bad edit: the edits before it were read, the rest not.
    const QList<int>& order = kind == PileKind::Round ? kRoundOrder : kSquareOrder;
    const qsizetype badPosition = order.indexOf(badId);
    for (qsizetype position = 0; position < order.size(); ++position) {
        const EditField& field = FieldOf(order[position]);
        const double expected
            = position < badPosition ? kTyped.at(field.id).toDouble() : before.*field.member;
        QCOMPARE(designCase.*field.member, expected);
    }
}

void TestHardeningDialogs::InputEditWithAnUnusableNumberIsRefusedByTheCalculation_data()
{
    QTest::addColumn<PileKind>("kind");
    QTest::addColumn<int>("editId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    for (const NumberText& number : Numbers()) {
        if (!(number.value > 0))
            AddEditRows(number.text, number.name, number.value);
    }
}

void TestHardeningDialogs::InputEditWithAnUnusableNumberIsRefusedByTheCalculation()
{
    QFETCH(PileKind, kind);
    QFETCH(int, editId);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    // The dialog takes any number; the calculation refuses it with the field's name, and
    // no results dialog opens.
    CQtDocumentUi ui(nullptr, {});
    CKelmoraDoc doc(ui);
    if (kind == PileKind::Square)
        doc.OnPileSquare();
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, editId)->setText(text);
        ButtonOf(modal, kIdOk)->click();
    });
    doc.OnCapForm();
    const EditField& field = FieldOf(editId);
    const double stored = doc.CurrentCase().*field.member;
    QCOMPARE(stored, value.toDouble());
    QCOMPARE(std::signbit(stored), std::signbit(value.toDouble()));

    QString message;
    AcceptNextMessageBox(&message);
    doc.RunCalculation();
    QCOMPARE(message, QString::fromUtf8(field.problemName) + QString::fromUtf8("必须为正数。"));
    QVERIFY(!doc.HasResult());
}

void TestHardeningDialogs::UntouchedLargestDoubleIsKeptThoughItsTextIsNot()
{
    // The largest double shows as 1.79769313486232e+308, which is beyond the double range
    // and would read as no number; left untouched, the edit keeps the value itself.
    const double largest = std::numeric_limits<double>::max();
    QVERIFY(!ParseDialogNumber(FormatDialogNumber(largest)));
    CQtDocumentUi ui(nullptr, {});
    DesignCase designCase;
    designCase.R = largest;
    AnswerNextModal([](QWidget* modal) { ButtonOf(modal, kIdOk)->click(); });
    QCOMPARE(ui.ShowInputDialog(PileKind::Round, designCase), kIdOk);
    QCOMPARE(designCase.R, largest);
}

void TestHardeningDialogs::DepthEditRefusesWhatIsNoPositiveNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    const QString notANumber = QString::fromUtf8(kNumberNeededMessage);
    const QString notPositive = QString::fromUtf8(kDepthMustBePositiveMessage);
    const QString tooSmall = QString::fromUtf8(kDepthTooSmallMessage);
    for (int button : { kIdcRecompute, kIdOk }) {
        const char* buttonName = button == kIdOk ? "save" : "recompute";
        // Positive, but the bars would need more than 2^31 tenths of a mm2.
        for (const char* tiny : { "1e-9", "4.9e-324" })
            QTest::addRow("%s on %s", tiny, buttonName) << QString(tiny) << button << tooSmall;
        for (const BadText& bad : NotNumbers())
            QTest::addRow("%s on %s", bad.name, buttonName) << bad.text << button << notANumber;
        for (const NumberText& number : Numbers()) {
            if (!(number.value > 0)) {
                QTest::addRow("%s on %s", number.name, buttonName)
                    << number.text << button << notPositive;
            }
        }
    }
}

void TestHardeningDialogs::DepthEditRefusesWhatIsNoPositiveNumber()
{
    QFETCH(QString, text);
    QFETCH(int, button);
    QFETCH(QString, message);
    CQtDocumentUi ui(nullptr, {});
    CapResultRecord record = FourPileRecord();
    const CapResultRecord before = record;
    QString shownMessage;
    bool stayedOpen = false;
    QString depthShown, asxShown;
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText(text);
        ButtonOf(modal, button)->click();
        stayedOpen = modal->isVisible();
        depthShown = EditOf(modal, kIdcH0Selected)->text();
        asxShown = EditOf(modal, kIdcAsx)->text();
        ButtonOf(modal, kIdCancel)->click();
    });
    AcceptNextMessageBox(&shownMessage);
    QCOMPARE(ui.ShowResultDialog(record), kIdCancel);

    QCOMPARE(shownMessage, message);
    QVERIFY(stayedOpen);
    // The previous depth is back, with its own areas.
    QCOMPARE(depthShown, QStringLiteral("0.933"));
    QCOMPARE(asxShown, FormatDialogNumber(before.evaluation.steel.Asx));
    QCOMPARE(LegacyResult(record.evaluation), LegacyResult(before.evaluation));
}

void TestHardeningDialogs::DepthEditTakesALongTextThatIsANumber()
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

void TestHardeningDialogs::ReadOnlyResultEditsTakeNoTyping()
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

QTEST_MAIN(TestHardeningDialogs)
#include "tst_hardening_dialogs.moc"
