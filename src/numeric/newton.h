// The search for roots: complex Newton iteration, one root or conjugate pair at a time, each
// divided out before the next is sought.
#pragma once

#include <vector>

#include "numeric/polynomial.h"

namespace v2k {

/// The roots of a trimmed polynomial in the order found, each pair as two neighbours. Together they
/// are the exact roots of a polynomial within the rounding of Extended, so a repeated root comes
/// out as a ring of simple ones.
std::vector<Complex> SearchRoots(const WidePolynomial& p);

/// What one Newton step takes from z; zero where the slope vanishes.
Complex NewtonStep(const WidePolynomial& p, const WidePolynomial& slope, Complex z);

}  // namespace v2k
