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
    const BarRules rules = BarRulesOf(evaluation.edition);
    // A deep flexural member's tension bars take the larger least ratio of GB 50010.
    const BarRules rulesX = evaluation.deepBeam.member
        ? BarRules { evaluation.deepBeam.longitudinalMinimumRatio }
        : rules;
    return SelectCapBars(
        designCase.capForm, evaluation.steel, strips, evaluation.thickness, rulesX, rules);
}
