// The document's user-interface operations on Qt: message box, file dialog, plan redraw.
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/framework/message_box.h"
#include "ui/framework/result_file_dialog.h"
#include "ui/shell/qt_document_ui.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Checks CQtDocumentUi against the Qt dialogs it opens, and its redraw callback. A dialog call
// does not return until the dialog is gone, so each dialog test first queues an answer, then makes
// the call. The queued answer reads what the dialog shows into local variables and dismisses it,
// and the test compares those variables once the call has returned. One queued answer serves one
// dialog, so a test that asks three questions queues three in turn. The cleanup step after each
// test or data row fails it if an answer was queued and no dialog came to use it.
class QtDocumentUiTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void MessageBoxHasTheTitleAndOneOkButton();
    void FileDialogStartsWithTheNameAndFilters();
    void FileDialogIsTitledForItsPurpose_data();
    void FileDialogIsTitledForItsPurpose();
    void YesNoQuestionDefaultsToNo();
    void NoFileOfferHasNewOpenAndCancel_data();
    void NoFileOfferHasNewOpenAndCancel();
    void FileDialogCompletesTheName_data();
    void FileDialogCompletesTheName();
    void FileDialogCancelGivesNothing();
    void FileDialogTakesAnExistingFileWithoutAsking();
    void RedrawPlanCallsTheView();

private:
    // Built once with the test object, so the same watchdog stands behind every test here, not a
    // new one for each.
    ModalWatchdog m_watchdog;
};

void QtDocumentUiTest::cleanup()
{
    // The count is taken before the queue is emptied, and the comparison comes last because a
    // failing QCOMPARE returns at once. In another order a leftover answer could stay queued and
    // dismiss the first dialog of the next test.
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void QtDocumentUiTest::MessageBoxHasTheTitleAndOneOkButton()
{
    CQtDocumentUi ui(nullptr, {});
    QString caption;
    QString text;
    int buttons = 0;
    bool hasOk = false;
    // The lambda writes to the locals by reference while ShowMessage is still running, so they
    // must be declared before it and outlive the call. A failing QVERIFY in here leaves only the
    // lambda; the test body goes on to its own comparisons.
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        hasOk = box->button(QMessageBox::Ok) != nullptr;
        box->button(QMessageBox::Ok)->click();
    });
    ui.ShowMessage("未给定文件名，请选择菜单“文件”");
    QCOMPARE(caption, QString::fromUtf8("承台计算"));
    QCOMPARE(text, QString::fromUtf8("未给定文件名，请选择菜单“文件”"));
    QCOMPARE(buttons, 1);
    QVERIFY(hasOk);
}

void QtDocumentUiTest::FileDialogStartsWithTheNameAndFilters()
{
    CQtDocumentUi ui(nullptr, {});
    QString typedName;
    QStringList filters;
    bool qtsOwn = false;
    bool opens = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // The name field is found by the object name that Qt's own file dialog gives it. A native
        // dialog has no such child widget, so this read depends on the DontUseNativeDialog option
        // checked below.
        typedName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        filters = dialog->nameFilters();
        qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
        opens = dialog->acceptMode() == QFileDialog::AcceptOpen;
        dialog->reject();
    });
    // Rejecting the dialog must come back as no path at all, not as an empty string.
    QCOMPARE(ui.ChooseResultFile(ResultFileChoice::Open), std::nullopt);
    QCOMPARE(typedName, QStringLiteral("kelmora"));
    QCOMPARE(filters,
        QStringList({ QString::fromUtf8("rst文件 (*.rst)"), QString::fromUtf8("所有文件 (*)") }));
    QVERIFY(qtsOwn);
    QVERIFY(opens);
}

void QtDocumentUiTest::FileDialogIsTitledForItsPurpose_data()
{
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("saves");
    // The purpose travels through the table as an int and is cast back to ResultFileChoice in the
    // test. New must show a saving dialog and Open an opening one.
    QTest::newRow("new") << int(ResultFileChoice::New) << QString::fromUtf8("新建")
                         << QString::fromUtf8("新建(&N)") << true;
    QTest::newRow("open") << int(ResultFileChoice::Open) << QString::fromUtf8("打开")
                          << QString::fromUtf8("打开(&O)") << false;
}

void QtDocumentUiTest::FileDialogIsTitledForItsPurpose()
{
    QFETCH(int, purpose);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QFETCH(bool, saves);
    CQtDocumentUi ui(nullptr, {});
    QString shownTitle;
    QStringList buttons;
    bool savesShown = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        shownTitle = dialog->windowTitle();
        // The accept button is not picked out by name: the captions of all push buttons are
        // collected, and the wanted one has to be among them. On failure the joined list shows
        // what was there.
        for (const QPushButton* shown : dialog->findChildren<QPushButton*>())
            buttons << shown->text();
        savesShown = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->reject();
    });
    QCOMPARE(ui.ChooseResultFile(ResultFileChoice(purpose)), std::nullopt);
    QCOMPARE(shownTitle, title);
    QVERIFY2(buttons.contains(button), qPrintable(buttons.join(QLatin1Char('|'))));
    QCOMPARE(savesShown, saves);
}

void QtDocumentUiTest::YesNoQuestionDefaultsToNo()
{
    CQtDocumentUi ui(nullptr, {});
    QString caption;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        // Checking the default button first separates two failures: a wrong default, and a Return
        // key that does not reach the default.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        // Enter, as a hurried engineer presses it, answers the default.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(!ui.AskYesNo("清空并重新开始？"));
    QCOMPARE(caption, QString::fromUtf8("承台计算"));
    // Yes is clicked so that a method that returned false every time would fail here.
    AnswerNextModal([](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
    });
    QVERIFY(ui.AskYesNo("清空并重新开始？"));
    // Leaving the question with Escape has to count as No, so that nothing is cleared by backing
    // out.
    AnswerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QVERIFY(!ui.AskYesNo("清空并重新开始？"));
}

void QtDocumentUiTest::NoFileOfferHasNewOpenAndCancel_data()
{
    QTest::addColumn<QString>("press"); //!< a button caption, or "Escape"
    QTest::addColumn<int>("answer");
    QTest::newRow("new") << QString::fromUtf8("新建(&N)...") << int(NoFileAnswer::NewFile);
    QTest::newRow("open") << QString::fromUtf8("打开(&O)...") << int(NoFileAnswer::OpenFile);
    // This row presses the key instead of a button, so it needs no caption for Cancel. The total
    // of three buttons is checked in every row.
    QTest::newRow("escape") << QStringLiteral("Escape") << int(NoFileAnswer::Cancel);
}

void QtDocumentUiTest::NoFileOfferHasNewOpenAndCancel()
{
    QFETCH(QString, press);
    QFETCH(int, answer);
    CQtDocumentUi ui(nullptr, {});
    QString text;
    int buttons = 0;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        buttons = box->buttons().size();
        if (press == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            qobject_cast<QPushButton*>(FindButtonByText(box, press))->click();
    });
    QCOMPARE(int(ui.AskForResultFile("未给定文件名，请选择菜单“文件”")), answer);
    QCOMPARE(text, QString::fromUtf8("未给定文件名，请选择菜单“文件”"));
    QCOMPARE(buttons, 3);
}

void QtDocumentUiTest::FileDialogCompletesTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // A name without an extension gains ".rst", so "results" becomes "results.rst". A name that
    // already has one is kept, even a foreign one such as "results.txt", and "cap.rst" must not
    // turn into "cap.rst.rst".
    QTest::newRow("no extension") << "results"
                                  << "results.rst";
    QTest::newRow("the initial name") << "kelmora"
                                      << "kelmora.rst";
    QTest::newRow("own extension") << "results.txt"
                                   << "results.txt";
    QTest::newRow("rst already") << "cap.rst"
                                 << "cap.rst";
    QTest::newRow("Chinese name") << QString::fromUtf8("承台") << QString::fromUtf8("承台.rst");
}

void QtDocumentUiTest::FileDialogCompletesTheName()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CQtDocumentUi ui(nullptr, {});
    // A file that does not exist yet is a valid choice: New creates it.
    AnswerNextFileDialog(folder.filePath(typed));
    const std::optional<std::string> path = ui.ChooseResultFile(ResultFileChoice::Open);
    QVERIFY(path.has_value());
    // The path comes back as bytes in a std::string. decodeName turns them into a QString by Qt's
    // file name encoding, which matters for the row with the Chinese name.
    QCOMPARE(QFile::decodeName(QByteArray::fromStdString(*path)), folder.filePath(chosen));
    // Choosing a file only yields its path; the dialog must not create the file itself.
    QVERIFY(!QFile::exists(folder.filePath(chosen)));
}

void QtDocumentUiTest::FileDialogCancelGivesNothing()
{
    CQtDocumentUi ui(nullptr, {});
    AnswerNextFileDialog(QString());
    QCOMPARE(ui.ChooseResultFile(ResultFileChoice::Open), std::nullopt);
}

void QtDocumentUiTest::FileDialogTakesAnExistingFileWithoutAsking()
{
    QTemporaryDir folder;
    QFile existing(folder.filePath("old.rst"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("rows\r\n");
    // Closing writes the buffered bytes out, so the file is complete on disk before the dialog
    // looks at the folder.
    existing.close();
    CQtDocumentUi ui(nullptr, {});
    // An overwrite question would be a second modal widget that nothing answers.
    AnswerNextFileDialog(folder.filePath("old"));
    const std::optional<std::string> path = ui.ChooseResultFile(ResultFileChoice::Open);
    QVERIFY(path.has_value());
    // The typed "old" is completed to "old.rst", the file that exists, so the completed name is
    // the one that could have raised a question.
    QCOMPARE(QString::fromStdString(*path), folder.filePath("old.rst"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(m_watchdog.ClosedCount(), 0);
}

void QtDocumentUiTest::RedrawPlanCallsTheView()
{
    // The counter is compared straight after the calls with no event loop in between, so each
    // RedrawPlan must run the callback at once. Two calls have to give two redraws, not one merged
    // redraw.
    int redraws = 0;
    CQtDocumentUi ui(nullptr, [&redraws] { ++redraws; });
    ui.RedrawPlan();
    ui.RedrawPlan();
    QCOMPARE(redraws, 2);
    CQtDocumentUi withoutView(nullptr, {});
    withoutView.RedrawPlan(); // no view yet: nothing to do, and no crash
}

// Supplies main() with the application object that the dialogs need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(QtDocumentUiTest)
#include "qt_document_ui_test.moc"
