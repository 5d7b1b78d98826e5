// Whether printed roots tell only true digits: the check that holds every list of poles, in every
// program, against roots computed independently to many digits.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "base/text.h"
#include "numeric/polynomial.h"

namespace v2k::test {

/// One stored polynomial, typed as a user types it, and the roots of its six-byte coefficients.
struct StoredPolynomial {
    /// From the highest power down.
    std::vector<const char*> typed;
    /// The six-byte values that the typed texts must give.
    std::vector<Extended> stored;
    /// To 21 digits; a pair as both its members.
    std::vector<Complex> roots;

    /// In ascending powers, as read from the typed texts.
    std::vector<Real48> Coefficients() const;
};

/// Clusters whose error reaches the tens, and one of five roots whose error reaches 0.01.
const std::vector<StoredPolynomial>& ClusteredRoots();

/// Each line is a root, "-2", a pair, "-1 +-j1.73", or blanks. Every printed root lies within half
/// a unit of its last printed digit of one of the roots, in both parts; a real root is as sure of
/// its zero imaginary part as of its real part. A whole number is read to its units, so that a zero
/// that only fills a place counts as the digit that it seems to be, and fails. The lines hold as
/// many roots as there are, a pair counting twice.
testing::AssertionResult EveryDigitIsTrue(std::span<const Text> lines,
                                          std::span<const Complex> roots);

}  // namespace v2k::test
