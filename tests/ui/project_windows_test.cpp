// Two windows on one project, each the main window of a program of its own, as two starts of
// the desktop program are, driven line by line through their standard input: the second is
// told the project is open already; window B's unsaved edits, autosaved, survive window A's
// save and B's kill -9, and the next start offers them; a window killed leaves its project
// free for the next one. The same program runs as the test (no arguments) and as one window
// (--window).
#include "document/project.h"
#include "support/modal_answer.h"
#include "ui/shell/kelmora_app.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/project_autosave.h"
#include "ui/shell/project_document.h"
#include "ui/shell/project_file_commands.h"
#include "ui/shell/project_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// ---- One window, as its own program ---------------------------------------------------

//! Presses, in each of the next modal boxes in turn as it shows, the button captioned as
//! given; keeps the first box's text in asked.
void PressWhenShown(const QStringList& captions, QString* asked)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    auto left = std::make_shared<QStringList>(captions);
    auto last = std::make_shared<QPointer<QWidget>>();
    QObject::connect(timer, &QTimer::timeout, [timer, left, last, asked] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == *last)
            return;
        *last = modal;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && asked->isEmpty())
            *asked = box->text().simplified();
        if (auto* button
            = qobject_cast<QAbstractButton*>(FindButtonByText(modal, left->takeFirst())))
            button->click();
        else
            modal->close();
        if (left->isEmpty())
            timer->deleteLater();
    });
    timer->start();
}

QString CapNames(const CProjectDocument& project)
{
    QStringList names;
    for (int i = 0; i < project.CapCount(); ++i)
        names << QString::fromStdString(project.Cap(i).name);
    return names.join(QLatin1Char(','));
}

//! Runs one command line of the test on the window; the answer line, starting "ok".
QString RunCommand(CMainFrame& frame, const QString& line)
{
    CProjectShell& shell = frame.GetProjectShell();
    CProjectDocument& project = shell.Project();
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    QString asked;
    // The captions of the buttons to press, in the boxes the command opens, comma-separated.
    const auto answer = [&](const QString& captions) {
        if (captions != QStringLiteral("-"))
            PressWhenShown(captions.split(QLatin1Char(',')), &asked);
    };
    if (verb == QStringLiteral("open")) {
        answer(line.section(QLatin1Char(' '), 1, 1));
        const bool opened = shell.Files().OpenProject(line.section(QLatin1Char(' '), 2));
        return QStringLiteral("ok opened=%1 readonly=%2 caps=%3 asked=%4")
            .arg(static_cast<int>(opened))
            .arg(static_cast<int>(shell.Files().IsReadOnly()))
            .arg(CapNames(project), asked);
    }
    if (verb == QStringLiteral("add")) {
        ProjectCap cap;
        cap.name = line.section(QLatin1Char(' '), 1).toStdString();
        project.AddCap(project.CapCount(), cap, QStringLiteral("添加承台"));
        return QStringLiteral("ok caps=%1").arg(CapNames(project));
    }
    if (verb == QStringLiteral("autosave")) {
        const bool written = shell.Autosave().WriteNow();
        return QStringLiteral("ok written=%1 path=%2")
            .arg(static_cast<int>(written))
            .arg(shell.Autosave().AutosavePath());
    }
    if (verb == QStringLiteral("save")) {
        frame.OnCommand(kIdProjectSave);
        return QStringLiteral("ok modified=%1").arg(static_cast<int>(project.IsModified()));
    }
    if (verb == QStringLiteral("recover")) {
        answer(line.section(QLatin1Char(' '), 1, 1));
        shell.OfferRecovery();
        return QStringLiteral("ok caps=%1 readonly=%2 path=%3 asked=%4")
            .arg(CapNames(project))
            .arg(static_cast<int>(shell.Files().IsReadOnly()))
            .arg(project.FilePath(), asked);
    }
    return QStringLiteral("unknown command");
}

int RunWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetApplicationIdentity(application);
    CMainFrame frame;
    frame.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string line;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char c = 0;
        if (::read(STDIN_FILENO, &c, 1) != 1) {
            QApplication::exit(0);
            return;
        }
        if (c != '\n') {
            line += c;
            return;
        }
        const QString command = QString::fromStdString(line);
        line.clear();
        // Answered once the command's own events (a question it asks) have run.
        QTimer::singleShot(0, &frame, [&frame, command] {
            std::cout << RunCommand(frame, command).toStdString() << std::endl;
        });
    });
    std::cout << "ok ready" << std::endl;
    return QApplication::exec();
}

// ---- The test ----------------------------------------------------------------------

//! One window's program, started and asked.
class Window {
public:
    bool Start()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--window") });
        return m_process.waitForStarted(20000) && Reply() == QStringLiteral("ok ready");
    }
    //! The window's answer to command, or what went wrong.
    QString Ask(const QString& command)
    {
        m_process.write((command + QLatin1Char('\n')).toUtf8());
        return Reply();
    }
    //! kill -9: no destructor, no handler, no question.
    void Kill()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(20000);
    }
    ~Window()
    {
        if (m_process.state() != QProcess::NotRunning)
            Kill();
    }

private:
    QString Reply()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return QStringLiteral("no answer");
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
};

Project TwoCaps()
{
    Project project;
    for (const char* name : { "CT-1", "CT-2" }) {
        ProjectCap cap;
        cap.name = name;
        project.caps.push_back(cap);
    }
    return project;
}

Project Read(const QString& path)
{
    Project project;
    std::string error;
    LoadProject(QFile::encodeName(path).toStdString(), project, error);
    return project;
}

} // namespace

class ProjectWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetApplicationIdentity(*qApp); }
    void TheSecondWindowIsToldAndAKilledWindowsEditsSurviveTheOthersSave();
};

void ProjectWindowsTest::TheSecondWindowIsToldAndAKilledWindowsEditsSurviveTheOthersSave()
{
    QSettings().clear();
    QSettings().sync();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.kelmora"));
    std::string error;
    QVERIFY(SaveProject(QFile::encodeName(path).toStdString(), TwoCaps(), error));

    Window a;
    Window b;
    QVERIFY(a.Start() && b.Start());
    QCOMPARE(a.Ask(QStringLiteral("open - ") + path),
        QStringLiteral("ok opened=1 readonly=0 caps=CT-1,CT-2 asked="));
    const QString second = b.Ask(QStringLiteral("open 只读打开 ") + path);
    QVERIFY2(second.startsWith(QStringLiteral(
                 "ok opened=1 readonly=1 caps=CT-1,CT-2 asked=工程“site”已在另一个窗口（进程 ")),
        qPrintable(second));

    // B adds two caps, autosaved; A adds two and saves; then B is killed.
    QCOMPARE(b.Ask(QStringLiteral("add B-1")), QStringLiteral("ok caps=CT-1,CT-2,B-1"));
    QCOMPARE(b.Ask(QStringLiteral("add B-2")), QStringLiteral("ok caps=CT-1,CT-2,B-1,B-2"));
    const QString autosaved = b.Ask(QStringLiteral("autosave"));
    QVERIFY2(autosaved.startsWith(QStringLiteral("ok written=1 path=")), qPrintable(autosaved));
    QVERIFY(a.Ask(QStringLiteral("add A-1")).startsWith(QStringLiteral("ok")));
    QVERIFY(a.Ask(QStringLiteral("add A-2")).startsWith(QStringLiteral("ok")));
    QCOMPARE(a.Ask(QStringLiteral("autosave")).left(13), QStringLiteral("ok written=1 "));
    QCOMPARE(a.Ask(QStringLiteral("save")), QStringLiteral("ok modified=0"));
    b.Kill();
    QCOMPARE(Read(path).caps.size(), std::size_t { 4 });
    const QString bAutosave = autosaved.section(QStringLiteral("path="), 1);
    QVERIFY2(QFile::exists(bAutosave), "A's save removed B's autosave");

    // The next start offers B's edits, read-only while A has the project open.
    Window c;
    QVERIFY(c.Start());
    // Recovered, and told that it is read-only while A has the project open.
    const QString recovered = c.Ask(QStringLiteral("recover 恢复,OK"));
    QVERIFY2(recovered.startsWith(QStringLiteral("ok caps=CT-1,CT-2,B-1,B-2 readonly=1 path=")
                 + path + QStringLiteral(" asked=工程“site”有未保存的修改")),
        qPrintable(recovered));

    // A killed leaves its mark on the project behind; the next window takes it over.
    a.Kill();
    Window d;
    QVERIFY(d.Start());
    QCOMPARE(d.Ask(QStringLiteral("open - ") + path),
        QStringLiteral("ok opened=1 readonly=0 caps=CT-1,CT-2,A-1,A-2 asked="));
}

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--window")
        return RunWindow(argc, argv);
    QApplication application(argc, argv);
    ProjectWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "project_windows_test.moc"
