// Designing one JGJ 94-2008 cap: every layout for four pile sizes, each checked whole (the
// piles under a standard and a seismic combination, the cap over two basic ones, its bars),
// and ranked. The target is 10 ms for the 52 candidates; the proportions as given, and the
// smallest cap of 3.3.3 and 4.2.1, which lays each layout out a few more times; and a
// building's 1,000 caps one after another (target 5 s).
#include "engine/jgj94_2008/cap_selection.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

DesignCase Column()
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = PileKind::Round;
    designCase.b = 0.6;
    designCase.h = 0.6;
    return designCase;
}

CapLoading Loads()
{
    CapLoading loading;
    loading.foundation.depth = 2;
    loading.combinations = { { "S", CombinationType::Standard, 3200, 0, 240, 0, 0 },
        { "E", CombinationType::StandardSeismic, 3000, 0, 420, 60, 0 },
        { "B", CombinationType::Basic, 4320, 0, 324, 0, 0 },
        { "BE", CombinationType::BasicSeismic, 3900, 0, 546, 78, 0 } };
    loading.piles.horizontal = 80;
    return loading;
}

SelectionInputs FourPiles(CapProportioning proportioning)
{
    SelectionInputs inputs;
    inputs.piles = { { 0.4, 700, {}, {}, 2400 }, { 0.5, 1000, {}, {}, 3300 },
        { 0.6, 1400, {}, {}, 4500 }, { 0.8, 2300, {}, {}, 7200 } };
    inputs.prices = { 650, 5200, {} };
    inputs.proportioning = proportioning;
    return inputs;
}

void DesignOneCap(benchmark::State& state, CapProportioning proportioning)
{
    const DesignCase designCase = Column();
    const CapLoading loading = Loads();
    const SelectionInputs inputs = FourPiles(proportioning);
    for (auto _ : state) {
        benchmark::DoNotOptimize(designCase);
        CapSelection selection = SelectCap(designCase, loading, inputs);
        benchmark::DoNotOptimize(selection);
    }
    state.SetItemsProcessed(state.iterations());
}

void AsGiven(benchmark::State& state)
{
    DesignOneCap(state, CapProportioning::AsGiven);
}
void Smallest(benchmark::State& state)
{
    DesignOneCap(state, CapProportioning::Smallest);
}

//! The loads of the i-th column of a building: F from 800 to about 6000 kN, moments both
//! ways growing with it, every fifth with seismic combinations and horizontal forces.
CapLoading BuildingColumn(int i)
{
    const double F = 800 + 5.2 * (i % 1000);
    const double M = 0.05 * F + (i % 7) * 20;
    CapLoading loading;
    loading.foundation.depth = 1.5 + 0.1 * (i % 10);
    loading.combinations = { { "S", CombinationType::Standard, F, 0.6 * M, M, 0, 0 },
        { "B", CombinationType::Basic, 1.35 * F, 0.81 * M, 1.35 * M, 0, 0 } };
    if (i % 5 == 0) {
        loading.combinations.push_back(
            { "E", CombinationType::StandardSeismic, 0.9 * F, 0.6 * M, 2 * M, 0.02 * F, 0 });
        loading.combinations.push_back(
            { "BE", CombinationType::BasicSeismic, 1.2 * F, 0.81 * M, 2.6 * M, 0.026 * F, 0 });
    }
    loading.piles.horizontal = 80;
    return loading;
}

//! A building of 1,000 columns, each cap designed over 13 layouts and the four piles, one
//! after another on one core: the target is 5 s for the whole.
void ThousandCaps(benchmark::State& state)
{
    const DesignCase designCase = Column();
    const SelectionInputs inputs = FourPiles(CapProportioning::AsGiven);
    std::vector<CapLoading> columns;
    for (int i = 0; i < 1000; ++i)
        columns.push_back(BuildingColumn(i));
    for (auto _ : state) {
        int chosen = 0;
        for (const CapLoading& loading : columns)
            chosen += SelectCap(designCase, loading, inputs).Chosen() != nullptr;
        benchmark::DoNotOptimize(chosen);
        state.counters["chosen"] = chosen;
    }
}

} // namespace

BENCHMARK(AsGiven)->Unit(benchmark::kMillisecond);
BENCHMARK(Smallest)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandCaps)->Unit(benchmark::kSecond)->Iterations(2);
