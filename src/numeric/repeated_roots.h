// Rounding the coefficients by u scatters an m-fold root over a ring of radius u^(1/m). This finds
// the root again: it is a simple, and so a well-defined, root of the (m - 1)th derivative.
#pragma once

#include <vector>

#include "numeric/polynomial.h"

namespace v2k {

/// `roots` are those of p, none at the origin, in the order found. Where a polynomial within the
/// relative uncertainty of p has repeated roots, its roots are returned in their places.
std::vector<Complex> GatherRepeatedRoots(const WidePolynomial& p, std::vector<Complex> roots,
                                         Extended uncertainty);

}  // namespace v2k
