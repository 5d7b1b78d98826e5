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

/// (s + 1)(s + 2)...(s + n): six bytes leave most of its roots in doubt.
Polynomial Ladder(int n = 19) {
    WidePolynomial p = {1};
    for (int i = 1; i <= n; ++i) p = MultiplyPolynomialsExt(p, FactorOf(-i));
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

/// The roots of every ladder up to the highest order of a reduced scheme. Six bytes leave the
/// upper roots within each other's error; at 18 and 27 one pair of them passes for an evident
/// double root, and then every multiplicity down from the crowd's size is tried with up to three
/// candidates, each by a Gauss-Newton fit of the whole polynomial: some twenty fits, which the
/// neighbours, with no evident repetition, never start.
void LadderRoots(benchmark::State& state) {
    const Polynomial p = Ladder(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(FindRoots(p));
    state.SetLabel("aim: under 2 ms");
}
BENCHMARK(LadderRoots)->DenseRange(2, 30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace v2k
