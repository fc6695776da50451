// Every file the desktop program exports, onto a disk that fails part way through: the
// engineer is told which file and why, the file there before is left as it was, and no
// temporary file stays beside it, in the interface's language. The failing disk is a limit on
// the size of the files this process may write (what a full disk does to a write part way,
// without needing one).
#include "document/catalogue.h"
#include "document/kelmora_doc.h"
#include "scripted_document_ui.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/interface_language.h"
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
#include <QTranslator>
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

//! The first character of the Chinese script or its full-width punctuation in text, or a null
//! QChar when there is none.
QChar FirstChinese(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x2e80 && ch.unicode() <= 0xffef)
            return ch;
    }
    return QChar();
}

//! The English interface while it lives, as the program installs it at start-up.
class EnglishInterface {
public:
    EnglishInterface()
    {
        m_bInstalled = InstallInterfaceLanguage(
            *qApp, InterfaceLanguage::English, QStringLiteral(KELMORA_TRANSLATIONS_DIR));
    }
    ~EnglishInterface()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        SetInterfaceCatalogue(nullptr);
    }
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;
    bool IsInstalled() const { return m_bInstalled; }

private:
    bool m_bInstalled = false;
};

} // namespace

class ExportFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void AFailedExportSaysWhyAndKeepsTheOldFile_data();
    void AFailedExportSaysWhyAndKeepsTheOldFile();
    void AFailedExportIsToldInTheInterfaceLanguage_data();
    void AFailedExportIsToldInTheInterfaceLanguage();

private:
    void Trigger(int id);
    //! Exports onto the failing disk by command id over an old file and checks that the
    //! message shown (text) names the file and the system's reason and that the old file stays.
    void ExportOntoAFailingDisk(int id, const QString& file, QString& text);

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

void ExportFaultsTest::ExportOntoAFailingDisk(int id, const QString& file, QString& text)
{
    const QString path = m_folder->filePath(file);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOld) == kOld.size());
    }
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

void ExportFaultsTest::AFailedExportSaysWhyAndKeepsTheOldFile()
{
    QFETCH(int, id);
    QFETCH(QString, file);
    QString text;
    ExportOntoAFailingDisk(id, file, text);
    QVERIFY2(text.startsWith(QStringLiteral("无法")), qPrintable(text));
}

void ExportFaultsTest::AFailedExportIsToldInTheInterfaceLanguage_data()
{
    AFailedExportSaysWhyAndKeepsTheOldFile_data();
}

void ExportFaultsTest::AFailedExportIsToldInTheInterfaceLanguage()
{
    QFETCH(int, id);
    QFETCH(QString, file);
    const EnglishInterface english;
    QVERIFY(english.IsInstalled());
    QString text;
    ExportOntoAFailingDisk(id, file, text);
    QVERIFY2(text.startsWith(QStringLiteral("Cannot write the file")), qPrintable(text));
    QVERIFY2(FirstChinese(text).isNull(), qPrintable(text));
}

QTEST_MAIN(ExportFaultsTest)
#include "export_faults_test.moc"
