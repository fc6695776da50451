#include "engine/design_summary.h"

#include <algorithm>
#include <cmath>

DesignSummary SummariseDesign(const DesignEvaluation& evaluation)
{
    DesignSummary summary;
    bool holds = !evaluation.checks.empty() && std::isfinite(evaluation.steel.Asx)
        && std::isfinite(evaluation.steel.Asy);
    for (std::size_t i = 0; i < evaluation.checks.size(); ++i) {
        const CheckResult& check = evaluation.checks[i];
        // A check without a required depth leaves the cap undesigned, whatever it reads.
        holds = holds && check.verdict != CheckVerdict::Fails && !std::isnan(check.h0Required);
        if (std::isnan(check.utilisation))
            continue;
        if (summary.largestCheck < 0 || check.utilisation > summary.largestUtilisation) {
            summary.largestCheck = static_cast<int>(i);
            summary.largestUtilisation = check.utilisation;
        }
    }
    summary.holds = holds;
    const bool withinTolerance = std::any_of(
        evaluation.checks.begin(), evaluation.checks.end(), [](const CheckResult& check) {
            return check.verdict == CheckVerdict::HoldsWithinSolverTolerance;
        });
    summary.verdict = !holds ? CheckVerdict::Fails
        : withinTolerance    ? CheckVerdict::HoldsWithinSolverTolerance
                             : CheckVerdict::Holds;
    return summary;
}
