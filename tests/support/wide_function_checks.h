// Checks of extended-precision transfer functions, built from their roots.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "numeric/wide_function.h"

namespace v2k::test {

/// The monic polynomial with these roots and their conjugates.
WidePolynomial WithRoots(std::initializer_list<Complex> roots);

/// Coefficient by coefficient, apart from a common scale; a zero must be exact.
void ExpectFunction(const WideFunction& actual, const WideFunction& expected);

/// The same of an outcome, which must hold a function.
template <typename Outcome>
void ExpectFunction(const Outcome& actual, const WideFunction& expected) {
    ASSERT_TRUE(actual);
    ExpectFunction(*actual, expected);
}

/// The known roots, sorted, against those wanted: each real root and the upper member of a pair.
void ExpectRoots(const KnownRoots& known, std::vector<Complex> wanted);

}  // namespace v2k::test
