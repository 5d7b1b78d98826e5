// Complex linear equations by Gaussian elimination: the tests' way to a frequency response that
// owes nothing to polynomials or their roots.
#pragma once

#include <optional>
#include <vector>

#include "numeric/polynomial.h"

namespace v2k::test {

/// The coefficients of the unknowns, and then the right-hand side.
using Equation = std::vector<Complex>;

/// Empty when the equations are singular.
std::optional<std::vector<Complex>> Solve(std::vector<Equation> equations);

/// The value of a transfer function at a point, straight from its coefficients.
Complex ValueAt(const TransferFunction& function, Complex s);

}  // namespace v2k::test
