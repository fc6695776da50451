// The dialogs' numbers through Qt's strings: what an edit holds goes to the document's number
// entry as UTF-8 and comes back as the same text. The readings and formats themselves are
// the document's (tests/document/number_entry_test.cpp).
#include "ui/framework/dialog_number.h"

#include <QTest>
#include <cmath>
#include <limits>

class DialogNumberTest : public QObject {
    Q_OBJECT

private slots:
    void ReadsWhatTheEditHolds_data();
    void ReadsWhatTheEditHolds();
    void ReadsBackWhatItShows();
};

void DialogNumberTest::ReadsWhatTheEditHolds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // NaN: no number
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("number") << "0.5" << 0.5;
    // Characters beyond Latin-1 reach the reader as UTF-8.
    QTest::newRow("ideographic space") << QString::fromUtf8("\u30000.5\u3000") << 0.5;
    // As a Chinese input method types them: full-width digits, point, signs and exponent.
    QTest::newRow("full-width digits") << QString::fromUtf8("１２") << 12.0;
    QTest::newRow("full-width point") << QString::fromUtf8("０．６") << 0.6;
    QTest::newRow("full-width minus") << QString::fromUtf8("－１．５") << -1.5;
    QTest::newRow("full-width plus and exponent") << QString::fromUtf8("＋１Ｅ３") << 1000.0;
    QTest::newRow("ideographic full stop") << QString::fromUtf8("０。６") << 0.6;
    QTest::newRow("mixed widths") << QString::fromUtf8("2０00") << 2000.0;
    QTest::newRow("full-width comma") << QString::fromUtf8("０，６") << none;
    QTest::newRow("full-width letters") << QString::fromUtf8("ａｂｃ") << none;
    QTest::newRow("embedded nul") << QString::fromLatin1("1\0"
                                                         "5",
        3) << none;
    QTest::newRow("letters") << "abc" << none;
}

void DialogNumberTest::ReadsWhatTheEditHolds()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> number = ParseDialogNumber(text);
    if (std::isnan(value)) {
        QVERIFY2(!number.has_value(), qPrintable(text));
        return;
    }
    QVERIFY2(number.has_value(), qPrintable(text));
    QCOMPARE(*number, value);
}

void DialogNumberTest::ReadsBackWhatItShows()
{
    // What the dialog shows, it reads back as the same value to 15 significant digits.
    for (const double value : { 0.987, 7494.2, 1.0 / 7.0, 123456.789, -0.000123 }) {
        const std::optional<double> back = ParseDialogNumber(FormatDialogNumber(value));
        QVERIFY(back.has_value());
        QVERIFY(std::fabs(*back - value) <= std::fabs(value) * 1e-14);
    }
    QCOMPARE(FormatDialogNumber(7494.2), QStringLiteral("7494.2"));
}

QTEST_APPLESS_MAIN(DialogNumberTest)
#include "dialog_number_test.moc"
