#include "plan/drawing_bars.h"

#include "engine/cap_layout.h"
#include "plan/drawing_labels.h"

#include <algorithm>

namespace {

//! A point's box on paper, as a label's target: a bar's end [mm].
LabelTarget EndOf(const DrawingSketch& sketch, CapPoint end)
{
    const PaperPoint at = sketch.ToPaper({ end.x, end.y });
    return { { at.x, at.y, at.x, at.y }, false };
}

DrawingLayer LayerOf(const PlanBarGroup& group)
{
    return group.top ? DrawingLayer::TopRebar : DrawingLayer::Rebar;
}

} // namespace

std::vector<PlanBarGroup> PlanBarsOf(
    const DesignCase& designCase, const std::vector<BarGroup>& groups)
{
    const CapLayout layout = ComputeCapLayout(designCase);
    std::vector<PlanBarGroup> bars;
    for (const BarGroup& group : groups) {
        if (group.bars.count > kMostPlanBars)
            continue;
        std::vector<BarLine> lines
            = BarLinesOf(layout, designCase.b, designCase.h, group, kBarSideCover);
        if (lines.empty())
            continue;
        const bool top = IsTopRun(group.run);
        bars.push_back({ (top ? "顶 " : "") + BarText(group.bars), std::move(lines), top });
    }
    return bars;
}

std::string BarGradeLegend(const std::vector<BarGroup>& groups, Wording wording)
{
    for (const BarGroup& group : groups) {
        if (group.bars.status != BarStatus::Chosen)
            continue;
        const std::string letter(1, BarGradeLetter(group.bars.grade));
        const std::string name = BarGradeName(group.bars.grade, wording);
        return wording == Wording::English ? ", bars " + letter + " = " + name
                                           : ", 钢筋" + letter + "为" + name;
    }
    return "";
}

void AddPlanBars(DrawingSketch& sketch, const std::vector<PlanBarGroup>& bars)
{
    for (const PlanBarGroup& group : bars) {
        for (const BarLine& line : group.lines)
            sketch.AddPlanLine(
                LayerOf(group), { line.from.x, line.from.y }, { line.to.x, line.to.y });
    }
}

void LabelPlanBars(DrawingSketch& sketch, const std::vector<PlanBarGroup>& bars)
{
    for (const PlanBarGroup& group : bars) {
        // From the middle bar outwards, each bar's two ends.
        const int count = static_cast<int>(group.lines.size());
        std::vector<LabelTarget> targets;
        for (int step = 0; step < count; ++step) {
            const int i = count / 2 + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
            if (i < 0 || i >= count)
                continue;
            targets.push_back(EndOf(sketch, group.lines[i].to));
            targets.push_back(EndOf(sketch, group.lines[i].from));
        }
        PlaceLabel(sketch, group.label, targets, LayerOf(group));
    }
}
