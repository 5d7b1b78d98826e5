// The roots of one polynomial, as the root sweep keeps them.
#pragma once

#include <vector>

#include "numeric/roots.h"

namespace v2k::equations {

/// In the order found, each with its error. A conjugate pair is one entry: its member with the
/// positive imaginary part.
using StepRoots = std::vector<RootEcho>;

/// A pair that its error cannot tell from the real axis is two real roots. A constant, zero
/// included, has none.
StepRoots FindPolynomialRootsReal48(const Polynomial& p);

}  // namespace v2k::equations
