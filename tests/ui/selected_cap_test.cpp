// What the main window shows and exports of a project's selected cap: after an edit is undone
// or redone, the sheet and the plan's bars are those of the cap as it is now; Cancel in the
// input dialog leaves the cap as it was, while without a cap the dialog keeps a form clicked.
#include "document/kelmora_doc.h"
#include "document/sheet_content.h"
#include "engine/design_evaluation.h"
#include "output/plan_painting.h"
#include "output/qt_canvas.h"
#include "scripted_document_ui.h"
#include "support/dialog_fixtures.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/framework/dialog_layout.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/kelmora_app.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/project_document.h"
#include "ui/shell/project_shell.h"
#include "ui/view/kelmora_view.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

namespace {

//! A round-pile four-pile cap, and a second cap so that the first is not the only one.
Project TwoCaps()
{
    Project project;
    ProjectCap first;
    first.name = "CT-1";
    first.designCase = FourPileCase();
    first.designCase.pileKind = PileKind::Round;
    ProjectCap second;
    second.name = "CT-2";
    project.caps = { first, second };
    return project;
}

//! The plan with its bars as the view draws it at its own scale, on a canvas of one size
//! whatever the window's, so that two views of the same state draw the same picture.
QImage Screen(const CKelmoraView& view)
{
    QImage image(1800, 1200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(PlanFont());
    QtCanvas canvas(painter);
    view.OnDraw(canvas);
    return image;
}

//! What the exported sheet of record says of the design: the depths, each check's capacity,
//! demand and verdict, the steel and the bars.
QStringList SheetLines(const CapResultRecord& record)
{
    const SheetContent sheet = ComposeSheet(record, "2026-01-02", ChineseCatalogue());
    QStringList lines;
    for (const SheetBlock& block : sheet.blocks) {
        if (block.section == SheetSection::Inputs || block.section == SheetSection::Plan)
            continue;
        lines << QString::fromStdString(block.heading);
        for (const SheetCheckRow& check : block.checks) {
            lines << QString::fromStdString(
                check.check + ' ' + check.capacity + ' ' + check.demand + ' ' + check.verdict);
        }
        for (const SheetLine& line : block.lines) {
            for (const std::string& cell : line.cells)
                lines << QString::fromStdString(cell);
        }
    }
    return lines;
}

//! The plan with bars a single case shows of cap once calculated at the cap's depth: the
//! cap's own picture, drawn without the project.
QImage PlanOfCap(const ProjectCap& cap)
{
    ScriptedDocumentUi ui;
    ui.editResult = [&cap](CapResultRecord& record) {
        if (cap.h0)
            record.evaluation = EvaluateDesign(record.designCase, *cap.h0);
    };
    CKelmoraDoc document(ui);
    CKelmoraView view(document);
    view.OnInitialUpdate();
    view.ZoomToActualSize();
    view.SetShowBars(true);
    document.LoadCase(cap.designCase);
    document.RunCalculation();
    return Screen(view);
}

enum class Edit { ChosenDepth, Inputs };

} // namespace

Q_DECLARE_METATYPE(Edit)

class SelectedCapTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetApplicationIdentity(*qApp); }
    void init() { QSettings().clear(); }
    void cleanup();
    void UndoAndRedoBringTheSheetAndBarsOfTheCapAsItIs_data();
    void UndoAndRedoBringTheSheetAndBarsOfTheCapAsItIs();
    void CancelLeavesTheCapAsItWasAndWithoutOneKeepsTheFormClicked_data();
    void CancelLeavesTheCapAsItWasAndWithoutOneKeepsTheFormClicked();

private:
    //! Fails unless the sheet and the plan's bars are those of the selected cap as it is.
    void VerifyShowsTheCapAsItIs(CMainFrame& frame);

    ModalWatchdog m_watchdog;
};

void SelectedCapTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

void SelectedCapTest::VerifyShowsTheCapAsItIs(CMainFrame& frame)
{
    const ProjectCap& cap = *frame.GetProjectShell().Project().CurrentCap();
    const CKelmoraDoc& document = frame.GetDocument();
    QVERIFY(document.HasResult());
    QCOMPARE(SheetLines(document.LastResult()),
        SheetLines(CalculateResultRecord(cap.designCase, cap.h0)));
    frame.GetView()->ZoomToActualSize();
    QVERIFY2(Screen(*frame.GetView()) == PlanOfCap(cap), "the plan's bars are of another state");
}

void SelectedCapTest::UndoAndRedoBringTheSheetAndBarsOfTheCapAsItIs_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("a depth chosen in the results dialog") << Edit::ChosenDepth;
    QTest::newRow("inputs changed, then calculated") << Edit::Inputs;
}

void SelectedCapTest::UndoAndRedoBringTheSheetAndBarsOfTheCapAsItIs()
{
    QFETCH(Edit, edit);
    std::optional<double> depth; // the depth the results dialog closes with [m]
    ScriptedDocumentUi* ui = nullptr;
    CMainFrame frame([&](QWidget*, std::function<void()>) {
        auto made = std::make_unique<ScriptedDocumentUi>();
        made->editResult = [&depth](CapResultRecord& record) {
            if (depth)
                record.evaluation = EvaluateDesign(record.designCase, *depth);
        };
        ui = made.get();
        return made;
    });
    CProjectDocument& project = frame.GetProjectShell().Project();
    project.Reset(TwoCaps(), {}, false);
    frame.OnCommand(kIdViewBars);
    frame.OnCommand(kIdRunCalculation); // at the governing depth: the cap as it is
    VerifyShowsTheCapAsItIs(frame);
    const ProjectCap before = *project.CurrentCap();

    if (edit == Edit::ChosenDepth) {
        depth = 0.7; // less than the governing depth: other checks fail, other bars
        frame.OnCommand(kIdRunCalculation);
        QCOMPARE(project.CurrentCap()->h0, depth);
    } else {
        ui->editInputs = [](DesignCase& designCase) { designCase.R = 2600; };
        frame.OnCommand(kIdCapForm);
        frame.OnCommand(kIdRunCalculation);
        QCOMPARE(project.CurrentCap()->designCase.R, 2600.0);
    }
    QCOMPARE(project.UndoStack().count(), 1);
    const QStringList sheetAfter = SheetLines(frame.GetDocument().LastResult());
    QVERIFY(sheetAfter != SheetLines(CalculateResultRecord(before.designCase)));

    frame.OnCommand(kIdEditUndo);
    QCOMPARE(*project.CurrentCap(), before);
    VerifyShowsTheCapAsItIs(frame);
    frame.OnCommand(kIdEditRedo);
    VerifyShowsTheCapAsItIs(frame);
    QCOMPARE(SheetLines(frame.GetDocument().LastResult()), sheetAfter);
}

void SelectedCapTest::CancelLeavesTheCapAsItWasAndWithoutOneKeepsTheFormClicked_data()
{
    QTest::addColumn<bool>("inProject");
    QTest::newRow("a project's cap") << true;
    QTest::newRow("no cap selected") << false;
}

// Through the real dialog: 十二桩承台 clicked, C40 and R = 1500 chosen, letters in d and an OK
// that is refused after it read the grade and R, then 取消.
void SelectedCapTest::CancelLeavesTheCapAsItWasAndWithoutOneKeepsTheFormClicked()
{
    QFETCH(bool, inProject);
    CMainFrame frame;
    CProjectDocument& project = frame.GetProjectShell().Project();
    const Project caps = TwoCaps();
    if (inProject)
        project.Reset(caps, {}, false);
    else
        frame.GetDocument().LoadCase(caps.caps[0].designCase);
    frame.OnCommand(kIdViewBars);
    const QString title = frame.windowTitle();
    const QImage plan = Screen(*frame.GetView());
    const DesignCase before = frame.GetDocument().CurrentCase();

    QString refusal;
    AnswerNextModal([&](QWidget* dialog) {
        QTest::mouseClick(ButtonOf(dialog, 1013), Qt::LeftButton); // 十二桩承台
        qobject_cast<QListWidget*>(FindControl(dialog, kIdcGradeList))->setCurrentRow(5);
        EditOf(dialog, kIdcPileForce)->setText(QStringLiteral("1500"));
        EditOf(dialog, kIdcPileSize)->setText(QStringLiteral("abc"));
        AcceptNextMessageBox(&refusal);
        QTest::mouseClick(ButtonOf(dialog, kIdOk), Qt::LeftButton);
        QTest::mouseClick(ButtonOf(dialog, kIdCancel), Qt::LeftButton);
    });
    frame.OnCommand(kIdCapForm);
    QVERIFY2(!refusal.isEmpty(), "the OK was not refused");

    const DesignCase& after = frame.GetDocument().CurrentCase();
    if (inProject) {
        QVERIFY(project.GetProject() == caps);
        QVERIFY(!project.IsModified());
        QCOMPARE(frame.windowTitle(), title);
        QCOMPARE(after, before);
        QVERIFY2(Screen(*frame.GetView()) == plan, "the plan shows what was cancelled");
        return;
    }
    // The single case keeps the form clicked, and what the refused OK had read before d.
    DesignCase expected = before;
    expected.capForm = 12;
    expected.gradeIndex = 5;
    expected.R = 1500;
    QCOMPARE(after, expected);
    QVERIFY(project.CapCount() == 0 && !project.IsModified());
    QVERIFY2(Screen(*frame.GetView()) != plan, "the plan does not show the form clicked");
}

QTEST_MAIN(SelectedCapTest)
#include "selected_cap_test.moc"
