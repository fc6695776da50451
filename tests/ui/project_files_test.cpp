// The desktop's saved work: the autosave a few seconds after an edit, the question that
// offers it back (恢复 by default, put off, discarded), the autosave kept until the project
// is saved or the edits discarded, a second window on a project already open, a file that
// another program wrote since it was read, and a save whose folder cannot be synced.
#include "document/project.h"
#include "scripted_document_ui.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/kelmora_app.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/project_autosave.h"
#include "ui/shell/project_document.h"
#include "ui/shell/project_file_commands.h"
#include "ui/shell/project_shell.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

Project Caps(int count, double R = 2000)
{
    Project project;
    for (int i = 0; i < count; ++i) {
        ProjectCap cap;
        cap.name = "CT-" + std::to_string(i + 1);
        cap.designCase.R = R + i;
        project.caps.push_back(cap);
    }
    return project;
}

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

Project Read(const QString& path)
{
    Project project;
    std::string error;
    if (!LoadProject(Native(path), project, error))
        QTest::qFail(error.c_str(), __FILE__, __LINE__);
    return project;
}

std::unique_ptr<CMainFrame> MakeFrame()
{
    auto frame = std::make_unique<CMainFrame>(
        [](QWidget*, std::function<void()>) { return std::make_unique<ScriptedDocumentUi>(); });
    frame->show();
    return frame;
}

//! The entries of autosaves the settings keep.
int AutosaveEntries()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("autosave"));
    return static_cast<int>(settings.childKeys().size());
}

} // namespace

class ProjectFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetApplicationIdentity(*qApp); }
    void init();
    void cleanup();
    void AnEditIsAutosavedAFewSecondsLaterWithThoseThatFollow();
    void TheRecoveryQuestionRecoversOnEnter();
    void ARecoveryPutOffIsOfferedAgainAndADiscardedOneGoes();
    void UnsavedEditsStayAutosavedUntilSavedOrDiscarded();
    void ASecondWindowOnAProjectIsToldAndOpensItReadOnlyOrAsACopy();
    void TwoWindowsKeepTheirAutosavesApart();
    void AFileWrittenByAnotherProgramSinceItWasReadIsNotOverwrittenSilently();
    void ASaveWhoseFolderCannotBeSyncedSaysSoAndIsSaved();
    void AProjectNamedAtTheLimitSavesAndSaysItKeptNoBackup();
    void AProjectWhoseLockWouldNotFitBesideItIsStillGuardedAndAutosaved();

private:
    CProjectShell& Shell() { return m_frame->GetProjectShell(); }
    CProjectDocument& Project() { return Shell().Project(); }
    QString Path(const char* name) const { return m_folder->filePath(QString::fromUtf8(name)); }
    //! A project file of count caps in the folder, open in the window.
    QString OpenSaved(int count);

    ModalWatchdog m_watchdog;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CMainFrame> m_frame;
};

void ProjectFilesTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QSettings().clear();
    m_frame = MakeFrame();
}

void ProjectFilesTest::cleanup()
{
    QCOMPARE(PendingAnswerCount(), 0);
    ClearPendingAnswers();
    if (m_frame && Project().IsModified())
        Project().Reset({}, {}, false);
    m_frame.reset();
    m_folder.reset();
}

QString ProjectFilesTest::OpenSaved(int count)
{
    const QString path = Path("site.kelmora");
    std::string error;
    if (!SaveProject(Native(path), Caps(count), error))
        QTest::qFail(error.c_str(), __FILE__, __LINE__);
    if (!Shell().Files().OpenProject(path))
        QTest::qFail("not opened", __FILE__, __LINE__);
    return path;
}

// An edit made seconds before a crash is in the autosave: it is written a few seconds after
// the first edit, with every edit made meanwhile, not once a minute.
void ProjectFilesTest::AnEditIsAutosavedAFewSecondsLaterWithThoseThatFollow()
{
    QVERIFY(kAutosaveDelay >= 1000 && kAutosaveDelay <= 5000);
    OpenSaved(2);
    CProjectAutosave& autosave = Shell().Autosave();
    autosave.SetDelay(300);
    const QString written = autosave.AutosavePath();
    QCOMPARE(written, Path(".site.kelmora.autosave"));
    m_frame->OnCommand(kIdCapAdd);
    m_frame->OnCommand(kIdCapDuplicate);
    QVERIFY2(!QFile::exists(written), "written at once, not with the edits that follow");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(written), 5000);
    QVERIFY(Read(written) == Project().GetProject());
    QCOMPARE(Project().CapCount(), 4);
    // The next edit is written again, on its own.
    m_frame->OnCommand(kIdCapDelete);
    QTRY_VERIFY_WITH_TIMEOUT(Read(written).caps.size() == 3, 5000);
}

// Enter on the recovery question recovers: it deleted the autosave when 否 was its default.
void ProjectFilesTest::TheRecoveryQuestionRecoversOnEnter()
{
    const QString left = Path(".site.kelmora.autosave");
    std::string error;
    QVERIFY(WriteProjectFile(Native(left), Caps(5), error));
    QSettings().setValue(QStringLiteral("autosaves"),
        QStringList { left + QLatin1Char('\n') + Path("site.kelmora") });
    QString byDefault;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box && box->defaultButton());
        byDefault = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Shell().OfferRecovery();
    QCOMPARE(byDefault, QStringLiteral("恢复"));
    QVERIFY(Project().GetProject() == Caps(5));
    QVERIFY(Project().IsModified());
    QVERIFY2(QFile::exists(left), "the recovered edits stay autosaved until they are saved");
    QCOMPARE(Shell().Autosave().AutosavePath(), left);
}

void ProjectFilesTest::ARecoveryPutOffIsOfferedAgainAndADiscardedOneGoes()
{
    const QString left = Path(".site.kelmora.autosave");
    std::string error;
    QVERIFY(WriteProjectFile(Native(left), Caps(5), error));
    QSettings().setValue(QStringLiteral("autosaves"),
        QStringList { left + QLatin1Char('\n') + Path("site.kelmora") });
    // Escape puts it off: the file and its entry stay for the next start.
    AnswerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QVERIFY(!Shell().Autosave().OfferRecovery());
    QVERIFY(QFile::exists(left));
    QCOMPARE(AutosaveEntries(), 1);
    QVERIFY(Project().GetProject() == ::Project {});
    QString question;
    PressInNextBox(QStringLiteral("丢弃"), &question);
    QVERIFY(!Shell().Autosave().OfferRecovery());
    QVERIFY2(question.startsWith(QStringLiteral("工程“site”有未保存的修改")), qPrintable(question));
    QVERIFY(!QFile::exists(left));
    QCOMPARE(AutosaveEntries(), 0);
}

// The autosave goes only with a save or the engineer's 不保存; a window that goes without
// either (the session ends, the program is stopped) leaves it for the next start.
void ProjectFilesTest::UnsavedEditsStayAutosavedUntilSavedOrDiscarded()
{
    OpenSaved(2);
    m_frame->OnCommand(kIdCapAdd);
    const QString written = Shell().Autosave().AutosavePath();
    m_frame.reset(); // gone without asking: nothing said the edits could go
    QVERIFY(QFile::exists(written));
    QCOMPARE(Read(written).caps.size(), std::size_t { 3 });
    m_frame = MakeFrame();
    PressInNextBox(QStringLiteral("恢复"));
    Shell().OfferRecovery();
    QCOMPARE(Project().CapCount(), 3);
    QCOMPARE(Project().FilePath(), Path("site.kelmora"));

    // Closed with 不保存: the edits and their autosave go.
    PressInNextBox(QStringLiteral("不保存"));
    QVERIFY(m_frame->close());
    QVERIFY(!QFile::exists(written));
    QCOMPARE(AutosaveEntries(), 0);
    m_frame = MakeFrame();

    // Saved: the autosave goes with the save.
    OpenSaved(2);
    m_frame->OnCommand(kIdCapAdd);
    QVERIFY(Shell().Autosave().WriteNow());
    QVERIFY(QFile::exists(written));
    m_frame->OnCommand(kIdProjectSave);
    QVERIFY(!QFile::exists(written));
    QCOMPARE(Read(Path("site.kelmora")).caps.size(), std::size_t { 3 });
}

void ProjectFilesTest::ASecondWindowOnAProjectIsToldAndOpensItReadOnlyOrAsACopy()
{
    const QString path = OpenSaved(2);
    auto second = MakeFrame();
    CProjectFileCommands& files = second->GetProjectShell().Files();
    CProjectDocument& project = second->GetProjectShell().Project();
    QString question;
    PressInNextBox(QStringLiteral("只读打开"), &question);
    QVERIFY(files.OpenProject(path));
    QVERIFY2(question.startsWith(QStringLiteral("工程“site”已在另一个窗口（进程 %1）中打开")
                                     .arg(QCoreApplication::applicationPid())),
        qPrintable(question));
    QVERIFY(files.IsReadOnly());
    QCOMPARE(project.CapCount(), 2);
    QVERIFY(second->windowTitle().startsWith(QStringLiteral("site（只读） - ")));
    // Saving it goes to another name; its own name is refused while the first window has it.
    second->OnCommand(kIdCapAdd);
    AnswerNextFileDialog(path);
    PressInNextBox(QStringLiteral("&Yes")); // the file dialog's: replace the file there?
    QString said;
    PressInNextBox(QStringLiteral("OK"), &said);
    second->OnCommand(kIdProjectSave);
    QVERIFY2(said.contains(QStringLiteral("已在另一个窗口")), qPrintable(said));
    QCOMPARE(Read(path).caps.size(), std::size_t { 2 });
    AnswerNextFileDialog(Path("other.kelmora"));
    second->OnCommand(kIdProjectSave);
    QCOMPARE(Read(Path("other.kelmora")).caps.size(), std::size_t { 3 });
    QVERIFY(!files.IsReadOnly());
    QCOMPARE(project.FilePath(), Path("other.kelmora"));

    // As a copy: a project of no file yet, offered a name of its own.
    PressInNextBox(QStringLiteral("打开副本"));
    QVERIFY(files.OpenProject(path));
    QVERIFY(project.FilePath().isEmpty());
    QVERIFY(project.IsModified());
    QString offered;
    AnswerNextModal([&](QWidget* modal) {
        offered = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        modal->close();
    });
    second->OnCommand(kIdProjectSaveAs);
    QCOMPARE(offered, QStringLiteral("site-副本.kelmora"));
    project.Reset({}, {}, false);
    // Cancelled: the window keeps what it had.
    PressInNextBox(QStringLiteral("取消"));
    QVERIFY(!files.OpenProject(path));
    QVERIFY(project.FilePath().isEmpty());
    // Once the first window lets it go, the project opens here as any other.
    Project().Reset({}, {}, false);
    Shell().Files().OnProjectNew();
    QVERIFY(files.OpenProject(path));
    QVERIFY(!files.IsReadOnly());
}

// Window B's edits, autosaved, survive window A's save of the same project: each window
// writes an autosave of its own, and A's save removes only A's.
void ProjectFilesTest::TwoWindowsKeepTheirAutosavesApart()
{
    const QString path = OpenSaved(2);
    auto second = MakeFrame();
    PressInNextBox(QStringLiteral("只读打开"));
    QVERIFY(second->GetProjectShell().Files().OpenProject(path));
    m_frame->OnCommand(kIdCapAdd);
    second->OnCommand(kIdCapAdd);
    second->OnCommand(kIdCapAdd);
    QVERIFY(Shell().Autosave().WriteNow());
    QVERIFY(second->GetProjectShell().Autosave().WriteNow());
    const QString first = Shell().Autosave().AutosavePath();
    const QString other = second->GetProjectShell().Autosave().AutosavePath();
    QCOMPARE(other, Path(".site.kelmora.2.autosave"));
    m_frame->OnCommand(kIdProjectSave);
    QVERIFY(!QFile::exists(first));
    QCOMPARE(Read(other).caps.size(), std::size_t { 4 });
    QCOMPARE(AutosaveEntries(), 1);
    second->GetProjectShell().Project().Reset({}, {}, false);
}

// Another program (here the command line's --from-batch) wrote the project since the
// window read it: a save asks, and each answer does what it says.
void ProjectFilesTest::AFileWrittenByAnotherProgramSinceItWasReadIsNotOverwrittenSilently()
{
    const QString path = OpenSaved(3);
    std::string error;
    QVERIFY(SaveProject(Native(path), Caps(7, 3000), error));
    m_frame->OnCommand(kIdCapAdd);
    QString question;
    QString byDefault;
    PressInNextBox(QStringLiteral("保留文件中的版本"), &question, &byDefault);
    m_frame->OnCommand(kIdProjectSave);
    QVERIFY2(question.contains(QStringLiteral("已被改写")), qPrintable(question));
    QCOMPARE(byDefault, QStringLiteral("另存为..."));
    QVERIFY(Read(path) == Caps(7, 3000));
    QVERIFY(Project().IsModified());

    PressInNextBox(QStringLiteral("另存为..."));
    AnswerNextFileDialog(Path("mine.kelmora"));
    m_frame->OnCommand(kIdProjectSave);
    QVERIFY(Read(path) == Caps(7, 3000));
    QCOMPARE(Read(Path("mine.kelmora")).caps.size(), std::size_t { 4 });

    // Back on the project, written again behind the window; this time saved over it.
    QVERIFY(Shell().Files().OpenProject(path));
    m_frame->OnCommand(kIdCapDelete);
    QVERIFY(SaveProject(Native(path), Caps(1), error));
    PressInNextBox(QStringLiteral("覆盖它"));
    m_frame->OnCommand(kIdProjectSave);
    QCOMPARE(Read(path).caps.size(), std::size_t { 6 });
    QVERIFY(Read(path + QLatin1Char('~')) == Caps(1));
    // Its own save is no other program's: the next one asks nothing.
    m_frame->OnCommand(kIdCapDelete);
    m_frame->OnCommand(kIdProjectSave);
    QCOMPARE(Read(path).caps.size(), std::size_t { 5 });
}

// Run again under strace, every fsync(2) of the project's folder failing: the file is in
// place, which the message says, and the window takes it as saved.
void ProjectFilesTest::ASaveWhoseFolderCannotBeSyncedSaysSoAndIsSaved()
{
    const QByteArray folder = qgetenv("KELMORA_UNSYNCED_FOLDER");
    if (folder.isEmpty()) {
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("needs strace");
        QProcess probe;
        probe.start(
            QStringLiteral("strace"), { "-qq", "-o", "/dev/null", "-e", "trace=none", "true" });
        if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
            QSKIP("strace cannot trace here");
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KELMORA_UNSYNCED_FOLDER"), m_folder->path());
        // The sanitizers' leak check cannot run under ptrace.
        const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            (options.isEmpty() ? QString() : options + QLatin1Char(':'))
                + QStringLiteral("detect_leaks=0"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QStringLiteral("strace"),
            { "-qq", "-f", "-o", "/dev/null", "-P", m_folder->path(), "-e", "trace=fsync", "-e",
                "inject=fsync:error=EIO", QCoreApplication::applicationFilePath(),
                "ASaveWhoseFolderCannotBeSyncedSaysSoAndIsSaved" });
        QVERIFY(run.waitForFinished(100000));
        QCOMPARE(run.exitCode(), 0);
        return;
    }
    Project().Reset(Caps(2), QString::fromUtf8(folder) + QStringLiteral("/site.kelmora"), true);
    QString said;
    PressInNextBox(QStringLiteral("OK"), &said);
    m_frame->OnCommand(kIdProjectSave);
    QVERIFY2(said.startsWith(QStringLiteral("工程已保存到"))
            && said.contains(QStringLiteral("未能确认")),
        qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("未保存")), qPrintable(said));
    QVERIFY(!Project().IsModified());
    QVERIFY(Read(Project().FilePath()) == Caps(2));
}

// A name of 255 bytes leaves no room for the backup's "~": the save goes through and says
// that it kept no previous version.
void ProjectFilesTest::AProjectNamedAtTheLimitSavesAndSaysItKeptNoBackup()
{
    const QString path
        = m_folder->filePath(QString(247, QLatin1Char('a')) + QStringLiteral(".kelmora"));
    Project().Reset(Caps(1), path, true);
    m_frame->OnCommand(kIdProjectSave);
    m_frame->OnCommand(kIdCapAdd);
    m_frame->OnCommand(kIdProjectSave);
    QVERIFY(!Project().IsModified());
    QCOMPARE(Read(path).caps.size(), std::size_t { 2 });
    const QString said = m_frame->GetStatusBar()->currentMessage();
    QVERIFY2(said.contains(QStringLiteral("未保留备份")), qPrintable(said));
}

// A name of 254 bytes opens and saves (its backup's, 255 bytes, fits), but the lock and the
// autosave beside it (".NAME.lock", ".NAME.autosave", 260 bytes and more) do not fit the
// folder: they are kept in the user's data folder, so that a second window is still told the
// project is open and the edits of the first are still autosaved until it saves.
void ProjectFilesTest::AProjectWhoseLockWouldNotFitBesideItIsStillGuardedAndAutosaved()
{
    const QString path
        = m_folder->filePath(QString(246, QLatin1Char('a')) + QStringLiteral(".kelmora"));
    std::string error;
    QVERIFY2(SaveProject(Native(path), Caps(2), error), error.c_str());
    QVERIFY(Shell().Files().OpenProject(path));
    auto second = MakeFrame();
    QString question;
    PressInNextBox(QStringLiteral("只读打开"), &question);
    QVERIFY(second->GetProjectShell().Files().OpenProject(path));
    QVERIFY2(question.contains(QStringLiteral("已在另一个窗口（进程 %1）中打开")
                                   .arg(QCoreApplication::applicationPid())),
        qPrintable(question));
    QVERIFY(second->GetProjectShell().Files().IsReadOnly());
    m_frame->OnCommand(kIdCapAdd);
    QVERIFY(Shell().Autosave().WriteNow());
    const QString autosave = Shell().Autosave().AutosavePath();
    QVERIFY(!autosave.isEmpty());
    QVERIFY2(
        autosave.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)),
        qPrintable(autosave));
    QCOMPARE(Read(autosave).caps.size(), std::size_t { 3 });
    QCOMPARE(AutosaveEntries(), 1);
    m_frame->OnCommand(kIdProjectSave);
    QCOMPARE(Read(path).caps.size(), std::size_t { 3 });
    QVERIFY(!QFile::exists(autosave));
    QCOMPARE(AutosaveEntries(), 0);
    // Once the first window lets it go, the second takes it as any other project.
    Shell().Files().OnProjectNew();
    QVERIFY(second->GetProjectShell().Files().OpenProject(path));
    QVERIFY(!second->GetProjectShell().Files().IsReadOnly());
}

QTEST_MAIN(ProjectFilesTest)
#include "project_files_test.moc"
