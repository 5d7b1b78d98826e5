// All roots of a polynomial with real coefficients, and how each is shown as it is found.
#pragma once

#include <functional>
#include <vector>

#include "base/number_format.h"
#include "numeric/polynomial.h"

namespace v2k {

struct Root {
    Real48 re;
    Real48 im;

    friend bool operator==(const Root&, const Root&) = default;
};

/// As many roots as the true degree, the first one found at the back: roots at the origin, before
/// them those of the iteration, and at the front the last one or two. The members of a conjugate
/// pair are neighbours; a real root has im = 0 exactly; a repeated root is repeated exactly.
using RootList = std::vector<Root>;

struct RootOptions {
    /// The relative error of the coefficients. Roots that it cannot tell apart are one repeated
    /// root, and a real part that it cannot tell from zero is zero.
    Extended uncertainty = Real48::Epsilon();
    /// A root is real unless |im| is above this share of |re|.
    Extended pairTolerance = 1e-5L;

    friend bool operator==(const RootOptions&, const RootOptions&) = default;
};

/// A real root, or a conjugate pair, for the user's eyes.
struct RootEcho {
    /// As stored; of a pair, the member with the positive imaginary part.
    Root root;
    /// How far the uncertainty of the coefficients may move the root. Roots that it cannot tell
    /// apart move together, m of them as far as the m-th root of the uncertainty takes them.
    Real48 error = 0;
    /// A part may be off by a tenth of itself or more, or lies beyond the six-byte range.
    bool inDoubt = false;

    /// Such a root is read off the coefficients; it takes no search.
    bool AtOrigin() const { return root == Root{}; }
};

/// Called once for each real root and once for each pair, in the order found.
using RootListener = std::function<void(const RootEcho&)>;

/// The roots of one polynomial, as found and as stored. The search is the costly part, so what it
/// found is kept for whatever else needs the roots in full precision.
struct FoundRoots {
    /// Widened and trimmed, with the options of the search.
    WidePolynomial polynomial;
    RootOptions options;
    /// In full range and precision.
    std::vector<Complex> wide;
    RootList stored;
    /// Set by StepResponsePoles: the step response of the polynomial is computed from these poles,
    /// and need not choose again.
    bool chosenForStepResponse = false;
};

/// A constant, zero included, has no roots. A root beyond the six-byte range stops at its end.
FoundRoots FindRoots(const Polynomial& p, const RootListener& echo = {},
                     const RootOptions& options = {});

/// As six bytes hold them.
RootList StoredRoots(const std::vector<Complex>& roots);

/// Tells the listener of each root of `found`, with the digits that its options leave sure.
void EchoRoots(const FoundRoots& found, const RootListener& echo);

/// The stored roots alone.
RootList FindPolynomialRoots(const Polynomial& p, const RootListener& echo = {},
                             const RootOptions& options = {});

/// The same roots in the same order, in full range and precision.
std::vector<Complex> FindWideRoots(const WidePolynomial& p, const RootOptions& options = {});

}  // namespace v2k
