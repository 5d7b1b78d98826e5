#include "numeric/roots.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "numeric/newton.h"
#include "numeric/repeated_roots.h"

namespace v2k {
namespace {

constexpr int kEchoWidth = 10;
constexpr int kStoredDigits = 12;
constexpr Extended kDoubtfulShare = 0.1L;

/// A root that the input would move further than this belongs to a crowd. The errors of a crowd
/// make up for each other, which they would no longer do once each member was refined alone.
constexpr Extended kLongestRefinement = 1e-15L;

/// How far the uncertainty of the coefficients may move a root that keeps its multiplicity.
Extended ErrorOf(Complex root, const std::vector<Complex>& roots, const WidePolynomial& p,
                 Extended uncertainty) {
    const WidePolynomial simple = Derivative(p, std::ranges::count(roots, root) - 1);
    const Extended noise = uncertainty * SumOfTermSizes(simple, Magnitude(root));
    const Extended steepness = Magnitude(EvaluatePolynomialComplex(Derivative(simple), root));
    return noise < steepness * Magnitude(root) ? noise / steepness : Magnitude(root);
}

void Refine(std::vector<Complex>& roots, const WidePolynomial& p) {
    const WidePolynomial slope = Derivative(p);
    for (Complex& root : roots) {
        const Complex step = NewtonStep(p, slope, root);
        if (Magnitude(step) <= kLongestRefinement * Magnitude(root)) root -= step;
    }
}

/// Puts a pair on the real or the imaginary axis where it cannot be told from one that lies there.
Complex Settled(Complex root, const std::vector<Complex>& roots, const WidePolynomial& p,
                const RootOptions& options) {
    if (std::abs(root.imag()) <= options.pairTolerance * std::abs(root.real())) return root.real();
    const Complex onAxis = {0, root.imag()};
    const Extended uncertainty = 2 * options.uncertainty;
    const bool undamped = RelativeResidual(p, onAxis) <= uncertainty &&
                          std::abs(root.real()) <= ErrorOf(root, roots, p, uncertainty);
    return undamped ? onAxis : root;
}

/// One part of a root, down to the last digit that its error cannot change by a unit.
Real48 SurePart(Real48 part, Extended error) {
    if (part == 0 || error == 0) return part;
    const int digits = DecimalExponent(part) + 1 - static_cast<int>(std::ceil(std::log10(error)));
    // A single digit could be further off than the error is.
    return RoundToDigits(part, std::clamp(digits, 2, kStoredDigits));
}

RootEcho EchoOf(Complex wide, Extended error) {
    const Root root = {wide.real(), std::abs(wide.imag())};
    const auto inDoubt = [=](Extended part) {
        return part != 0 && (error > kDoubtfulShare * std::abs(part) || !Real48::Checked(part));
    };
    if (inDoubt(wide.real()) || inDoubt(wide.imag())) return {root, root, true};
    return {root, {SurePart(root.re, error), SurePart(root.im, error)}};
}

}  // namespace

std::vector<Complex> FindWideRoots(const WidePolynomial& p, const RootOptions& options) {
    WidePolynomial rest = Trimmed(p);
    const auto lowest = std::ranges::find_if(rest, [](Extended a) { return a != 0; });
    std::vector<Complex> roots(lowest - rest.begin());
    rest.erase(rest.begin(), lowest);

    std::vector<Complex> found = SearchRoots(rest);
    Refine(found, rest);
    found = GatherRepeatedRoots(rest, std::move(found), options.uncertainty);
    for (const Complex root : found) roots.push_back(Settled(root, found, rest, options));
    std::ranges::reverse(roots);
    return roots;
}

FoundRoots FindRoots(const Polynomial& p, const RootListener& echo, const RootOptions& options) {
    WidePolynomial wide = Widened(p);
    std::vector<Complex> roots = FindWideRoots(wide, options);
    RootList list = StoredRoots(roots);
    FoundRoots found = {std::move(wide), options, std::move(roots), std::move(list)};
    EchoRoots(found, echo);
    return found;
}

RootList StoredRoots(const std::vector<Complex>& roots) {
    RootList list;
    list.reserve(roots.size());
    for (const Complex root : roots) list.push_back({root.real(), root.imag()});
    return list;
}

void EchoRoots(const FoundRoots& found, const RootListener& echo) {
    const auto& [wide, options, roots, list] = found;
    for (auto i = std::ssize(roots) - 1; echo && i >= 0; i -= list[i].im == 0 ? 1 : 2) {
        echo(EchoOf(roots[i], ErrorOf(roots[i], roots, wide, options.uncertainty)));
    }
}

RootList FindPolynomialRoots(const Polynomial& p, const RootListener& echo,
                             const RootOptions& options) {
    return FindRoots(p, echo, options).stored;
}

Text RootEchoText(const RootEcho& echo, const NumberStyle& style) {
    const Text re = FormatReal(echo.rounded.re, kEchoWidth, style);
    return echo.rounded.im == 0 ? re : re + " +-j" + FormatReal(echo.rounded.im, kEchoWidth, style);
}

}  // namespace v2k
