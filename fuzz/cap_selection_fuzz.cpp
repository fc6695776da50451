// The design of a JGJ 94-2008 cap over arbitrary inputs: the column and its concrete, any
// combinations, foundation and pile list, prices, the proportions given or the smallest.
// Whatever FindSelectionProblem lets through must design without a crash or a hang, and the
// selection must keep its own rules: a candidate for every layout of every pile, the holding
// ones first in the order of RanksBefore, each with a designed thickness, quantities, no
// check beyond its capacity, and a cost exactly where prices were given.
#include "engine/jgj94_2008/cap_selection.h"
#include "fuzz_check.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr std::array<double, 10> kSpecial = { std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(), 0.0, -0.0, std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::max(), 1e-300, 1e300, -1, 1.0 };

//! A value of any kind, most often one of the field's ordinary size.
double AnyDouble(FuzzedDataProvider& data, double typical)
{
    switch (data.ConsumeIntegralInRange<int>(0, 7)) {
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

std::optional<double> MaybeDouble(FuzzedDataProvider& data, double typical)
{
    if (data.ConsumeBool())
        return std::nullopt;
    return AnyDouble(data, typical);
}

DesignCase ColumnCase(FuzzedDataProvider& data)
{
    DesignCase c;
    c.edition = CodeEdition::Jgj94_2008;
    c.pileKind = data.ConsumeBool() ? PileKind::Square : PileKind::Round;
    c.gradeIndex = data.ConsumeIntegralInRange<int>(0, kConcreteGradeCount - 1);
    c.steelIndex = data.ConsumeIntegralInRange<int>(0, 3);
    c.b = AnyDouble(data, 0.6);
    c.h = AnyDouble(data, 0.6);
    c.spacingRatio = AnyDouble(data, 3.5);
    c.edgeRatio = AnyDouble(data, 1);
    c.as = AnyDouble(data, 0.1);
    return c;
}

CapLoading Loads(FuzzedDataProvider& data)
{
    CapLoading loading;
    const int count = data.ConsumeIntegralInRange<int>(0, 4);
    for (int i = 0; i < count; ++i) {
        LoadCombination combination;
        combination.name = std::to_string(i);
        combination.type = static_cast<CombinationType>(
            data.ConsumeIntegralInRange<int>(0, kCombinationTypeCount - 1));
        combination.F = AnyDouble(data, 2000);
        combination.Mx = data.ConsumeBool() ? AnyDouble(data, 300) : 0;
        combination.My = data.ConsumeBool() ? AnyDouble(data, 300) : 0;
        combination.Hx = data.ConsumeBool() ? AnyDouble(data, 50) : 0;
        combination.Hy = data.ConsumeBool() ? AnyDouble(data, 50) : 0;
        loading.combinations.push_back(combination);
    }
    loading.foundation.depth = MaybeDouble(data, 2);
    loading.foundation.unitWeight = data.ConsumeBool() ? 20 : AnyDouble(data, 20);
    loading.foundation.waterDepth = MaybeDouble(data, 1);
    loading.piles.horizontal = MaybeDouble(data, 60);
    loading.columnGradeIndex = data.ConsumeIntegralInRange<int>(-1, kConcreteGradeCount - 1);
    return loading;
}

SelectionInputs Inputs(FuzzedDataProvider& data)
{
    SelectionInputs inputs;
    const int count = data.ConsumeIntegralInRange<int>(1, 3);
    const bool priced = data.ConsumeBool();
    for (int i = 0; i < count; ++i) {
        PileOption pile;
        pile.d = AnyDouble(data, 0.5);
        pile.R = AnyDouble(data, 800);
        pile.uplift = MaybeDouble(data, 200);
        pile.horizontal = MaybeDouble(data, 60);
        if (priced)
            pile.cost = AnyDouble(data, 2000);
        inputs.piles.push_back(pile);
    }
    inputs.prices = { MaybeDouble(data, 600), MaybeDouble(data, 5000), MaybeDouble(data, 12) };
    inputs.proportioning
        = data.ConsumeBool() ? CapProportioning::Smallest : CapProportioning::AsGiven;
    inputs.spacing.installation
        = static_cast<PileInstallation>(data.ConsumeIntegralInRange<int>(0, 2));
    inputs.spacing.soil = data.ConsumeBool() ? PileSoil::SaturatedClay : PileSoil::Other;
    return inputs;
}

void CheckHolding(const CapCandidate& c, bool costed)
{
    FUZZ_CHECK(c.quantities.thickness >= 0.3 && std::isfinite(c.quantities.thickness));
    FUZZ_CHECK(std::isfinite(c.quantities.concrete) && c.quantities.concrete > 0);
    FUZZ_CHECK(std::isfinite(c.quantities.steel.Total()) && c.quantities.steel.Total() >= 0);
    FUZZ_CHECK(std::isfinite(c.h0) && c.h0 > 0);
    FUZZ_CHECK(!(c.utilisation > 1));
    FUZZ_CHECK(c.cost.has_value() == costed);
}

void CheckSelection(const CapSelection& selection, const SelectionInputs& inputs)
{
    FUZZ_CHECK(selection.candidates.size() == inputs.piles.size() * kCapForms.size());
    bool rejectedSeen = false;
    const CapCandidate* previous = nullptr;
    for (const CapCandidate& c : selection.candidates) {
        FUZZ_CHECK(c.pile >= 0 && static_cast<std::size_t>(c.pile) < inputs.piles.size());
        FUZZ_CHECK(c.designCase.d == inputs.piles[c.pile].d);
        if (!c.holds) {
            rejectedSeen = true;
            FUZZ_CHECK(!c.cost);
            continue;
        }
        FUZZ_CHECK(!rejectedSeen);
        CheckHolding(c, selection.costed);
        if (previous != nullptr)
            FUZZ_CHECK(!RanksBefore(c, *previous, selection.costed));
        previous = &c;
    }
    FUZZ_CHECK((selection.Chosen() != nullptr) == (previous != nullptr));
}

//! The case's own inputs as the front ends let them through: sizes positive, D/d at least
//! 1, c/d at least 0.5, as within 0.03 … 0.5 m (FindSelectionProblem leaves them to those).
bool Usable(const DesignCase& c)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    return positive(c.b) && positive(c.h) && std::isfinite(c.spacingRatio) && c.spacingRatio >= 1
        && std::isfinite(c.edgeRatio) && c.edgeRatio >= 0.5 && c.as >= 0.03 && c.as <= 0.5;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const DesignCase designCase = ColumnCase(data);
    const CapLoading loading = Loads(data);
    const SelectionInputs inputs = Inputs(data);
    if (!Usable(designCase) || FindSelectionProblem(designCase, loading, inputs))
        return 0;
    CheckSelection(SelectCap(designCase, loading, inputs), inputs);
    return 0;
}
