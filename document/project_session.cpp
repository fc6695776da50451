#include "document/project_session.h"

#include "document/project_rules.h"

ProjectSession::ProjectSession(CKelmoraDoc& document)
    : m_document(document)
{
}

void ProjectSession::Select(const ProjectCap* cap)
{
    // Cancel in the input dialog leaves a cap exactly as it was; without one, the dialog
    // keeps a form clicked, as the single case always has.
    m_document.SetCancelRestoresCase(cap != nullptr);
    if (cap == nullptr) {
        m_document.SetPresetDepth(std::nullopt);
        return;
    }
    m_refusedCase.reset();
    m_document.LoadCase(cap->designCase);
    m_document.SetPresetDepth(cap->h0);
    // The cap as it is now (selected, or changed by an edit, undo or redo) is what the sheet
    // and the plan's bars show, not the calculation shown last.
    m_document.TakeCurrentResult();
}

ProjectSession::Change ProjectSession::AfterCommand(
    const Project& project, int index, int id, Wording wording)
{
    Change change;
    if (index < 0 || static_cast<std::size_t>(index) >= project.caps.size())
        return change;
    const ProjectCap& current = project.caps[static_cast<std::size_t>(index)];
    ProjectCap after = current;
    after.designCase = m_document.CurrentCase();
    // A case the calculation refuses (one the input dialog's OK let through) is not written
    // into the cap: the project file could not hold it, and the cap keeps its last case.
    if (after.designCase != current.designCase) {
        if (std::optional<std::string> problem
            = FindCapProblem(project, index, false, after, wording)) {
            if (m_refusedCase != after.designCase)
                change.refusal = std::move(problem);
            m_refusedCase = after.designCase;
            return change;
        }
    }
    m_refusedCase.reset();
    // The depth the results dialog closed with is the cap's chosen depth when it is not the
    // governing one; the governing depth typed back clears the choice.
    const CapResultRecord& result = m_document.LastResult();
    if (id == kIdRunCalculation && m_document.HasResult()
        && result.designCase == after.designCase) {
        after.h0 = ChosenDepthAfter(result.evaluation);
        change.depthChosen = true;
    }
    if (after != current)
        change.after = after;
    return change;
}
