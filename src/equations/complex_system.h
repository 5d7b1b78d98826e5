// Linear equations with complex coefficients, and their solution.
#pragma once

#include <vector>

#include "base/real48.h"
#include "base/result.h"

namespace v2k::equations {

inline constexpr int kMostEquations = 8;

struct ComplexValue {
    Real48 re;
    Real48 im;
};

/// One row for each of the n equations: n coefficients, then the right-hand side.
using ComplexSystem = std::vector<std::vector<ComplexValue>>;

/// x + jy = r exp(j phi).
struct Unknown {
    Real48 x;
    Real48 y;
    Real48 r;
    /// In degrees, from -90 up to 270.
    Real48 phi;
};

enum class SystemFault {
    /// Exactly, or within the rounding of the coefficients.
    Singular,
    /// An unknown is too large or too small for a six-byte real.
    OutOfRange,
};

/// A part that is zero within rounding is zero, so that it does not turn the phase.
Result<std::vector<Unknown>, SystemFault> SolveComplexSystem(const ComplexSystem& system);

}  // namespace v2k::equations
