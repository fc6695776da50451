// The engine over arbitrary doubles: NaN, infinities, signed zeros, subnormals, huge values
// and ordinary ones, for every cap form and codes outside them. Every result must be finite
// or NaN, and no search may make more capacity evaluations than its iteration bound allows.
// The JGJ 94-2008 evaluation also takes arbitrary plans: any piles, any outline.
#include "engine/cap_layout.h"
#include "engine/design_evaluation.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/depth.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_94/cap_steel.h"
#include "engine/jgj94_94/column_punch.h"
#include "engine/jgj94_94/corner_pile.h"
#include "engine/jgj94_94/depth_solver.h"
#include "engine/jgj94_94/design.h"
#include "engine/jgj94_94/shear.h"
#include "fuzz_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Values where arithmetic goes wrong, offered more often than raw bit patterns would.
constexpr std::array<double, 14> kSpecial = { std::numeric_limits<double>::quiet_NaN(), kInf, -kInf,
    0.0, -0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1e-300, 1e300, -1, 0.1,
    1.0 };

//! A double of any kind; typical is the field's ordinary size, so that the fuzzer also
//! spends time where the search really iterates.
double AnyDouble(FuzzedDataProvider& data, double typical)
{
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return kSpecial[data.ConsumeIntegralInRange<std::size_t>(0, kSpecial.size() - 1)];
    case 1:
        return std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
    case 2:
        return data.ConsumeFloatingPointInRange(-typical, 20 * typical);
    default:
        return typical * data.ConsumeProbability<double>() * 4;
    }
}

int g_evaluations = 0;

//! The capacity function F, counting its evaluations.
template <CapacityFunction F>
double Counted(int n, double a, double b, double h, double c, double D, double h0, double s)
{
    ++g_evaluations;
    return F(n, a, b, h, c, D, h0, s);
}

bool FiniteOrNaN(double value)
{
    return !std::isinf(value);
}

bool IsWholeMillimetres(double depth)
{
    const double millimetres = depth * 1000;
    return std::isnan(depth) || std::fabs(millimetres - std::round(millimetres)) < 1e-6;
}

bool SameResult(double x, double y)
{
    return (std::isnan(x) && std::isnan(y)) || x == y;
}

//! One search through the counting wrapper: within its bound, and the same as the depth
//! routine of that check.
void CheckSearch(CapacityFunction counted, double depthOfCheck, double R, int n, double a, double b,
    double h, double c, double D, double strength)
{
    g_evaluations = 0;
    const double depth = SolveDepth(counted, R, n, a, b, h, c, D, strength);
    FUZZ_CHECK(g_evaluations <= 3 + 3 * kMaxDepthIterations);
    FUZZ_CHECK(FiniteOrNaN(depth));
    FUZZ_CHECK(IsWholeMillimetres(depth));
    FUZZ_CHECK(SameResult(depth, depthOfCheck));
}

//! The numbers of two evaluations of one case agree (NaN with NaN).
bool SameNumbers(const DesignEvaluation& x, const DesignEvaluation& y)
{
    if (x.governing != y.governing || x.checks.size() != y.checks.size()
        || x.reactions.size() != y.reactions.size())
        return false;
    for (std::size_t i = 0; i < x.reactions.size(); ++i) {
        if (!SameResult(x.reactions[i], y.reactions[i]))
            return false;
    }
    for (std::size_t i = 0; i < x.checks.size(); ++i) {
        const CheckResult& a = x.checks[i];
        const CheckResult& b = y.checks[i];
        if (!SameResult(a.h0Required, b.h0Required) || !SameResult(a.demand, b.demand)
            || !SameResult(a.capacity, b.capacity) || !SameResult(a.utilisation, b.utilisation)
            || a.verdict != b.verdict || a.required != b.required
            || a.metAtNoDepth != b.metAtNoDepth)
            return false;
    }
    return SameResult(x.h0Governing, y.h0Governing) && SameResult(x.h0Evaluated, y.h0Evaluated)
        && SameResult(x.steel.Asx, y.steel.Asx) && SameResult(x.steel.Asy, y.steel.Asy)
        && SameResult(x.steelMinimum.Asx, y.steelMinimum.Asx)
        && SameResult(x.steelMinimum.Asy, y.steelMinimum.Asy) && SameResult(x.Mx, y.Mx)
        && SameResult(x.My, y.My) && SameResult(x.thickness, y.thickness)
        && x.deepBeam.member == y.deepBeam.member
        && SameResult(x.deepBeam.spanRatio, y.deepBeam.spanRatio)
        && SameResult(x.deepBeam.longitudinalMinimumRatio, y.deepBeam.longitudinalMinimumRatio);
}

void CheckDesign(FuzzedDataProvider& data)
{
    DesignCase designCase;
    designCase.pileKind = data.ConsumeBool() ? PileKind::Round : PileKind::Square;
    designCase.capForm
        = kCapForms[data.ConsumeIntegralInRange<std::size_t>(0, kCapForms.size() - 1)];
    designCase.gradeIndex = data.ConsumeIntegralInRange(0, kConcreteGradeCount - 1);
    designCase.d = AnyDouble(data, 0.5);
    designCase.spacingRatio = AnyDouble(data, 3.5);
    designCase.edgeRatio = AnyDouble(data, 1);
    designCase.b = AnyDouble(data, 0.6);
    designCase.h = AnyDouble(data, 0.6);
    designCase.R = AnyDouble(data, 2000);

    const DesignResult r = CalculateDesign(designCase);
    for (double value : { r.h0Corner, r.h0Column, r.h0Shear, r.h0Selected, r.Asx, r.Asy })
        FUZZ_CHECK(FiniteOrNaN(value));
    const bool anyMissing
        = std::isnan(r.h0Corner) || std::isnan(r.h0Column) || std::isnan(r.h0Shear);
    if (anyMissing)
        FUZZ_CHECK(std::isnan(r.h0Selected) && std::isnan(r.Asx) && std::isnan(r.Asy));
    else
        FUZZ_CHECK(
            r.h0Selected >= r.h0Corner && r.h0Selected >= r.h0Column && r.h0Selected >= r.h0Shear);
    // Given no depth, the evaluation is the one at the depth it names as governing.
    const DesignEvaluation governing = EvaluateDesign(designCase);
    FUZZ_CHECK(SameNumbers(governing, EvaluateDesign(designCase, governing.h0Governing)));
}

//! The routines one by one, with any code (also outside the thirteen) and any arguments.
void CheckRoutines(FuzzedDataProvider& data)
{
    const int n = data.ConsumeBool()
        ? kCapForms[data.ConsumeIntegralInRange<std::size_t>(0, kCapForms.size() - 1)]
        : data.ConsumeIntegral<int>();
    const double R = AnyDouble(data, 2000);
    const double a = AnyDouble(data, 0.4);
    const double b = AnyDouble(data, 0.6);
    const double h = AnyDouble(data, 0.6);
    const double c = AnyDouble(data, 0.5);
    const double D = AnyDouble(data, 1.75);
    const double ft = AnyDouble(data, 1500);
    const double fc = AnyDouble(data, 15000);
    const double h0 = AnyDouble(data, 1);

    CheckSearch(Counted<CornerPileCapacity>, CornerPileDepth(R, n, a, b, h, c, D, ft), R, n, a, b,
        h, c, D, ft);
    CheckSearch(Counted<ColumnPunchCapacity>, ColumnPunchDepth(R, n, a, b, h, c, D, ft), R, n, a, b,
        h, c, D, ft);
    CheckSearch(
        Counted<ShearCapacity>, ShearDepth(R, n, a, b, h, c, D, fc), R, n, a, b, h, c, D, fc);

    const SteelAreas steel = CapSteel(R, n, b, h, D, h0);
    FUZZ_CHECK(FiniteOrNaN(steel.Asx) && FiniteOrNaN(steel.Asy));
    if (!(h0 > 0) || !std::isfinite(h0))
        FUZZ_CHECK(std::isnan(steel.Asx) && std::isnan(steel.Asy));
}

//! A required depth: not a number, or whole millimetres from 0 up to the search's ceiling.
bool IsSearchedDepth(double h0)
{
    return std::isnan(h0) || (h0 >= 0 && h0 <= kDepthSearchCeiling && IsWholeMillimetres(h0));
}

std::vector<CapPoint> AnyPoints(
    FuzzedDataProvider& data, std::size_t least, std::size_t most, double typical)
{
    std::vector<CapPoint> points(data.ConsumeIntegralInRange(least, most));
    for (CapPoint& p : points)
        p = { AnyDouble(data, typical), AnyDouble(data, typical) };
    return points;
}

//! The bars of an evaluation on its own layout: no more lines than bars, every end finite
//! and within the outline's extent. Groups of very many bars are left out, as the plan
//! leaves them out: their lines would fill the memory.
void CheckBarLines(const DesignCase& designCase, const CapLayout& layout, const DesignEvaluation& e)
{
    constexpr int kMostBars = 2000;
    double left = kInf, right = -kInf, bottom = kInf, top = -kInf;
    for (const CapPoint& vertex : layout.outline) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        bottom = std::min(bottom, vertex.y);
        top = std::max(top, vertex.y);
    }
    // A rounding's worth of the extent.
    const double slack = 1e-9 * std::max({ 1.0, right - left, top - bottom });
    for (const BarGroup& group : CapBarsOf(designCase, e)) {
        if (group.bars.count > kMostBars)
            continue;
        const std::vector<BarLine> lines
            = BarLinesOf(layout, designCase.b, designCase.h, group, kBarSideCover);
        FUZZ_CHECK(lines.size() <= static_cast<std::size_t>(std::max(group.bars.count, 0)));
        for (const BarLine& line : lines) {
            for (const CapPoint& end : { line.from, line.to }) {
                FUZZ_CHECK(std::isfinite(end.x) && std::isfinite(end.y));
                FUZZ_CHECK(end.x >= left - slack && end.x <= right + slack);
                FUZZ_CHECK(end.y >= bottom - slack && end.y <= top + slack);
            }
        }
    }
}

//! The current-code evaluation of an arbitrary case on an arbitrary plan, with or without an
//! engineer's depth: it ends, and what it reports hangs together. The batch's evaluation of
//! numbers only has the same numbers and no texts.
void CheckCurrentCode(FuzzedDataProvider& data)
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = data.ConsumeBool() ? PileKind::Round : PileKind::Square;
    designCase.capForm = data.ConsumeBool()
        ? kCapForms[data.ConsumeIntegralInRange<std::size_t>(0, kCapForms.size() - 1)]
        : data.ConsumeIntegral<int>();
    designCase.gradeIndex = data.ConsumeIntegralInRange(-1, kConcreteGradeCount);
    designCase.steelIndex = data.ConsumeIntegralInRange(-1, 4);
    designCase.d = AnyDouble(data, 0.5);
    designCase.b = AnyDouble(data, 0.6);
    designCase.h = AnyDouble(data, 0.6);
    designCase.F = AnyDouble(data, 6000);
    designCase.Mx = AnyDouble(data, 500);
    designCase.My = AnyDouble(data, 500);
    designCase.as = AnyDouble(data, 0.1);
    designCase.spacingRatio = AnyDouble(data, 3.5);
    designCase.edgeRatio = AnyDouble(data, 1);
    // The case's own layout, or any piles and any outline at all.
    const bool ownLayout = data.ConsumeBool();
    const CapLayout layout = ComputeCapLayout(designCase);
    const std::vector<CapPoint> piles = ownLayout ? layout.piles : AnyPoints(data, 0, 16, 1.5);
    const std::vector<CapPoint> outline = ownLayout ? layout.outline : AnyPoints(data, 0, 8, 2.5);
    std::optional<double> h0;
    if (data.ConsumeBool())
        h0 = AnyDouble(data, 1);

    const DesignEvaluation e = EvaluateJgj2008(designCase, piles, outline, h0);
    const DesignEvaluation numbers
        = EvaluateJgj2008(designCase, piles, outline, h0, EvaluationTexts::NumbersOnly);
    FUZZ_CHECK(SameNumbers(numbers, e));
    FUZZ_CHECK(numbers.notes.empty() && numbers.bendingTerms.empty());
    FUZZ_CHECK(e.edition == CodeEdition::Jgj94_2008);
    FUZZ_CHECK(e.checks.empty() || e.reactions.size() == piles.size());
    FUZZ_CHECK(e.governing >= -1 && e.governing < static_cast<int>(e.checks.size()));
    // Where no check needs a depth, the least cap's h0 (to the micrometre) and no check.
    if (e.leastThicknessGoverns)
        FUZZ_CHECK(e.governing == -1 && e.h0Governing > 0
            && e.h0Governing == std::round((kMinimumCapThickness - designCase.as) * 1e6) / 1e6);
    else
        FUZZ_CHECK(IsSearchedDepth(e.h0Governing));
    for (const CheckResult& check : e.checks) {
        FUZZ_CHECK(IsSearchedDepth(check.h0Required));
        if (!check.required) {
            FUZZ_CHECK(check.h0Required == 0 && check.verdict == CheckVerdict::Holds);
            continue;
        }
        if (check.verdict == CheckVerdict::Holds)
            FUZZ_CHECK(check.demand <= check.capacity);
        if (e.governing >= 0 && !std::isnan(e.h0Governing))
            FUZZ_CHECK(check.h0Required <= e.h0Governing);
    }
    // A depth that is not a positive finite one has no bars.
    if (h0 && !(*h0 > 0 && std::isfinite(*h0)))
        FUZZ_CHECK(std::isnan(e.steel.Asx) && std::isnan(e.steel.Asy));
    const double thickness = e.thickness;
    FUZZ_CHECK(std::isnan(thickness)
        || (thickness >= kMinimumCapThickness && IsWholeMillimetres(thickness)));
    if (ownLayout) {
        CheckBarLines(designCase, layout, e);
        // Given no depth, the evaluation is the one at the depth it names as governing.
        const DesignEvaluation governing = EvaluateDesign(designCase);
        FUZZ_CHECK(SameNumbers(governing, EvaluateDesign(designCase, governing.h0Governing)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0:
        CheckDesign(data);
        break;
    case 1:
        CheckRoutines(data);
        break;
    default:
        CheckCurrentCode(data);
        break;
    }
    return 0;
}
