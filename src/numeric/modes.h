// The inverse Laplace transform of a proper fraction whose poles are known, by residues.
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

/// numerator / ((s - p0) (s - p1) ...)
struct Fraction {
    WidePolynomial numerator;
    /// More of them than the numerator's degree; the members of a pair are neighbours.
    std::vector<Complex> poles;
};

/// In the order of the poles.
std::vector<Mode> ModesOf(const Fraction& fraction);

/// For times up to `until` only: the poles that are slow on that scale make one power series.
std::vector<Mode> EarlyModesOf(const Fraction& fraction, Extended until);

struct ModeSum {
    /// Zero where nothing but rounding is left.
    Extended value = 0;
    /// What it would be if nothing cancelled.
    Extended size = 0;
};

/// At t >= 0. Growth stops far beyond the six-byte range, with the right sign.
ModeSum SumOfModes(const std::vector<Mode>& modes, Extended t);

}  // namespace v2k
