/*
 * Checks a solver for linear equations that takes rows with the right side as last entry, and the
 * relative uncertainty of the entries. It returns values with error bounds, or nothing when the
 * equations do not settle every unknown. Random square systems with a known solution are rescaled
 * row by row and column by column to show that units do not matter. Further cases cover dependent
 * rows, open unknowns and overdetermined systems solved by least squares.
 */
#include "numeric/rotations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace v2k::test {
namespace {

constexpr Extended kStored = Real48::Epsilon();

Extended Stored(Extended x) { return Real48(x).Wide(); }

/// Small whole numbers, half of them zero, around a dominant entry in each row and column; the
/// unknown j is j.
AugmentedMatrix RegularSystem(int n, std::mt19937& random) {
    AugmentedMatrix system(n, std::vector<Extended>(n + 1));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (random() % 2 == 0) system[i][j] = static_cast<int>(random() % 19) - 9;
            // The other entries of a row or column sum to at most 9 (n - 1), less than 10 n, so
            // the matrix is never singular.
            if (j == (i + 1) % n) system[i][j] = 10 * n;
            // The right side takes up the entry in its final form, so this must follow both
            // assignments.
            system[i][n] += system[i][j] * j;
        }
    }
    return system;
}

/// Returns the factor of each column.
std::vector<Extended> ScaleWildly(AugmentedMatrix& system, std::mt19937& random) {
    // Powers of ten from 1e-18 to 1e18.
    const auto factor = [&] { return std::pow(10.0L, static_cast<int>(random() % 37) - 18); };
    std::vector<Extended> columns(system.size());
    std::ranges::generate(columns, factor);
    for (auto& row : system) {
        const Extended rowFactor = factor();
        // A row factor also covers the right side and leaves the solution alone. A column factor
        // does not reach it, so unknown j becomes j divided by that factor, which the caller
        // multiplies back. The system must be square, as the columns are counted by its rows.
        for (Extended& entry : row) entry *= rowFactor;
        for (std::size_t j = 0; j < columns.size(); ++j) row[j] *= columns[j];
    }
    return columns;
}

TEST(Rotations, SolveSystemsInAnyUnits) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 800; ++trial) {
        const int n = 1 + trial % 16;
        AugmentedMatrix system = RegularSystem(n, random);
        const auto columns = ScaleWildly(system, random);
        const auto solution = SolveByRotations(system, kStored);
        ASSERT_TRUE(solution) << trial;
        for (int j = 0; j < n; ++j) {
            ASSERT_NEAR(solution->values[j] * columns[j], j, 1e-13) << trial;
            ASSERT_LT(solution->errors[j] * columns[j], 1e-9) << trial;
        }
        // Unknown 0 is exactly zero, so whatever is returned for it is pure error and has to lie
        // within its own bound.
        ASSERT_LE(std::abs(solution->values[0]), solution->errors[0]) << trial;
    }
}

TEST(Rotations, RefuseRowsThatWereDependentBeforeRounding) {
    std::mt19937 random(2);
    for (int trial = 0; trial < 400; ++trial) {
        const int n = 3 + trial % 14;
        AugmentedMatrix system = RegularSystem(n, random);
        // The first row becomes a combination of the next two, which is why n starts at 3.
        for (int j = 0; j < n; ++j) system[0][j] = 0.1L * system[1][j] - 0.7L * system[2][j];
        ScaleWildly(system, random);
        for (auto& row : system) {
            // Shifting each coefficient by half the uncertainty hides the exact dependence, yet
            // the solver must still see it.
            for (int j = 0; j < n; ++j) row[j] *= 1 + (random() % 2 == 0 ? kStored : -kStored) / 2;
        }
        ASSERT_FALSE(SolveByRotations(system, kStored)) << trial;
    }
}

TEST(Rotations, RefuseSystemsThatLeaveAnUnknownOpen) {
    const std::vector<AugmentedMatrix> systems = {
        {},
        {{0, 1}},
        {{1, 2, 3}},
        {{1, 0, 1}, {2, 0, 2}},
        {{3, 5, 7, 1}, {0.3L, 0, 0, 1}, {11, 0, 0, 2}},
        {{1, 2, 1}, {2, 4, 0}, {3, 6, 5}},
    };
    // Even entries taken as exact leave an unknown open here: through too few rows, a column of
    // zeros or proportional columns.
    for (const auto& system : systems) EXPECT_FALSE(SolveByRotations(system, 0));
}

TEST(Rotations, JudgeANearlySingularSystemByTheUncertainty) {
    // The right side is the sum of the stored coefficients, so both unknowns are 1. The rows
    // differ by 1e-9, which counts at six-byte uncertainty but not when the uncertainty is itself
    // 1e-9.
    const AugmentedMatrix system = {{1, 1, 2}, {1, Stored(1 + 1e-9L), 1 + Stored(1 + 1e-9L)}};
    const auto solution = SolveByRotations(system, kStored);
    ASSERT_TRUE(solution);
    EXPECT_NEAR(solution->values[1], 1, 1e-8);
    EXPECT_FALSE(SolveByRotations(system, 1e-9L));
}

TEST(Rotations, GiveTheLeastSquaresSolution) {
    // The regression line of (0, 1), (1, 3), (2, 2), (3, 5) is 1.1 x + 1.1.
    const auto line = SolveByRotations({{0, 1, 1}, {1, 1, 3}, {2, 1, 2}, {3, 1, 5}}, kStored);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->values[0], 1.1, 1e-15);
    EXPECT_NEAR(line->values[1], 1.1, 1e-15);
}

TEST(Rotations, FitTwentyOnePowersAsCloselyAsTheDataAllow) {
    AugmentedMatrix system;
    for (int x = 1; x <= 100; ++x) {
        auto& row = system.emplace_back();
        // The last power reaches 100^20 = 1e40 beside a column of ones.
        for (int power = 0; power <= 20; ++power) row.push_back(std::pow(Extended(x), power));
        row.push_back(std::sin(x / 20.0L));
    }
    const auto fit = SolveByRotations(system, 0);
    ASSERT_TRUE(fit);
    for (const auto& row : system) {
        Extended y = 0;
        for (int power = 0; power <= 20; ++power) y += row[power] * fit->values[power];
        // The fitted values are compared, not the coefficients, which nearly dependent powers
        // determine far less sharply.
        EXPECT_NEAR(y, row.back(), 1e-9);
    }
}

}  // namespace
}  // namespace v2k::test
