// Taking out the roots that a numerator and a denominator share.
#pragma once

#include <functional>

#include "analyser/reduction/wide_function.h"

namespace v2k::analyser {

/// The real roots and the upper member of each pair, as precisely as the cancellation needs them.
std::vector<Complex> FineUpperRoots(const WidePolynomial& p);

/// Divides out the factors that are common to rounding level: the function stays the same. Known
/// roots are taken as they are; where neither kind is known, both are sought. `rootFound` is
/// called once for each real root and each pair of both polynomials, except those at the origin,
/// which take no search; with it, every unknown root is sought.
WideFunction CancelCommonFactors(WideFunction function,
                                 const std::function<void()>& rootFound = {});

/// For a final result. After the common factors, it takes out the poles that have a zero within
/// 1 %, nearest first, as long as the response changes by less than 2 % in all. The static gain
/// stays; so do unstable poles and resonances, however near a zero is.
WideFunction CancelCommonRoots(WideFunction function, const std::function<void()>& rootFound = {});

}  // namespace v2k::analyser
