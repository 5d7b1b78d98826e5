#include "numeric/function_algebra.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "numeric/common_factors.h"

namespace v2k {
namespace {

/// Up to this order it is cheaper to carry common factors along than to look for them.
constexpr int kHighestUncancelledOrder = 8;

/// What is left of terms that cancel, as a share of their size: a few roundings of six-byte input.
constexpr Extended kRoundingLevel = 2 * Real48::Epsilon();

/// Far beyond any result that can be stored, and far from overflowing in a product.
constexpr int kWidestExponentRange = 1000;

/// A polynomial of a function, with its roots where they are known.
struct Factor {
    const WidePolynomial& p;
    const KnownRoots& roots;
};

Factor Zeros(const WideFunction& f) { return {f.b, f.zeros}; }
Factor Poles(const WideFunction& f) { return {f.a, f.poles}; }

struct Product {
    Factor x;
    Factor y;
    int sign = 1;
};

/// A polynomial of a combination, as a sum of products.
struct Sum {
    WidePolynomial p;
    /// No coefficient was set to zero: a single product is then the exact one.
    bool whole = true;
};

/// A coefficient whose terms cancel is exactly zero. Their rounding error, if it were kept, would
/// put a stray root beside the origin or near infinity.
Sum SumOf(std::initializer_list<Product> products) {
    std::size_t length = 0;
    for (const Product& p : products) length = std::max(length, p.x.p.size() + p.y.p.size());
    WidePolynomial sum(length);
    WidePolynomial size(length);
    for (const auto& [fx, fy, sign] : products) {
        const WidePolynomial& x = fx.p;
        const WidePolynomial& y = fy.p;
        for (std::size_t i = 0; i < x.size(); ++i) {
            for (std::size_t j = 0; j < y.size(); ++j) {
                sum[i + j] += sign * x[i] * y[j];
                size[i + j] += std::abs(x[i] * y[j]);
            }
        }
    }
    bool whole = true;
    for (std::size_t i = 0; i < length; ++i) {
        if (sum[i] != 0 && std::abs(sum[i]) <= kRoundingLevel * size[i]) {
            sum[i] = 0;
            whole = false;
        }
    }
    return {Trimmed(std::move(sum)), whole};
}

/// Those of the factors, where the sum is a single exact product; they are sought in the
/// factors, which is far cheaper than in the product. Others only a search of the sum finds.
KnownRoots RootsOf(std::initializer_list<Product> products, const Sum& sum) {
    if (products.size() != 1 || !sum.whole) return std::nullopt;
    const Product& product = *products.begin();
    std::vector<Complex> roots;
    for (const Factor& factor : {product.x, product.y}) {
        const std::vector<Complex> found = factor.roots ? *factor.roots : FineUpperRoots(factor.p);
        roots.insert(roots.end(), found.begin(), found.end());
    }
    return roots;
}

Combination Ratio(std::initializer_list<Product> numerator,
                  std::initializer_list<Product> denominator) {
    Sum a = SumOf(denominator);
    // Only a loop's 1 - x y can vanish: zero branches are gone before a quotient is taken.
    if (a.p.empty()) return Unsolved::LoopGainOfOne;
    Sum b = SumOf(numerator);
    if (b.p.empty()) return ZeroTransferFunction();
    WideFunction function = Balanced({std::move(b.p), std::move(a.p)});
    const auto [least, most] = ExponentsOf(function);
    if (most - least > kWidestExponentRange) return Unsolved::CoefficientsOutOfRange;
    if (function.Order() > kHighestUncancelledOrder) {
        function.zeros = RootsOf(numerator, b);
        function.poles = RootsOf(denominator, a);
        function = CancelCommonFactors(std::move(function));
    }
    if (function.Order() > kMaxReducedOrder) return Unsolved::OrderTooHigh;
    return function;
}

}  // namespace

Combination CombineSeries(const WideFunction& x, const WideFunction& y) {
    return Ratio({{Zeros(x), Zeros(y)}}, {{Poles(x), Poles(y)}});
}

Combination CombineQuotient(const WideFunction& x, const WideFunction& y) {
    return Ratio({{Zeros(x), Poles(y)}}, {{Poles(x), Zeros(y)}});
}

Combination CombineParallel(const WideFunction& x, const WideFunction& y) {
    return Ratio({{Zeros(x), Poles(y)}, {Poles(x), Zeros(y)}}, {{Poles(x), Poles(y)}});
}

Combination CombineFeedback(const WideFunction& x, const WideFunction& y) {
    return Ratio({{Zeros(x), Poles(y)}}, {{Poles(x), Poles(y)}, {Zeros(x), Zeros(y), -1}});
}

}  // namespace v2k
