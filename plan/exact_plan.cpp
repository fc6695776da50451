#include "plan/exact_plan.h"

#include "plan/cap_plan.h"

#include <utility>

ExactCapPlan ComputeExactCapPlan(const DesignCase& designCase)
{
    ExactCapPlan plan;
    CapLayout layout = ComputeCapLayout(designCase);
    if (layout.n == 0)
        return plan;
    plan.n = layout.n;
    plan.piles = std::move(layout.piles);
    plan.outline = std::move(layout.outline);
    plan.pileHalfSize = designCase.d * 0.5;
    plan.columnHalfWidth = designCase.b * 0.5;
    plan.columnHalfHeight = designCase.h * 0.5;
    // The layout's frame begins at the canvas point of the plan offset (30, 50) [pixels].
    plan.canvasOrigin = { layout.frameOrigin.x - kPlanOffsetX / kPlanUnitsPerMetre,
        layout.frameOrigin.y + kPlanOffsetY / kPlanUnitsPerMetre };
    return plan;
}
