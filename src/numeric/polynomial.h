// Polynomials in extended precision, for results on their way to being stored.
#pragma once

#include <complex>
#include <limits>
#include <vector>

#include "numeric/transfer_function.h"

namespace v2k {

using Complex = std::complex<Extended>;

inline constexpr Extended kWideEpsilon = std::numeric_limits<Extended>::epsilon();

/// Coefficients in ascending powers of s.
using WidePolynomial = std::vector<Extended>;

/// Without leading zeros, so that size() - 1 is the true degree; empty for the zero polynomial.
WidePolynomial Trimmed(WidePolynomial p);
/// The same values, trimmed.
WidePolynomial Widened(const Polynomial& p);

WidePolynomial MultiplyPolynomialsExt(const WidePolynomial& a, const WidePolynomial& b);

WidePolynomial Derivative(const WidePolynomial& p, int order = 1);

/// The monic polynomial of a real root, or of a complex root and its conjugate.
WidePolynomial FactorOf(Complex root);

/// |z|, several times faster than std::abs; the range of Extended has room for the squares.
inline Extended Magnitude(Complex z) { return std::sqrt(std::norm(z)); }

/// The running sum of Horner's rule, times z, plus the next coefficient: the one order in which
/// every evaluation of a polynomial at a complex point adds, so that they all agree to the bit.
/// Spelled out: the product of std::complex checks for infinities, at twice the cost.
inline void HornerStep(Extended& re, Extended& im, Complex z, Extended coefficient) {
    const Extended nextRe = re * z.real() - im * z.imag() + coefficient;
    im = re * z.imag() + im * z.real();
    re = nextRe;
}

Complex EvaluatePolynomialComplex(const WidePolynomial& p, Complex z);

/// The sum of the terms' magnitudes at |s| = radius: what a value of p is small or large against.
Extended SumOfTermSizes(const WidePolynomial& p, Extended radius);

/// p(z) and SumOfTermSizes at |z| = radius, in one pass and to the same bits as apart.
struct ValueAndTermSizes {
    Complex value;
    Extended termSizes = 0;
};
ValueAndTermSizes EvaluateWithTermSizes(const WidePolynomial& p, Complex z, Extended radius);

/// |p(z)| as a share of SumOfTermSizes: the relative change of the coefficients that makes z a
/// root.
Extended RelativeResidual(const WidePolynomial& p, Complex z);
/// The same, where p(z) is known already.
Extended RelativeResidual(const WidePolynomial& p, Complex z, Complex value);

/// p divided by FactorOf(root). The division runs from both ends and drops the remainder at the
/// largest terms, where it matters least, so a root of any size can be taken out.
WidePolynomial Deflated(const WidePolynomial& p, Complex root);

}  // namespace v2k
