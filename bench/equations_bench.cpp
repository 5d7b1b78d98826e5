/*
 * Times root sweeps over a parametric polynomial and the solution of a system of complex
 * equations. The sweeps share one input builder, and the step passed to it sets how many times the
 * roots are computed. A Sweep is used up by calling ComputeRoots until it is finished, so each
 * iteration builds a new one. The longer sweep runs with and without its echo, so that the
 * difference shows what the echo costs.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "equations/ansi_screen.h"
#include "equations/complex_system.h"
#include "equations/number_texts.h"
#include "equations/sweep.h"
#include "equations/sweep_texts.h"
#include "support/drawing.h"

namespace v2k::equations {
namespace {

/// Every coefficient of degree 19 moves with X.
ParametricPolynomial DegreeNineteen(Real48 step) {
    ParametricPolynomial input = {.degree = kHighestDegree, .range = {0, 1, step}};
    // The bound is inclusive, since a polynomial of degree 19 has 20 coefficients.
    for (int i = 0; i <= kHighestDegree; ++i) {
        input.coefficients[i] = {.xDegree = 1, .inX = {i + 1, std::sin(i)}};
    }
    return input;
}

void SweepHundredStepsOfDegree19(benchmark::State& state) {
    const ParametricPolynomial input = DegreeNineteen(0.01);
    while (state.KeepRunning()) {
        for (Sweep sweep(input); !sweep.Finished();) sweep.ComputeRoots();
    }
    state.SetLabel("aim: under 100 ms");
}
BENCHMARK(SweepHundredStepsOfDegree19)->Unit(benchmark::kMillisecond);

/// As the program runs it: each step's roots are echoed on the screen, which scrolls.
void SweepThousandStepsOfDegree19(benchmark::State& state, bool echoed) {
    const ParametricPolynomial input = DegreeNineteen(0.001);
    test::Drawing drawing;
    // Built once outside the loop, so the screen stays full from one sweep to the next and only
    // the echo itself adds time. The plus sign turns the lambda into a plain function pointer.
    AnsiScreen screen(
        drawing.Cells(), +[](Real48 value) { return FormatRealCompact(value, 11); });
    while (state.KeepRunning()) {
        for (Sweep sweep(input); !sweep.Finished();) {
            sweep.ComputeRoots();
            if (echoed) screen.PutString(EchoText(sweep));
        }
    }
    state.SetLabel(echoed ? "aim: at most a third more than alone" : "the sweep alone");
}
BENCHMARK_CAPTURE(SweepThousandStepsOfDegree19, Alone, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SweepThousandStepsOfDegree19, Echoed, true)->Unit(benchmark::kMillisecond);

void SolveEightComplexEquations(benchmark::State& state) {
    ComplexSystem system(kMostEquations);
    for (int i = 0; i < kMostEquations; ++i) {
        // Each row gets one entry more than there are equations, nine for eight, to hold the
        // right-hand side.
        for (int j = 0; j <= kMostEquations; ++j) {
            system[i].push_back({std::sin(i * j + 1), std::cos(i * i + j)});
        }
    }
    // Solvability is checked once before timing. On failure KeepRunning returns false at once and
    // the loop below does not run.
    if (!SolveComplexSystem(system)) state.SkipWithError("the system is singular");
    while (state.KeepRunning()) benchmark::DoNotOptimize(SolveComplexSystem(system));
    state.SetLabel("aim: under 2 ms");
}
BENCHMARK(SolveEightComplexEquations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace v2k::equations
