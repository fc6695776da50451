// How dialog edits show and read numbers.
#include "ui/framework/dialog_number.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>

class TestDialogNumber : public QObject {
    Q_OBJECT

private slots:
    void FormatsLikePercentFifteenG_data();
    void FormatsLikePercentFifteenG();
    void ReadsNumbers_data();
    void ReadsNumbers();
    void RefusesWhatIsNotANumber_data();
    void RefusesWhatIsNotANumber();
    void RoundTripsFifteenDigits();
    void IgnoresACommaDecimalLocale();
};

void TestDialogNumber::FormatsLikePercentFifteenG_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The defaults and the results the dialogs show.
    QTest::newRow("pile size") << 0.5 << "0.5";
    QTest::newRow("spacing ratio") << 3.5 << "3.5";
    QTest::newRow("edge ratio, no trailing zeros") << 1.0 << "1";
    QTest::newRow("column side") << 0.6 << "0.6";
    QTest::newRow("pile force") << 2000.0 << "2000";
    QTest::newRow("area") << 7494.2 << "7494.2";
    QTest::newRow("depth") << 0.987 << "0.987";
    // %.15g's own choices: 15 significant digits, exponent form outside 1e-5 … 1e15.
    QTest::newRow("sum not exact in binary") << 0.1 + 0.2 << "0.3";
    QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("negative") << -2.25 << "-2.25";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("large") << 1e15 << "1e+15";
    QTest::newRow("just below exponent form") << 123456789012345.0 << "123456789012345";
    QTest::newRow("small") << 0.00001 << "1e-05";
    QTest::newRow("just above exponent form") << 0.0001 << "0.0001";
}

void TestDialogNumber::FormatsLikePercentFifteenG()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatDialogNumber(value), text);
}

void TestDialogNumber::ReadsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "2000" << 2000.0;
    QTest::newRow("decimal") << "0.5" << 0.5;
    QTest::newRow("negative") << "-1.5" << -1.5;
    QTest::newRow("plus sign") << "+1.5" << 1.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "3." << 3.0;
    QTest::newRow("exponent") << "1.2e3" << 1200.0;
    QTest::newRow("capital exponent") << "1E-2" << 0.01;
    QTest::newRow("surrounding spaces") << "  0.6  " << 0.6;
    QTest::newRow("tabs and line end") << "\t1500\r\n" << 1500.0;
    QTest::newRow("ideographic space") << QString::fromUtf8("\u30000.5") << 0.5;
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    // Too small for a double is not out of range: the C library gives zero.
    QTest::newRow("underflow") << "1e-400" << 0.0;
}

void TestDialogNumber::ReadsNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> number = ParseDialogNumber(text);
    QVERIFY2(number.has_value(), qPrintable(text));
    // Exact: each text is the shortest decimal of its double (or exactly zero).
    QCOMPARE(*number, value);
}

void TestDialogNumber::RefusesWhatIsNotANumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("only spaces") << "   ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("trailing letters") << "0.5m";
    QTest::newRow("inner space") << "1 5";
    QTest::newRow("comma decimal") << "0,5";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("bare sign") << "-";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("nan") << "nan";
    QTest::newRow("NAN") << "NAN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("negative infinity") << "-infinity";
    QTest::newRow("overflow") << "1e400";
    QTest::newRow("negative overflow") << "-1e400";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("full-width digits") << QString::fromUtf8("１２");
    QTest::newRow("embedded nul") << QString::fromLatin1("1\0"
                                                         "5",
        3);
}

void TestDialogNumber::RefusesWhatIsNotANumber()
{
    QFETCH(QString, text);
    QVERIFY2(!ParseDialogNumber(text).has_value(), qPrintable(text));
}

void TestDialogNumber::RoundTripsFifteenDigits()
{
    // What the dialog shows, it reads back as the same value to 15 significant digits.
    for (const double value : { 0.987, 7494.2, 1.0 / 7.0, 123456.789, -0.000123 }) {
        const std::optional<double> back = ParseDialogNumber(FormatDialogNumber(value));
        QVERIFY(back.has_value());
        QVERIFY(std::fabs(*back - value) <= std::fabs(value) * 1e-14);
    }
}

void TestDialogNumber::IgnoresACommaDecimalLocale()
{
    // The desktop sets the user's locale; a German one writes decimals with a comma.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no German locale on this machine");
    const QString text = FormatDialogNumber(0.5);
    const std::optional<double> number = ParseDialogNumber(QStringLiteral("0.5"));
    const std::optional<double> comma = ParseDialogNumber(QStringLiteral("0,5"));
    const std::optional<double> tiny = ParseDialogNumber(QStringLiteral("2.5e-400"));
    std::setlocale(LC_NUMERIC, previous.c_str());
    QCOMPARE(text, QStringLiteral("0.5"));
    QCOMPARE(number, std::optional<double>(0.5));
    QVERIFY(!comma.has_value());
    QCOMPARE(tiny, std::optional<double>(0.0));
}

QTEST_APPLESS_MAIN(TestDialogNumber)
#include "tst_framework_number.moc"
