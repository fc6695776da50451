// The results dialogs' depth rules in the document (document/result_depth, which the page's
// dialogs are answered through) against the desktop's Qt dialogs: the same depth typed and
// the same button give the same evaluation, message and way out.
#include "document/input_view.h"
#include "document/result_depth.h"
#include "engine/design_evaluation.h"
#include "support/dialog_fixtures.h"
#include "support/modal_answer.h"
#include "support/modal_watchdog.h"
#include "ui/dialogs/cap_result_2008_dlg.h"
#include "ui/dialogs/cap_result_dlg.h"
#include "ui/dialogs/dialog_ids.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

//! What a depth typed and a button pressed left: the record, the message and whether the
//! dialog was left by it.
struct Outcome {
    CapResultRecord record;
    QString message;
    bool left = false;
};

//! A JGJ 94-2008 case of the four-pile cap, whose dialog only evaluates (no row to save).
CapResultRecord ColumnLoadRecord()
{
    DesignCase designCase = FourPileCase();
    designCase.edition = CodeEdition::Jgj94_2008;
    return { designCase, EvaluateDesign(designCase) };
}

Outcome ThroughTheDocument(CapResultRecord record, const QString& text, bool save)
{
    Outcome outcome;
    const std::string typed = text.toStdString();
    const std::optional<std::string> problem
        = save ? AcceptDepth(record, typed) : RecomputeAtDepth(record, typed);
    outcome.message = problem ? QString::fromStdString(*problem) : QString();
    outcome.left = save && !problem;
    outcome.record = record;
    return outcome;
}

Outcome ThroughTheDialog(CapResultRecord record, const QString& text, bool save, bool refused)
{
    Outcome outcome;
    std::unique_ptr<CModalDialog> dialog;
    if (record.evaluation.edition == CodeEdition::Jgj94_2008)
        dialog = std::make_unique<CCapResult2008Dlg>(record);
    else
        dialog = std::make_unique<CCapResultDlg>(record);
    AnswerNextModal([&](QWidget* modal) {
        EditOf(modal, kIdcH0Selected)->setText(text);
        if (refused)
            AcceptNextMessageBox(&outcome.message);
        ButtonOf(modal, save ? kIdOk : kIdcRecompute)->click();
        outcome.left = !modal->isVisible();
        if (!outcome.left)
            ButtonOf(modal, kIdCancel)->click();
    });
    dialog->DoModal();
    outcome.record = record;
    return outcome;
}

} // namespace

class ResultDepthTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void ADepthTypedGivesTheDesktopsEvaluation_data();
    void ADepthTypedGivesTheDesktopsEvaluation();

private:
    ModalWatchdog m_watchdog;
};

void ResultDepthTest::cleanup()
{
    const int leftOver = PendingAnswerCount();
    ClearPendingAnswers();
    QCOMPARE(leftOver, 0);
}

// Depths the engineer types into either edition's dialog, with 确定 and (the legacy dialog)
// 计算结果存盘: accepted ones, the depth shown left as it is, and each kind the dialogs refuse.
void ResultDepthTest::ADepthTypedGivesTheDesktopsEvaluation_data()
{
    QTest::addColumn<bool>("columnLoads");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, QString> texts[]
        = { { "typed", "1.2" }, { "fullwidth", "１．３" }, { "shown", "" }, { "letters", "x" },
              { "comma", "0,9" }, { "negative", "-1" }, { "tiny", "0.0000001" } };
    for (const bool columnLoads : { false, true }) {
        for (const bool save : { false, true }) {
            if (columnLoads && save)
                continue; // the JGJ 94-2008 dialog saves no row
            for (const auto& [name, text] : texts) {
                QTest::addRow(
                    "%s %s %s", columnLoads ? "2008" : "94", save ? "save" : "recompute", name)
                    << columnLoads << save << text;
            }
        }
    }
}

void ResultDepthTest::ADepthTypedGivesTheDesktopsEvaluation()
{
    QFETCH(bool, columnLoads);
    QFETCH(bool, save);
    QFETCH(QString, text);
    const CapResultRecord record = columnLoads ? ColumnLoadRecord() : FourPileRecord();
    const QString typed
        = text.isEmpty() ? QString::fromStdString(InputText(record.evaluation.h0Evaluated)) : text;
    const Outcome page = ThroughTheDocument(record, typed, save);
    const Outcome desktop = ThroughTheDialog(record, typed, save, !page.message.isEmpty());
    QCOMPARE(desktop.message, page.message);
    QCOMPARE(desktop.left, page.left);
    QCOMPARE(desktop.record.evaluation.h0Evaluated, page.record.evaluation.h0Evaluated);
    QCOMPARE(desktop.record.evaluation.steel.Asx, page.record.evaluation.steel.Asx);
    QCOMPARE(desktop.record.evaluation.steel.Asy, page.record.evaluation.steel.Asy);
    QCOMPARE(desktop.record.evaluation.thickness, page.record.evaluation.thickness);
}

QTEST_MAIN(ResultDepthTest)
#include "result_depth_test.moc"
