// Polynomials with known roots, and a step response found without any roots.
#pragma once

#include <vector>

#include "numeric/polynomial.h"

namespace v2k::test {

/// A real root, or a conjugate pair, so many times.
struct Factor {
    Complex root;
    int times = 1;
};

using Factors = std::vector<Factor>;

/// Monic.
WidePolynomial WideProduct(const Factors& factors);
/// The same, rounded to six bytes.
Polynomial Product(const Factors& factors);

/// first, first + step, and so on.
Factors Ladder(Complex first, Complex step, int count);

/// h at t = 0, interval, 2 interval, ..., by Runge-Kutta integration of the differential equation
/// in steps no longer than `longestStep`. The leading coefficient of the denominator is not zero.
std::vector<Extended> IntegratedResponse(const TransferFunction& function, Extended interval,
                                         int intervals, Extended longestStep);

}  // namespace v2k::test
