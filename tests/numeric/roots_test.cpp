/*
 * Checks the polynomial root finder against polynomials whose roots are known beforehand. Most are
 * multiplied out by Product and thus rounded to six bytes, so a repeated root has to be recovered
 * from coefficients that no longer contain it exactly. ExpectRoots compares values and
 * multiplicities, and Echoed gathers the text of the roots as they are reported. Other tests look
 * at the unrounded roots, the tolerance options, the residuals of random polynomials and
 * deflation.
 */
#include "numeric/roots.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "base/number_text.h"
#include "known_functions.h"
#include "numeric/pole_text.h"

namespace v2k {

// GoogleTest finds PrintTo through the namespace of the printed type, so this stands outside the
// test namespace.
void PrintTo(const Root& root, std::ostream* out) { *out << root.re << " + j" << root.im; }

namespace test {
namespace {

using testing::ElementsAre;

Complex Wide(Root root) { return {root.re.Wide(), root.im.Wide()}; }

/// Each root is there as often as it should be, with the same value every time.
void ExpectRoots(const Factors& factors, Extended tolerance) {
    const Polynomial p = Product(factors);
    const RootList roots = FindPolynomialRoots(p);
    // This has to stop the test on a mismatch, because the minimum of an empty list below is
    // undefined.
    ASSERT_EQ(roots.size(), p.size() - 1);
    for (const Factor& factor : factors) {
        const auto distance = [&](Root root) { return std::abs(Wide(root) - factor.root); };
        const Root nearest = std::ranges::min(roots, {}, distance);
        // The tolerance is relative to the root, so a root at zero must be found exactly.
        EXPECT_LE(distance(nearest), tolerance * std::abs(factor.root)) << factor.root;
        // Counting goes by equality, so the copies of a repeated root must agree in every bit of
        // their value. Of a conjugate pair only the member named in the factor is counted.
        EXPECT_EQ(std::ranges::count(roots, nearest), factor.times) << factor.root;
    }
}

Text Number(Real48 x, int room) { return FormatReal(x, room); }
Text Exponent(Real48 x, int digits) { return TidyNumberText(ScientificText(x, digits + 6)); }

// Returns one line for each echo, in the order of the calls; a conjugate pair shares a line.
std::vector<std::string> Echoed(const Polynomial& p) {
    constexpr PoleStyle kEcho = {
        .number = Number, .exponent = Exponent, .room = 10, .marksDoubt = true};
    std::vector<std::string> lines;
    FindPolynomialRoots(
        p, [&](const RootEcho& echo) { lines.push_back(ToUtf8(PoleText(echo, kEcho))); });
    return lines;
}

TEST(Roots, AreStoredFromTheBackInTheOrderFound) {
    const Real48 root3 = std::sqrt(3.0L);
    // The list runs opposite to the echoes: the roots of {6, 11, 6, 1} are echoed as -2, -1, -3
    // and stored as -3, -1, -2. Zeros at the top do not raise the degree, so {0, 0, 4, 2, 0} is 2
    // s^2 (s + 2) with three roots. Constants, zero included, have none.
    const std::vector<std::pair<Polynomial, RootList>> cases = {
        {{6, 11, 6, 1}, {{-3, 0}, {-1, 0}, {-2, 0}}},
        {{1, 0, 1}, {{0, 1}, {0, -1}}},
        {{0, 0, 4, 2, 0}, {{-2, 0}, {0, 0}, {0, 0}}},
        {{-8, 0, 0, 1}, {{-1, root3}, {-1, -root3}, {2, 0}}},
        {{5}, {}},
        {{0, 0, 0}, {}},
    };
    for (const auto& [p, roots] : cases) EXPECT_EQ(FindPolynomialRoots(p), roots);
}

TEST(Roots, KeepTheirDigitsManyDecadesApart) {
    ExpectRoots({{-1e-12L}, {-3e-5L}, {{-0.02L, 0.7L}}, {40}, {{-2e5L, 1e6L}}, {-7e13L}}, 1e-11L);
    ExpectRoots({{-1e-18L}, {-1e18L}}, 1e-11L);
    // A rounding near 1e-12 over a gap of 1e-4 moves these roots by some 1e-8, hence the wider
    // tolerance.
    ExpectRoots({{-1}, {-1.0001L}, {-5}}, 1e-7L);
    ExpectRoots(Ladder(-1, -1, 14), 1e-9L);
}

TEST(Roots, ComeBackRepeatedFromRoundedCoefficients) {
    // A relative change of 1e-12 in the coefficients can spread an m-fold root by about its m-th
    // root: 1e-6 for a double root, 0.4 for thirty. Meeting 1e-11 therefore takes recognising the
    // cluster as one root.
    for (int times = 2; times <= 30; ++times) ExpectRoots({{-0.3L, times}}, 1e-11L);
    for (int times = 2; times <= 9; ++times) ExpectRoots({{{-0.7L, 2.1L}, times}}, 1e-10L);
    ExpectRoots({{-1.1L, 9}, {-2.3L, 10}}, 1e-9L);
    ExpectRoots({{-1, 5}, {-2, 5}, {-3, 5}, {-4, 4}}, 1e-7L);
    ExpectRoots({{-0.1L, 3}, {-0.2L, 3}, {-0.3L, 3}, {-0.4L, 3}, {-0.5L, 3}}, 1e-7L);
    // The single root close to the eightfold one must not be drawn into it.
    ExpectRoots({{-1.3L, 8}, {-1.4L}}, 1e-8L);
    ExpectRoots({{0, 2}, {-0.01L, 3}, {{-3.3L, 7}, 2}, {0.9L, 2}, {-900}, {{-1, 0.1L}}}, 1e-8L);
}

TEST(Roots, HaveARealPartOnlyWhereTheCoefficientsShowOne) {
    for (const int times : {1, 2, 3}) {
        const RootList roots = FindPolynomialRoots(Product({{{0, 1.1L}, times}, {-0.3L}, {-7.7L}}));
        EXPECT_EQ(std::ranges::count(roots, Real48(), &Root::re), 2 * times);
    }
    // A real part of 1e-9 is small but well above the rounding of six bytes, so it must not be
    // cleared to zero.
    EXPECT_EQ(std::ranges::count(FindPolynomialRoots(Product({{{-1e-9L, 1.1L}}, {-0.3L}})),
                                 Real48(), &Root::re),
              0);
    ExpectRoots({{{0, 1}}, {{-1, 1}}, {-1}}, 1e-11L);
}

TEST(Roots, AreKeptInFullPrecisionBesideTheStoredList) {
    const Extended root2 = std::sqrt(2.0L);
    const FoundRoots found = FindRoots({-2, 0, 1});
    EXPECT_THAT(found.stored, testing::UnorderedElementsAre(Root{root2, 0}, Root{-root2, 0}));
    ASSERT_EQ(found.wide.size(), 2);
    for (const Complex root : found.wide) {
        EXPECT_LE(std::abs(std::abs(root) - root2), 2 * kWideEpsilon) << root;
        EXPECT_EQ(root.imag(), 0);
    }
}

TEST(Roots, OptionsSayWhatCanBeToldApart) {
    // Merging a pair 1e-6 apart into a double root changes the coefficients by only (5e-7)^2 =
    // 2.5e-13, less than six bytes resolve. By default both come back equal; a smaller stated
    // uncertainty separates them.
    const WidePolynomial close = WideProduct({{-1}, {-1.000001L}});
    EXPECT_EQ(FindWideRoots(close)[0], FindWideRoots(close)[1]);
    EXPECT_LT(std::abs(FindWideRoots(close, {.uncertainty = 1e-18L})[0] + 1.000001L), 1e-12L);

    // This is (s + 1)^2 + 1e-6. The imaginary part 0.001 is kept by default, and dropped when the
    // pair tolerance of 0.01 exceeds it.
    const Polynomial flat = Product({{{-1, 0.001L}}});
    EXPECT_NE(FindPolynomialRoots(flat)[0].im, 0);
    EXPECT_THAT(FindPolynomialRoots(flat, {}, {.pairTolerance = 0.01L}),
                ElementsAre(Root{-1, 0}, Root{-1, 0}));
}

TEST(Roots, AreEchoedWithTheDigitsThatAreSure) {
    EXPECT_THAT(Echoed({6, 11, 6, 1}), ElementsAre("-2", "-1", "-3"));
    EXPECT_THAT(Echoed({0, -8, 0, 0, 1}), ElementsAre("0", "2", "-1 +-j1.73205081"));
    // Rounded to six bytes, these coefficients have roots that are off in the eighth digit.
    EXPECT_THAT(Echoed(Product({{-1.1L}, {-1.10003L}})), ElementsAre("-1.1", "-1.10003"));
    // The roots of so long a ladder react strongly to rounding, so at least one must carry the
    // mark of doubt.
    EXPECT_THAT(Echoed(Product(Ladder(-1, -1, 22))), testing::Contains(testing::EndsWith("!")));
    // The root is -1e60, beyond the range of six bytes, so the number shown stops at E38 and is
    // marked.
    EXPECT_THAT(Echoed({1e30, 1e-30}), ElementsAre(testing::EndsWith("E38!")));
}

/// Among them are polynomials on which plain Newton steps go round in a circle, or far astray.
TEST(Roots, SatisfyAnyPolynomialUpToDegreeThirty) {
    std::mt19937 random(1);
    std::uniform_real_distribution<Extended> share(-1, 1);
    for (int i = 0; i < 1500; ++i) {
        // The sizes 2 to 31 give the degrees 1 to 30.
        Polynomial p(2 + i % 30);
        for (Real48& a : p) {
            // This yields -1, 0 or 1. Two polynomials in seven stay that way; in the others each
            // coefficient is scaled by its own power of ten between -38 and 38.
            a = std::round(1.4L * share(random));
            if (i % 7 > 1) a *= std::pow(10.0L, 38 * share(random));
        }
        // A leading 1 fixes the degree, since the random value may be zero.
        p.back() = 1;
        const WidePolynomial wide = Widened(p);
        const std::vector<Complex> roots = FindWideRoots(wide);
        ASSERT_EQ(roots.size(), p.size() - 1);
        for (std::size_t k = 0; k < roots.size(); ++k) {
            ASSERT_LT(RelativeResidual(wide, roots[k]), 1e-11L) << "polynomial " << i;
            if (roots[k].imag() == 0) continue;
            // The conjugate must follow directly and be exact; it is stepped over, as its residual
            // mirrors the one just checked.
            ++k;
            ASSERT_EQ(roots[k], std::conj(roots[k - 1])) << "polynomial " << i;
        }
    }
}

TEST(Polynomial, DeflationTakesOutARootOfAnySize) {
    const Factors all = {{-1e-9L}, {{0, 1e-4L}}, {-0.3L}, {{-50, 700}}, {2e6L}, {{1e10L, 1e9L}}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        Factors others = all;
        others.erase(others.begin() + i);
        const WidePolynomial expected = WideProduct(others);
        const WidePolynomial quotient = Deflated(WideProduct(all), all[i].root);
        ASSERT_EQ(quotient.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // The coefficients span many decades, so each is compared by its ratio to the expected
            // one.
            EXPECT_LT(std::abs(quotient[k] / expected[k] - 1), 1e-13L) << i << ", power " << k;
        }
    }
}

}  // namespace
}  // namespace test
}  // namespace v2k
