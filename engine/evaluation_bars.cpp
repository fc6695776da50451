#include "engine/evaluation_bars.h"

BarRules BarRulesOf(CodeEdition edition)
{
    return edition == CodeEdition::Jgj94_2008 ? kJgj2008BarRules : kLegacyBarRules;
}

std::vector<BarGroup> CapBarsOf(
    const DesignCase& designCase, const DesignEvaluation& evaluation, double cover)
{
    const CapBarStrips strips
        = CapBarStripsOf(ComputeCapLayout(designCase), designCase.b, designCase.h, cover);
    return SelectCapBars(designCase.capForm, evaluation.steel, strips, evaluation.thickness,
        BarRulesOf(evaluation.edition));
}
