/*
 * Carries transfer functions between the six-byte form and extended precision, and rescales them.
 * Narrowing divides both polynomials by the same number, which leaves their ratio alone, and gives
 * up an attempt as soon as one coefficient does not fit. If the monic form fails, the function is
 * first balanced around the middle of its exponents.
 */
#include "numeric/wide_function.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace v2k {
namespace {

std::optional<Polynomial> Stored(const WidePolynomial& p, Extended divisor) {
    Polynomial stored;
    for (const Extended coefficient : p) {
        const std::optional<Real48> narrow = Real48::Checked(coefficient / divisor);
        if (!narrow) return std::nullopt;
        stored.push_back(*narrow);
    }
    return stored;
}

std::optional<TransferFunction> Stored(const WideFunction& function, Extended divisor) {
    const std::optional<Polynomial> b = Stored(function.b, divisor);
    const std::optional<Polynomial> a = Stored(function.a, divisor);
    if (!b || !a) return std::nullopt;
    return TransferFunction::Of(*b, *a);
}

}  // namespace

int WideFunction::Order() const { return static_cast<int>(std::max(b.size(), a.size())) - 1; }

WideFunction Widened(const TransferFunction& function) {
    WidePolynomial b = v2k::Widened(function.Numerator());
    // A zero numerator becomes 0/1, whatever the denominator was.
    if (b.empty()) return ZeroTransferFunction();
    return {std::move(b), v2k::Widened(function.Denominator())};
}

std::optional<TransferFunction> Narrowed(const WideFunction& function) {
    if (auto monic = Stored(function, function.a.back())) return monic;
    // Dividing by 1 or -1 keeps the balanced magnitudes and makes the leading denominator
    // coefficient positive.
    return Stored(Balanced(function), std::copysign(1.0L, function.a.back()));
}

WidePolynomial Scaled(WidePolynomial p, Extended factor) {
    for (Extended& coefficient : p) coefficient *= factor;
    return p;
}

WideFunction Negated(WideFunction function) {
    function.b = Scaled(std::move(function.b), -1);
    return function;
}

ExponentRange ExponentsOf(const WideFunction& function) {
    // Starts inside out, so that the first nonzero coefficient sets both ends.
    ExponentRange range = {.least = INT_MAX, .most = INT_MIN};
    for (const WidePolynomial* p : {&function.b, &function.a}) {
        for (const Extended coefficient : *p) {
            // ilogb of zero is a huge negative number that would swamp the least exponent.
            if (coefficient == 0) continue;
            const int exponent = std::ilogb(coefficient);
            range = {std::min(range.least, exponent), std::max(range.most, exponent)};
        }
    }
    return range;
}

WideFunction Balanced(WideFunction function) {
    // Exponents 10 and 40 have the middle 25; scaling by 2^-25 turns them into -15 and 15. A power
    // of two leaves the mantissas as they are.
    const Extended scale = std::ldexp(1.0L, -ExponentsOf(function).Middle());
    function.b = Scaled(std::move(function.b), scale);
    function.a = Scaled(std::move(function.a), scale);
    return function;
}

}  // namespace v2k
