/*
 * Builds polynomials from chosen roots, and integrates a step response in time to serve as an
 * independent reference. The integration starts from rest and carries x and its derivatives below
 * the order of the denominator. Each Runge-Kutta step asks Slope four times for the rate of
 * change, and Output weighs the state with the numerator.
 */
#include "known_functions.h"

#include <cmath>

namespace v2k::test {
namespace {

/// x, x', x'', ... of A(d/dt) x = 1; the response is B(d/dt) x.
using State = std::vector<Extended>;

// Each entry's derivative is the next entry; the last one follows from the equation itself. With a
// = {2, 4} and x = {0.25} it is (1 - 0.5) / 4 = 0.125.
State Slope(const TransferFunction& function, const State& x) {
    State slope(x.begin() + 1, x.end());
    Extended highest = 1;
    for (std::size_t i = 0; i < x.size(); ++i) highest -= function.pairs[i].a.Wide() * x[i];
    slope.push_back(highest / function.pairs.back().a.Wide());
    return slope;
}

State Moved(State x, const State& slope, Extended time) {
    for (std::size_t i = 0; i < x.size(); ++i) x[i] += slope[i] * time;
    return x;
}

State RungeKuttaStep(const TransferFunction& function, const State& x, Extended dt) {
    const State k1 = Slope(function, x);
    const State k2 = Slope(function, Moved(x, k1, dt / 2));
    const State k3 = Slope(function, Moved(x, k2, dt / 2));
    const State k4 = Slope(function, Moved(x, k3, dt));
    return Moved(Moved(Moved(Moved(x, k1, dt / 6), k2, dt / 3), k3, dt / 3), k4, dt / 6);
}

Extended Output(const TransferFunction& function, const State& x) {
    // The highest derivative is not part of the state, so it is solved for again. From rest this
    // term alone gives the jump at t = 0.
    Extended h = function.pairs.back().b.Wide() * Slope(function, x).back();
    for (std::size_t i = 0; i < x.size(); ++i) h += function.pairs[i].b.Wide() * x[i];
    return h;
}

}  // namespace

WidePolynomial WideProduct(const Factors& factors) {
    WidePolynomial p = {1};
    for (const auto& [root, times] : factors) {
        for (int i = 0; i < times; ++i) p = MultiplyPolynomialsExt(p, FactorOf(root));
    }
    return p;
}

Polynomial Product(const Factors& factors) {
    const WidePolynomial p = WideProduct(factors);
    // Rounding happens once, after all factors are multiplied in extended precision.
    return {p.begin(), p.end()};
}

Factors Ladder(Complex first, Complex step, int count) {
    Factors factors(count);
    for (int i = 0; i < count; ++i) factors[i].root = first + step * static_cast<Extended>(i);
    return factors;
}

std::vector<Extended> IntegratedResponse(const TransferFunction& function, Extended interval,
                                         int intervals, Extended longestStep) {
    // Rounding up keeps the step within the limit: interval 1 and limit 0.3 give 4 steps of 0.25.
    const int steps = static_cast<int>(std::ceil(interval / longestStep));
    State x(function.Order());
    std::vector<Extended> values = {Output(function, x)};
    while (std::ssize(values) <= intervals) {
        for (int i = 0; i < steps; ++i) x = RungeKuttaStep(function, x, interval / steps);
        values.push_back(Output(function, x));
    }
    return values;
}

}  // namespace v2k::test
