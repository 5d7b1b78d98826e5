/*
 * Collects the root finder's results, splitting pairs too close to the real axis.
 */
#include "equations/sweep_roots.h"

#include "numeric/pole_text.h"

namespace v2k::equations {
namespace {

constexpr RootOptions kOptions = {.pairTolerance = 1e-6L};

}  // namespace

StepRoots FindPolynomialRootsReal48(const Polynomial& p) {
    StepRoots roots;
    const auto keep = [&](const RootEcho& found) {
        roots.push_back(found);
        if (found.root.im != 0 && SurePart(found.root.im, found.error, found.inDoubt) == 0) {
            // The stored copy is changed first, so the second entry repeats its real part and
            // error.
            roots.back().root.im = 0;
            roots.push_back(roots.back());
        }
    };
    FindPolynomialRoots(p, keep, kOptions);
    return roots;
}

}  // namespace v2k::equations
