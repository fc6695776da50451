#include "engine/jgj94_2008/two_pile.h"

#include "engine/cap_geometry.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! The least whole millimetre of 1 … the search's ceiling at which holds(h0) is true, for a
//! property that, once true, stays true deeper [m]; one millimetre past the ceiling where it
//! is true nowhere up to it.
template <typename Property> double LeastDepthWhere(Property holds)
{
    long low = 0; // false here: no cap
    long high = std::lround(kDepthSearchCeiling * 1000) + 1; // true here by convention
    while (high - low > 1) {
        const long middle = low + (high - low) / 2;
        if (holds(middle / 1000.0))
            high = middle;
        else
            low = middle;
    }
    return high / 1000.0;
}

//! Where a deep-beam check's formula changes, from the first depth at which the cap is a
//! deep flexural member on: wherever the stated thickness steps up by 50 mm (l0/h steps down
//! with it, and G.0.2's a_s at l0/h ≤ 2 with it). Between two steps the capacities grow with
//! h0.
void SetDeepPieces(CheckModel& model, const TwoPileBeam& beam)
{
    model.firstPiece = std::lround(DeepMemberStart(beam) * 1000);
    const double as = beam.as;
    model.nextPiece = [as](long start) { return NextThicknessStep(start, as); };
}

std::vector<CheckTerm> BendingTerms(const TwoPileBeam& beam, double xiB, double h0)
{
    const DeepSection s = beam.SectionAt(h0);
    const DeepBending bending
        = DeepBeamBending(s, std::max(beam.M, 0.0), beam.fc, beam.fy, beam.block);
    return { { "M", beam.M, "kN·m" }, { "ln", beam.ln, "m" }, { "l0", beam.l0, "m" },
        { "h", s.h, "m" }, { "l0/h", s.SpanRatio(), "" }, { "αd", bending.alphaD, "" },
        { "h0", s.h0, "m" }, { "b", s.b, "m" }, { "α1", beam.block.alpha1, "" },
        { "fc", beam.fc, "kN/m2" }, { "x", bending.x, "m" }, { "z", bending.z, "m" },
        { "fy", beam.fy, "kN/m2" }, { "As", bending.As, "mm2" }, { "ξb", xiB, "" } };
}

//! The strength distributed bars count with in shear [kN/m2].
double ShearBarStrength(const TwoPileBeam& beam)
{
    return std::min(beam.fy, kShearBarStrengthLimit);
}

double ShearCapacity(const TwoPileBeam& beam, double a, double h0)
{
    const DeepSection s = beam.SectionAt(h0);
    const double fyv = ShearBarStrength(beam);
    const DeepShear shear = DeepBeamShearCapacity(
        s, a, beam.ft, fyv, beam.ratios.vertical, fyv, beam.ratios.horizontal);
    return std::min(DeepBeamShearLimit(s, beam.fc, beam.block.betaC), shear.Total());
}

std::vector<CheckTerm> ShearTerms(const TwoPileBeam& beam, double V, double a, double h0)
{
    const DeepSection s = beam.SectionAt(h0);
    const double fyv = ShearBarStrength(beam);
    const DeepShear shear = DeepBeamShearCapacity(
        s, a, beam.ft, fyv, beam.ratios.vertical, fyv, beam.ratios.horizontal);
    return { { "V", V, "kN" }, { "l0/h", s.SpanRatio(), "" }, { "b", s.b, "m" },
        { "h0", s.h0, "m" }, { "hw/b", s.h0 / s.b, "" }, { "βc", beam.block.betaC, "" },
        { "fc", beam.fc, "kN/m2" },
        { "V(G.0.3)", DeepBeamShearLimit(s, beam.fc, beam.block.betaC), "kN" }, { "a", a, "m" },
        { "λ", shear.lambda, "" }, { "ft", beam.ft, "kN/m2" }, { "fyv", fyv, "kN/m2" },
        { "ρsv", beam.ratios.vertical, "" }, { "fyh", fyv, "kN/m2" },
        { "ρsh", beam.ratios.horizontal, "" }, { "V(G.0.4)", shear.Total(), "kN" } };
}

WordedText SideLabel(int pile, double x)
{
    const std::string number = std::to_string(pile + 1);
    return x > 0 ? WordedText { "x向右侧：柱边至桩" + number,
        "Right of the column: column face "
        "to pile "
            + number }
                 : WordedText { "x向左侧：柱边至桩" + number,
                       "Left of the column: column face to pile " + number };
}

double LongitudinalMinimum(const TwoPileBeam& beam, double spanRatio)
{
    // 4.2.3: never below the 0.15 % of every column cap.
    const double cap = kJgj2008MinimumRatio;
    if (spanRatio < kDeepBeamSpanRatio)
        return std::max(cap, beam.ratios.longitudinal); // a deep beam, G.0.12
    // G.0.13: as an ordinary beam, 8.5.1: 0.20 % and 45 ft/fy %, the larger.
    return std::max({ cap, 0.002, 0.45 * beam.ft / beam.fy });
}

} // namespace

double TwoPileBeam::HeightAt(double h0) const
{
    return SuggestedThickness(h0, as);
}

DeepSection TwoPileBeam::SectionAt(double h0) const
{
    const double h = HeightAt(h0);
    return { l0, width, h, std::min(h0, DeepEffectiveDepth(l0, h, as)) };
}

TwoPileBeam TwoPileBeamOf(const DesignCase& designCase, const Jgj2008Inputs& in, double M)
{
    const bool grade = designCase.gradeIndex >= 0 && designCase.gradeIndex < kConcreteGradeCount;
    const bool steel = designCase.steelIndex >= 0 && designCase.steelIndex < kSteelGradeCount;
    TwoPileBeam beam {};
    beam.ln = SmallestPileSpacing(in.piles) - designCase.d;
    beam.l0 = 1.15 * beam.ln;
    beam.width = OutlineReach(in.outline, 0, 1) + OutlineReach(in.outline, 0, -1);
    beam.as = designCase.as;
    beam.M = M;
    beam.fc = grade ? kConcrete2010[designCase.gradeIndex].fc : kNaN;
    beam.ft = in.ft;
    beam.fy = steel ? kSteelGrades[designCase.steelIndex].fy : kNaN;
    beam.Es = steel ? kSteelGrades[designCase.steelIndex].Es : kNaN;
    beam.block = StressBlockOf(grade ? kConcreteGrades[designCase.gradeIndex].grade : kNaN);
    beam.ratios = steel ? kSteelGrades[designCase.steelIndex].deepBeam
                        : DeepBeamRatios { kNaN, kNaN, kNaN };
    beam.grade = SteelBarGrade(designCase.steelIndex);
    return beam;
}

double DeepMemberStart(const TwoPileBeam& beam)
{
    return LeastDepthWhere([&beam](double h0) { return beam.IsMember(h0); });
}

CheckModel DeepBeamBendingModel(const TwoPileBeam& beam, EvaluationTexts texts)
{
    CheckModel model { CheckKind::DeepBeamBending, "GB 50010 G.0.2", {} };
    model.unit = "kN·m";
    SetDeepPieces(model, beam);
    const double xiB = BalancedDepthRatio(beam.block, beam.fy, beam.Es);
    const auto capacity = [beam, xiB](double h0) {
        return DeepBeamLargestMoment(beam.SectionAt(h0), beam.fc, xiB, beam.block);
    };
    CheckPart part { {}, beam.M, capacity, {} };
    if (texts == EvaluationTexts::Written) {
        part.label = { "柱边正截面", "Section at the column face" };
        part.terms = [beam, xiB](double h0) { return BendingTerms(beam, xiB, h0); };
    }
    model.parts.push_back(std::move(part));
    return model;
}

CheckModel DeepBeamShearModel(const Jgj2008Inputs& in, const TwoPileBeam& beam)
{
    CheckModel model { CheckKind::DeepBeamShear, "GB 50010 G.0.3, G.0.4", {} };
    SetDeepPieces(model, beam);
    for (std::size_t i = 0; i < in.piles.size() && i < in.reactions.size(); ++i) {
        const double V = std::fabs(in.reactions[i]);
        // The reaction acts at the pile centre: the longer shear span, on the safe side.
        const double a = std::max(std::fabs(in.piles[i].x) - 0.5 * in.b, 0.0);
        const auto capacity = [beam, a](double h0) { return ShearCapacity(beam, a, h0); };
        CheckPart part { {}, V, capacity, {} };
        if (in.texts == EvaluationTexts::Written) {
            part.label = SideLabel(static_cast<int>(i), in.piles[i].x);
            part.terms = [beam, V, a](double h0) { return ShearTerms(beam, V, a, h0); };
        }
        model.parts.push_back(std::move(part));
    }
    return model;
}

DeepBeamDesign TwoPileDeepBeamAt(const TwoPileBeam& beam, double h0)
{
    DeepBeamDesign design;
    design.twoPile = true;
    design.ln = beam.ln;
    design.l0 = beam.l0;
    design.width = beam.width;
    design.spanRatio = beam.SpanRatio(h0);
    design.member = beam.IsMember(h0);
    if (design.member) {
        design.longitudinalMinimumRatio = LongitudinalMinimum(beam, design.spanRatio);
        design.horizontal = SelectDistributedBars(beam.ratios.horizontal, beam.width, beam.grade);
        design.vertical = SelectDistributedBars(beam.ratios.vertical, beam.width, beam.grade);
    }
    return design;
}

double DeepBeamBarArea(const TwoPileBeam& beam, double h0)
{
    // No section carries the moment there; below 0 the formulas of G.0.2 would give a
    // negative area, and an infinite h0 none at all.
    if (!(h0 > 0) || !std::isfinite(h0))
        return std::numeric_limits<double>::quiet_NaN();
    return DeepBeamBending(beam.SectionAt(h0), std::max(beam.M, 0.0), beam.fc, beam.fy, beam.block)
        .As;
}

WordedText TwoPileMemberNote(const DeepBeamDesign& deepBeam)
{
    const std::string ratio = Fixed(deepBeam.spanRatio, 3);
    if (deepBeam.member)
        return { "两桩承台l0/h = " + ratio
                + " < 5，按深受弯构件（GB 50010附录G）计算受弯、受剪，并配置水平及竖向分布钢筋"
                  "（5.9.7、4.2.3）；纵向钢筋的锚固、拉筋等构造请按G.0.7～G.0.13另行复核。",
            "The two-pile cap's l0/h = " + ratio
                + " < 5: its bending and shear are those of a deep flexural member (GB 50010 "
                  "Appendix G), with horizontal and vertical distributed bars (5.9.7, 4.2.3); "
                  "check the anchorage of its bars, the ties and the other detailing of "
                  "G.0.7 … G.0.13 apart." };
    return { "两桩承台l0/h = " + ratio + " ≥ 5，不是深受弯构件，按5.9.2、5.9.10计算。",
        "The two-pile cap's l0/h = " + ratio
            + " ≥ 5: not a deep flexural member; it is calculated to 5.9.2 and 5.9.10." };
}

const char* DescribeTwoPileDeepBeam(CheckKind kind, Wording wording)
{
    const bool zh = wording == Wording::Chinese;
    if (kind == CheckKind::DeepBeamBending)
        return zh
            ? "两桩承台l0/h < 5时按深受弯构件计算（5.9.7、4.2.3）：M为柱边弯矩（5.9.2-2），"
              "l0 = 1.15ln，ln为两桩内边缘的净距D − d，b为垂直于两桩连线的承台宽度，h为计算书所"
              "列的承台厚度（h0 + as向上取50 mm的倍数）；l0/h ≤ 2时h0取h0与h − max(as, 0.1h)中"
              "的较小者（G.0.2）；Asx = M/(fy·z)，其最小配筋率l0/h < 2时按G.0.12，否则按8.5.1"
              "（G.0.13），且不小于0.15%（4.2.3）；承载力取受压区高度达到ξb·h0时截面所能承受的"
              "弯矩（6.2.10）。"
            : "While l0/h < 5 the two-pile cap is a deep flexural member (5.9.7, 4.2.3): M "
              "is the moment at the column face (5.9.2-2), l0 = 1.15 ln, ln the clear "
              "distance D − d between the two piles, b the cap's width across the line of "
              "the piles, h the cap thickness the sheet states (h0 + as rounded up to 50 "
              "mm); at l0/h ≤ 2 h0 is taken as the smaller of h0 and h − max(as, 0.1h) "
              "(G.0.2); Asx = M/(fy·z), its least ratio that of G.0.12 below l0/h = 2, else "
              "of 8.5.1 (G.0.13), and never below 0.15 % (4.2.3); the capacity is the moment "
              "the section carries with its compression zone at ξb·h0 (6.2.10).";
    return zh
        ? "每侧取柱边至该侧桩的斜截面，V为该桩净反力的绝对值；按集中荷载取式(G.0.4-2)，a取柱边"
          "至桩中心的距离（支座反力的作用点，剪跨较长，偏于安全）；水平、竖向分布钢筋按G.0.12"
          "的最小配筋率计入其抗剪作用（实配不少于此，偏于安全），fyv、fyh不大于360 "
          "N/mm²；承载力取G.0.3的截面限值与G.0.4的受剪承载力中的较小者。"
        : "On each side the section from the column face to that side's pile, V the size "
          "of the pile's net reaction; G.0.4-2 for a concentrated load, a from the column "
          "face to the pile centre (where the reaction acts: the longer shear span, on the "
          "safe side); the horizontal and vertical distributed bars count at the least "
          "ratios of G.0.12 (those provided are not less, on the safe side), fyv and fyh at "
          "most 360 N/mm²; the capacity is the smaller of the section limit of G.0.3 and "
          "the shear capacity of G.0.4.";
}
