#include "analyser/reduction/algebra.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "analyser/reduction/cancellation.h"

namespace v2k::analyser {
namespace {

/// Up to this order it is cheaper to carry common factors along than to look for them.
constexpr int kHighestUncancelledOrder = 8;

/// What is left of terms that cancel, as a share of their size: a few roundings of six-byte input.
constexpr Extended kRoundingLevel = 2 * Real48::Epsilon();

/// Far beyond any result that can be stored, and far from overflowing in a product.
constexpr int kWidestExponentRange = 1000;

struct Product {
    const WidePolynomial& x;
    const WidePolynomial& y;
    int sign = 1;
};

/// A coefficient whose terms cancel is exactly zero. Their rounding error, if it were kept, would
/// put a stray root beside the origin or near infinity.
WidePolynomial SumOf(std::initializer_list<Product> products) {
    std::size_t length = 0;
    for (const Product& p : products) length = std::max(length, p.x.size() + p.y.size());
    WidePolynomial sum(length);
    WidePolynomial size(length);
    for (const auto& [x, y, sign] : products) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            for (std::size_t j = 0; j < y.size(); ++j) {
                sum[i + j] += sign * x[i] * y[j];
                size[i + j] += std::abs(x[i] * y[j]);
            }
        }
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (std::abs(sum[i]) <= kRoundingLevel * size[i]) sum[i] = 0;
    }
    return Trimmed(std::move(sum));
}

WideFunction CancelIfHighOrder(WideFunction function) {
    if (function.Order() <= kHighestUncancelledOrder) return function;
    return CancelCommonFactors(std::move(function));
}

Combination Ratio(WidePolynomial b, WidePolynomial a) {
    if (a.empty()) return std::nullopt;
    if (b.empty()) return ZeroTransferFunction();
    WideFunction function = Balanced({std::move(b), std::move(a)});
    const auto [least, most] = ExponentsOf(function);
    if (most - least > kWidestExponentRange) return std::nullopt;
    function = CancelIfHighOrder(std::move(function));
    if (function.Order() > kMaxReducedOrder) return std::nullopt;
    return function;
}

}  // namespace

Combination CombineSeries(const WideFunction& x, const WideFunction& y) {
    return Ratio(SumOf({{x.b, y.b}}), SumOf({{x.a, y.a}}));
}

Combination CombineQuotient(const WideFunction& x, const WideFunction& y) {
    return Ratio(SumOf({{x.b, y.a}}), SumOf({{x.a, y.b}}));
}

Combination CombineParallel(const WideFunction& x, const WideFunction& y) {
    return Ratio(SumOf({{x.b, y.a}, {x.a, y.b}}), SumOf({{x.a, y.a}}));
}

Combination CombineFeedback(const WideFunction& x, const WideFunction& y) {
    return Ratio(SumOf({{x.b, y.a}}), SumOf({{x.a, y.a}, {x.b, y.b, -1}}));
}

}  // namespace v2k::analyser
