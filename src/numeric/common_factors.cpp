#include "numeric/common_factors.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "numeric/roots.h"

namespace v2k {
namespace {

/// The largest residual of a factor that really is common.
constexpr Extended kCommonResidual = 1e-13L;

/// The coefficients here are sums of exact products, much finer than six bytes.
constexpr RootOptions kFineRoots = {.uncertainty = 1e-17L};

/// What dividing p by the root's factor would leave over, relative to the terms of p. For a pair
/// that is more than p(root): a pair close to a simple real root is not a factor.
Extended Residual(const WidePolynomial& p, Complex root) {
    if (std::ssize(p) <= (root.imag() == 0 ? 1 : 2)) return 1;
    if (root == Complex()) return p.front() == 0 ? 0 : 1;
    const Extended radius = Magnitude(root);
    const auto [value, sizes] = EvaluateWithTermSizes(p, root, radius);
    const Extended slope = root.imag() == 0 ? 0 : std::abs(value.imag() / root.imag());
    const Extended residual = (std::abs(value.real()) + slope * radius) / sizes;
    return std::isfinite(residual) ? residual : 1;
}

/// Whether the roots are as many as the degree of p, with as many at the origin as p has there.
bool Fits(const std::vector<Complex>& roots, const WidePolynomial& p) {
    std::ptrdiff_t degree = 0;
    std::ptrdiff_t atOrigin = 0;
    for (const Complex root : roots) {
        degree += root.imag() == 0 ? 1 : 2;
        atOrigin += root == Complex();
    }
    const auto lowest = std::ranges::find_if(p, [](Extended c) { return c != 0; }) - p.begin();
    return degree == std::ssize(p) - 1 && atOrigin == lowest;
}

/// The roots of p that are left when p loses the root's factor. They are no longer known where
/// the nearest of them is not that factor.
KnownRoots Without(KnownRoots roots, Complex root, const WidePolynomial& quotient) {
    if (!roots || roots->empty()) return std::nullopt;
    roots->erase(std::ranges::min_element(
        *roots, {}, [&](Complex candidate) { return Magnitude(candidate - root); }));
    if (!Fits(*roots, quotient)) return std::nullopt;
    return roots;
}

/// Of the known roots, the one that fits both polynomials best, if it is a root of both. A root
/// of both is one of either, so the roots of one of them are enough.
std::optional<Complex> BestFactor(const WideFunction& function) {
    std::optional<Complex> best;
    Extended least = kCommonResidual;
    for (const auto& [roots, own, other] :
         {std::tuple{&function.zeros, &function.b, &function.a},
          std::tuple{&function.poles, &function.a, &function.b}}) {
        if (!*roots) continue;
        for (const Complex root : **roots) {
            // A root fits its own polynomial as a rule, so the other one decides first.
            Extended residual = Residual(*other, root);
            if (residual < least) residual = std::max(residual, Residual(*own, root));
            if (residual < least) {
                best = root;
                least = residual;
            }
        }
    }
    return best;
}

/// Divides both polynomials by the factor that fits them best, if it is common.
bool CancelBestFactor(WideFunction& function) {
    const std::optional<Complex> best = BestFactor(function);
    if (!best) return false;
    WideFunction quotient = {QuotientBy(function.b, *best), QuotientBy(function.a, *best)};
    quotient.zeros = Without(std::move(function.zeros), *best, quotient.b);
    quotient.poles = Without(std::move(function.poles), *best, quotient.a);
    function = std::move(quotient);
    return true;
}

/// Where no roots are known, those of both polynomials are sought: a root that one of them
/// repeats more often is found more exactly in the other. `all` seeks every unknown one.
void SeekRoots(WideFunction& function, bool all) {
    if (function.zeros && !Fits(*function.zeros, function.b)) function.zeros.reset();
    if (function.poles && !Fits(*function.poles, function.a)) function.poles.reset();
    if (!all && (function.zeros || function.poles)) return;
    if (!function.zeros) function.zeros = FineUpperRoots(function.b);
    if (!function.poles) function.poles = FineUpperRoots(function.a);
}

}  // namespace

std::vector<Complex> UpperRoots(const WidePolynomial& p, const RootOptions& options) {
    std::vector<Complex> roots = FindWideRoots(p, options);
    std::erase_if(roots, [](Complex root) { return root.imag() < 0; });
    return roots;
}

WidePolynomial QuotientBy(const WidePolynomial& p, Complex root) {
    const WidePolynomial factor = FactorOf(root);
    WidePolynomial quotient = Deflated(p, root);
    for (std::size_t i = 0; i < quotient.size(); ++i) {
        bool matters = false;
        for (std::size_t j = 0; j < factor.size(); ++j) {
            matters |= std::abs(quotient[i] * factor[j]) > kCommonResidual * std::abs(p[i + j]);
        }
        if (!matters) quotient[i] = 0;
    }
    return quotient;
}

std::vector<Complex> FineUpperRoots(const WidePolynomial& p) { return UpperRoots(p, kFineRoots); }

WideFunction CancelCommonFactors(WideFunction function, const std::function<void()>& rootFound) {
    SeekRoots(function, static_cast<bool>(rootFound));
    if (rootFound) {
        for (const KnownRoots* roots : {&function.zeros, &function.poles}) {
            for (const Complex root : **roots) {
                if (root != Complex()) rootFound();
            }
        }
    }
    while (CancelBestFactor(function)) SeekRoots(function, false);
    return function;
}

}  // namespace v2k
