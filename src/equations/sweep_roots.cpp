#include "equations/sweep_roots.h"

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

}  // namespace

StepRoots FindPolynomialRootsReal48(const Polynomial& p) {
    StepRoots roots;
    const auto keep = [&](const RootEcho& found) {
        roots.push_back({WithFewDecimals(found.rounded.re), WithFewDecimals(found.rounded.im)});
    };
    FindPolynomialRoots(p, keep, kOptions);
    return roots;
}

}  // namespace v2k::equations
