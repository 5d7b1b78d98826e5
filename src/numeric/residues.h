// The inverse Laplace transform of a proper fraction whose poles are known, by residues.
#pragma once

#include <vector>

#include "numeric/modes.h"

namespace v2k {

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

}  // namespace v2k
