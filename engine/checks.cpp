#include "engine/checks.h"

#include <array>

namespace {

// The names stand in the desktop program's translation files under the context given; the
// engine returns them as written.
#define CAPTION_TEXT(context, source) source

constexpr std::array<CheckInfo, 5> kChecks = { {
    { CheckKind::CornerPile, CAPTION_TEXT("InputCheck", "角桩冲切"), "corner_pile",
        "corner-pile punching" },
    { CheckKind::ColumnPunching, CAPTION_TEXT("InputCheck", "整体冲切"), "column_punching",
        "column punching" },
    { CheckKind::Shear, CAPTION_TEXT("InputCheck", "剪切"), "shear", "shear" },
    { CheckKind::DeepBeamBending, CAPTION_TEXT("InputCheck", "深受弯构件受弯"), "deep_beam_bending",
        "deep-beam bending" },
    { CheckKind::DeepBeamShear, CAPTION_TEXT("InputCheck", "深受弯构件受剪"), "deep_beam_shear",
        "deep-beam shear" },
} };

} // namespace

const CheckInfo& InfoOf(CheckKind kind)
{
    for (const CheckInfo& info : kChecks) {
        if (info.kind == kind)
            return info;
    }
    // Every kind has its row (a test walks them all).
    return kChecks.front();
}

const char* VerdictKey(const CheckResult& check)
{
    if (!check.required)
        return "not_required";
    switch (check.verdict) {
    case CheckVerdict::Holds:
        return "holds";
    case CheckVerdict::HoldsWithinSolverTolerance:
        return "holds_within_solver_tolerance";
    case CheckVerdict::Fails:
        break;
    }
    return "fails";
}
