/*
 * Checks how two transfer functions combine in series, as a quotient, in parallel and in feedback,
 * and how factors common to numerator and denominator are cancelled. Functions are written as
 * numerator and denominator in ascending powers. A combination that would divide by zero comes
 * back empty. Some tests feed one result into the next combination and check the roots it carries
 * along with its coefficients.
 */
#include "numeric/function_algebra.h"

#include <gmock/gmock.h>

#include "numeric/common_factors.h"
#include "support/wide_function_checks.h"

namespace v2k::test {
namespace {

const WideFunction kLag = {{1}, {1, 1}};
const WideFunction kLead = {{2, 1}, {3, 1}};
const WideFunction kZero = ZeroTransferFunction();
const WideFunction kUnit = UnitTransferFunction();

TEST(Algebra, CombinesTwoFunctions) {
    ExpectFunction(CombineSeries(kLag, kLead), {{2, 1}, {3, 4, 1}});
    ExpectFunction(CombineQuotient(kLead, kLag), {{2, 3, 1}, {3, 1}});
    // Over the common denominator the numerator is (3 + s) + (2 + s)(1 + s) = 5 + 4s + s^2.
    ExpectFunction(CombineParallel(kLag, kLead), {{5, 4, 1}, {3, 4, 1}});
    // The feedback is added to the input: G / (1 - G H) with H = -1 turns 1 / (1 + s) into 1 / (2
    // + s).
    ExpectFunction(CombineFeedback(kLag, Negated(kUnit)), {{1}, {2, 1}});
}

TEST(Algebra, KnowsZeroAtAnyOrderAndNeverDividesByIt) {
    ExpectFunction(Widened(TransferFunction::Of({0, 0}, {1, 2})), kZero);
    ExpectFunction(CombineSeries(kLag, kZero), kZero);
    ExpectFunction(CombineParallel(kLag, Negated(kLag)), kZero);
    ExpectFunction(CombineFeedback(kLag, kZero), kLag);
    EXPECT_FALSE(CombineQuotient(kLag, kZero));
    // Here 1 - G H is 1 - 1 = 0, so there is no result.
    EXPECT_FALSE(CombineFeedback(kUnit, kUnit));
}

TEST(Algebra, TermsThatCancelToRoundingLevelLeaveNothing) {
    // Six bytes cannot hold 0.1 exactly, so ten times the stored value misses 1 by a rounding
    // error.
    const WideFunction almostLag = {{Real48(0.1).Wide() * 10}, {1, 1}};
    ASSERT_NE(almostLag.b[0], 1);
    // The constant term, 1 minus almost 1, must count as zero, which leaves s / (1 + s).
    ExpectFunction(CombineParallel(kUnit, Negated(almostLag)), {{0, 1}, {1, 1}});
    ExpectFunction(CombineFeedback(almostLag, kUnit), {{1}, {0, 1}});
}

TEST(Algebra, TakesOnlyTrueFactorsAndOnlyAboveOrderEight) {
    // The zero at -2.001 lies close to the pole at -2 but is no common factor, so it must survive.
    // The zero at -1 meets a pole in the first product, which stays uncancelled at order 8; the
    // second product would have order 9 and loses that factor once.
    const WideFunction high = {WithRoots({-1, -2.001L}), WithRoots({-2, -3, -4, -5, -6, -7, -8})};
    const Combination eighth = CombineSeries(high, kLag);
    EXPECT_EQ(eighth->Order(), 8);
    ExpectFunction(CombineSeries(*eighth, kLag),
                   {WithRoots({-2.001L}), WithRoots({-1, -2, -3, -4, -5, -6, -7, -8})});
}

TEST(Algebra, KeepsTheRootsThatAreLeftAfterCancelling) {
    const Complex pair = {-0.5L, 3};
    // The product would have order 9. The factors of -1, of the pair and one of the two at -3
    // cancel, which leaves order 5.
    const WideFunction x = {WithRoots({-1, -2, pair}), WithRoots({-3, -3, -4, -5})};
    const WideFunction y = {WithRoots({-3, -6}), WithRoots({-1, pair, -7, -8})};
    const Combination series = CombineSeries(x, y);
    ExpectFunction(series, {WithRoots({-2, -6}), WithRoots({-3, -4, -5, -7, -8})});
    ExpectRoots(series->zeros, {-2, -6});
    ExpectRoots(series->poles, {-3, -4, -5, -7, -8});

    // The factors that go are common to both terms of the sum and to the product.
    const WideFunction z = {WithRoots({-9}), WithRoots({-4, -5, -6, {-1, 1}})};
    // The poles -4 and -5 are shared, so each term is multiplied only by the denominator factors
    // it lacks: the series by -6 and the pair, z by -3, -7 and -8.
    WidePolynomial sum = WithRoots({-2, -6, -6, {-1, 1}});
    const WidePolynomial other = WithRoots({-3, -7, -8, -9});
    for (std::size_t i = 0; i < other.size(); ++i) sum[i] += other[i];
    const Combination parallel = CombineParallel(*series, z);
    ExpectFunction(parallel, {sum, WithRoots({-3, -4, -5, -6, -7, -8, {-1, 1}})});
    ExpectRoots(parallel->poles, {-3, -4, -5, -6, -7, -8, {-1, 1}});
}

// Cancelling goes by multiplicity: of two roots at 0 against one, and three at -0.7 against two,
// one each stays in the denominator.
TEST(CommonFactors, FindsRepeatedComplexAndFarApartFactors) {
    const Complex pair = {-0.3L, 7};
    ExpectFunction(
        CancelCommonFactors({WithRoots({0, -1e6L, -0.7L, -0.7L, pair, pair, -1e-5L, -9}),
                             WithRoots({0, 0, -1e6L, -0.7L, -0.7L, -0.7L, pair, pair, -1e-5L})}),
        {WithRoots({-9}), WithRoots({0, -0.7L})});
    ExpectFunction(CancelCommonFactors({WithRoots({-0.3L}), WithRoots({-0.3L, {0, 1.7L}})}),
                   {{1}, WithRoots({{0, 1.7L}})});
}

}  // namespace
}  // namespace v2k::test
