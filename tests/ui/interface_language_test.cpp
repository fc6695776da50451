// The English interface: chosen by the system's language, every menu, dialog and message in
// English and whole in its dialogs, and the results file the same as in Chinese.
#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/system_error_text.h"
#include "document/ui_text.h"
#include "support/dialog_fixtures.h"
#include "support/layout_check.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/cap_result_dlg.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/round_pile_dlg.h"
#include "ui/dialogs/square_pile_dlg.h"
#include "ui/shell/interface_language.h"
#include "ui/shell/main_frame.h"

#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cerrno>

namespace {

// Checks the English texts of the main window, the dialogs and the document's messages, then
// compares results files saved with and without the translation. Qt Test runs initTestCase before
// everything else, and it installs English for the whole run; the other slots follow in the order
// they are declared. The results file test removes the translations halfway and does not put them
// back, so it has to stay the last slot. SaveOneRow makes a new main window at each call, so both
// files come from the same steps and differ only in the language installed.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // The placeholder keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

//! New on path and one saved calculation of the default case, through the real dialogs.
QByteArray SaveOneRow(const QString& path)
{
    CMainFrame frame;
    // The answer must be waiting before the command runs, since the command opens the file dialog.
    AnswerNextFileDialog(path);
    frame.OnCommand(kIdResultFileNew);
    AnswerNextModal([](QWidget* modal) { ButtonOf(modal, kIdOk)->click(); });
    frame.OnCommand(kIdRunCalculation);
    // Closes the results file before it is read back.
    frame.OnCommand(kIdResultFileClose);
    return ReadFile(path);
}

void RemoveTranslations()
{
    // findChildren returns a list of its own, so deleting the translators inside the loop does not
    // disturb it.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The document's texts have a translator hook of their own, which removing Qt's translators
    // does not reset.
    SetUiTextTranslator(nullptr);
}

} // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void LanguageFollowsTheSystem_data();
    void LanguageFollowsTheSystem();
    void initTestCase();
    void cleanup();
    void MenusAndTitleReadEnglish();
    void DialogsReadEnglishAndShowWhole();
    void DocumentMessagesAndSystemErrorsReadEnglish();
    void ResultsFileIsTheSameAsInChinese();

private:
    ModalWatchdog m_watchdog;
};

void InterfaceLanguageTest::LanguageFollowsTheSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << "en_US" << true;
    QTest::newRow("en_GB") << "en_GB" << true;
    QTest::newRow("zh_CN") << "zh_CN" << false;
    QTest::newRow("zh_TW") << "zh_TW" << false;
    QTest::newRow("de_DE, no translation: Chinese") << "de_DE" << false;
    // The "C" locale names no language and must not count as English.
    QTest::newRow("C") << "C" << false;
}

void InterfaceLanguageTest::LanguageFollowsTheSystem()
{
    QFETCH(QString, locale);
    QFETCH(bool, english);
    // Compared as a yes or no, so a false row shows only that English was not chosen.
    QCOMPARE(ChooseInterfaceLanguage(QLocale(locale)) == InterfaceLanguage::English, english);
}

void InterfaceLanguageTest::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so they never compare against
    // untranslated texts.
    QVERIFY(InstallInterfaceLanguage(
        *qApp, InterfaceLanguage::English, QStringLiteral(KELMORA_TRANSLATIONS_DIR)));
}

void InterfaceLanguageTest::cleanup()
{
    // Counted, then cleared, then checked: a failing QCOMPARE returns at once and must not leave
    // answers for the next test.
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void InterfaceLanguageTest::MenusAndTitleReadEnglish()
{
    CMainFrame frame;
    QStringList titles;
    for (const QAction* top : frame.menuBar()->actions())
        titles << top->text();
    // The order counts as well as the words. The letters after the ampersands, F, J, P, D, R, T, V
    // and H, are the Alt keys and differ from one another.
    QCOMPARE(titles,
        QStringList({ "&File", "Pro&ject", "&Piles", "Cap &dimensions", "&Run calculation",
            "Ou&tput", "&View", "&Help" }));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled - Pile Cap Design"));
    QCOMPARE(frame.GetStatusBar()->currentMessage(), QStringLiteral("Ready"));
    QCOMPARE(frame.ResultFilePaneText(), QStringLiteral("Results file: none"));
    // No Chinese is left anywhere in the menus.
    for (const QAction* action : frame.menuBar()->findChildren<QAction*>()) {
        // The CJK blocks begin at U+2E80, and full-width punctuation lies above that too. An
        // ideographic comma, U+3001, would fail, while Latin letters and a dash such as U+2013
        // pass.
        for (const QString& text : { action->text(), action->statusTip() })
            for (const QChar ch : text)
                QVERIFY2(ch.unicode() < 0x2e80, qPrintable(text));
    }
}

void InterfaceLanguageTest::DialogsReadEnglishAndShowWhole()
{
    DesignCase roundCase;
    DesignCase squareCase;
    squareCase.pileKind = PileKind::Square;
    CapResultRecord record = FourPileRecord();
    // The constructors already create the controls and captions, so the dialogs are inspected
    // without DoModal and no answer is queued.
    CRoundPileDlg round(roundCase);
    CSquarePileDlg square(squareCase);
    CCapResultDlg result(record);
    QCOMPARE(round.windowTitle(), QStringLiteral("Cap form and dimensions (round piles)"));
    QCOMPARE(square.windowTitle(), QStringLiteral("Cap form and dimensions (square piles)"));
    QCOMPARE(ButtonOf(&round, 1008)->text(), QStringLiteral("6 or 7 piles"));
    QCOMPARE(ButtonOf(&result, kIdOk)->text(), QStringLiteral("Save result"));
    // Longer words than the Chinese: every caption must still fit its control.
    for (const QWidget* dialog : { static_cast<QWidget*>(&round), static_cast<QWidget*>(&square),
             static_cast<QWidget*>(&result) })
        QVERIFY2(LayoutProblems(dialog).isEmpty(), qPrintable(LayoutProblems(dialog).join('\n')));
}

void InterfaceLanguageTest::DocumentMessagesAndSystemErrorsReadEnglish()
{
    DesignCase designCase;
    // Zero is the boundary case: the width must be greater than it.
    designCase.b = 0;
    QCOMPARE(FindInputProblem(designCase),
        std::optional<std::string>("Column width b must be a positive number."));
    QCOMPARE(SystemErrorText(ENOSPC), std::string("no space left on the disk"));
    QCOMPARE(UiText("CKelmoraDoc", kNoResultFileMessage),
        std::string("No results file is open; choose one in the File menu."));
}

void InterfaceLanguageTest::ResultsFileIsTheSameAsInChinese()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // English has to come first, because RemoveTranslations cannot be undone within this test.
    const QByteArray english = SaveOneRow(folder.filePath(QStringLiteral("english.rst")));
    RemoveTranslations();
    const QByteArray chinese = SaveOneRow(folder.filePath(QStringLiteral("chinese.rst")));
    // Two unreadable files would compare equal as "<missing>"; the header check below rules that
    // out.
    QCOMPARE(english, chinese);
    // The header and one row, in GBK: "      桩承台计算结果" begins it.
    QVERIFY(english.startsWith(QByteArray("      \xd7\xae\xb3\xd0\xcc\xa8")));
    // Twelve header lines, counting the blank one before the column titles, plus one row make 13
    // line ends.
    QCOMPARE(english.count("\r\n"), 13);
}

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
