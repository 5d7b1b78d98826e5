// The poles of a function of the highest order, and its two longest tables.
#include <benchmark/benchmark.h>

#include "numeric/frequency_response.h"
#include "numeric/step_response.h"

namespace v2k {
namespace {

constexpr int kPoints = 200;

/// Nine pairs and one real root, each `ratio` times the one before; 1 repeats them.
Polynomial OrderNineteen(Complex root, Extended ratio) {
    WidePolynomial p = FactorOf(root.real());
    for (int i = 0; i < 9; ++i) p = MultiplyPolynomialsExt(p, FactorOf(root *= ratio));
    return {p.begin(), p.end()};
}

/// (s + 1)(s + 2)...(s + 19): six bytes leave most of its roots in doubt.
Polynomial Ladder() {
    WidePolynomial p = {1};
    for (int i = 1; i <= 19; ++i) p = MultiplyPolynomialsExt(p, FactorOf(-i));
    return {p.begin(), p.end()};
}

void PolesAndTables(benchmark::State& state, const Polynomial& denominator) {
    const auto function = TransferFunction::Of(OrderNineteen({-2.3L, 0.9L}, 1.4L), denominator);
    for ([[maybe_unused]] auto _ : state) {
        // The poles are found once, and those of the step response serve the list and the
        // ranges; the step response is prepared with them.
        StepPoles poles = StepResponsePoles(function, FindRoots(function.Denominator()));
        const auto [endTime, endFrequency] = ComputeRecommendedRanges(poles.poles.stored);
        auto& response = poles.response;
        CompleteStepResponse(*response);
        FrequencyResponse sweep(function);
        for (int i = 0; i <= kPoints; ++i) {
            benchmark::DoNotOptimize(StepResponseAt(*response, endTime * i / kPoints));
            benchmark::DoNotOptimize(sweep.FrequencyResponseAt(endFrequency * i / kPoints));
        }
    }
    state.SetLabel("aim: under 2 ms");
}

BENCHMARK_CAPTURE(PolesAndTables, simple, OrderNineteen({-0.7L, 1.1L}, 1.5L))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PolesAndTables, repeated, OrderNineteen({-0.7L, 1.1L}, 1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PolesAndTables, crowded, Ladder())->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace v2k
