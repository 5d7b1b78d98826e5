#include "numeric/rotations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace v2k {
namespace {

using Vector = std::vector<Extended>;
using Matrix = std::vector<Vector>;

constexpr int kMostBalancingSweeps = 256;
constexpr int kPowerIterations = 32;

Matrix Magnitudes(Matrix a) {
    for (Vector& row : a) {
        for (Extended& entry : row) entry = std::abs(entry);
    }
    return a;
}

/// Entries of a row beyond the length of x take no part.
Vector Times(const Matrix& a, const Vector& x) {
    Vector product;
    for (const Vector& row : a) {
        product.push_back(std::inner_product(x.begin(), x.end(), row.begin(), 0.0L));
    }
    return product;
}

/// Scales each column to a sum of magnitudes of 1, and the unit of its unknown with it. Returns
/// whether all were near that already.
bool BalanceColumns(Matrix& system, Vector& units) {
    bool balanced = true;
    for (std::size_t j = 0; j < units.size(); ++j) {
        Extended sum = 0;
        for (const Vector& row : system) sum += std::abs(row[j]);
        if (sum == 0) continue;
        for (Vector& row : system) row[j] /= sum;
        units[j] /= sum;
        balanced = balanced && std::abs(sum - 1) < 0.1L;
    }
    return balanced;
}

void BalanceRows(Matrix& system) {
    for (Vector& row : system) {
        Extended sum = 0;
        for (std::size_t j = 0; j + 1 < row.size(); ++j) sum += std::abs(row[j]);
        if (sum == 0) continue;
        for (Extended& entry : row) entry /= sum;
    }
}

/// A rotation of a large row with a small one drowns the small one, so the entries are brought to
/// one size first. Returns the units of the new unknowns. The rows of an overdetermined system are
/// left alone: their sizes are the weights of the equations.
Vector Balance(Matrix& system) {
    Vector units(system.front().size() - 1, 1);
    const bool square = system.size() == units.size();
    for (int sweep = 0; sweep < kMostBalancingSweeps; ++sweep) {
        if (square) BalanceRows(system);
        if (BalanceColumns(system, units)) break;
    }
    return units;
}

/// Turns the two rows until the lower one has a zero in the column.
void Rotate(Vector& upper, Vector& lower, std::size_t column) {
    if (lower[column] == 0) return;
    const Extended q = std::hypot(upper[column], lower[column]);
    const Extended c = upper[column] / q;
    const Extended s = -lower[column] / q;
    for (std::size_t j = column; j < upper.size(); ++j) {
        const Extended t = c * upper[j] - s * lower[j];
        lower[j] = s * upper[j] + c * lower[j];
        upper[j] = t;
    }
}

void RotateToTriangle(Matrix& a, std::size_t unknowns) {
    for (std::size_t k = 0; k < unknowns; ++k) {
        for (std::size_t i = k + 1; i < a.size(); ++i) Rotate(a[k], a[i], k);
    }
}

/// Solves for every column right of the triangle; empty when the diagonal has a zero.
std::optional<Matrix> BackSubstitute(const Matrix& triangle, std::size_t unknowns) {
    Matrix x(unknowns);
    for (std::size_t m = unknowns; m-- > 0;) {
        const Vector& row = triangle[m];
        if (row[m] == 0) return std::nullopt;
        for (std::size_t side = 0; unknowns + side < row.size(); ++side) {
            Extended sum = 0;
            for (std::size_t p = m + 1; p < unknowns; ++p) sum += row[p] * x[p][side];
            x[m].push_back((row[unknowns + side] - sum) / row[m]);
        }
    }
    return x;
}

/// The matrix that turns a right-hand side into its solution.
std::optional<Matrix> PseudoInverse(Matrix system) {
    const std::size_t unknowns = system.front().size() - 1;
    for (std::size_t i = 0; i < system.size(); ++i) {
        system[i].back() = 0;
        system[i].resize(unknowns + system.size());
        system[i][unknowns + i] = 1;
    }
    RotateToTriangle(system, unknowns);
    return BackSubstitute(system, unknowns);
}

/// The spectral radius of |inverse| |system|, from above. No relative change of the entries below
/// its reciprocal makes the system singular, and scaling does not change it.
Extended Condition(const Matrix& systemSizes, const Matrix& inverseSizes) {
    Vector v(inverseSizes.size(), 1);
    Extended growth = 0;
    for (int i = 0; i < kPowerIterations; ++i) {
        const Vector next = Times(inverseSizes, Times(systemSizes, v));
        growth = 0;
        for (std::size_t j = 0; j < v.size(); ++j) growth = std::max(growth, next[j] / v[j]);
        v = next;
    }
    return growth;
}

/// The rotations' own errors also reach the entries that are exactly zero, which Condition takes
/// on trust; they show as a huge inverse of the balanced system.
bool LostInRounding(const Matrix& inverseSizes, Extended rounding) {
    return std::ranges::any_of(inverseSizes, [&](const Vector& row) {
        return !(std::accumulate(row.begin(), row.end(), 0.0L) * rounding < 1);
    });
}

/// What must be added to x for it to solve the system.
Vector Correction(const Matrix& system, const Matrix& inverse, const Vector& x) {
    Vector residual = Times(system, x);
    for (std::size_t i = 0; i < system.size(); ++i) residual[i] = system[i].back() - residual[i];
    return Times(inverse, residual);
}

/// The first correction is the solution; the others win back the digits of its small members.
Vector Refined(const Matrix& system, const Matrix& inverse) {
    Vector x(inverse.size());
    for (int pass = 0; pass < 3; ++pass) {
        std::ranges::transform(x, Correction(system, inverse, x), x.begin(), std::plus{});
    }
    return x;
}

/// |inverse| (|A| |x| + |b|): the change of x for each unit of relative change in the entries.
Vector Sensitivity(const Matrix& systemSizes, const Matrix& inverseSizes, Vector x) {
    for (Extended& value : x) value = std::abs(value);
    x.push_back(1);
    return Times(inverseSizes, Times(systemSizes, x));
}

}  // namespace

std::optional<LinearSolution> SolveByRotations(AugmentedMatrix system, Extended uncertainty) {
    if (system.empty() || system.size() + 1 < system.front().size()) return std::nullopt;
    const Vector units = Balance(system);
    const auto inverse = PseudoInverse(system);
    if (!inverse) return std::nullopt;

    const Extended rounding = std::numeric_limits<Extended>::epsilon() * (units.size() + 4);
    const Extended doubt = uncertainty + rounding;
    const Matrix systemSizes = Magnitudes(system);
    const Matrix inverseSizes = Magnitudes(*inverse);
    if (LostInRounding(inverseSizes, rounding)) return std::nullopt;
    if (Condition(systemSizes, inverseSizes) * doubt >= 1) return std::nullopt;

    const Vector x = Refined(system, *inverse);
    const Vector leftOver = Correction(system, *inverse, x);
    const Vector sensitivity = Sensitivity(systemSizes, inverseSizes, x);
    LinearSolution solution;
    for (std::size_t j = 0; j < x.size(); ++j) {
        solution.values.push_back(x[j] * units[j]);
        solution.errors.push_back((doubt * sensitivity[j] + 2 * std::abs(leftOver[j])) * units[j]);
    }
    return solution;
}

}  // namespace v2k
