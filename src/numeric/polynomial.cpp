#include "numeric/polynomial.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace v2k {
namespace {

/// The lowest power of the remainder that dividing by a root's factor leaves. It goes to the
/// largest term; the second power of a pair's remainder lies on the side where the other terms are.
int PlaceOfRemainder(const WidePolynomial& p, Complex root) {
    const Extended radius = Magnitude(root);
    // In one pass: the first largest term, and the sums of the terms below and above it, each
    // added up from the lowest power.
    std::size_t largest = 0;
    Extended largestSize = 0;
    Extended below = 0;
    Extended above = 0;
    Extended sum = 0;
    Extended power = 1;
    for (std::size_t i = 0; i < p.size(); ++i, power *= radius) {
        const Extended size = std::abs(p[i]) * power;
        if (i == 0 || largestSize < size) {
            largest = i;
            largestSize = size;
            below = sum;
            above = 0;
        } else {
            above += size;
        }
        sum += size;
    }
    return static_cast<int>(largest) - (root.imag() != 0 && below > above ? 1 : 0);
}

/// The coefficients of FactorOf(root), without a vector of their own.
struct Factor {
    std::array<Extended, 3> c;
    int degree;
};

Factor FactorCoefficients(Complex root) {
    if (root.imag() == 0) return {{-root.real(), 1, 0}, 1};
    return {{std::norm(root), -2 * root.real(), 1}, 2};
}

}  // namespace

WidePolynomial Trimmed(WidePolynomial p) {
    while (!p.empty() && p.back() == 0) p.pop_back();
    return p;
}

WidePolynomial Widened(const Polynomial& p) {
    WidePolynomial wide(p.size());
    std::ranges::transform(p, wide.begin(), &Real48::Wide);
    return Trimmed(std::move(wide));
}

WidePolynomial MultiplyPolynomialsExt(const WidePolynomial& a, const WidePolynomial& b) {
    if (a.empty() || b.empty()) return {};
    WidePolynomial product(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
    }
    return product;
}

WidePolynomial Derivative(const WidePolynomial& p, int order) {
    WidePolynomial derivative;
    derivative.reserve(p.size());
    for (int power = order; power < std::ssize(p); ++power) {
        derivative.push_back(p[power]);
        for (int i = 0; i < order; ++i) derivative.back() *= power - i;
    }
    return derivative;
}

WidePolynomial FactorOf(Complex root) {
    if (root.imag() == 0) return {-root.real(), 1};
    return {std::norm(root), -2 * root.real(), 1};
}

Complex EvaluatePolynomialComplex(const WidePolynomial& p, Complex z) {
    Extended re = 0;
    Extended im = 0;
    for (auto i = std::ssize(p) - 1; i >= 0; --i) HornerStep(re, im, z, p[i]);
    return {re, im};
}

Extended SumOfTermSizes(const WidePolynomial& p, Extended radius) {
    Extended sum = 0;
    for (auto i = std::ssize(p) - 1; i >= 0; --i) sum = sum * radius + std::abs(p[i]);
    return sum;
}

ValueAndTermSizes EvaluateWithTermSizes(const WidePolynomial& p, Complex z, Extended radius) {
    // Each sum is added in the order of its own function; side by side, neither waits on the
    // other's previous term.
    Extended re = 0;
    Extended im = 0;
    Extended sizes = 0;
    for (auto i = std::ssize(p) - 1; i >= 0; --i) {
        HornerStep(re, im, z, p[i]);
        sizes = sizes * radius + std::abs(p[i]);
    }
    return {{re, im}, sizes};
}

Extended RelativeResidual(const WidePolynomial& p, Complex z) {
    const auto [value, sizes] = EvaluateWithTermSizes(p, z, Magnitude(z));
    const Extended residual = Magnitude(value);
    return residual == 0 ? 0 : residual / sizes;
}

Extended RelativeResidual(const WidePolynomial& p, Complex z, Complex value) {
    const Extended residual = Magnitude(value);
    return residual == 0 ? 0 : residual / SumOfTermSizes(p, Magnitude(z));
}

WidePolynomial Deflated(const WidePolynomial& p, Complex root) {
    const auto [factor, degree] = FactorCoefficients(root);
    const int size = static_cast<int>(p.size()) - degree;
    if (size <= 0) return {};
    const int meeting = std::min(PlaceOfRemainder(p, root), size);
    WidePolynomial quotient(size);
    for (int k = size - 1; k >= meeting; --k) {
        quotient[k] = p[k + degree];
        for (int i = 1; i <= degree && k + i < size; ++i) {
            quotient[k] -= factor[degree - i] * quotient[k + i];
        }
    }
    for (int k = 0; k < meeting; ++k) {
        quotient[k] = p[k];
        for (int i = 1; i <= std::min(degree, k); ++i) quotient[k] -= factor[i] * quotient[k - i];
        quotient[k] /= factor[0];
    }
    return quotient;
}

}  // namespace v2k
