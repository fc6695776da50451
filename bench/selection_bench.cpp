// Designing one JGJ 94-2008 cap: every layout for four pile sizes, each checked whole (the
// piles under a standard and a seismic combination, the cap over two basic ones, its bars),
// and ranked. The target is 10 ms for the 52 candidates; the proportions as given, and the
// smallest cap of 3.3.3 and 4.2.1, which lays each layout out a few more times.
#include "engine/jgj94_2008/cap_selection.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(AsGiven)->Unit(benchmark::kMillisecond);
BENCHMARK(Smallest)->Unit(benchmark::kMillisecond);
