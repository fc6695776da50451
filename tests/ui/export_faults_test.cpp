// Every file the desktop program exports, onto a disk that fails part way through: the
// engineer is told which file and why, the file there before is left as it was, and no
// temporary file stays beside it. The failing disk is a limit on the size of the files this
// process may write (what a full disk does to a write part way, without needing one).
#include "document/kelmora_doc.h"
#include "scripted_document_ui.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/project_document.h"
#include "ui/shell/project_shell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

const QByteArray kOld = "yesterday's output\n";

ProjectCap Cap(const char* name, CapForm form)
{
    ProjectCap cap;
    cap.name = name;
    cap.designCase.capForm = form;
    return cap;
}

//! Answers the next save dialog with path, as a user who types it and confirms replacing the
//! file there.
void AnswerSaveDialog(const QString& path)
{
    AnswerNextModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!dialog || !edit) {
            QTest::qFail("expected Qt's own file dialog", __FILE__, __LINE__);
            modal->close();
            return;
        }
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        edit->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

//! While it lives, no file this process writes may grow beyond a few bytes more than the
//! old output: each export's write fails with EFBIG ("File too large").
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of the process ending
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit small { 64, m_previous.rlim_max };
        m_bSet = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool IsSet() const { return m_bSet; }

private:
    rlimit m_previous {};
    bool m_bSet = false;
};

} // namespace

class ExportFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void AFailedExportSaysWhyAndKeepsTheOldFile_data();
    void AFailedExportSaysWhyAndKeepsTheOldFile();

private:
    void Trigger(int id);

    ModalWatchdog m_watchdog;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CMainFrame> m_frame;
};

void ExportFaultsTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_frame = std::make_unique<CMainFrame>(
        [](QWidget*, std::function<void()>) { return std::make_unique<ScriptedDocumentUi>(); });
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    // A calculation for the sheet, and a project of three caps for the project's files.
    CKelmoraDoc& document = m_frame->GetDocument();
    document.OnPileSquare();
    document.RunCalculation();
    QVERIFY(document.HasResult());
    Project project;
    project.caps = { Cap("CT-1", 3), Cap("CT-2", 4), Cap("CT-3", 9) };
    m_frame->GetProjectShell().Project().Reset(
        project, m_folder->filePath(QStringLiteral("site.kelmora")), false);
}

void ExportFaultsTest::cleanup()
{
    QCOMPARE(PendingAnswerCount(), 0);
    ClearPendingAnswers();
    m_frame.reset();
    m_folder.reset();
}

void ExportFaultsTest::Trigger(int id)
{
    for (QAction* top : m_frame->menuBar()->actions()) {
        for (QAction* item : top->menu() ? top->menu()->actions() : QList<QAction*>()) {
            if (item->data().toInt() == id) {
                item->trigger();
                return;
            }
        }
    }
    QFAIL("no menu item carries the command");
}

void ExportFaultsTest::AFailedExportSaysWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");
    QTest::newRow("sheet") << kIdExportSheet << "sheet.pdf";
    for (const char* plan : { "plan.png", "plan.svg", "plan.pdf", "plan.dxf" })
        QTest::newRow(plan) << kIdExportPlan << plan;
    QTest::newRow("schedule csv") << kIdExportScheduleCsv << "schedule.csv";
    QTest::newRow("schedule pdf") << kIdExportSchedulePdf << "schedule.pdf";
    QTest::newRow("book") << kIdExportBook << "book.pdf";
    QTest::newRow("project drawing") << kIdExportProjectDxf << "site.dxf";
}

void ExportFaultsTest::AFailedExportSaysWhyAndKeepsTheOldFile()
{
    QFETCH(int, id);
    QFETCH(QString, file);
    const QString path = m_folder->filePath(file);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOld) == kOld.size());
    }
    QString text;
    AnswerSaveDialog(path);
    AcceptNextMessageBox(&text);
    {
        const FileSizeLimit limit;
        QVERIFY(limit.IsSet());
        Trigger(id);
    }
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(text));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), kOld);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList { file });
}

QTEST_MAIN(ExportFaultsTest)
#include "export_faults_test.moc"
