// Complex linear equations by Gaussian elimination: the tests' way to a frequency response that
// owes nothing to polynomials or their roots.
#pragma once

#include <optional>
#include <vector>

#include "numeric/polynomial.h"

namespace v2k::test {

/// The coefficients of the unknowns, and then the right-hand side.
using Equation = std::vector<Complex>;

/// Empty when the equations are singular. Unknowns that differ by many orders need a few
/// corrections by the residual.
std::optional<std::vector<Complex>> Solve(const std::vector<Equation>& equations,
                                          int corrections = 0);

/// The value of a transfer function at a point, straight from its coefficients.
Complex ValueAt(const TransferFunction& function, Complex s);

}  // namespace v2k::test
