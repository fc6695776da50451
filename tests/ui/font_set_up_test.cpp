// The start-up's font set-up: whatever the order in which the program starts it, lets it go on
// and waits for it, it ends (a lost wake-up would hang the start or the exit), and the fonts
// are read once.
#include "ui/shell/font_set_up.h"

#include <QFontDatabase>
#include <QTest>

class FontSetUpTest final : public QObject {
    Q_OBJECT
private slots:
    void EndsInEveryOrder_data();
    void EndsInEveryOrder();
};

enum class Step { Continue, Await, Finish };
Q_DECLARE_METATYPE(QList<Step>)

void FontSetUpTest::EndsInEveryOrder_data()
{
    QTest::addColumn<QList<Step>>("steps");
    // First: the set-up given up while fontconfig is still being read, as when the program
    // fails before its application object exists.
    QTest::newRow("never continued") << QList<Step> {};
    QTest::newRow("continued") << QList<Step> { Step::Continue };
    // As the program runs it: the main window waits for fontconfig before its first text.
    QTest::newRow("continued, then awaited") << QList<Step> { Step::Continue, Step::Await };
    QTest::newRow("awaited, then continued") << QList<Step> { Step::Await, Step::Continue };
    QTest::newRow("continued, then finished twice")
        << QList<Step> { Step::Continue, Step::Finish, Step::Finish };
    QTest::newRow("finished, then continued and awaited")
        << QList<Step> { Step::Finish, Step::Continue, Step::Await };
}

void FontSetUpTest::EndsInEveryOrder()
{
    QFETCH(QList<Step>, steps);
    {
        CFontSetUp setUp;
        for (const Step step : steps) {
            if (step == Step::Continue)
                setUp.ContinueWithApplication();
            else if (step == Step::Await)
                CFontSetUp::AwaitConfiguration();
            else
                setUp.Finish();
        }
    } // the destructor waits for the thread: a hang here fails the test by its timeout
    CFontSetUp::AwaitConfiguration(); // none under way: returns at once
    // The database the thread filled, or the one this reading fills, is the system's.
    QVERIFY(!QFontDatabase::families().isEmpty());
}

QTEST_MAIN(FontSetUpTest)
#include "font_set_up_test.moc"
