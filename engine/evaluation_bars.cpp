#include "engine/evaluation_bars.h"

#include "engine/edition.h"

namespace {

//! The top bars piles in tension need, each way whose hogging moment asks for bars, chosen
//! as the bottom bars are (the same diameters, spacings and least ratio) over the whole cap.
void AddTopBars(std::vector<BarGroup>& groups, const DesignCase& designCase,
    const CapLayout& layout, const DesignEvaluation& evaluation, const BarRules& rules,
    double cover)
{
    const SteelAreas& top = evaluation.steelTop;
    if (!(top.Asx > 0) && !(top.Asy > 0))
        return;
    const CapBarStrips strips = OrthogonalBarStrips(layout, designCase.b, designCase.h, cover);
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

BarGrade BarGradeOf(CodeEdition edition, int steelIndex)
{
    return EditionOf(edition).barRules(steelIndex).grade;
}

BarRules BarRulesOf(CodeEdition edition, int steelIndex)
{
    return EditionOf(edition).barRules(steelIndex);
}

std::vector<BarGroup> CapBarsOf(
    const DesignCase& designCase, const DesignEvaluation& evaluation, double cover)
{
    return CapBarsOf(designCase, ComputeCapLayout(designCase), evaluation, cover);
}

std::vector<BarGroup> CapBarsOf(const DesignCase& designCase, const CapLayout& layout,
    const DesignEvaluation& evaluation, double cover)
{
    const CapBarStrips strips = CapBarStripsOf(layout, designCase.b, designCase.h, cover);
    const BarRules rules = BarRulesOf(evaluation.edition, designCase.steelIndex);
    // A deep flexural member's tension bars take the larger least ratio of GB 50010.
    const BarRules rulesX = evaluation.deepBeam.member
        ? BarRules { evaluation.deepBeam.longitudinalMinimumRatio, rules.grade }
        : rules;
    std::vector<BarGroup> groups = SelectCapBars(
        designCase.capForm, evaluation.steel, strips, evaluation.thickness, rulesX, rules);
    AddTopBars(groups, designCase, layout, evaluation, rules, cover);
    return groups;
}
