// A function of time as a sum of modes: exponentials, each times a polynomial in t.
#pragma once

#include <vector>

#include "numeric/polynomial.h"

namespace v2k {

/// The real part of exp(pole * t) * (c0 + c1 t + c2 t^2 + ...). It stands for a real pole, a
/// conjugate pair, or a crowd of poles around `pole` whose residues would drown each other.
struct Mode {
    Complex pole;
    std::vector<Complex> coefficients;
};

struct ModeSum {
    /// Zero where nothing but rounding is left.
    Extended value = 0;
    /// What it would be if nothing cancelled.
    Extended size = 0;
};

/// At t >= 0. Growth stops far beyond the six-byte range, with the right sign.
ModeSum SumOfModes(const std::vector<Mode>& modes, Extended t);

}  // namespace v2k
