#include "support/linear_system.h"

#include <algorithm>

namespace v2k::test {

std::optional<std::vector<Complex>> Solve(std::vector<Equation> equations) {
    const std::size_t count = equations.size();
    for (std::size_t k = 0; k < count; ++k) {
        const auto size = [&](const Equation& equation) { return std::norm(equation[k]); };
        std::iter_swap(equations.begin() + k,
                       std::ranges::max_element(equations.begin() + k, equations.end(), {}, size));
        if (size(equations[k]) == 0) return std::nullopt;
        for (std::size_t row = k + 1; row < count; ++row) {
            if (size(equations[row]) == 0) continue;
            const Complex factor = equations[row][k] / equations[k][k];
            for (std::size_t i = k; i <= count; ++i) equations[row][i] -= factor * equations[k][i];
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

Complex ValueAt(const TransferFunction& function, Complex s) {
    Complex b = 0;
    Complex a = 0;
    Complex power = 1;
    for (const CoefficientPair& pair : function.pairs) {
        b += pair.b.Wide() * power;
        a += pair.a.Wide() * power;
        power *= s;
    }
    return b / a;
}

}  // namespace v2k::test
