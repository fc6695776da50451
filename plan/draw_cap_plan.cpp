#include "plan/draw_cap_plan.h"

#include "engine/edition.h"
#include "engine/number_format.h"
#include "plan/cap_plan.h"

namespace {

//! The grade name shown in the legend; "" for a row outside the table rather than a read
//! past its end.
const char* GradeName(int gradeIndex)
{
    if (gradeIndex < 0 || gradeIndex >= kConcreteGradeCount)
        return "";
    return kConcreteGrades[gradeIndex].name;
}

//! The loads the case is designed for, as its edition reads them: the force on one pile
//! (JGJ 94-94), or the column's force and moments (JGJ 94-2008, which has no R).
std::string LoadText(const DesignCase& designCase, Wording wording)
{
    const bool english = wording == Wording::English;
    if (Reads(EditionOf(designCase.edition), InputId::PileForce))
        return (english ? "Design force per pile R=" : "单桩承载力设计值为") + FormatG(designCase.R)
            + "kN";
    return (english ? "Column force F=" : "柱底竖向力设计值为") + FormatG(designCase.F)
        + "kN, Mx=" + FormatG(designCase.Mx) + "kN·m, My=" + FormatG(designCase.My) + "kN·m";
}

//! The line that restates the inputs: the loads, grade, pile size, spacing and edge distance
//! as multiples of d and in metres.
std::string LegendText(PileKind pileKind, const DesignCase& designCase, Wording wording)
{
    const double d = designCase.d;
    const std::string spacing
        = FormatG(designCase.spacingRatio) + "d=" + FormatG(designCase.spacingRatio * d) + "m";
    const std::string edge
        = FormatG(designCase.edgeRatio) + "d=" + FormatG(designCase.edgeRatio * d) + "m";
    if (wording == Wording::English)
        return LoadText(designCase, wording) + ", concrete " + GradeName(designCase.gradeIndex)
            + ", pile size d=" + FormatG(d) + "m, spacing D=" + spacing
            + ", pile centre to cap edge c=" + edge;
    // d is a round pile's diameter, a square pile's side.
    const char* size = pileKind == PileKind::Square ? ",桩边长d=" : ",桩径d=";
    return LoadText(designCase, wording) + ", 混凝土为" + GradeName(designCase.gradeIndex) + size
        + FormatG(d) + "m, 桩距D为" + spacing + ", 桩心至承台边c为" + edge;
}

//! The box of a pile outline of half-size r around centre.
CanvasBox PileBox(PlanPoint centre, double r)
{
    return { TruncateToInt(centre.x - r), TruncateToInt(centre.y - r), TruncateToInt(centre.x + r),
        TruncateToInt(centre.y + r) };
}

CanvasBox ColumnBox(const CapPlan& plan)
{
    return { TruncateToInt(plan.centre.x - plan.columnHalfWidth),
        TruncateToInt(plan.centre.y - plan.columnHalfHeight),
        TruncateToInt(plan.centre.x + plan.columnHalfWidth),
        TruncateToInt(plan.centre.y + plan.columnHalfHeight) };
}

//! The pile-size label under P1 and the column label under the column, both centred.
void DrawShapeLabels(Canvas& canvas, const CapPlan& plan, const PlanTexts& texts)
{
    const PlanPoint& firstPile = plan.piles[0];
    canvas.Text(
        { TruncateToInt(firstPile.x), TruncateToInt(firstPile.y + plan.r) }, texts.pileLabel);
    // The label's top is the column rectangle's bottom edge.
    canvas.Text(
        { TruncateToInt(plan.centre.x), TruncateToInt(plan.centre.y + plan.columnHalfHeight) },
        texts.columnLabel);
}

void DrawPiles(Canvas& canvas, PileKind pileKind, const CapPlan& plan)
{
    for (int k = 0; k < plan.n; ++k) {
        const CanvasBox box = PileBox(plan.piles[k], plan.r);
        if (pileKind == PileKind::Round)
            canvas.Ellipse(box);
        else
            canvas.Rectangle(box);
    }
}

void DrawOutline(Canvas& canvas, const CapPlan& plan)
{
    if (plan.outlineIsPolygon) {
        std::vector<CanvasPoint> vertices;
        for (int i = 0; i < plan.outlineVertexCount; ++i)
            vertices.push_back({ plan.outline[i].x, plan.outline[i].y });
        canvas.Polygon(vertices);
    } else {
        const std::array<int, 4>& box = plan.outlineRect;
        canvas.Rectangle({ box[0], box[1], box[2], box[3] });
    }
}

} // namespace

std::string FormatG(double value)
{
    return FormatNumber(value, kSixDigits);
}

PlanTexts PlanTextsOf(PileKind pileKind, const DesignCase& designCase, Wording wording)
{
    return { "d=" + FormatG(designCase.d) + "m",
        "bxh=" + FormatG(designCase.b) + "mx" + FormatG(designCase.h) + "m",
        LegendText(pileKind, designCase, wording) };
}

void DrawCapPlan(Canvas& canvas, PileKind pileKind, const DesignCase& designCase, Wording wording)
{
    const CapPlan plan = ComputeCapPlan(designCase);
    const PlanTexts texts = PlanTextsOf(pileKind, designCase, wording);
    canvas.SetPen(kCapOutlineColor);
    canvas.SetTextAnchor(TextAnchor::CentreTop);
    canvas.SetTextBackground(kTextBackgroundColor);
    // Text first, so that an outline crossing a label is drawn over it. A plan without piles
    // (an unknown cap form) has nothing to label and nothing to draw but the legend.
    if (plan.n > 0)
        DrawShapeLabels(canvas, plan, texts);
    canvas.SetTextAnchor(TextAnchor::LeftTop);
    canvas.Text({ 10, 10 }, texts.legend);
    if (plan.n == 0)
        return;

    canvas.SetPen(kPileColor);
    DrawPiles(canvas, pileKind, plan);
    canvas.SetPen(kColumnColor);
    canvas.Rectangle(ColumnBox(plan));
    canvas.SetPen(kCapOutlineColor);
    DrawOutline(canvas, plan);
}
