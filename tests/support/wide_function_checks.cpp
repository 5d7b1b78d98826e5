/*
 * Builds polynomials from roots, and compares functions and root lists with a relative tolerance
 * of 1e-9.
 */
#include "support/wide_function_checks.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace v2k::test {

WidePolynomial WithRoots(std::initializer_list<Complex> roots) {
    WidePolynomial p = {1};
    for (const Complex root : roots) p = MultiplyPolynomialsExt(p, FactorOf(root));
    return p;
}

void ExpectFunction(const WideFunction& actual, const WideFunction& expected) {
    // Takes out the common factor by the last denominator coefficients: for 3 / {3, 6} against 1 /
    // {1, 2} it is 2 / 6, which turns the numerator 3 into the wanted 1.
    const Extended scale = expected.a.back() / actual.a.back();
    for (const auto side : {&WideFunction::b, &WideFunction::a}) {
        // A failed size check leaves the function, so the loop below does not index past the
        // shorter list.
        ASSERT_EQ((actual.*side).size(), (expected.*side).size());
        for (std::size_t i = 0; i < (expected.*side).size(); ++i) {
            const Extended wanted = (expected.*side)[i];
            EXPECT_LE(std::abs((actual.*side)[i] * scale - wanted), 1e-9L * std::abs(wanted)) << i;
        }
    }
}

void ExpectRoots(const KnownRoots& known, std::vector<Complex> wanted) {
    ASSERT_TRUE(known);
    std::vector<Complex> roots = *known;
    // Complex numbers have no < of their own. Sorting both lists makes the order in which the
    // roots were found irrelevant.
    const auto order = [](Complex x, Complex y) {
        return std::pair(x.real(), x.imag()) < std::pair(y.real(), y.imag());
    };
    std::ranges::sort(roots, order);
    std::ranges::sort(wanted, order);
    ASSERT_EQ(roots.size(), wanted.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        EXPECT_LE(Magnitude(roots[i] - wanted[i]), 1e-9L * Magnitude(wanted[i])) << wanted[i];
    }
}

}  // namespace v2k::test
