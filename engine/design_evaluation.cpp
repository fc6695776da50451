#include "engine/design_evaluation.h"

#include "engine/column_punch.h"
#include "engine/corner_pile.h"
#include "engine/depth_solver.h"
#include "engine/jgj2008_design.h"
#include "engine/shear.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

//! One legacy check: its capacity function and the concrete strength it takes.
struct LegacyCheck {
    CheckKind kind;
    CapacityFunction capacity;
    double DesignArguments::*strength;
};

//! In presentation order, the order the calculation runs them and the results row prints
//! their depths.
constexpr std::array<LegacyCheck, 3> kLegacyChecks = { {
    { CheckKind::CornerPile, CornerPileCapacity, &DesignArguments::ft },
    { CheckKind::ColumnPunching, ColumnPunchCapacity, &DesignArguments::ft },
    { CheckKind::Shear, ShearCapacity, &DesignArguments::fc },
} };

//! The required depth of each check, by the solver over its capacity function.
std::array<double, 3> RequiredDepths(const DesignArguments& x)
{
    std::array<double, 3> depths {};
    for (std::size_t i = 0; i < kLegacyChecks.size(); ++i) {
        const LegacyCheck& check = kLegacyChecks[i];
        depths[i]
            = SolveDepth(check.capacity, x.R, x.n, x.a, x.b, x.h, x.c, x.D, x.*check.strength);
    }
    return depths;
}

CheckResult EvaluateCheck(
    const LegacyCheck& check, const DesignArguments& x, double h0, double h0Required)
{
    CheckResult result { check.kind, h0Required, x.R, kNone, kNone, CheckVerdict::Fails, {}, {} };
    // The capacity functions divide by h0; a depth that is not positive has no capacity.
    if (h0 > 0 && std::isfinite(h0))
        result.capacity = check.capacity(x.n, x.a, x.b, x.h, x.c, x.D, h0, x.*check.strength);
    if (result.capacity > 0)
        result.utilisation = result.demand / result.capacity;
    const double deeper = h0 + kDepthStep;
    const double capacityOneMmDeeper = std::isfinite(result.capacity)
        ? check.capacity(x.n, x.a, x.b, x.h, x.c, x.D, deeper, x.*check.strength)
        : kNone;
    result.verdict
        = VerdictOf(result.utilisation, h0, h0Required, result.demand, capacityOneMmDeeper);
    return result;
}

DesignEvaluation Evaluate(const DesignArguments& x, const std::array<double, 3>& depths, double h0)
{
    DesignEvaluation evaluation;
    evaluation.edition = CodeEdition::Jgj94_1994;
    evaluation.governing = GoverningIndex(depths);
    evaluation.h0Governing = evaluation.governing < 0 ? kNone : depths[evaluation.governing];
    evaluation.h0Evaluated = h0;
    for (std::size_t i = 0; i < kLegacyChecks.size(); ++i)
        evaluation.checks.push_back(EvaluateCheck(kLegacyChecks[i], x, h0, depths[i]));
    evaluation.steel = CapSteel(x.R, x.n, x.b, x.h, x.D, h0);
    evaluation.Mx = kNone;
    evaluation.My = kNone;
    evaluation.thickness = kNone;
    return evaluation;
}

} // namespace

DesignEvaluation EvaluateDesign(const DesignCase& designCase, double h0)
{
    if (designCase.edition == CodeEdition::Jgj94_2008)
        return EvaluateJgj2008(designCase, h0);
    const DesignArguments x = DeriveArguments(designCase);
    return Evaluate(x, RequiredDepths(x), h0);
}

DesignEvaluation EvaluateDesign(const DesignCase& designCase)
{
    if (designCase.edition == CodeEdition::Jgj94_2008)
        return EvaluateJgj2008(designCase);
    const DesignArguments x = DeriveArguments(designCase);
    const std::array<double, 3> depths = RequiredDepths(x);
    const int governing = GoverningIndex(depths);
    return Evaluate(x, depths, governing < 0 ? kNone : depths[governing]);
}

CheckVerdict VerdictOf(
    double utilisation, double h0, double h0Required, double demand, double capacityOneMmDeeper)
{
    if (utilisation <= 1.0)
        return CheckVerdict::Holds;
    // The search stops once the capacity is within kDepthTolerance of R and then cuts the
    // depth to whole millimetres, so at its own depth a check reads up to a few per cent
    // above 1. Deeper, the capacity usually grows, but not always (the shear coefficient
    // steps down at a span ratio of 1.4): what the search guaranteed is checked, not assumed.
    if (utilisation > 1.0 && h0 >= h0Required
        && capacityOneMmDeeper > (1 - kDepthTolerance) * demand)
        return CheckVerdict::HoldsWithinSolverTolerance;
    return CheckVerdict::Fails;
}

// The names stand in the desktop program's translation files under the context given; the
// engine returns them as written.
#define CAPTION_TEXT(context, source) source

const char* CheckName(CheckKind kind)
{
    switch (kind) {
    case CheckKind::CornerPile:
        return CAPTION_TEXT("InputCheck", "角桩冲切");
    case CheckKind::ColumnPunching:
        return CAPTION_TEXT("InputCheck", "整体冲切");
    case CheckKind::Shear:
        return CAPTION_TEXT("InputCheck", "剪切");
    case CheckKind::DeepBeamBending:
        return CAPTION_TEXT("InputCheck", "深受弯构件受弯");
    case CheckKind::DeepBeamShear:
        return CAPTION_TEXT("InputCheck", "深受弯构件受剪");
    }
    return "";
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
    switch (kind) {
    case CheckKind::CornerPile:
        return "corner-pile punching";
    case CheckKind::ColumnPunching:
        return "column punching";
    case CheckKind::Shear:
        return "shear";
    case CheckKind::DeepBeamBending:
        return "deep-beam bending";
    case CheckKind::DeepBeamShear:
        return "deep-beam shear";
    }
    return "";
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
        return check != nullptr ? check->h0Required : kNone;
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
