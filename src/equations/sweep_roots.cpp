#include "equations/sweep_roots.h"

#include <cmath>

#include "equations/number_texts.h"

namespace v2k::equations {
namespace {

constexpr RootOptions kOptions = {.pairTolerance = 1e-6L};
constexpr int kMostDecimals = 10;
/// The share of itself by which rounding to decimals may move a number.
constexpr Extended kHarmless = 1e-10L;

/// A small number keeps all its decimals: they are its significant digits.
Real48 WithFewDecimals(Real48 x) {
    const Real48 rounded = RoundToDecimals(x, kMostDecimals);
    return Abs(rounded - x) <= kHarmless * Abs(x) ? rounded : x;
}

/// To the decimal place of the error, which may leave nothing of a small part. A part that stops
/// at the end of the six-byte range stays there.
Real48 ToPlaceOfError(Real48 part, Extended error) {
    if (!(error > 0) || !std::isfinite(error) || Abs(part) == Real48::Max()) return part;
    const Extended unit = std::pow(10.0L, std::ceil(std::log10(error)));
    return std::round(part.Wide() / unit) * unit;
}

/// A root in a crowd may be off by more than its small part: it is shown with only the digits that
/// the crowd leaves sure.
Root SureRoot(const RootEcho& found) {
    if (!found.inDoubt) return found.rounded;
    return {ToPlaceOfError(found.root.re, found.error), ToPlaceOfError(found.root.im, found.error)};
}

}  // namespace

StepRoots FindPolynomialRootsReal48(const Polynomial& p) {
    StepRoots roots;
    const auto keep = [&](const RootEcho& found) {
        const Root root = SureRoot(found);
        roots.push_back({WithFewDecimals(root.re), WithFewDecimals(root.im)});
        // A pair that cannot be told from the axis is two real roots.
        if (found.root.im != 0 && root.im == 0) roots.push_back(roots.back());
    };
    FindPolynomialRoots(p, keep, kOptions);
    return roots;
}

}  // namespace v2k::equations
