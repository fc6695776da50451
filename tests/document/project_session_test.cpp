#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/project_session.h"
#include "engine/design_evaluation.h"
#include "scripted_document_ui.h"

#include <gtest/gtest.h>

namespace {

//! A project of one cap, a round-pile four-pile cap chosen at h0 = 1.25 m.
Project OneCap()
{
    Project project;
    ProjectCap cap;
    cap.name = "CT-1";
    cap.designCase.capForm = 4;
    cap.designCase.d = 0.6;
    cap.h0 = 1.25;
    project.caps.push_back(cap);
    return project;
}

class ProjectSessionTest : public ::testing::Test {
protected:
    ScriptedDocumentUi m_ui;
    CKelmoraDoc m_document { m_ui };
    ProjectSession m_session { m_document };
    Project m_project = OneCap();
};

// The cap selected is the document's case of both pile kinds, and the calculation opens at
// its chosen depth.
TEST_F(ProjectSessionTest, TheCapSelectedIsTheCaseAtItsChosenDepth)
{
    m_session.Select(&m_project.caps[0]);
    EXPECT_EQ(m_document.CurrentCase(), m_project.caps[0].designCase);
    EXPECT_EQ(m_document.SquareCase().d, 0.6);
    m_document.OnCommand(kIdRunCalculation);
    ASSERT_EQ(m_ui.shownResults.size(), 1u);
    EXPECT_EQ(m_ui.shownResults[0].evaluation.h0Evaluated, 1.25);
    // Another pile kind keeps the cap's sizes, and goes into the cap as its case.
    m_document.OnCommand(kIdPileSquare);
    const ProjectSession::Change change
        = m_session.AfterCommand(m_project, 0, kIdPileSquare, Wording::Chinese);
    ASSERT_TRUE(change.after);
    EXPECT_EQ(change.after->designCase.pileKind, PileKind::Square);
    EXPECT_EQ(change.after->designCase.d, 0.6);
    EXPECT_EQ(change.after->h0, 1.25);
    EXPECT_FALSE(change.depthChosen);
}

// Cancel in the input dialog leaves the cap's case as it was; with no cap selected the
// dialog keeps a form clicked, as the single case always has.
TEST_F(ProjectSessionTest, CancelLeavesTheCapAsItWas)
{
    m_session.Select(&m_project.caps[0]);
    m_ui.inputAnswer = kIdCancel;
    m_ui.editInputs = [](DesignCase& designCase) { designCase.capForm = 6; };
    m_document.OnCommand(kIdCapForm);
    EXPECT_EQ(m_document.CurrentCase().capForm, 4);
    EXPECT_FALSE(m_session.AfterCommand(m_project, 0, kIdCapForm, Wording::Chinese).after);
    m_session.Select(nullptr);
    m_document.OnCommand(kIdCapForm);
    EXPECT_EQ(m_document.CurrentCase().capForm, 6);
}

// The depth the results dialog closed with is the cap's chosen depth; the governing depth
// typed back clears it.
TEST_F(ProjectSessionTest, ACalculationLeavesItsChosenDepthOnTheCap)
{
    m_session.Select(&m_project.caps[0]);
    m_ui.editResult = [](CapResultRecord& record) {
        record.evaluation = EvaluateDesign(record.designCase, 1.4);
    };
    m_document.OnCommand(kIdRunCalculation);
    ProjectSession::Change change
        = m_session.AfterCommand(m_project, 0, kIdRunCalculation, Wording::Chinese);
    ASSERT_TRUE(change.after);
    EXPECT_TRUE(change.depthChosen);
    EXPECT_EQ(change.after->h0, 1.4);
    m_ui.editResult = [](CapResultRecord& record) {
        record.evaluation = EvaluateDesign(record.designCase, record.evaluation.h0Governing);
    };
    m_document.OnCommand(kIdRunCalculation);
    change = m_session.AfterCommand(m_project, 0, kIdRunCalculation, Wording::Chinese);
    ASSERT_TRUE(change.after);
    EXPECT_EQ(change.after->h0, std::nullopt);
}

// A case the project could not hold is not written, and said the first time only; the
// next case that it can hold goes in.
TEST_F(ProjectSessionTest, ARefusedCaseIsSaidOnceAndNotWritten)
{
    m_session.Select(&m_project.caps[0]);
    m_ui.editInputs = [](DesignCase& designCase) { designCase.d = 0; };
    m_document.OnCommand(kIdCapForm);
    ProjectSession::Change change
        = m_session.AfterCommand(m_project, 0, kIdCapForm, Wording::Chinese);
    EXPECT_FALSE(change.after);
    EXPECT_EQ(change.refusal, FindInputProblem(m_document.CurrentCase()));
    m_document.OnCommand(kIdPileRound);
    change = m_session.AfterCommand(m_project, 0, kIdPileRound, Wording::Chinese);
    EXPECT_FALSE(change.after);
    EXPECT_FALSE(change.refusal);
    m_ui.editInputs = [](DesignCase& designCase) { designCase.d = 0.5; };
    m_document.OnCommand(kIdCapForm);
    change = m_session.AfterCommand(m_project, 0, kIdCapForm, Wording::Chinese);
    ASSERT_TRUE(change.after);
    EXPECT_EQ(change.after->designCase.d, 0.5);
    EXPECT_EQ(change.after->h0, 1.25);
}

} // namespace
