#include <benchmark/benchmark.h>

#include <cmath>

#include "equations/complex_system.h"
#include "equations/sweep.h"

namespace v2k::equations {
namespace {

void SweepHundredStepsOfDegree19(benchmark::State& state) {
    ParametricPolynomial input = {.degree = kHighestDegree, .range = {0, 1, 0.01}};
    for (int i = 0; i <= kHighestDegree; ++i) {
        input.coefficients[i] = {.xDegree = 1, .inX = {i + 1, std::sin(i)}};
    }
    while (state.KeepRunning()) {
        for (Sweep sweep(input); !sweep.Finished();) sweep.ComputeRoots();
    }
    state.SetLabel("aim: under 100 ms");
}
BENCHMARK(SweepHundredStepsOfDegree19)->Unit(benchmark::kMillisecond);

void SolveEightComplexEquations(benchmark::State& state) {
    ComplexSystem system(kMostEquations);
    for (int i = 0; i < kMostEquations; ++i) {
        for (int j = 0; j <= kMostEquations; ++j) {
            system[i].push_back({std::sin(i * j + 1), std::cos(i * i + j)});
        }
    }
    if (!SolveComplexSystem(system)) state.SkipWithError("the system is singular");
    while (state.KeepRunning()) benchmark::DoNotOptimize(SolveComplexSystem(system));
    state.SetLabel("aim: under 2 ms");
}
BENCHMARK(SolveEightComplexEquations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace v2k::equations
