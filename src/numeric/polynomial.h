// Polynomials in extended precision, for results on their way to being stored.
#pragma once

#include <complex>
#include <vector>

#include "numeric/transfer_function.h"

namespace v2k {

using Complex = std::complex<Extended>;

/// Coefficients in ascending powers of s.
using WidePolynomial = std::vector<Extended>;

/// Without leading zeros, so that size() - 1 is the true degree; empty for the zero polynomial.
WidePolynomial Trimmed(WidePolynomial p);
/// The same values, trimmed.
WidePolynomial Widened(const Polynomial& p);

WidePolynomial MultiplyPolynomialsExt(const WidePolynomial& a, const WidePolynomial& b);

Complex EvaluatePolynomialComplex(const WidePolynomial& p, Complex z);

/// The sum of the terms' magnitudes at |s| = radius: what a value of p is small or large against.
Extended SumOfTermSizes(const WidePolynomial& p, Extended radius);

/// p divided by s - root, or by the quadratic factor of a complex root and its conjugate. The
/// division runs from both ends and drops the remainder at the largest term, where it matters
/// least, so a root of any size can be taken out.
WidePolynomial Deflated(const WidePolynomial& p, Complex root);

}  // namespace v2k
