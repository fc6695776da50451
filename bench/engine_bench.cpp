// Time of one whole design calculation per cap form; the target is 1 us per case.
#include "engine/design.h"

#include <benchmark/benchmark.h>

namespace {

void CalculateOneCase(benchmark::State& state, PileKind pileKind)
{
    DesignCase designCase;
    designCase.pileKind = pileKind;
    designCase.capForm = static_cast<CapForm>(state.range(0));
    for (auto _ : state) {
        // Keep the compiler from hoisting the pure calculation out of the loop.
        benchmark::DoNotOptimize(designCase);
        DesignResult result = CalculateDesign(designCase);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

void AllForms(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("form");
    for (CapForm n : kCapForms)
        benchmark->Arg(n);
}

void RoundPiles(benchmark::State& state)
{
    CalculateOneCase(state, PileKind::Round);
}
void SquarePiles(benchmark::State& state)
{
    CalculateOneCase(state, PileKind::Square);
}

} // namespace

BENCHMARK(RoundPiles)->Apply(AllForms);
BENCHMARK(SquarePiles)->Apply(AllForms);
