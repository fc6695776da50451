#include "engine/jgj94_2008/checks.h"

#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/punching.h"
#include "engine/jgj94_2008/shear.h"
#include "engine/jgj94_2008/text.h"
#include "engine/portable_math.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <utility>

namespace {

//! A length for a label, in metres with three decimals.
std::string Metres(double value)
{
    return Fixed(value, 3) + " m";
}

//! "桩3", "pile 3": the plan's pile number, counted from 1, with the Chinese role (角桩)
//! and its English, when given, after it.
WordedText PileName(int index, WordedText role = {})
{
    const std::string number = std::to_string(index + 1);
    if (role.Empty())
        return { "桩" + number, "pile " + number };
    return { "桩" + number + "（" + role.chinese + "）",
        "Pile " + number + " (" + role.english + ")" };
}

//! A clear distance limited to 0 … h0: a column face beyond the pile's inner face makes the
//! cone line vertical, and the 45° line never reaches further than h0 (5.9.8).
double Limited(double clear, double h0)
{
    return std::clamp(clear, 0.0, h0);
}

//! a0, λ0 and β0 of one face (or of both faces across one axis when they agree), the
//! symbols ending in the axis and, for a single face, its side ("a0x", "a0y+").
void AddFaceTerms(std::vector<CheckTerm>& terms, const std::string& suffix, double a0, double h0)
{
    const double lambda = PunchingSpanRatio(a0, h0);
    terms.push_back({ "a0" + suffix, a0, "m" });
    terms.push_back({ "λ0" + suffix, lambda, "" });
    terms.push_back({ "β0" + suffix, ColumnPunchingCoefficient(lambda), "" });
}

//! The two faces across one axis agree when they differ by rounding only (the layouts place
//! the rows either side of the column by separate sums).
bool SameFaces(double plus, double minus)
{
    return std::fabs(plus - minus) <= 1e-9 * std::max(std::fabs(plus), std::fabs(minus));
}

//! One reading of the column's punching cone (ColumnPunchingCone).
struct ConeChoice {
    ConeReading reading;
    OpenSide openSide;
};

std::vector<CheckTerm> ConeTerms(
    const Jgj2008Inputs& in, ConeChoice choice, double Fl, double h0, double thickness)
{
    const PunchingCone cone = ColumnPunchingCone(
        in.piles, in.outline, in.a, in.b, in.h, h0, choice.reading, choice.openSide);
    std::vector<CheckTerm> terms { { "F", in.F, "kN" }, { "Fl", Fl, "kN" } };
    const char* axes[2] = { "x", "y" };
    for (int axis = 0; axis < 2; ++axis) {
        const double plus = cone.a0[2 * axis];
        const double minus = cone.a0[2 * axis + 1];
        if (SameFaces(plus, minus)) {
            AddFaceTerms(terms, axes[axis], plus, h0);
        } else {
            AddFaceTerms(terms, std::string(axes[axis]) + "+", plus, h0);
            AddFaceTerms(terms, std::string(axes[axis]) + "−", minus, h0);
        }
    }
    terms.push_back({ "h", thickness, "m" });
    terms.push_back({ "βhp", PunchingDepthFactor(thickness), "" });
    terms.push_back({ "ft", in.ft, "kN/m2" });
    return terms;
}

bool Written(const Jgj2008Inputs& in)
{
    return in.texts == EvaluationTexts::Written;
}

//! A punching part whose capacity and terms take the cap thickness for βhp: the part reads
//! them at the thickness the sheet states for h0 (5.9.7 takes βhp by the cap's height h; the
//! stated h is h0 + as rounded up, and βhp falls as h grows, so it never overstates the
//! capacity), and the depth search brackets on the capacity at h0 + as. label() and the
//! terms only where the texts are written.
template <typename Label, typename Capacity, typename Terms>
CheckPart PunchingPart(
    const Jgj2008Inputs& in, double demand, Label label, Capacity capacity, Terms terms)
{
    const double as = in.as;
    CheckPart part { {}, demand,
        [capacity, as](double h0) { return capacity(h0, SuggestedThickness(h0, as)); }, {},
        [capacity, as](double h0) { return capacity(h0, h0 + as); } };
    if (Written(in)) {
        part.label = label();
        part.terms = [terms, as](double h0) { return terms(h0, SuggestedThickness(h0, as)); };
    }
    return part;
}

//! The clear distances a corner pile's check uses, before the limit to 0 … h0.
PileClearance CornerClearance(const Jgj2008Inputs& in, CapPoint pile)
{
    PileClearance clear = ClearanceToColumn(pile, in.a, in.b, in.h);
    if (in.rules.cornerPiles == CornerPileRule::PolygonVertex) {
        // A vertex pile squarely in front of a column side: a right-angled corner with the
        // same clear distance both ways.
        if (clear.ex <= 0)
            clear.ex = clear.ey;
        else if (clear.ey <= 0)
            clear.ey = clear.ex;
    }
    return clear;
}

CheckPart RightAngleCornerPart(const Jgj2008Inputs& in, int index)
{
    const PileClearance clear = CornerClearance(in, in.piles[index]);
    const double c = DistanceToOutline(in.piles[index], in.outline) + 0.5 * in.a;
    const double ft = in.ft;
    const auto capacity = [clear, c, ft](double h0, double thickness) {
        return RightAngleCornerCapacity(
            Limited(clear.ex, h0), Limited(clear.ey, h0), c, c, h0, thickness, ft);
    };
    const double Nl = in.reactions[index];
    const auto terms = [clear, c, Nl, ft](double h0, double thickness) {
        const double a1x = Limited(clear.ex, h0);
        const double a1y = Limited(clear.ey, h0);
        const double l1x = PunchingSpanRatio(a1x, h0);
        const double l1y = PunchingSpanRatio(a1y, h0);
        return std::vector<CheckTerm> { { "Nl", Nl, "kN" }, { "a1x", a1x, "m" },
            { "a1y", a1y, "m" }, { "λ1x", l1x, "" }, { "λ1y", l1y, "" },
            { "β1x", CornerPunchingCoefficient(l1x), "" },
            { "β1y", CornerPunchingCoefficient(l1y), "" }, { "c1", c, "m" }, { "c2", c, "m" },
            { "h", thickness, "m" }, { "βhp", PunchingDepthFactor(thickness), "" },
            { "ft", ft, "kN/m2" } };
    };
    const auto label = [index] { return PileName(index, { "角桩", "corner pile" }); };
    return PunchingPart(in, Nl, label, capacity, terms);
}

//! c1 or c2 of a corner pile of the three-pile cap [m] (5.9.8-4, -6), on the outline as drawn:
//! along the edge from the foot of the pile centre to where the corner's cut begins, plus half
//! the pile. The bottom piles' c1 runs along the bottom edge, outward; the apex pile's c2 up a
//! waist edge to the apex (the left one; the right is its mirror image).
double TriangleCornerRun(const Jgj2008Inputs& in, CapPoint pile, bool apex)
{
    const double run = apex ? RunAlongEdge(pile, in.outline, 0.5, std::numbers::sqrt3 / 2)
                            : RunAlongEdge(pile, in.outline, pile.x < 0 ? -1 : 1, 0);
    return run + 0.5 * in.a;
}

CheckPart TriangleCornerPart(const Jgj2008Inputs& in, int index)
{
    // The apex pile stands on the y axis and punches toward the column along y; the bottom
    // piles along x (5.9.8-6, -4).
    const CapPoint pile = in.piles[index];
    const bool apex = std::fabs(pile.x) < 1e-9;
    const PileClearance clear = ClearanceToColumn(pile, in.a, in.b, in.h);
    const double toColumn = apex ? clear.ey : clear.ex;
    constexpr double kTheta = std::numbers::pi / 3;
    const double c = TriangleCornerRun(in, pile, apex);
    const double tanHalfTheta = PortableTan(kTheta / 2);
    const double ft = in.ft;
    const auto capacity = [toColumn, c, tanHalfTheta, ft](double h0, double thickness) {
        return TriangleCornerCapacity(Limited(toColumn, h0), c, tanHalfTheta, h0, thickness, ft);
    };
    const double Nl = in.reactions[index];
    const auto terms = [toColumn, c, apex, Nl, tanHalfTheta, ft](double h0, double thickness) {
        const double a1 = Limited(toColumn, h0);
        const double lambda = PunchingSpanRatio(a1, h0);
        return std::vector<CheckTerm> { { "Nl", Nl, "kN" }, { apex ? "a12" : "a11", a1, "m" },
            { apex ? "λ12" : "λ11", lambda, "" },
            { apex ? "β12" : "β11", CornerPunchingCoefficient(lambda), "" },
            { apex ? "c2" : "c1", c, "m" }, { "θ", 60, "°" }, { "tan(θ/2)", tanHalfTheta, "" },
            { "h", thickness, "m" }, { "βhp", PunchingDepthFactor(thickness), "" },
            { "ft", ft, "kN/m2" } };
    };
    const auto label = [index, apex] {
        return PileName(index,
            apex ? WordedText { "顶部角桩", "apex corner pile" }
                 : WordedText { "底部角桩", "base corner pile" });
    };
    return PunchingPart(in, Nl, label, capacity, terms);
}

//! The readings of the cone the check takes for this cap (the smallest capacity governs): the
//! clause's, the oblique piles' other reading on a hexagon or octagon, and for each a side
//! with no pile outside the column also run to the cap edge where that is nearer than h0.
std::vector<ConeChoice> ConeChoices(const Jgj2008Inputs& in)
{
    const ConeReading readings[] = { ConeReading::NearestEachWay, ConeReading::LargerClearance };
    const std::size_t count = in.rules.columnPunching == ColumnPunchingRule::PolygonCone ? 2 : 1;
    std::vector<ConeChoice> choices;
    choices.reserve(2 * count);
    for (ConeReading reading : std::span(readings, count)) {
        choices.push_back({ reading, OpenSide::ToDepth });
        // Which sides have no pile does not depend on the depth.
        const ConeBounds bounds = ColumnPunchingConeBounds(
            in.piles, in.outline, in.a, in.b, in.h, reading, OpenSide::ToDepth);
        if (std::find(std::begin(bounds.open), std::end(bounds.open), true)
            != std::end(bounds.open))
            choices.push_back({ reading, OpenSide::ToCapEdge });
    }
    return choices;
}

//! The check's name for one reading of the cone, the piles inside it after it.
WordedText ConeLabel(ConeChoice choice, const std::vector<int>& inside)
{
    WordedText label { "柱对承台的冲切", "Column punching the cap" };
    const bool oblique = choice.reading == ConeReading::LargerClearance;
    const bool toEdge = choice.openSide == OpenSide::ToCapEdge;
    if (oblique && toEdge) {
        label.chinese += "（斜向桩只计净距较大的一向，柱外无桩的一侧至承台边）";
        label.english += " (oblique piles bounding only the faces they stand further out "
                         "from, a side with no pile outside the column to the cap edge)";
    } else if (oblique) {
        label.chinese += "（斜向桩只计净距较大的一向）";
        label.english += " (oblique piles bounding only the faces they stand further out from)";
    } else if (toEdge) {
        label.chinese += "（柱外无桩的一侧至承台边）";
        label.english += " (a side with no pile outside the column to the cap edge)";
    }
    for (int index : inside) {
        const bool first = index == inside.front();
        label.chinese += (first ? "，锥体内：" : "、") + PileName(index).chinese;
        label.english += (first ? "; inside the cone: " : ", ") + PileName(index).english;
    }
    return label;
}

WordedText SectionLabel(const ShearSection& section)
{
    const char* side = section.acrossX ? (section.side > 0 ? "x向右侧" : "x向左侧")
                                       : (section.side > 0 ? "y向上侧" : "y向下侧");
    const char* sideInEnglish = section.acrossX
        ? (section.side > 0 ? "Right of the column" : "Left of the column")
        : (section.side > 0 ? "Above the column" : "Below the column");
    const std::string row = (section.acrossX ? "x = " : "y = ") + Metres(section.position);
    const std::string piles = std::to_string(section.piles);
    return { std::string(side) + "柱边至" + row + "桩排（" + piles + "根桩）",
        std::string(sideInEnglish) + ": column face to the pile row at " + row + " (" + piles
            + (section.piles == 1 ? " pile)" : " piles)") };
}

//! The least whole millimetre of h0 at which one part of the model carries its demand, over
//! the model's pieces where it has them. A part with a search bound is bracketed on it, then
//! walked up a millimetre at a time: below the bound's depth the capacity (never above the
//! bound) cannot carry the demand either, and within 50 mm above it h0 + as reaches the
//! stated thickness, where the two agree. from: a depth at which a capacity that grows with
//! h0 is known to fall short.
RequiredDepth PartDepth(const CheckModel& model, const CheckPart& part, ShortDepth from)
{
    if (model.nextPiece)
        return SolveRequiredDepthInPieces(
            part.capacity, part.demand, model.firstPiece, model.nextPiece);
    if (!part.searchBound)
        return SolveRequiredDepth(part.capacity, part.demand, from);
    const RequiredDepth depth = SolveRequiredDepth(part.searchBound, part.demand);
    if (depth.outcome != DepthOutcome::Found)
        return depth;
    long long millimetres = std::llround(depth.h0 * 1000);
    while (!(part.capacity(static_cast<double>(millimetres) / 1000) >= part.demand)) {
        if (++millimetres > std::llround(kDepthSearchCeiling * 1000))
            return { std::numeric_limits<double>::quiet_NaN(), DepthOutcome::NotMet };
    }
    return { static_cast<double>(millimetres) / 1000, DepthOutcome::Found };
}

//! The part whose depth is searched first: the one of the largest demand (one that is not a
//! number before all, as it leaves the check undefined), which usually governs, so that the
//! others need one look at its depth each.
std::size_t FirstSearched(const std::vector<CheckPart>& parts)
{
    const auto key = [](const CheckPart& part) {
        return std::isnan(part.demand) ? std::numeric_limits<double>::infinity() : part.demand;
    };
    std::size_t first = 0;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (key(parts[i]) > key(parts[first]))
            first = i;
    }
    return first;
}

//! The check is not required, for the reason given where the texts are written.
void SetNotRequired(
    CheckModel& model, const Jgj2008Inputs& in, const char* chinese, const char* english)
{
    model.notRequired.emplace();
    if (Written(in))
        *model.notRequired = { chinese, english };
}

} // namespace

CheckModel ColumnPunchingModel(const Jgj2008Inputs& in)
{
    CheckModel model { CheckKind::ColumnPunching, "5.9.7", {} };
    if (in.rules.columnPunching == ColumnPunchingRule::NotRequired) {
        SetNotRequired(model, in, "两桩承台按深受弯构件设计，不需进行受柱冲切验算（5.9.7）",
            "A two-pile cap is designed as a deep beam: no column punching check is required "
            "(5.9.7)");
        return model;
    }
    const std::vector<int> under = PilesUnderColumn(in.piles, in.a, in.b, in.h);
    // Every pile inside the cone: Fl = F less their reactions is nil, nothing punches.
    if (under.size() == in.piles.size()) {
        SetNotRequired(model, in, "柱外没有桩，冲切锥体内没有冲切力，不需进行受柱冲切验算（5.9.7）",
            "No pile stands outside the column: nothing punches the cone, no column punching "
            "check is required (5.9.7)");
        return model;
    }
    double inside = 0;
    for (int index : under)
        inside += in.reactions[index];
    const double Fl = in.F - inside;
    // One part for each reading of the cone: the one of least capacity governs at any depth.
    const std::vector<ConeChoice> choices = ConeChoices(in);
    model.parts.reserve(choices.size());
    for (const ConeChoice choice : choices) {
        // The piles bound the cone alike at every depth: looked at once, not at every step.
        const ConeBounds bounds = ColumnPunchingConeBounds(
            in.piles, in.outline, in.a, in.b, in.h, choice.reading, choice.openSide);
        const double b = in.b, h = in.h, ft = in.ft;
        const auto capacity = [bounds, b, h, ft](double h0, double thickness) {
            return ColumnPunchingCapacity(bounds, b, h, h0, thickness, ft);
        };
        const auto terms = [in, choice, Fl](double h0, double thickness) {
            return ConeTerms(in, choice, Fl, h0, thickness);
        };
        const auto label = [choice, &under] { return ConeLabel(choice, under); };
        model.parts.push_back(PunchingPart(in, Fl, label, capacity, terms));
    }
    return model;
}

CheckModel CornerPileModel(const Jgj2008Inputs& in)
{
    CheckModel model { CheckKind::CornerPile, "5.9.8", {} };
    if (in.rules.cornerPiles == CornerPileRule::NotRequired) {
        SetNotRequired(model, in, "两桩承台不需进行角桩冲切验算（5.9.7）",
            "A two-pile cap needs no corner-pile punching check (5.9.7)");
        return model;
    }
    const std::vector<int> corners = CornerPiles(in.piles, in.outline);
    model.parts.reserve(corners.size());
    for (int index : corners) {
        const PileClearance clear = ClearanceToColumn(in.piles[index], in.a, in.b, in.h);
        if (clear.ex <= 0 && clear.ey <= 0)
            continue; // under the column, inside its cone: 5.9.8 is for the piles outside it
        model.parts.push_back(in.rules.cornerPiles == CornerPileRule::TriangleCorner
                ? TriangleCornerPart(in, index)
                : RightAngleCornerPart(in, index));
    }
    if (model.parts.empty())
        SetNotRequired(model, in, "角桩都在柱下的冲切锥体之内，不需进行角桩冲切验算（5.9.8）",
            "Every corner pile stands inside the punching cone under the column: no "
            "corner-pile punching check is required (5.9.8)");
    return model;
}

CheckModel ShearModel(const Jgj2008Inputs& in)
{
    CheckModel model { CheckKind::Shear, "5.9.10", {} };
    const double ft = in.ft;
    const std::vector<ShearSection> sections
        = ShearSections(in.reactions, in.piles, in.outline, in.a, in.b, in.h);
    model.parts.reserve(sections.size());
    for (const ShearSection& section : sections) {
        const double a = section.a, b0 = section.b0;
        const auto capacity
            = [a, b0, ft](double h0) { return ShearSectionCapacity(a, b0, h0, ft); };
        CheckPart part { {}, section.V, capacity, {} };
        if (Written(in)) {
            part.label = SectionLabel(section);
            part.terms = [section, ft](double h0) {
                const double lambda = ShearSpanRatio(section.a, h0);
                return std::vector<CheckTerm> { { "V", section.V, "kN" },
                    { section.acrossX ? "ax" : "ay", section.a, "m" }, { "λ", lambda, "" },
                    { "α", ShearCoefficient(lambda), "" }, { "βhs", ShearDepthFactor(h0), "" },
                    { "b0", section.b0, "m" }, { "ft", ft, "kN/m2" } };
            };
        }
        model.parts.push_back(std::move(part));
    }
    if (model.parts.empty())
        SetNotRequired(model, in, "柱外没有桩，没有需要验算的斜截面（5.9.10）",
            "No pile stands outside the column: there is no inclined section to check "
            "(5.9.10)");
    return model;
}

RequiredDepth RequiredDepthOf(const CheckModel& model)
{
    RequiredDepth required { 0, DepthOutcome::NotNeeded };
    if (model.notRequired)
        return required;
    const std::size_t first = FirstSearched(model.parts);
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        // The first searched, then the others in order.
        const CheckPart* part = &model.parts[i == 0 ? first : i <= first ? i - 1 : i];
        ShortDepth from;
        if (required.outcome == DepthOutcome::Found) {
            // Every capacity grows with h0 (within a piece, or below its search bound): a part
            // that carries its demand at the depth already required needs no more than it.
            const double there = part->capacity(required.h0);
            if (there >= part->demand)
                continue;
            from = { required.h0, there };
        }
        const RequiredDepth depth = PartDepth(model, *part, from);
        if (depth.outcome == DepthOutcome::Undefined)
            return depth;
        if (depth.outcome == DepthOutcome::NotMet)
            required = depth;
        else if (required.outcome != DepthOutcome::NotMet && depth.h0 > required.h0)
            required = depth;
    }
    return required;
}
