// A transfer function in extended precision, as the algebra holds it between reading six-byte
// functions and storing the result.
#pragma once

#include <optional>

#include "numeric/polynomial.h"

namespace v2k {

/// The real roots of a polynomial and the upper member of each pair, in full precision; empty
/// where nothing has needed them yet.
using KnownRoots = std::optional<std::vector<Complex>>;

/// b(s) / a(s), proper or not. Both polynomials are trimmed, and a is never empty.
struct WideFunction {
    WidePolynomial b;
    WidePolynomial a = {1};
    /// Of b and of a. The reduction multiplies its functions again and again, and the roots of a
    /// product are those of its factors: kept, they need not be sought in the product.
    KnownRoots zeros;
    KnownRoots poles;

    bool IsZero() const { return b.empty(); }
    int Order() const;
};

inline WideFunction ZeroTransferFunction() { return {}; }
inline WideFunction UnitTransferFunction() { return {.b = {1}}; }

/// The function must have a denominator.
WideFunction Widened(const TransferFunction& function);

/// With a monic denominator; where that would pass the six-byte range, with both polynomials
/// scaled to the middle of it. Empty when no scale makes them fit.
std::optional<TransferFunction> Narrowed(const WideFunction& function);

WidePolynomial Scaled(WidePolynomial p, Extended factor);
WideFunction Negated(WideFunction function);

/// The binary exponents of the smallest and the largest coefficient that is not zero.
struct ExponentRange {
    int least;
    int most;

    int Middle() const { return (least + most) / 2; }
};
ExponentRange ExponentsOf(const WideFunction& function);

/// The same function, exactly, with its coefficients spread evenly around 1. Known roots stay.
WideFunction Balanced(WideFunction function);

}  // namespace v2k
