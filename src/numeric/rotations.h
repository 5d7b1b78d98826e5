// Linear systems, square or overdetermined, solved by Givens rotations.
#pragma once

#include <optional>
#include <vector>

#include "base/real48.h"

namespace v2k {

/// One row for each equation: the coefficients of the unknowns, then the right-hand side.
using AugmentedMatrix = std::vector<std::vector<Extended>>;

struct LinearSolution {
    std::vector<Extended> values;
    /// How far the uncertainty of the data can move each value of a square system, or of one that
    /// fits well. A value no larger than its error cannot be told from zero.
    std::vector<Extended> errors;
};

/// With more equations than unknowns, the least-squares solution. `uncertainty` is the relative
/// error of each entry; 0 for exact data. Empty when there are too few equations, or when errors of
/// that size could make the columns dependent. The units of an equation or an unknown don't matter
/// to that test.
std::optional<LinearSolution> SolveByRotations(AugmentedMatrix system, Extended uncertainty);

}  // namespace v2k
