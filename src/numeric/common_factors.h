// Taking out the factors that a numerator and a denominator share to rounding level.
#pragma once

#include <functional>

#include "numeric/roots.h"
#include "numeric/wide_function.h"

namespace v2k {

/// The real roots and the upper member of each pair.
std::vector<Complex> UpperRoots(const WidePolynomial& p, const RootOptions& options);
/// The same, as precisely as the cancellation needs them.
std::vector<Complex> FineUpperRoots(const WidePolynomial& p);

/// p without the root's monic factor. A coefficient of the quotient that adds nothing to any
/// coefficient of p is rounding error in place of a zero, and is set to zero; kept, it would damp
/// an undamped oscillation or make it grow.
WidePolynomial QuotientBy(const WidePolynomial& p, Complex root);

/// Divides out the factors that are common to rounding level: the function stays the same. Known
/// roots are taken as they are; where neither kind is known, both are sought. `rootFound` is
/// called once for each real root and each pair of both polynomials, except those at the origin,
/// which take no search; with it, every unknown root is sought.
WideFunction CancelCommonFactors(WideFunction function,
                                 const std::function<void()>& rootFound = {});

}  // namespace v2k
