#include "document/kelmora_doc.h"
#include "engine/design_evaluation.h"
#include "engine/jgj94_94/cap_steel.h"
#include "engine/jgj94_94/design.h"
#include "scripted_document_ui.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class DocumentCommands : public ::testing::Test {
protected:
    //! A file dialog the script had no answer for is one the document should not have opened.
    void TearDown() override { EXPECT_EQ(m_ui.unexpectedFileDialogs, 0); }

    //! Opens the current kind's input dialog and lets the user edit the case and press OK.
    void EditCurrentCase(std::function<void(DesignCase&)> edit)
    {
        m_ui.editInputs = std::move(edit);
        m_doc.OnCapForm();
        m_ui.editInputs = nullptr;
        m_ui.calls.clear();
    }

    ScriptedDocumentUi m_ui;
    CKelmoraDoc m_doc { m_ui };
};

DesignCase DefaultCase(PileKind kind)
{
    DesignCase designCase;
    designCase.pileKind = kind;
    return designCase;
}

TEST_F(DocumentCommands, StartsWithDefaultsRoundPilesNoResultAndNoFile)
{
    EXPECT_EQ(m_doc.PileKindCode(), 888);
    EXPECT_EQ(m_doc.CurrentPileKind(), PileKind::Round);
    EXPECT_EQ(m_doc.RoundCase(), DefaultCase(PileKind::Round));
    EXPECT_EQ(m_doc.SquareCase(), DefaultCase(PileKind::Square));
    EXPECT_EQ(m_doc.CurrentCase(), m_doc.RoundCase());
    EXPECT_FALSE(m_doc.HasResult());
    EXPECT_TRUE(m_doc.LastResult().evaluation.checks.empty());
    EXPECT_FALSE(m_doc.IsFileOpen());
    EXPECT_EQ(m_doc.FilePath(), "");
    EXPECT_EQ(m_ui.calls, Calls {});
}

TEST_F(DocumentCommands, PileKindCommandsSwitchTheCaseAndRedraw)
{
    EXPECT_TRUE(m_doc.OnCommand(kIdPileSquare));
    EXPECT_EQ(m_doc.PileKindCode(), 900);
    EXPECT_EQ(m_doc.CurrentCase().pileKind, PileKind::Square);
    EXPECT_TRUE(m_doc.OnCommand(kIdPileRound));
    EXPECT_EQ(m_doc.PileKindCode(), 888);
    EXPECT_EQ(m_doc.CurrentCase().pileKind, PileKind::Round);
    EXPECT_EQ(m_ui.calls, (Calls { "redraw", "redraw" }));
}

TEST_F(DocumentCommands, EachKindKeepsItsOwnInputs)
{
    m_doc.OnPileSquare();
    EditCurrentCase([](DesignCase& designCase) { designCase.d = 0.4; });
    m_doc.OnPileRound();
    EditCurrentCase([](DesignCase& designCase) { designCase.capForm = 9; });
    EXPECT_EQ(m_doc.RoundCase().capForm, 9);
    EXPECT_EQ(m_doc.RoundCase().d, 0.5);
    m_doc.OnPileSquare();
    EXPECT_EQ(m_doc.CurrentCase().d, 0.4);
    EXPECT_EQ(m_doc.CurrentCase().capForm, 3);
    EXPECT_EQ(m_ui.inputKinds, (std::vector<PileKind> { PileKind::Square, PileKind::Round }));
}

TEST_F(DocumentCommands, CapFormRedrawsAfterOkAndAfterCancel)
{
    m_doc.OnCommand(kIdCapForm);
    EXPECT_EQ(m_ui.calls, (Calls { "input", "redraw" }));
    m_ui.calls.clear();
    // A cap form clicked before Cancel stays chosen: the plan must show it before the
    // calculation designs it.
    m_ui.inputAnswer = kIdCancel;
    m_ui.editInputs = [](DesignCase& designCase) { designCase.capForm = 16; };
    m_doc.OnCommand(kIdCapForm);
    EXPECT_EQ(m_ui.calls, (Calls { "input", "redraw" }));
    EXPECT_EQ(m_doc.CurrentCase().capForm, 16);
}

TEST_F(DocumentCommands, CarriesOnlyItsSevenCommands)
{
    // 57664 About belongs to the application, 57665 Exit to the framework.
    for (int id : { 0, 32770, 32775, 57603, 57664, 57665 })
        EXPECT_FALSE(m_doc.OnCommand(id)) << id;
    EXPECT_EQ(m_ui.calls, Calls {});
}

struct CommandCase {
    const char* name;
    int id;
    Calls calls; //!< what the user sees, answering OK to dialogs and Cancel to a file dialog
};

// Test names carry the row name; printing it keeps the raw bytes out of them.
void PrintTo(const CommandCase& row, std::ostream* out)
{
    *out << row.name;
}

class CommandTable : public DocumentCommands, public ::testing::WithParamInterface<CommandCase> { };

TEST_P(CommandTable, RunsItsHandler)
{
    m_ui.resultAnswer = kIdCancel;
    m_ui.fileChoices.push_back(std::nullopt);
    EXPECT_TRUE(m_doc.OnCommand(GetParam().id));
    EXPECT_EQ(m_ui.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Document, CommandTable,
    ::testing::Values(CommandCase { "PileRound", 32771, { "redraw" } },
        CommandCase { "PileSquare", 32772, { "redraw" } },
        CommandCase { "CapForm", 32773, { "input", "redraw" } },
        CommandCase { "RunCalculation", 32774, { "result" } },
        CommandCase { "ResultFileNew", 57600, { "choose" } },
        CommandCase { "ResultFileOpen", 57601, { "choose" } },
        CommandCase { "ResultFileClose", 57602, {} }),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentCommands, DefaultCalculationRunsOnTheRoundSetAndChangesNothing)
{
    m_doc.RunCalculation();
    ASSERT_EQ(m_ui.calls, Calls { "result" });
    const CapResultRecord& shown = m_ui.shownResults.at(0);
    // The case as entered, evaluated at the governing depth: the calculation's own results.
    EXPECT_EQ(shown.designCase, DefaultCase(PileKind::Round));
    EXPECT_EQ(LegacyResult(shown.evaluation), CalculateDesign(DefaultCase(PileKind::Round)));
    EXPECT_TRUE(m_doc.HasResult());
    EXPECT_EQ(m_doc.RoundCase(), DefaultCase(PileKind::Round));
    EXPECT_EQ(m_doc.SquareCase(), DefaultCase(PileKind::Square));
}

TEST_F(DocumentCommands, SquareFourPileCapGivesThePublishedResults)
{
    m_doc.OnPileSquare();
    EditCurrentCase([](DesignCase& designCase) { designCase.capForm = 4; });
    m_doc.RunCalculation();
    ASSERT_EQ(m_ui.shownResults.size(), 1u);
    const DesignResult result = LegacyResult(m_ui.shownResults[0].evaluation);
    // Depths are whole millimetres times 0.001 and areas whole tenths, so only the last
    // bit of the decimal can differ.
    EXPECT_NEAR(result.h0Corner, 0.871, 1e-12);
    EXPECT_NEAR(result.h0Column, 1.047, 1e-12);
    EXPECT_NEAR(result.h0Shear, 0.643, 1e-12);
    EXPECT_EQ(result.h0Selected, result.h0Column);
    EXPECT_NEAR(result.Asx, 7873.6, 1e-9);
    EXPECT_NEAR(result.Asy, 7873.6, 1e-9);
    EXPECT_EQ(m_ui.shownResults[0].designCase.pileKind, PileKind::Square);
}

TEST_F(DocumentCommands, TheResultsDialogEditsTheKeptRecord)
{
    m_ui.editResult = [](CapResultRecord& record) {
        record.evaluation = EvaluateDesign(record.designCase, 1.5);
    };
    m_doc.RunCalculation();
    const SteelAreas expected = CapSteel(2000, 3, 0.6, 0.6, 1.75, 1.5);
    const DesignResult kept = LegacyResult(m_doc.LastResult().evaluation);
    EXPECT_EQ(kept.h0Selected, 1.5);
    EXPECT_EQ(kept.Asx, expected.Asx);
    EXPECT_EQ(kept.Asy, expected.Asy);
    EXPECT_EQ(kept.h0Corner, LegacyResult(m_ui.shownResults[0].evaluation).h0Corner);
}

TEST_F(DocumentCommands, BadInputGetsOneMessageAndNothingRuns)
{
    m_doc.RunCalculation();
    const CapResultRecord before = m_doc.LastResult();
    m_ui.calls.clear();
    EditCurrentCase([](DesignCase& designCase) { designCase.d = 0; });
    m_doc.RunCalculation();
    EXPECT_EQ(m_ui.calls, Calls { "message" });
    EXPECT_EQ(m_ui.messages, Calls { "桩尺寸d必须为正数。" });
    EXPECT_EQ(LegacyResult(m_doc.LastResult().evaluation), LegacyResult(before.evaluation));
    EXPECT_EQ(m_doc.CurrentCase().d, 0.0);
}

TEST_F(DocumentCommands, ACheckWithoutADepthGetsItsNameAndNoResultsDialog)
{
    // 10^12 kN drives every trial depth to infinity; corner-pile punching runs first.
    EditCurrentCase([](DesignCase& designCase) { designCase.R = 1e12; });
    m_doc.RunCalculation();
    EXPECT_EQ(m_ui.calls, Calls { "message" });
    EXPECT_EQ(m_ui.messages, Calls { "角桩冲切验算求不出所需的有效高度h0，请检查输入数据。" });
    EXPECT_FALSE(m_doc.HasResult());
}

TEST_F(DocumentCommands, BarsThatCannotBeComputedGetAMessageAndNoResultsDialog)
{
    // So small a force needs no depth at all, and no bars can be computed at h0 = 0.
    EditCurrentCase([](DesignCase& designCase) { designCase.R = 1e-9; });
    m_doc.RunCalculation();
    EXPECT_EQ(m_ui.calls, Calls { "message" });
    EXPECT_EQ(
        m_ui.messages, Calls { "在选定的有效高度h0下无法计算钢筋面积Asx、Asy，请检查输入数据。" });
    EXPECT_FALSE(m_doc.HasResult());
}

TEST_F(DocumentCommands, SavingWithoutAFileShowsTheMessageAndKeepsNothingOnCancel)
{
    m_ui.resultAnswer = kIdOk;
    m_doc.RunCalculation();
    EXPECT_EQ(m_ui.calls, (Calls { "result", "offer" }));
    EXPECT_EQ(m_ui.messages, Calls { "未给定文件名，请选择菜单“文件”" });
    EXPECT_FALSE(m_doc.IsFileOpen());
}

TEST_F(DocumentCommands, LeavingTheResultsDialogShowsNothingMore)
{
    m_ui.resultAnswer = kIdCancel;
    m_doc.RunCalculation();
    EXPECT_EQ(m_ui.calls, Calls { "result" });
}

} // namespace

namespace {

TEST_F(DocumentCommands, ALoadedCaseKeepsItsInputsWhicheverPileKindIsChosen)
{
    DesignCase cap;
    cap.pileKind = PileKind::Square;
    cap.capForm = 6;
    cap.d = 0.8;
    cap.R = 3100;
    m_doc.LoadCase(cap);
    EXPECT_EQ(m_doc.CurrentCase(), cap);
    EXPECT_EQ(m_ui.calls, Calls { "redraw" });
    // The pile kind commands then change the kind of this case and nothing else.
    m_doc.OnPileRound();
    DesignCase round = cap;
    round.pileKind = PileKind::Round;
    EXPECT_EQ(m_doc.CurrentCase(), round);
    m_doc.OnPileSquare();
    EXPECT_EQ(m_doc.CurrentCase(), cap);
}

TEST_F(DocumentCommands, APresetDepthIsWhereTheCalculationEvaluatesAndOnlyAUsableOne)
{
    m_ui.resultAnswer = kIdCancel;
    m_doc.SetPresetDepth(1.3);
    m_doc.RunCalculation();
    const DesignEvaluation governing = EvaluateDesign(m_doc.CurrentCase());
    EXPECT_EQ(m_doc.LastResult().evaluation.h0Evaluated, 1.3);
    EXPECT_EQ(m_doc.LastResult().evaluation.h0Governing, governing.h0Governing);
    EXPECT_EQ(m_doc.LastResult().evaluation.steel.Asx,
        EvaluateDesign(m_doc.CurrentCase(), 1.3).steel.Asx);
    // A depth the bars cannot be computed for would only give a refusal: the governing one.
    m_doc.SetPresetDepth(1e-320);
    m_doc.RunCalculation();
    EXPECT_EQ(m_doc.LastResult().evaluation.h0Evaluated, governing.h0Governing);
    m_doc.SetPresetDepth(std::nullopt);
    m_doc.RunCalculation();
    EXPECT_EQ(m_doc.LastResult().evaluation.h0Evaluated, governing.h0Governing);
    EXPECT_TRUE(m_ui.messages.empty());
}

} // namespace
