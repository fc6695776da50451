#include "engine/jgj94_2008/load_design.h"

#include "engine/cap_layout.h"
#include "engine/cap_quantities.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/local_compression.h"

#include <limits>

namespace {

//! The thickness the piles' horizontal forces turn with [m]: the cap's as designed, or without
//! a basic combination the engineer's depth's; NaN where neither is known.
double ThicknessOf(const DesignCase& designCase, const CapEnvelope& cap, std::optional<double> h0)
{
    if (!cap.combinations.empty())
        return cap.evaluation.thickness;
    return h0 ? SuggestedThickness(*h0, designCase.as) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

LoadDesign EvaluateLoadDesign(
    const DesignCase& designCase, const CapLoading& loading, std::optional<double> h0Selected)
{
    const CapLayout layout = ComputeCapLayout(designCase);
    LoadDesign design;
    design.combinations = CombinationsOf(designCase, loading);
    design.cap = EvaluateCapEnvelope(
        designCase, design.combinations, layout.piles, layout.outline, h0Selected);
    design.A = CapPlanArea(layout);
    design.piles = CheckPiles(design.combinations, loading,
        { layout.piles, design.A, ThicknessOf(designCase, design.cap, h0Selected) });
    design.localCompression = CheckLocalCompression(
        designCase, design.combinations, loading.columnGradeIndex, layout.outline);
    return design;
}

DesignEvaluation EvaluateJgj2008Loads(
    const DesignCase& designCase, std::optional<double> h0Selected)
{
    const CapLoading& loading = designCase.loading;
    if (loading.combinations.empty() && loading.Hx == 0 && loading.Hy == 0)
        return EvaluateJgj2008(designCase, h0Selected);
    const CapLayout layout = ComputeCapLayout(designCase);
    return EvaluateCapEnvelope(
        designCase, CombinationsOf(designCase, loading), layout.piles, layout.outline, h0Selected)
        .evaluation;
}
