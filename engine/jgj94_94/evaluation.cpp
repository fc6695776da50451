#include "engine/jgj94_94/evaluation.h"

#include "engine/governing.h"
#include "engine/jgj94_94/cap_steel.h"
#include "engine/jgj94_94/column_punch.h"
#include "engine/jgj94_94/corner_pile.h"
#include "engine/jgj94_94/depth_solver.h"
#include "engine/jgj94_94/design.h"
#include "engine/jgj94_94/shear.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

//! One check: its capacity function and the concrete strength it takes.
struct Check {
    CheckKind kind;
    CapacityFunction capacity;
    double DesignArguments::*strength;
};

//! In presentation order, the order the calculation runs them and the results row prints
//! their depths.
constexpr std::array<Check, 3> kChecks = { {
    { CheckKind::CornerPile, CornerPileCapacity, &DesignArguments::ft },
    { CheckKind::ColumnPunching, ColumnPunchCapacity, &DesignArguments::ft },
    { CheckKind::Shear, ShearCapacity, &DesignArguments::fc },
} };

//! The required depth of each check, by the solver over its capacity function.
std::array<double, 3> RequiredDepths(const DesignArguments& x)
{
    std::array<double, 3> depths {};
    for (std::size_t i = 0; i < kChecks.size(); ++i) {
        const Check& check = kChecks[i];
        depths[i]
            = SolveDepth(check.capacity, x.R, x.n, x.a, x.b, x.h, x.c, x.D, x.*check.strength);
    }
    return depths;
}

CheckResult EvaluateCheck(
    const Check& check, const DesignArguments& x, double h0, double h0Required)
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
    for (std::size_t i = 0; i < kChecks.size(); ++i)
        evaluation.checks.push_back(EvaluateCheck(kChecks[i], x, h0, depths[i]));
    evaluation.steel = CapSteel(x.R, x.n, x.b, x.h, x.D, h0);
    evaluation.Mx = kNone;
    evaluation.My = kNone;
    evaluation.thickness = kNone;
    return evaluation;
}

} // namespace

DesignEvaluation EvaluateJgj94_94(const DesignCase& designCase, std::optional<double> h0)
{
    const DesignArguments x = DeriveArguments(designCase);
    const std::array<double, 3> depths = RequiredDepths(x);
    if (h0)
        return Evaluate(x, depths, *h0);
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
