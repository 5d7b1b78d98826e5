// The roots of one polynomial, as the root sweep keeps them.
#pragma once

#include <vector>

#include "numeric/roots.h"

namespace v2k::equations {

/// In the order found. A conjugate pair is one entry: its member with the positive imaginary part.
using StepRoots = std::vector<Root>;

/// The roots without their doubtful digits. A constant, zero included, has none.
StepRoots FindPolynomialRootsReal48(const Polynomial& p);

}  // namespace v2k::equations
