// The output menu of the main window: the calculation sheet of the last calculation as PDF
// and in the print preview, the plan of the current case in the save dialog's file type.
#include "document/kelmora_doc.h"
#include "scripted_document_ui.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/framework/print_preview.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/output_commands.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

//! The text of a PDF file by poppler's pdftotext, or a null string when it is not installed.
QString PdfText(const QString& path)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess process;
    process.start(pdftotext, { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, "-" });
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

//! Answers the next save dialog as a user who picks the file type at filterIndex in its
//! list, types name and presses Enter; records the dialog's title and defaults first.
void AnswerSaveDialog(const QString& name, int filterIndex = 0, QStringList* seen = nullptr)
{
    AnswerNextModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!dialog || !edit || !types) {
            QTest::qFail("expected Qt's own file dialog", __FILE__, __LINE__);
            modal->close();
            return;
        }
        if (seen)
            *seen << dialog->windowTitle() << edit->text() << dialog->nameFilters()
                  << (dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
        // As a choice in the list does, which also swaps the extension in the name box.
        types->setCurrentIndex(filterIndex);
        emit types->activated(filterIndex);
        edit->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    });
}

} // namespace

class OutputCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UsePrintModule(QStringLiteral(KELMORA_PRINT_MODULE_PATH)); }
    void init();
    void cleanup();
    void SheetCommandsAskForACalculationFirst_data();
    void SheetCommandsAskForACalculationFirst();
    void ExportedSheetIsTheLastCalculationWithItsSelectedDepth();
    void SheetDialogOffersKelmoraPdf();
    void PrintCommandPreviewsTheSheet();
    void PrintingWithoutThePrintModuleSaysSo();
    void PlanIsWrittenInTheChosenFileType_data();
    void PlanIsWrittenInTheChosenFileType();
    void FailedWriteNamesTheFileAndTheReason();

private:
    void Trigger(int id);
    //! Square piles, form 4, calculated with the depth overruled to 1.1 m.
    void CalculateSquareForm4();

    ModalWatchdog m_watchdog;
    std::unique_ptr<QTemporaryDir> m_folder;
    ScriptedDocumentUi* m_ui = nullptr; // owned by the frame
    std::unique_ptr<CMainFrame> m_frame;
};

void OutputCommandsTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_frame = std::make_unique<CMainFrame>([this](QWidget*, std::function<void()>) {
        auto ui = std::make_unique<ScriptedDocumentUi>();
        // An engineer who types cap form 4 and, in the results dialog, overrules the depth
        // with 1.1 m before leaving it.
        ui->editInputs = [](DesignCase& designCase) { designCase.capForm = 4; };
        ui->editResult = [](CapResultRecord& record) {
            record.evaluation = EvaluateDesign(record.designCase, 1.1);
        };
        m_ui = ui.get();
        return ui;
    });
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

void OutputCommandsTest::cleanup()
{
    QCOMPARE(PendingAnswerCount(), 0);
    ClearPendingAnswers();
    m_frame.reset();
    m_folder.reset();
}

void OutputCommandsTest::Trigger(int id)
{
    for (QAction* top : m_frame->menuBar()->actions()) {
        if (!top->menu())
            continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->data().toInt() == id) {
                item->trigger();
                return;
            }
        }
    }
    QFAIL("no menu item carries the command");
}

void OutputCommandsTest::CalculateSquareForm4()
{
    CKelmoraDoc& document = m_frame->GetDocument();
    document.OnPileSquare();
    document.OnCapForm();
    document.RunCalculation();
    QVERIFY(document.HasResult());
}

void OutputCommandsTest::SheetCommandsAskForACalculationFirst_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("export") << kIdExportSheet;
    QTest::newRow("print") << kIdPrintSheet;
}

void OutputCommandsTest::SheetCommandsAskForACalculationFirst()
{
    QFETCH(int, id);
    QString text, caption;
    AcceptNextMessageBox(&text, &caption);
    Trigger(id);
    QCOMPARE(text, QStringLiteral("请先进行冲切、剪切、配筋计算。"));
    QCOMPARE(caption, QStringLiteral("承台计算"));
    // Nothing else opened: no file dialog, no preview.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_watchdog.ClosedCount(), 0);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
}

void OutputCommandsTest::ExportedSheetIsTheLastCalculationWithItsSelectedDepth()
{
    CalculateSquareForm4();
    // The inputs change after the calculation; the sheet keeps those it was computed from.
    m_frame->GetDocument().OnPileRound();
    AnswerSaveDialog(m_folder->filePath(QStringLiteral("sheet")));
    Trigger(kIdExportSheet);

    const QString path = m_folder->filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ReadFile(path).startsWith("%PDF-"));
    const QString text = PdfText(path);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Square piles, form 4, defaults: the depths of the batch's known row.
    for (const char* part : { "桩型：方桩", "承台形式：4", "角桩冲切所需 h0 = 0.871 m",
             "整体冲切所需 h0 = 1.047 m", "剪切所需 h0 = 0.643 m", "选用 h0 = 1.100 m" })
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
}

void OutputCommandsTest::SheetDialogOffersKelmoraPdf()
{
    CalculateSquareForm4();
    QStringList seen;
    AnswerNextModal([&seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        seen << dialog->windowTitle()
             << modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()
             << dialog->nameFilters()
             << (dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
        dialog->reject();
    });
    Trigger(kIdExportSheet);
    QCOMPARE(seen, (QStringList { "导出计算书", "kelmora.pdf", "PDF文件 (*.pdf)", "save" }));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
}

void OutputCommandsTest::PrintCommandPreviewsTheSheet()
{
    CalculateSquareForm4();
    int pages = -1;
    QString title;
    AnswerNextModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        QVERIFY(preview);
        title = preview->windowTitle();
        auto* pagesView = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(pagesView);
        // The preview paints the sheet when it is first shown.
        QTRY_VERIFY(pagesView->pageCount() > 0);
        pages = pagesView->pageCount();
        preview->reject();
    });
    Trigger(kIdPrintSheet);
    QCOMPARE(title, QStringLiteral("打印计算书"));
    QCOMPARE(pages, 1); // the sheet of a four-pile cap fits one A4 page
}

void OutputCommandsTest::PrintingWithoutThePrintModuleSaysSo()
{
    CalculateSquareForm4();
    const QString missing = m_folder->filePath(QStringLiteral("kelmora-print.so"));
    UsePrintModule(missing);
    QString text;
    AcceptNextMessageBox(&text);
    Trigger(kIdPrintSheet);
    UsePrintModule(QStringLiteral(KELMORA_PRINT_MODULE_PATH));
    QVERIFY2(text.startsWith(QStringLiteral("无法打印：打印组件 %1 无法载入（").arg(missing)),
        qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("）。请重新安装承台计算。")), qPrintable(text));
    // Only the message opened: no preview.
    QCOMPARE(m_watchdog.ClosedCount(), 0);
}

void OutputCommandsTest::PlanIsWrittenInTheChosenFileType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter"); // position in the dialog's list: PNG, SVG, PDF, DXF
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << "plan" << 0 << "plan.png" << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("svg") << "plan" << 1 << "plan.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "plan" << 2 << "plan.pdf" << QByteArray("%PDF-");
    QTest::newRow("dxf") << "plan" << 3 << "plan.dxf" << QByteArray("999\ndxflib");
    QTest::newRow("typed extension") << "plan.svg" << 0 << "plan.svg" << QByteArray("<?xml");
}

void OutputCommandsTest::PlanIsWrittenInTheChosenFileType()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    // The plan of the current case, square piles of form 3, needs no calculation.
    m_frame->GetDocument().OnPileSquare();
    QStringList seen;
    AnswerSaveDialog(m_folder->filePath(typed), filter, &seen);
    Trigger(kIdExportPlan);

    QCOMPARE(seen.mid(0, 2), (QStringList { "导出平面图", "kelmora.png" }));
    QCOMPARE(seen.size(), 7);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList { written });
    const QByteArray bytes = ReadFile(m_folder->filePath(written));
    QVERIFY(bytes.startsWith(start));
    if (written.endsWith(QLatin1String(".svg"))) {
        // The three piles of form 3 as squares of 0.5 m, at 1:20 12.5 mm a side.
        QCOMPARE(bytes.count("class=\"pile\""), 3);
        QVERIFY(!bytes.contains("<circle"));
        QVERIFY(bytes.contains("承台平面图 1:20（尺寸单位：mm）"));
    }
    if (written.endsWith(QLatin1String(".dxf")))
        QVERIFY(bytes.contains("$DWGCODEPAGE\n  3\nANSI_936"));
}

void OutputCommandsTest::FailedWriteNamesTheFileAndTheReason()
{
    CalculateSquareForm4();
    const QString path = m_folder->filePath(QStringLiteral("no such folder/sheet.pdf"));
    QString text;
    AnswerSaveDialog(path);
    AcceptNextMessageBox(&text);
    Trigger(kIdExportSheet);
    QVERIFY2(text.contains(path), qPrintable(text));
    QVERIFY2(text.size() > text.indexOf(path) + path.size() + 2, qPrintable(text)); // a reason
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(OutputCommandsTest)
#include "output_commands_test.moc"
