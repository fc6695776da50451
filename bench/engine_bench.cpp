// Time of one whole design calculation per cap form; the target is 1 us per case. Also the
// whole evaluation of a case of either edition as the presenters take it (every check, the
// bars to place and the summary; for JGJ 94-2008 the layout, the reactions and the texts too)
// and, as the batch takes it, of JGJ 94-2008 numbers only on a layout made once.
#include "engine/cap_layout.h"
#include "engine/design_evaluation.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_94/design.h"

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

void LegacyEvaluation(benchmark::State& state)
{
    DesignCase designCase;
    designCase.capForm = static_cast<CapForm>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(designCase);
        DesignEvaluation evaluation = EvaluateDesign(designCase);
        benchmark::DoNotOptimize(evaluation);
    }
    state.SetItemsProcessed(state.iterations());
}

DesignCase CurrentCodeCase(CapForm form)
{
    DesignCase designCase;
    designCase.capForm = form;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.Mx = designCase.capForm == 2 ? 0 : 300;
    designCase.My = 200;
    return designCase;
}

void CurrentCodeEvaluation(benchmark::State& state)
{
    const DesignCase designCase = CurrentCodeCase(static_cast<CapForm>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(designCase);
        DesignEvaluation evaluation = EvaluateDesign(designCase);
        benchmark::DoNotOptimize(evaluation);
    }
    state.SetItemsProcessed(state.iterations());
}

void CurrentCodeNumbersOnly(benchmark::State& state)
{
    const DesignCase designCase = CurrentCodeCase(static_cast<CapForm>(state.range(0)));
    const CapLayout layout = ComputeCapLayout(designCase);
    for (auto _ : state) {
        benchmark::DoNotOptimize(designCase);
        DesignEvaluation evaluation = EvaluateJgj2008(
            designCase, layout.piles, layout.outline, std::nullopt, EvaluationTexts::NumbersOnly);
        benchmark::DoNotOptimize(evaluation);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(RoundPiles)->Apply(AllForms);
BENCHMARK(SquarePiles)->Apply(AllForms);
BENCHMARK(LegacyEvaluation)->Apply(AllForms);
BENCHMARK(CurrentCodeEvaluation)->Apply(AllForms);
BENCHMARK(CurrentCodeNumbersOnly)->Apply(AllForms);
