#include "engine/evaluation_bars.h"

namespace {

//! The top bars piles in tension need, each way whose hogging moment asks for bars, chosen
//! as the bottom bars are (the same diameters, spacings and least ratio) over the whole cap.
void AddTopBars(std::vector<BarGroup>& groups, const DesignCase& designCase,
    const DesignEvaluation& evaluation, const BarRules& rules, double cover)
{
    const SteelAreas& top = evaluation.steelTop;
    if (!(top.Asx > 0) && !(top.Asy > 0))
        return;
    const CapBarStrips strips
        = OrthogonalBarStrips(ComputeCapLayout(designCase), designCase.b, designCase.h, cover);
    if (top.Asx > 0) {
        groups.push_back(
            { BarRun::TopX, SelectBars(top.Asx, strips.x, evaluation.thickness, rules) });
    }
    if (top.Asy > 0) {
        groups.push_back(
            { BarRun::TopY, SelectBars(top.Asy, strips.y, evaluation.thickness, rules) });
    }
}

} // namespace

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
    std::vector<BarGroup> groups = SelectCapBars(
        designCase.capForm, evaluation.steel, strips, evaluation.thickness, rulesX, rules);
    AddTopBars(groups, designCase, evaluation, rules, cover);
    return groups;
}
