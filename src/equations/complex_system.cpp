#include "equations/complex_system.h"

#include <algorithm>
#include <cmath>

#include "equations/number_texts.h"
#include "numeric/rotations.h"

namespace v2k::equations {
namespace {

constexpr Extended kHalfTurn = 3.141593L;
/// In a nearly singular system the errors are as large as the values; so noise must also be below
/// this share of the largest value.
constexpr Extended kLoudestNoise = 1e-7L;

/// Twice the order: the unknowns are all x, then all y; the rows all real, then all imaginary
/// parts.
AugmentedMatrix BuildRealSystem(const ComplexSystem& system) {
    const std::size_t n = system.size();
    AugmentedMatrix real(2 * n, std::vector<Extended>(2 * n + 1));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            real[i][j] = real[n + i][n + j] = AsTyped(system[i][j].re);
            real[n + i][j] = AsTyped(system[i][j].im);
            real[i][n + j] = -real[n + i][j];
        }
        real[i].back() = AsTyped(system[i].back().re);
        real[n + i].back() = AsTyped(system[i].back().im);
    }
    return real;
}

std::vector<Extended> WithoutNoise(const LinearSolution& solution) {
    std::vector<Extended> values = solution.values;
    Extended largest = 0;
    for (const Extended value : values) largest = std::max(largest, std::abs(value));
    for (std::size_t k = 0; k < values.size(); ++k) {
        const Extended noise = std::min(solution.errors[k], kLoudestNoise * largest);
        if (std::abs(values[k]) <= noise) values[k] = 0;
    }
    return values;
}

Extended Phase(Extended x, Extended y) {
    if (x == 0) return y > 0 ? 90 : y < 0 ? -90 : 0;
    return (std::atan(y / x) + (x < 0 ? kHalfTurn : 0)) * 180 / kHalfTurn;
}

}  // namespace

Result<std::vector<Unknown>, SystemFault> SolveComplexSystem(const ComplexSystem& system) {
    const auto solution = SolveByRotations(BuildRealSystem(system), Real48::Epsilon());
    if (!solution) return SystemFault::Singular;
    const std::vector<Extended> parts = WithoutNoise(*solution);
    std::vector<Unknown> unknowns;
    for (std::size_t i = 0; i < system.size(); ++i) {
        const Extended x = parts[i];
        const Extended y = parts[system.size() + i];
        const auto r = Real48::Checked(std::hypot(x, y));
        if (!r) return SystemFault::OutOfRange;
        unknowns.push_back({x, y, *r, Phase(x, y)});
    }
    return unknowns;
}

}  // namespace v2k::equations
