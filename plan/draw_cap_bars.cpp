#include "plan/draw_cap_bars.h"

#include "plan/cap_plan.h"
#include "plan/drawing_bars.h"
#include "plan/exact_plan.h"

#include <cmath>

namespace {

//! Where a real-size point lies on the screen's canvas, truncated to whole pixels as the
//! screen plan's shapes are.
CanvasPoint OnCanvas(const ExactCapPlan& plan, CapPoint point)
{
    return { static_cast<int>(std::trunc((point.x - plan.canvasOrigin.x) * kPlanUnitsPerMetre)),
        static_cast<int>(std::trunc((plan.canvasOrigin.y - point.y) * kPlanUnitsPerMetre)) };
}

//! The label's gap from the end of its bar, and the height of the screen font's line
//! [pixels].
constexpr int kLabelGap = 4;
constexpr int kLabelHeight = 12;

} // namespace

void DrawCapBars(Canvas& canvas, const DesignCase& designCase, const std::vector<BarGroup>& groups)
{
    const ExactCapPlan plan = ComputeExactCapPlan(designCase);
    if (plan.n == 0)
        return;
    const std::vector<PlanBarGroup> bars = PlanBarsOf(designCase, groups);
    if (bars.empty())
        return;
    for (const PlanBarGroup& group : bars) {
        canvas.SetPen(group.top ? kTopRebarColor : kRebarColor);
        for (const BarLine& line : group.lines)
            canvas.Line(OnCanvas(plan, line.from), OnCanvas(plan, line.to));
    }
    canvas.SetTextAnchor(TextAnchor::LeftTop);
    for (const PlanBarGroup& group : bars) {
        const BarLine& middle = group.lines[group.lines.size() / 2];
        // The end further right, or further up when the bar runs straight up the screen.
        const CanvasPoint a = OnCanvas(plan, middle.from), b = OnCanvas(plan, middle.to);
        const CanvasPoint end = a.x != b.x ? (a.x > b.x ? a : b) : (a.y < b.y ? a : b);
        // Above a bar that runs up the screen, a line clear of the cap edge just beyond it. The
        // top bars' label a line further (below the bottom bars' beside, above it over), as
        // their middle bar may lie where the bottom bars' does.
        const bool upright = a.x == b.x;
        const int further = group.top ? kLabelHeight : 0;
        canvas.Text(upright ? CanvasPoint { end.x + kLabelGap, end.y - 2 * kLabelHeight - further }
                            : CanvasPoint { end.x + kLabelGap, end.y - kLabelHeight / 2 + further },
            group.label);
    }
}
