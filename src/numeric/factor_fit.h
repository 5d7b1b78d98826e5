// Whether a polynomial has given repeated factors, within the uncertainty of its coefficients.
#pragma once

#include <optional>
#include <vector>

#include "numeric/polynomial.h"

namespace v2k {

struct RepeatedFactor {
    /// Monic, of degree 1 or 2.
    WidePolynomial base;
    int multiplicity = 2;
};

/// A polynomial as the product of the rest and the powers of the repeated factors.
struct Factorisation {
    std::vector<RepeatedFactor> repeated;
    WidePolynomial rest;
};

/// Moves all coefficients of the guess until its product is nearest to p (Gauss-Newton). Empty if
/// it stays further off than the tolerances allow: one for each coefficient, all above zero.
std::optional<Factorisation> FitFactors(Factorisation guess, const WidePolynomial& p,
                                        const std::vector<Extended>& tolerances);

}  // namespace v2k
