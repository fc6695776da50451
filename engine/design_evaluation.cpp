#include "engine/design_evaluation.h"

#include "engine/checks.h"
#include "engine/design_summary.h"
#include "engine/edition.h"
#include "engine/evaluation_bars.h"

#include <cmath>
#include <limits>

DesignEvaluation EvaluateDesign(const DesignCase& designCase, std::optional<double> h0)
{
    const Edition& edition = EditionOf(designCase.edition);
    DesignEvaluation evaluation = edition.evaluate(designCase, h0);
    evaluation.materials = edition.materials(designCase);
    evaluation.bars = CapBarsOf(designCase, evaluation);
    evaluation.summary = SummariseDesign(evaluation);
    return evaluation;
}

ColumnLoadEffects ColumnLoadEffectsOf(const DesignEvaluation& evaluation)
{
    return { evaluation.reactions, evaluation.Mx, evaluation.My, evaluation.steelMinimum,
        evaluation.bendingTerms, evaluation.MxTop, evaluation.MyTop, evaluation.steelTop,
        evaluation.deepBeam };
}

// The names stand in the desktop program's translation files under the context given; the
// engine returns them as written.
#define CAPTION_TEXT(context, source) source

const char* CheckName(CheckKind kind)
{
    return InfoOf(kind).name;
}

const char* VerdictText(CheckVerdict verdict, Wording wording)
{
    const bool english = wording == Wording::English;
    switch (verdict) {
    case CheckVerdict::Holds:
        return english ? "holds" : CAPTION_TEXT("Verdict", "满足");
    case CheckVerdict::HoldsWithinSolverTolerance:
        return english ? "holds (within the solver's tolerance)"
                       : CAPTION_TEXT("Verdict", "满足（在求解精度内）");
    case CheckVerdict::Fails:
        break;
    }
    return english ? "fails" : CAPTION_TEXT("Verdict", "不满足");
}

const char* VerdictText(const CheckResult& check, Wording wording)
{
    if (!check.required)
        return wording == Wording::English ? "not required" : CAPTION_TEXT("Verdict", "不需验算");
    return VerdictText(check.verdict, wording);
}

const char* CheckNameInEnglish(CheckKind kind)
{
    return InfoOf(kind).english;
}

const std::string& DetailIn(const CheckResult& check, Wording wording)
{
    return wording == Wording::English ? check.detailInEnglish : check.detail;
}

const std::vector<std::string>& NotesIn(const DesignEvaluation& evaluation, Wording wording)
{
    return wording == Wording::English ? evaluation.notesInEnglish : evaluation.notes;
}

const CheckResult* FindCheck(const DesignEvaluation& evaluation, CheckKind kind)
{
    for (const CheckResult& check : evaluation.checks) {
        if (check.kind == kind)
            return &check;
    }
    return nullptr;
}

DesignResult LegacyResult(const DesignEvaluation& evaluation)
{
    const auto depth = [&](CheckKind kind) {
        const CheckResult* check = FindCheck(evaluation, kind);
        return check != nullptr ? check->h0Required : std::numeric_limits<double>::quiet_NaN();
    };
    DesignResult result;
    result.Asx = evaluation.steel.Asx;
    result.Asy = evaluation.steel.Asy;
    result.h0Corner = depth(CheckKind::CornerPile);
    result.h0Selected = evaluation.h0Evaluated;
    result.h0Shear = depth(CheckKind::Shear);
    result.h0Column = depth(CheckKind::ColumnPunching);
    return result;
}
