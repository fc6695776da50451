// The project in the main window: the cap list and the current design case, undo and redo
// of every kind of edit, saving, closing and reopening, a refused file, autosave and its
// recovery, the schedule window, and the book in the print preview and as PDF.
#include "document/kelmora_doc.h"
#include "output/project_book.h"
#include "scripted_document_ui.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/framework/print_preview.h"
#include "ui/shell/cap_list_dock.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/kelmora_app.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/project_autosave.h"
#include "ui/shell/project_document.h"
#include "ui/shell/project_file_commands.h"
#include "ui/shell/project_shell.h"
#include "ui/shell/schedule_window.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// Name, form and R are set here; the remaining fields keep their defaults, so tests see them as a
// new cap has them.
ProjectCap Cap(const char* name, CapForm form, double R)
{
    ProjectCap cap;
    cap.name = name;
    cap.designCase.capForm = form;
    cap.designCase.R = R;
    return cap;
}

// Builds a new value on each call, so a test can edit the loaded project and still compare with an
// untouched ThreeCaps(). CT-3 alone has square piles, which makes its design case differ from the
// others in more than form and R.
Project ThreeCaps()
{
    Project project;
    project.caps = { Cap("CT-1", 3, 2000), Cap("CT-2", 4, 2500), Cap("CT-3", 9, 3000) };
    project.caps[2].designCase.pileKind = PileKind::Square;
    return project;
}

// An unreadable or missing file gives an empty array, the same as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One value for each undoable edit. A new value needs a row in the data function, a case in
// Perform() and a case in the final switch of EveryKindOfEditUndoesAndRedoes().
enum class Edit {
    Add,
    Duplicate,
    Rename,
    Delete,
    MoveDown,
    Count,
    Remark,
    CaseInputs,
    PileKind,
    ChosenDepth
};

//! A change made to the case in the input dialog.
using CaseEdit = std::function<void(DesignCase&)>;

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(CaseEdit)

class ProjectShellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetApplicationIdentity(*qApp);
        UsePrintModule(QStringLiteral(KELMORA_PRINT_MODULE_PATH));
    }
    void init();
    void cleanup();
    void SelectingACapMakesItTheCurrentCase();
    void EveryKindOfEditUndoesAndRedoes_data();
    void EveryKindOfEditUndoesAndRedoes();
    void SavedClosedAndReopenedTheCapsAreTheSame();
    void ACaseTheFileCouldNotHoldStaysOutOfTheCap();
    void TheOtherEditionsLoadsLeftUnusableStayOutOfTheCap_data();
    void TheOtherEditionsLoadsLeftUnusableStayOutOfTheCap();
    void ASaveRefusedSaysWhyInOneSentence();
    void ClosingWithUnsavedEditsAsksAndMayStayOpen();
    void ABadFileIsRefusedWithTheCapAndFieldNamed();
    void TheAutosaveFollowsTheEditsAndGoesWithASave();
    void AnAutosaveLeftByACrashIsOfferedAtTheNextStart();
    void TheScheduleSortsAndSelectsItsCaps();
    void TheBookIsPreviewedAsItIsWritten();
    void TheBookOfAProjectWithoutCapsIsRefused();
    void ACapThatCannotBeBuiltOpensFlaggedAndKeepsTheBookBack();

private:
    CProjectShell& Shell() { return m_frame->GetProjectShell(); }
    // Inside the class this method hides the type of the same name, so the tests write ::Project
    // for the data. The reference belongs to the present frame and ends with it.
    CProjectDocument& Project() { return Shell().Project(); }
    void MakeFrame();
    void Perform(Edit edit);
    QString Path(const char* name) const { return m_folder->filePath(QString::fromUtf8(name)); }

    ModalWatchdog m_watchdog;
    std::unique_ptr<QTemporaryDir> m_folder;
    ScriptedDocumentUi* m_ui = nullptr; // owned by the frame
    // Qt Test runs all tests on one object, so a depth set by one test is still there in the next;
    // a test that needs the governing depth resets it before calculating.
    std::optional<double> m_depth; //!< the depth the results dialog selects [m]
    // Declared last and so destroyed first, while the members its callbacks reach through this
    // still exist.
    std::unique_ptr<CMainFrame> m_frame;
};

// Also called in the middle of a test to play a restart of the program. The old frame must be gone
// first, and m_ui then points to the new frame's ui. A failed QVERIFY here returns from this
// helper, not from its caller.
void ProjectShellTest::MakeFrame()
{
    m_frame = std::make_unique<CMainFrame>([this](QWidget*, std::function<void()>) {
        auto ui = std::make_unique<ScriptedDocumentUi>();
        // The results dialog overrules the depth with m_depth, when the test sets one.
        ui->editResult = [this](CapResultRecord& record) {
            // Read when the results dialog is answered, not when the frame is made, so a test may
            // set the depth at any time before its calculation.
            if (m_depth)
                record.evaluation = EvaluateDesign(record.designCase, *m_depth);
        };
        // Taken before ownership passes to the frame; afterwards this plain pointer is the test's
        // way to the scripted ui.
        m_ui = ui.get();
        return ui;
    });
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

void ProjectShellTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // Settings outlive a frame. They are cleared before the new one is made, so that entries such
    // as "autosaves" from an earlier test cannot reach it.
    QSettings().clear();
    MakeFrame();
}

void ProjectShellTest::cleanup()
{
    QCOMPARE(PendingAnswerCount(), 0);
    ClearPendingAnswers();
    // Nothing to ask about at the end of a test: the frame goes as a discarded project.
    if (m_frame && Project().IsModified())
        Project().Reset({}, {}, false);
    // The frame goes before the folder, which holds its project and autosave files.
    m_frame.reset();
    m_folder.reset();
}

void ProjectShellTest::SelectingACapMakesItTheCurrentCase()
{
    Project().Reset(ThreeCaps(), {}, false);
    QCOMPARE(Project().CurrentIndex(), 0);
    QListWidget* list = Shell().CapList()->List();
    QCOMPARE(list->count(), 3);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("CT-1  ×1  三桩承台")));
    // The nine-pile cap by its piles, not by its button's caption 八、九桩承台.
    QVERIFY2(list->item(2)->text().startsWith(QStringLiteral("CT-3  ×1  九桩承台")),
        qPrintable(list->item(2)->text()));
    const int redraws = m_ui->Count("redraw");
    list->setCurrentRow(2);
    QCOMPARE(Project().CurrentIndex(), 2);
    QCOMPARE(m_frame->GetDocument().CurrentCase(), ThreeCaps().caps[2].designCase);
    QVERIFY(m_ui->Count("redraw") > redraws);
    // The existing commands now edit this cap: the legacy calculation runs on it.
    m_depth.reset();
    m_frame->OnCommand(kIdRunCalculation);
    QCOMPARE(m_frame->GetDocument().LastResult().designCase, ThreeCaps().caps[2].designCase);
    QVERIFY2(!Project().IsModified(), "a calculation at the governing depth changes nothing");
}

void ProjectShellTest::EveryKindOfEditUndoesAndRedoes_data()
{
    // Every row runs between its own init() and cleanup(), so each edit starts with a new frame
    // and an empty undo stack.
    QTest::addColumn<Edit>("edit");
    QTest::newRow("add") << Edit::Add;
    QTest::newRow("duplicate") << Edit::Duplicate;
    QTest::newRow("rename") << Edit::Rename;
    QTest::newRow("delete") << Edit::Delete;
    QTest::newRow("move down") << Edit::MoveDown;
    QTest::newRow("count") << Edit::Count;
    QTest::newRow("remark") << Edit::Remark;
    QTest::newRow("case inputs") << Edit::CaseInputs;
    QTest::newRow("pile kind") << Edit::PileKind;
    QTest::newRow("chosen depth") << Edit::ChosenDepth;
}

// Performs one edit on the current cap by the route a user takes: a command, a widget of the dock
// or a scripted dialog. The values differ from those of CT-2 in ThreeCaps(), since an edit to the
// same value would leave nothing to undo.
void ProjectShellTest::Perform(Edit edit)
{
    CCapListDock& dock = *Shell().CapList();
    switch (edit) {
    case Edit::Add:
        m_frame->OnCommand(kIdCapAdd);
        break;
    case Edit::Duplicate:
        m_frame->OnCommand(kIdCapDuplicate);
        break;
    case Edit::Rename:
        // Queued before the command, because the command does not return until its dialog is
        // closed. The expected old name ties this case to CT-2 being current.
        AnswerNextModal([](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->textValue(), QStringLiteral("CT-2"));
            dialog->setTextValue(QStringLiteral("承台-乙"));
            dialog->accept();
        });
        m_frame->OnCommand(kIdCapRename);
        break;
    case Edit::Delete:
        m_frame->OnCommand(kIdCapDelete);
        break;
    case Edit::MoveDown:
        m_frame->OnCommand(kIdCapMoveDown);
        break;
    case Edit::Count:
        // setValue() emits valueChanged itself when the number changes, so no signal has to be
        // sent by hand.
        dock.CountBox()->setValue(7);
        break;
    case Edit::Remark:
        dock.RemarkEdit()->setText(QStringLiteral("A轴"));
        // setText() does not emit editingFinished; in use it comes with Enter or the loss of
        // focus.
        emit dock.RemarkEdit()->editingFinished();
        break;
    case Edit::CaseInputs:
        m_ui->editInputs = [](DesignCase& designCase) { designCase.R = 4321; };
        m_frame->OnCommand(kIdCapForm);
        break;
    case Edit::PileKind:
        m_frame->OnCommand(kIdPileSquare);
        break;
    case Edit::ChosenDepth:
        // The scripted results dialog picks this depth up during the calculation below, and it
        // ends as the cap's h0.
        m_depth = 1.75;
        m_frame->OnCommand(kIdRunCalculation);
        break;
    }
}

void ProjectShellTest::EveryKindOfEditUndoesAndRedoes()
{
    QFETCH(Edit, edit);
    Project().Reset(ThreeCaps(), {}, false);
    // The middle cap has a neighbour on both sides, so it can move down and a deletion shows the
    // last cap moving up.
    Project().SetCurrent(1);
    // A copy, not a reference: the edit below changes the project itself.
    const ::Project before = Project().GetProject();
    Perform(edit);
    const ::Project after = Project().GetProject();
    // Without this check an edit that did nothing would pass the comparison after undo.
    QVERIFY2(after != before, "the edit changed nothing");
    QVERIFY(Project().IsModified());
    QVERIFY(m_frame->windowTitle().startsWith(QStringLiteral("无标题*")));
    // One edit is one undo step, however many signals it took, and the SetCurrent(1) above added
    // none.
    QCOMPARE(Project().UndoStack().count(), 1);

    m_frame->OnCommand(kIdEditUndo);
    QVERIFY(Project().GetProject() == before);
    QVERIFY(!Project().IsModified());
    // The plan and the commands are back on the cap as it was.
    QCOMPARE(Project().CurrentIndex(), 1);
    // The document holds the case that the plan and calculation use, so undo has to bring it back
    // along with the project.
    QCOMPARE(m_frame->GetDocument().CurrentCase(), before.caps[1].designCase);
    m_frame->OnCommand(kIdEditRedo);
    QVERIFY(Project().GetProject() == after);
    if (Project().CurrentCap())
        QCOMPARE(m_frame->GetDocument().CurrentCase(), Project().CurrentCap()->designCase);

    const std::vector<ProjectCap>& caps = after.caps;
    switch (edit) {
    case Edit::Add:
    case Edit::Duplicate:
        QCOMPARE(caps.size(), std::size_t { 4 });
        // The new cap is inserted behind the current one, not at the end: CT-1, CT-2, CT-4, CT-3.
        // Add and Duplicate both take over the design case of CT-2.
        QCOMPARE(caps[2].name, std::string("CT-4")); // after CT-3, the name no cap has
        QCOMPARE(caps[2].designCase, before.caps[1].designCase);
        break;
    case Edit::Rename:
        QCOMPARE(caps[1].name, std::string("承台-乙"));
        break;
    case Edit::Delete:
        QCOMPARE(caps.size(), std::size_t { 2 });
        // With index 1 removed, CT-3 moves up from index 2.
        QCOMPARE(caps[1].name, std::string("CT-3"));
        break;
    case Edit::MoveDown:
        QCOMPARE(caps[2].name, std::string("CT-2"));
        // The selection follows the moved cap: the order is now CT-1, CT-3, CT-2, and CT-2 stays
        // current at index 2.
        QCOMPARE(Project().CurrentIndex(), 2);
        break;
    case Edit::Count:
        QCOMPARE(caps[1].count, 7);
        break;
    case Edit::Remark:
        QCOMPARE(caps[1].remark, std::string("A轴"));
        break;
    case Edit::CaseInputs:
        QCOMPARE(caps[1].designCase.R, 4321.0);
        break;
    case Edit::PileKind:
        QCOMPARE(caps[1].designCase.pileKind, PileKind::Square);
        break;
    case Edit::ChosenDepth:
        QCOMPARE(caps[1].h0, std::optional<double>(1.75));
        break;
    }
}

void ProjectShellTest::SavedClosedAndReopenedTheCapsAreTheSame()
{
    Project().Reset(ThreeCaps(), {}, false);
    Project().SetCurrent(0);
    m_ui->editInputs = [](DesignCase& designCase) { designCase.b = 0.8; };
    m_frame->OnCommand(kIdCapForm);
    const ::Project edited = Project().GetProject();
    // The name is typed without an extension; saving adds .kelmora, as the next check shows.
    AnswerNextFileDialog(Path("building"));
    m_frame->OnCommand(kIdProjectSave); // untitled: asks for a file
    QCOMPARE(Project().FilePath(), Path("building.kelmora"));
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("building - 承台计算"));
    m_frame->close();
    QVERIFY2(!m_frame->isVisible(), "saved: closing asks nothing");

    // Dropping the frame and making another plays a restart. init() does not run in between, so
    // the settings keep the list of recent projects.
    m_frame.reset();
    MakeFrame();
    QCOMPARE(CProjectFileCommands::RecentProjects(), QStringList { Path("building.kelmora") });
    m_frame->OnCommand(kIdRecentProjectFirst);
    QVERIFY(Project().GetProject() == edited);
    QCOMPARE(m_frame->GetDocument().CurrentCase(), edited.caps[0].designCase);
    QVERIFY(!Project().IsModified());

    // A second save keeps the first version beside the file.
    const QByteArray first = ReadFile(Path("building.kelmora"));
    // The deletion makes the second version differ from the first, so the backup can be told from
    // the file just saved.
    m_frame->OnCommand(kIdCapDelete);
    m_frame->OnCommand(kIdProjectSave);
    QCOMPARE(ReadFile(Path("building.kelmora~")), first);
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("building - 承台计算"));
}

// A case the input dialog's OK lets through may still be one the calculation refuses, and
// such a case would make the whole project file unreadable: the cap keeps its case, and the
// engineer is told once which cap and why.
void ProjectShellTest::ACaseTheFileCouldNotHoldStaysOutOfTheCap()
{
    Project().Reset(ThreeCaps(), {}, false);
    Project().SetCurrent(0);
    const ProjectCap before = *Project().CurrentCap();
    // The two-pile cap chosen in a current-code case with a moment about x.
    m_ui->inputAnswer = kIdOk;
    m_ui->editInputs = [](DesignCase& designCase) {
        designCase.edition = CodeEdition::Jgj94_2008;
        designCase.capForm = 2;
        designCase.Mx = 100;
    };
    QString said;
    PressInNextBox(QStringLiteral("OK"), &said);
    m_frame->OnCommand(kIdCapForm);
    QVERIFY2(said.contains(QStringLiteral("CT-1")) && said.contains(QStringLiteral("Mx")),
        qPrintable(said));
    QCOMPARE(*Project().CurrentCap(), before);
    QCOMPARE(m_frame->GetDocument().CurrentCase().capForm, 2); // the plan shows what was chosen
    // Said once: calculating the same case brings only the document's own refusal (a second
    // box would be a modal the watchdog fails).
    m_ui->editInputs = nullptr;
    m_frame->OnCommand(kIdRunCalculation);
    QCOMPARE(*Project().CurrentCap(), before);
    PressInNextBox(QStringLiteral("OK"), &said);
    m_frame->OnCommand(kIdCapAdd);
    QCOMPARE(Project().CapCount(), 3);
    QVERIFY2(said.contains(QStringLiteral("Mx")), qPrintable(said));
    // The moment taken off, the change goes into the cap, and the project saves and opens.
    m_ui->editInputs = [](DesignCase& designCase) { designCase.Mx = 0; };
    m_frame->OnCommand(kIdCapForm);
    QCOMPARE(Project().CurrentCap()->designCase.capForm, 2);
    AnswerNextFileDialog(Path("kept"));
    m_frame->OnCommand(kIdProjectSave);
    ::Project read;
    std::string error;
    QVERIFY2(LoadProject(QFile::encodeName(Path("kept.kelmora")).toStdString(), read, error),
        error.c_str());
    QCOMPARE(read, Project().GetProject());
}

// The file keeps both editions' loads and reads back only usable ones; the dialog shows only
// the loads of the edition chosen, so a value an OK refused (kept by a Cancel after it while
// no cap is selected) is out of sight once the edition is switched. Such a case stays out of the
// cap, which must not keep the project from being saved, and goes in once the value is put right.
void ProjectShellTest::TheOtherEditionsLoadsLeftUnusableStayOutOfTheCap_data()
{
    QTest::addColumn<CaseEdit>("leave");
    QTest::addColumn<QString>("field");
    QTest::addColumn<CaseEdit>("putRight");
    QTest::newRow("R of zero, switched to the current code")
        << CaseEdit([](DesignCase& designCase) {
               designCase.R = 0;
               designCase.edition = CodeEdition::Jgj94_2008;
           })
        << QStringLiteral("“R”") << CaseEdit([](DesignCase& designCase) { designCase.R = 1800; });
    QTest::newRow("F of zero, the legacy code kept") << CaseEdit([](DesignCase& designCase) {
        designCase.F = 0;
        designCase.capForm = 4;
    }) << QStringLiteral("“F”") << CaseEdit([](DesignCase& designCase) { designCase.F = 5000; });
    QTest::newRow("a_s of zero, the legacy code kept") << CaseEdit([](DesignCase& designCase) {
        designCase.as = 0;
        designCase.capForm = 4;
    }) << QStringLiteral("“a_s”") << CaseEdit([](DesignCase& designCase) { designCase.as = 0.1; });
}

void ProjectShellTest::TheOtherEditionsLoadsLeftUnusableStayOutOfTheCap()
{
    QFETCH(CaseEdit, leave);
    QFETCH(QString, field);
    QFETCH(CaseEdit, putRight);
    Project().Reset(ThreeCaps(), {}, false);
    Project().SetCurrent(0);
    const ProjectCap before = *Project().CurrentCap();
    m_ui->inputAnswer = kIdOk;
    m_ui->editInputs = leave;
    QString said;
    PressInNextBox(QStringLiteral("OK"), &said);
    m_frame->OnCommand(kIdCapForm);
    QVERIFY2(said.contains(QStringLiteral("CT-1")) && said.contains(field), qPrintable(said));
    QCOMPARE(*Project().CurrentCap(), before);
    // Nor is it added as a cap.
    PressInNextBox(QStringLiteral("OK"), &said);
    m_frame->OnCommand(kIdCapAdd);
    QCOMPARE(Project().CapCount(), 3);
    QVERIFY2(said.contains(field), qPrintable(said));
    // The project still saves and opens.
    AnswerNextFileDialog(Path("kept"));
    m_frame->OnCommand(kIdProjectSave);
    ::Project read;
    std::string error;
    QVERIFY2(LoadProject(QFile::encodeName(Path("kept.kelmora")).toStdString(), read, error),
        error.c_str());
    QCOMPARE(read, Project().GetProject());
    // Put right, the whole change goes into the cap.
    m_ui->editInputs = putRight;
    m_frame->OnCommand(kIdCapForm);
    DesignCase expected = before.designCase;
    leave(expected);
    putRight(expected);
    QCOMPARE(Project().CurrentCap()->designCase, expected);
}

// A project the file would not read back is not saved; the reader's reason goes into the
// save's own sentence, which ends it once.
void ProjectShellTest::ASaveRefusedSaysWhyInOneSentence()
{
    ::Project project = ThreeCaps();
    project.caps[1].designCase.F = 0;
    Project().Reset(project, {}, false);
    AnswerNextFileDialog(Path("refused"));
    QString said;
    PressInNextBox(QStringLiteral("OK"), &said);
    m_frame->OnCommand(kIdProjectSave);
    QVERIFY2(said.contains(QStringLiteral("CT-2")) && said.contains(QStringLiteral("“F”")),
        qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("。。")), qPrintable(said));
    QVERIFY(!QFile::exists(Path("refused.kelmora")));
}

void ProjectShellTest::ClosingWithUnsavedEditsAsksAndMayStayOpen()
{
    m_frame->OnCommand(kIdCapAdd);
    QString question;
    // Cancelling must leave both the window and the edit: the frame stays visible and still holds
    // its one added cap.
    PressInNextBox(QStringLiteral("取消"), &question);
    m_frame->close();
    QCOMPARE(question, QStringLiteral("工程“无标题”有未保存的修改。是否先保存？"));
    QVERIFY(m_frame->isVisible());
    QCOMPARE(Project().CapCount(), 1);
    PressInNextBox(QStringLiteral("不保存"));
    m_frame->close();
    QVERIFY(!m_frame->isVisible());
}

void ProjectShellTest::ABadFileIsRefusedWithTheCapAndFieldNamed()
{
    // Loaded first so that the end of the test can show that a refused file leaves the open
    // project as it was.
    Project().Reset(ThreeCaps(), {}, false);
    QFile bad(Path("bad.kelmora"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The count of 0 lies just below the smallest allowed value, 1. The message counts caps from
    // 1, so the entry at index 0 is reported as cap 1.
    bad.write(R"({"format": "kelmora-project", "version": 1, "caps": [{"name": "CT-5", "count": 0,)"
              R"( "case": {}}]})");
    bad.close();
    QString text;
    // Answers are used in the order they are queued: first the file dialog, then the box with the
    // refusal.
    AnswerNextFileDialog(Path("bad.kelmora"));
    AcceptNextMessageBox(&text);
    m_frame->OnCommand(kIdProjectOpen);
    QCOMPARE(text,
        QStringLiteral("无法打开工程文件“%1”：第 1 个承台（CT-5）的“count”：应为从 1 到 100000 "
                       "的整数，而不是数 0。")
            .arg(QDir::toNativeSeparators(Path("bad.kelmora"))));
    QVERIFY(Project().GetProject() == ThreeCaps());
}

void ProjectShellTest::TheAutosaveFollowsTheEditsAndGoesWithASave()
{
    Project().Reset(ThreeCaps(), Path("site.kelmora"), false);
    CProjectAutosave& autosave = Shell().Autosave();
    const QString autosavePath = Path(".site.kelmora.autosave");
    QCOMPARE(autosave.AutosavePath(), autosavePath);
    // WriteNow() also returns true when there is nothing to write, so the missing file has to be
    // checked separately.
    QVERIFY(autosave.WriteNow());
    QVERIFY2(!QFile::exists(autosavePath), "nothing unsaved, nothing to autosave");

    m_frame->OnCommand(kIdCapDuplicate);
    QVERIFY(autosave.WriteNow());
    ::Project written;
    std::string error;
    // LoadProject() takes the path as bytes, so the name is first put into the encoding of the
    // file system. Reading the autosave back shows that it is a complete project file.
    QVERIFY(LoadProject(QFile::encodeName(autosavePath).toStdString(), written, error));
    QVERIFY(written == Project().GetProject());
    QVERIFY(QFile::exists(autosavePath + QStringLiteral(".lock")));

    m_frame->OnCommand(kIdProjectSave);
    QVERIFY(QFile::exists(Path("site.kelmora")));
    QVERIFY2(!QFile::exists(autosavePath), "saved: the autosave goes");
}

void ProjectShellTest::AnAutosaveLeftByACrashIsOfferedAtTheNextStart()
{
    // What a killed instance leaves: its autosave of unsaved edits, named in the settings.
    ::Project edited = ThreeCaps();
    edited.caps[1].count = 12;
    const QString autosavePath = Path(".site.kelmora.autosave");
    std::string error;
    QVERIFY(WriteProjectFile(QFile::encodeName(autosavePath).toStdString(), edited, error));
    QSettings().setValue(QStringLiteral("autosaves"),
        QStringList { autosavePath + QLatin1Char('\n') + Path("site.kelmora") });

    QString question;
    PressInNextBox(QStringLiteral("恢复"), &question);
    Shell().OfferRecovery();
    QVERIFY(question.startsWith(QStringLiteral("工程“site”有未保存的修改")));
    QVERIFY(Project().GetProject() == edited);
    QCOMPARE(Project().FilePath(), Path("site.kelmora"));
    QVERIFY2(Project().IsModified(), "recovered edits are still to be saved");
    QVERIFY(m_frame->windowTitle().startsWith(QStringLiteral("site*")));
    // This instance holds the autosave now: another start would not offer it.
    CProjectDocument other;
    CProjectAutosave second(other, nullptr);
    QVERIFY(!second.OfferRecovery());
}

void ProjectShellTest::TheScheduleSortsAndSelectsItsCaps()
{
    Project().Reset(ThreeCaps(), {}, false);
    m_frame->OnCommand(kIdShowSchedule);
    CScheduleWindow* schedule = Shell().Schedule();
    QVERIFY(schedule && schedule->isVisible());
    QTableView* table = schedule->Table();
    QCOMPARE(table->model()->rowCount(), 3);
    // Sorted by the governing depth, largest first: the nine-pile cap under 3000 kN.
    const std::vector<ScheduleColumnInfo>& columns = ScheduleTableColumns();
    const auto h0 = std::find_if(columns.begin(), columns.end(),
        [](const ScheduleColumnInfo& c) { return c.column == ScheduleColumn::H0Governing; });
    const int column = static_cast<int>(h0 - columns.begin());
    table->sortByColumn(column, Qt::DescendingOrder);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("CT-3"));
    double previous = 1e9;
    for (int row = 0; row < 3; ++row) {
        const double depth = table->model()->index(row, column).data().toString().toDouble();
        QVERIFY(depth <= previous);
        previous = depth;
    }
    // Under the table, the caps and what they take, summed.
    QVERIFY2(schedule->Totals()->text().startsWith(QStringLiteral("共 3 种承台")),
        qPrintable(schedule->Totals()->text()));
    // A double click on a row selects its cap; an edit shows in the schedule at once.
    emit table->doubleClicked(table->model()->index(0, 0));
    QCOMPARE(Project().CurrentIndex(), 2);
    m_frame->OnCommand(kIdCapDelete);
    QCOMPARE(table->model()->rowCount(), 2);
    QVERIFY2(schedule->Totals()->text().startsWith(QStringLiteral("共 2 种承台")),
        qPrintable(schedule->Totals()->text()));
}

void ProjectShellTest::TheBookIsPreviewedAsItIsWritten()
{
    ::Project project = ThreeCaps();
    project.caps[1].h0 = 1.6;
    Project().Reset(project, Path("site.kelmora"), false);
    // The book as Qt's PDF writer paints it, with its bookmarks, before they are appended.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    std::vector<PdfOutlineItem> outline;
    {
        // The inner block ends the writer's life before the bytes are counted, so the PDF is
        // complete by then.
        QPdfWriter writer(&buffer);
        QVERIFY(PaintProjectBook(
            writer, project, { QStringLiteral("site"), QDate(2026, 1, 2) }, &outline));
    }
    // The line break after /Page keeps the /Type /Pages nodes of the page tree out of the count.
    const int pages = static_cast<int>(pdf.count("/Type /Page\n"));
    // Cover, one page of contents, one of the schedule, a sheet of one page each.
    QCOMPARE(pages, 6);
    QCOMPARE(outline.size(), std::size_t { 4 });
    QCOMPARE(outline[3].children.size(), std::size_t { 3 });
    // Bookmark pages count from 0: cover 0, contents 1, schedule 2, then the sheets of CT-1, CT-2
    // and CT-3 on 3, 4 and 5.
    QCOMPARE(outline[3].children[2].page, 5);
    QCOMPARE(outline[3].children[2].title, std::string("CT-3  八、九桩承台  ×1"));

    // No page count can be -1, so the value shows when the handler below did not get as far as
    // reading one.
    int previewed = -1;
    AnswerNextModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        QVERIFY(preview);
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(view);
        // Waits with the event loop running, because the preview has no pages until it has painted
        // the book.
        QTRY_VERIFY(view->pageCount() > 0);
        previewed = view->pageCount();
        preview->reject();
    });
    m_frame->OnCommand(kIdPrintBook);
    QCOMPARE(previewed, pages);

    // Exported, the book is one PDF with its bookmarks, named after the project.
    QStringList seen;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        seen << edit->text();
        edit->setText(Path("book"));
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    m_frame->OnCommand(kIdExportBook);
    QCOMPARE(seen, QStringList { QStringLiteral("site-计算书.pdf") });
    const QByteArray written = ReadFile(Path("book.pdf"));
    QVERIFY(written.startsWith("%PDF-"));
}

// The new frame from init() has no caps, so no project is loaded here.
void ProjectShellTest::TheBookOfAProjectWithoutCapsIsRefused()
{
    for (int id : { kIdExportBook, kIdPrintBook, kIdExportProjectDxf }) {
        QString text;
        // Queued anew for each command. A command that showed no box would leave its answer
        // pending, which cleanup() reports.
        AcceptNextMessageBox(&text);
        m_frame->OnCommand(id);
        QCOMPARE(text, QStringLiteral("工程中还没有承台。请先在承台列表中添加承台。"));
    }
}

// A project of an earlier version may hold a cap with overlapping piles: it opens whole, the
// engineer is told which cap and why, the cap list marks it, and no book is made of it.
void ProjectShellTest::ACapThatCannotBeBuiltOpensFlaggedAndKeepsTheBookBack()
{
    ::Project earlier = ThreeCaps();
    earlier.caps[1].designCase.spacingRatio = 0.8;
    const std::string text = ProjectText(earlier);
    QFile file(Path("earlier.kelmora"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    const QString reason
        = QString::fromUtf8("桩距D/桩尺寸d为0.8，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。");
    QString said;
    AnswerNextFileDialog(Path("earlier.kelmora"));
    AcceptNextMessageBox(&said);
    m_frame->OnCommand(kIdProjectOpen);
    QCOMPARE(said,
        QString::fromUtf8(
            "工程中下列承台超出了能建造的承台的限制，不予计算；请选中这些承台逐一修改：\n"
            "承台“CT-2”：")
            + reason);
    QVERIFY(Project().GetProject() == earlier);
    QListWidgetItem* item = Shell().CapList()->List()->item(1);
    QCOMPARE(item->toolTip(), QString::fromUtf8("不予计算：") + reason);
    QCOMPARE(item->foreground().color(), QColor(200, 0, 0));

    const QString book = QString::fromUtf8("计算书册未生成：承台“CT-2”不予计算。") + reason
        + QString::fromUtf8("请先在工程中修改此承台。");
    for (int id : { kIdExportBook, kIdPrintBook }) {
        AcceptNextMessageBox(&said);
        m_frame->OnCommand(id);
        QCOMPARE(said, book);
    }
    // Saved after another edit (the first cap moved below it), the file loses nothing of it.
    m_frame->OnCommand(kIdCapMoveDown);
    m_frame->OnCommand(kIdProjectSave);
    ::Project saved;
    std::string error;
    QVERIFY2(LoadProject(QFile::encodeName(Path("earlier.kelmora")).toStdString(), saved, error),
        error.c_str());
    QVERIFY(saved.caps.size() == 3 && saved.caps[0] == earlier.caps[1]);
}

// The test class is declared in a source file, so its moc output has to be included after it, at
// the end.
QTEST_MAIN(ProjectShellTest)
#include "project_shell_test.moc"
