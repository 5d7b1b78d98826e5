/*
 * Checks the arithmetic on transfer functions (series, quotient, sum and feedback) against results
 * worked out by hand, and then the cancelling of common factors and of near pairs of roots.
 * Coefficients run from the lowest power up, so {3, 4, 1} is 3 + 4s + s^2. Where roots matter, the
 * polynomials are built by WithRoots, and ExpectFunction compares results without regard to a
 * common scale. ExpectRoots checks the roots that a combination carries along with its
 * polynomials.
 */
#include "analyser/reduction/algebra.h"

#include <gmock/gmock.h>

#include "analyser/reduction/cancellation.h"

namespace v2k::analyser {
namespace {

/// The monic polynomial with these roots and their conjugates.
WidePolynomial WithRoots(std::initializer_list<Complex> roots) {
    WidePolynomial p = {1};
    // A real root brings a factor of degree one, a complex one the quadratic of its pair: roots -2
    // and -6 give {12, 8, 1}.
    for (const Complex root : roots) p = MultiplyPolynomialsExt(p, FactorOf(root));
    return p;
}

/// Coefficient by coefficient, apart from a common scale; a zero must be exact.
void ExpectFunction(const Combination& actual, const WideFunction& expected) {
    ASSERT_TRUE(actual);
    // The highest denominator coefficients are made equal, so {2} over {4, 2} would pass as {1}
    // over {2, 1}.
    const Extended scale = expected.a.back() / actual->a.back();
    for (const auto side : {&WideFunction::b, &WideFunction::a}) {
        ASSERT_EQ(((*actual).*side).size(), (expected.*side).size());
        for (std::size_t i = 0; i < (expected.*side).size(); ++i) {
            const Extended wanted = (expected.*side)[i];
            EXPECT_LE(std::abs(((*actual).*side)[i] * scale - wanted), 1e-9L * std::abs(wanted))
                << i;
        }
    }
}

const WideFunction kLag = {{1}, {1, 1}};
const WideFunction kLead = {{2, 1}, {3, 1}};
const WideFunction kZero = ZeroTransferFunction();
const WideFunction kUnit = UnitTransferFunction();

TEST(Algebra, CombinesTwoFunctions) {
    ExpectFunction(CombineSeries(kLag, kLead), {{2, 1}, {3, 4, 1}});
    ExpectFunction(CombineQuotient(kLead, kLag), {{2, 3, 1}, {3, 1}});
    ExpectFunction(CombineParallel(kLag, kLead), {{5, 4, 1}, {3, 4, 1}});
    // The loop is W / (1 - W * H), so negative feedback needs a negated H: 1 / (s + 1) closed
    // through -1 gives 1 / (s + 2).
    ExpectFunction(CombineFeedback(kLag, Negated(kUnit)), {{1}, {2, 1}});
}

TEST(Algebra, KnowsZeroAtAnyOrderAndNeverDividesByIt) {
    ExpectFunction(Widened(TransferFunction::Of({0, 0}, {1, 2})), kZero);
    ExpectFunction(CombineSeries(kLag, kZero), kZero);
    ExpectFunction(CombineParallel(kLag, Negated(kLag)), kZero);
    ExpectFunction(CombineFeedback(kLag, kZero), kLag);
    EXPECT_FALSE(CombineQuotient(kLag, kZero));
    EXPECT_FALSE(CombineFeedback(kUnit, kUnit));
}

TEST(Algebra, TermsThatCancelToRoundingLevelLeaveNothing) {
    const WideFunction almostLag = {{Real48(0.1).Wide() * 10}, {1, 1}};
    // Real48 cannot hold 0.1 exactly, and this makes sure that the rounding error is there for the
    // sum and the loop to meet.
    ASSERT_NE(almostLag.b[0], 1);
    ExpectFunction(CombineParallel(kUnit, Negated(almostLag)), {{0, 1}, {1, 1}});
    ExpectFunction(CombineFeedback(almostLag, kUnit), {{1}, {0, 1}});
}

TEST(Algebra, TakesOnlyTrueFactorsAndOnlyAboveOrderEight) {
    const WideFunction high = {WithRoots({-1, -2.001L}), WithRoots({-2, -3, -4, -5, -6, -7, -8})};
    const Combination eighth = CombineSeries(high, kLag);
    // The common root -1 stays as long as the order is 8. One more lag makes it 9, and then the
    // factor goes; the zero -2.001 is only close to the pole -2 and must remain.
    EXPECT_EQ(eighth->Order(), 8);
    ExpectFunction(CombineSeries(*eighth, kLag),
                   {WithRoots({-2.001L}), WithRoots({-1, -2, -3, -4, -5, -6, -7, -8})});
}

/// The known roots, sorted, against those wanted: each real root and the upper member of a pair.
void ExpectRoots(const KnownRoots& known, std::vector<Complex> wanted) {
    ASSERT_TRUE(known);
    std::vector<Complex> roots = *known;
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

TEST(Algebra, KeepsTheRootsThatAreLeftAfterCancelling) {
    const Complex pair = {-0.5L, 3};
    const WideFunction x = {WithRoots({-1, -2, pair}), WithRoots({-3, -3, -4, -5})};
    const WideFunction y = {WithRoots({-3, -6}), WithRoots({-1, pair, -7, -8})};
    // The product has order 9, so the shared -1, -3 and complex pair go, which leaves order 5.
    const Combination series = CombineSeries(x, y);
    ExpectFunction(series, {WithRoots({-2, -6}), WithRoots({-3, -4, -5, -7, -8})});
    ExpectRoots(series->zeros, {-2, -6});
    ExpectRoots(series->poles, {-3, -4, -5, -7, -8});

    // The factors that go are common to both terms of the sum and to the product.
    const WideFunction z = {WithRoots({-9}), WithRoots({-4, -5, -6, {-1, 1}})};
    WidePolynomial sum = WithRoots({-2, -6, -6, {-1, 1}});
    const WidePolynomial other = WithRoots({-3, -7, -8, -9});
    // The other term has degree 4 and sum has degree 5, so the index stays inside sum.
    for (std::size_t i = 0; i < other.size(); ++i) sum[i] += other[i];
    const Combination parallel = CombineParallel(*series, z);
    ExpectFunction(parallel, {sum, WithRoots({-3, -4, -5, -6, -7, -8, {-1, 1}})});
    ExpectRoots(parallel->poles, {-3, -4, -5, -6, -7, -8, {-1, 1}});
}

TEST(Cancellation, FindsRepeatedComplexAndFarApartFactors) {
    const Complex pair = {-0.3L, 7};
    ExpectFunction(
        CancelCommonFactors({WithRoots({0, -1e6L, -0.7L, -0.7L, pair, pair, -1e-5L, -9}),
                             WithRoots({0, 0, -1e6L, -0.7L, -0.7L, -0.7L, pair, pair, -1e-5L})}),
        {WithRoots({-9}), WithRoots({0, -0.7L})});
    ExpectFunction(CancelCommonFactors({WithRoots({-0.3L}), WithRoots({-0.3L, {0, 1.7L}})}),
                   {{1}, WithRoots({{0, 1.7L}})});
}

TEST(Cancellation, ReportsEachRealRootAndEachPairOnce) {
    int found = 0;
    CancelCommonRoots({WithRoots({0, -1}), WithRoots({-1, -5, {-2, 3}})}, [&] { ++found; });
    EXPECT_EQ(found, 4);
}

TEST(Cancellation, TakesANearPairAndKeepsTheStaticGain) {
    ExpectFunction(CancelCommonRoots({WithRoots({-1.005L}), WithRoots({-1, -5})}),
                   {{1.005L}, {5, 1}});
    const Complex zero = {-10, 20};
    const Complex pole = {-10.05L, 20.05L};
    ExpectFunction(CancelCommonRoots({WithRoots({zero}), WithRoots({pole})}),
                   {{std::norm(zero) / std::norm(pole)}});
}

TEST(Cancellation, StopsBeforeNearPairsAddUpToTwoPercent) {
    // The pairs are 0.8, 0.9 and 0.7 % apart. Taking the two closest uses 1.5 %; the third would
    // make 2.4 %, so -10 over -10.09 stays.
    ExpectFunction(
        CancelCommonRoots({WithRoots({-1, -10, -100}), WithRoots({-1.008L, -10.09L, -100.7L})}),
        {{10 / (1.008L * 1.007L), 1 / (1.008L * 1.007L)}, {10.09L, 1}});
}

TEST(Cancellation, KeepsPairsThatMatter) {
    // In turn: a gap of 2 %, roots in the right half-plane, a shift half as large as the distance
    // to the imaginary axis, a zero at the origin that keeps the static gain at 0, and a real root
    // against a pair, which differ in degree.
    const std::vector<std::pair<Complex, Complex>> pairs = {
        {-1, -1.02L}, {1.005L, 1}, {{-1, 100}, {-1, 100.5L}}, {0, -1e-9L}, {-1, {-1, 0.005L}},
    };
    for (const auto& [zero, pole] : pairs) {
        const WideFunction function = {WithRoots({zero}), WithRoots({pole})};
        ExpectFunction(CancelCommonRoots(function), function);
    }
}

}  // namespace
}  // namespace v2k::analyser
