/*
 * Solves systems of complex equations by elimination with row exchanges, and evaluates a transfer
 * function from its coefficients. Solve leaves the caller's equations intact, because each
 * correction measures the residual against them and then eliminates again.
 */
#include "support/linear_system.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace v2k::test {
namespace {

/// Zero where only rounding error would be left, so that singular equations show as such.
Complex Difference(Complex x, Complex y) {
    constexpr Extended kRoundingLevel = 1e-18L;
    // std::norm is the squared magnitude, hence the squared level. A difference of 5e-19 from x =
    // 1 counts as 0, while one of 1e-17 is kept.
    return std::norm(x - y) <= kRoundingLevel * kRoundingLevel * std::norm(x) ? 0 : x - y;
}

std::optional<std::vector<Complex>> Eliminate(std::vector<Equation> equations) {
    const std::size_t count = equations.size();
    for (std::size_t k = 0; k < count; ++k) {
        const auto size = [&](const Equation& equation) { return std::norm(equation[k]); };
        // The largest entry becomes the pivot, so no factor exceeds 1 in magnitude beyond
        // rounding, and errors grow little.
        std::iter_swap(equations.begin() + k,
                       std::ranges::max_element(equations.begin() + k, equations.end(), {}, size));
        if (size(equations[k]) == 0) return std::nullopt;
        for (std::size_t row = k + 1; row < count; ++row) {
            if (size(equations[row]) == 0) continue;
            const Complex factor = equations[row][k] / equations[k][k];
            // Index count is the right-hand side, which must be reduced together with its row.
            for (std::size_t i = k; i <= count; ++i) {
                equations[row][i] = Difference(equations[row][i], factor * equations[k][i]);
            }
        }
    }
    std::vector<Complex> unknowns(count);
    for (std::size_t k = count; k-- > 0;) {
        Complex rest = equations[k][count];
        for (std::size_t i = k + 1; i < count; ++i) rest -= equations[k][i] * unknowns[i];
        unknowns[k] = rest / equations[k][k];
    }
    return unknowns;
}

/// The equations for the error of an approximate solution.
std::vector<Equation> ErrorEquations(std::vector<Equation> equations,
                                     const std::vector<Complex>& x) {
    for (Equation& equation : equations) {
        equation.back() -= std::inner_product(x.begin(), x.end(), equation.begin(), Complex());
    }
    return equations;
}

}  // namespace

std::optional<std::vector<Complex>> Solve(const std::vector<Equation>& equations, int corrections) {
    std::optional<std::vector<Complex>> x = Eliminate(equations);
    for (; x && corrections > 0; --corrections) {
        // The choice of pivots depends on the coefficients alone, and these are unchanged, so once
        // the first elimination has succeeded this one does too.
        const std::vector<Complex> error = Eliminate(ErrorEquations(equations, *x)).value();
        std::ranges::transform(*x, error, x->begin(), std::plus());
    }
    return x;
}

Complex ValueAt(const TransferFunction& function, Complex s) {
    Complex b = 0;
    Complex a = 0;
    Complex power = 1;
    for (const CoefficientPair& pair : function.pairs) {
        b += pair.b.Wide() * power;
        a += pair.a.Wide() * power;
        power *= s;
    }
    // At a pole a is 0 and the quotient is not finite.
    return b / a;
}

}  // namespace v2k::test
