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

class QtDocumentUiTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void MessageBoxHasTheTitleAndOneOkButton();
    void FileDialogStartsWithTheNameAndFilters();
    void FileDialogCompletesTheName_data();
    void FileDialogCompletesTheName();
    void FileDialogCancelGivesNothing();
    void FileDialogTakesAnExistingFileWithoutAsking();
    void RedrawPlanCallsTheView();

private:
    ModalWatchdog m_watchdog;
};

void QtDocumentUiTest::cleanup()
{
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
        typedName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        filters = dialog->nameFilters();
        qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
        opens = dialog->acceptMode() == QFileDialog::AcceptOpen;
        dialog->reject();
    });
    QCOMPARE(ui.ChooseResultFile(), std::nullopt);
    QCOMPARE(typedName, QStringLiteral("kelmora"));
    QCOMPARE(filters,
        QStringList({ QString::fromUtf8("rst文件 (*.rst)"), QString::fromUtf8("所有文件 (*)") }));
    QVERIFY(qtsOwn);
    QVERIFY(opens);
}

void QtDocumentUiTest::FileDialogCompletesTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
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
    const std::optional<std::string> path = ui.ChooseResultFile();
    QVERIFY(path.has_value());
    QCOMPARE(QFile::decodeName(QByteArray::fromStdString(*path)), folder.filePath(chosen));
    QVERIFY(!QFile::exists(folder.filePath(chosen)));
}

void QtDocumentUiTest::FileDialogCancelGivesNothing()
{
    CQtDocumentUi ui(nullptr, {});
    AnswerNextFileDialog(QString());
    QCOMPARE(ui.ChooseResultFile(), std::nullopt);
}

void QtDocumentUiTest::FileDialogTakesAnExistingFileWithoutAsking()
{
    QTemporaryDir folder;
    QFile existing(folder.filePath("old.rst"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("rows\r\n");
    existing.close();
    CQtDocumentUi ui(nullptr, {});
    // An overwrite question would be a second modal widget that nothing answers.
    AnswerNextFileDialog(folder.filePath("old"));
    const std::optional<std::string> path = ui.ChooseResultFile();
    QVERIFY(path.has_value());
    QCOMPARE(QString::fromStdString(*path), folder.filePath("old.rst"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(m_watchdog.ClosedCount(), 0);
}

void QtDocumentUiTest::RedrawPlanCallsTheView()
{
    int redraws = 0;
    CQtDocumentUi ui(nullptr, [&redraws] { ++redraws; });
    ui.RedrawPlan();
    ui.RedrawPlan();
    QCOMPARE(redraws, 2);
    CQtDocumentUi withoutView(nullptr, {});
    withoutView.RedrawPlan(); // no view yet: nothing to do, and no crash
}

QTEST_MAIN(QtDocumentUiTest)
#include "qt_document_ui_test.moc"
