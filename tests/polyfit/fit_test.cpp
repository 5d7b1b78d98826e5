/*
 * Checks the least-squares fit against coefficients known from elsewhere: worked by hand, or built
 * so that the exact answer is known. Only and UpTo choose the powers to fit, and ExpectTerms
 * compares every coefficient with a relative tolerance. Harder cases add errors that the fit must
 * ignore, change the scale of the abscissas or move them far from zero. The rest covers refusals,
 * the points of the drawn curve and the text of a coefficient.
 */
#include "polyfit/fit.h"

#include <gmock/gmock.h>

#include <cmath>

#include "polyfit/fit_text.h"

namespace v2k::polyfit {
namespace {

PowerFlags Only(std::initializer_list<int> powers) {
    PowerFlags chosen{};
    for (const int power : powers) chosen[power] = true;
    return chosen;
}

PowerFlags UpTo(int degree) {
    PowerFlags chosen{};
    std::fill_n(chosen.begin(), degree + 1, true);
    return chosen;
}

/// The error of a coefficient, as a part of the right value.
void ExpectTerms(const Result<FitTerms, Refusal>& fit, const FitTerms& right, Extended error) {
    ASSERT_TRUE(fit);
    for (int power = 0; power < kFitTermCount; ++power) {
        // The tolerance scales with the right value, so a coefficient that should be 0 must be
        // exactly 0. That includes the powers not chosen.
        EXPECT_LE(std::abs((*fit)[power] - right[power]), error * std::abs(right[power]))
            << "power " << power << ": " << (*fit)[power] << " for " << right[power];
    }
}

TEST(Fit, GivesTheAnswersWorkedOutByHand) {
    ExpectTerms(FitLeastSquares({{1, 2}, {2, 4}, {3, 6}}, UpTo(1)), {0, 2}, 1e-15);
    ExpectTerms(FitLeastSquares({{1, 1}, {3, 3}}, UpTo(0)), {2}, 1e-15);
    // The means are 1.5 and 2.75 and the slope is 5.5 / 5 = 1.1, so the constant is 2.75 - 1.65 =
    // 1.1.
    ExpectTerms(FitLeastSquares({{0, 1}, {1, 3}, {2, 2}, {3, 5}}, UpTo(1)), {1.1L, 1.1L}, 1e-15);
    // With the cube alone the answer is the sum of x³y over the sum of x⁶: (56 + 0 + 2) / (64 + 0
    // + 1).
    ExpectTerms(FitLeastSquares({{-2, -7}, {0, 9}, {1, 2}}, Only({3})), {0, 0, 0, 58.0L / 65},
                1e-15);
    ExpectTerms(FitLeastSquares({{2, 1}, {2, 4}}, UpTo(0)), {2.5}, 1e-15);
    ExpectTerms(FitLeastSquares({{2, 1}}, {}), {}, 0);
}

/// The alternating binomial coefficients of order n, at equally spaced points, are orthogonal to
/// every polynomial of a degree below n: adding them to the ordinates does not change its fit.
FitPointList WithOrthogonalErrors(FitPointList points, Extended size) {
    const auto n = std::ssize(points) - 1;
    for (int k = 0; k <= n; ++k) {
        points[k].y = points[k].y.Wide() + size;
        // Steps from one binomial coefficient to the next with the sign turned: for four points,
        // size times 1, -3, 3, -1.
        size = -size * (n - k) / (k + 1);
    }
    return points;
}

TEST(Fit, FindsAllTwentyOnePowersInWindowsOfAnySize) {
    // The product of (t - k) for k = -10..9, whose integer coefficients are exact, over 19!.
    FitTerms product = {1};
    for (int k = -10; k < 10; ++k) {
        // Runs downwards so that product[p - 1] still holds the value from before this factor.
        for (int p = 20; p >= 0; --p) product[p] = (p > 0 ? product[p - 1] : 0) - k * product[p];
    }
    for (const Extended unit : {1.0L, 0x1p-24L, 0x1p-100L, 0x1p100L}) {
        FitPointList points;
        // The product is zero at t = -10 to 9 and 20! at both ends, which over 19! is 20. The 22
        // points are one more than the 21 powers, so the added errors have order 21 and leave
        // degree 20 alone.
        for (int t = -11; t <= 10; ++t) points.push_back({t * unit, t == -11 || t == 10 ? 20 : 0});
        FitTerms right{};
        for (int p = 0; p <= 20; ++p)
            right[p] = product[p] / std::tgamma(20.0L) / std::pow(unit, p);
        SCOPED_TRACE(unit);
        ExpectTerms(FitLeastSquares(WithOrthogonalErrors(points, 0x1p-30L), UpTo(20)), right, 1e-8);
    }
}

TEST(Fit, KeepsItsDigitsFarFromTheOrigin) {
    FitPointList points;
    for (int t = -5; t <= 5; ++t) points.push_back({1000 + t, t * t * t});
    // These are the terms of (x - 1000)³, whose size makes them cancel heavily near x = 1000.
    ExpectTerms(FitLeastSquares(WithOrthogonalErrors(points, 0.125), UpTo(3)), {-1e9, 3e6, -3e3, 1},
                1e-9);
}

TEST(Fit, RefusesWhatThePointsDoNotDecide) {
    // Repeated abscissas count once, and a point at 0 says nothing about powers above 0. Abscissas
    // -0.3 and 0.3 have the same square, so powers 0 and 2 cannot be told apart; the last two
    // abscissas differ, but by too little.
    const std::tuple<FitPointList, PowerFlags, Refusal> cases[] = {
        {{}, UpTo(0), Refusal::TooFewPoints},
        {{{0.1, 1}, {0.1, 2}, {0.3, 3}}, UpTo(2), Refusal::TooFewPoints},
        {{{0, 1}, {1, 2}}, Only({1, 2}), Refusal::TooFewPoints},
        {{{-0.3, 1}, {0.3, 2}}, Only({0, 2}), Refusal::Singular},
        {{{1, 1}, {1 + 0x1p-39, 2}}, UpTo(1), Refusal::Singular},
    };
    for (const auto& [points, powers, refusal] : cases) {
        const auto fit = FitLeastSquares(points, powers);
        ASSERT_FALSE(fit) << points.size() << " points";
        EXPECT_EQ(fit.Error(), refusal);
    }
}

TEST(Fit, TheCurveRunsTwoStepsPastTheLastPoint) {
    const FitPointList curve = CurveOver({{1, 1}, {3, 3}}, {1, 0, 2});
    // The step is (3 - 1) / 50 = 0.04: 51 points from 1 to 3 and two beyond, ending at 3.08, where
    // 1 + 2x² is 19.9728.
    ASSERT_EQ(curve.size(), 53);
    EXPECT_EQ(curve.front(), (FitPoint{1, 3}));
    EXPECT_EQ(curve.back(), (FitPoint{3.08L, 19.9728L}));
    EXPECT_THAT(CurveOver({{2, 1}, {2, 3}}, {2}), testing::IsEmpty());
    // The two extra points would reach 1.734e38 and 1.768e38, and are left out.
    EXPECT_EQ(CurveOver({{0, 0}, {1, 1.7e38}}, {0, 1.7e38}).size(), 51);
}

TEST(FitText, ACoefficientBeyondTheSixByteRangeIsShownAsItIs) {
    // Outside the range three digits are kept, and rounding can carry into the exponent:
    // 9.99999999e40 becomes 1E41.
    const std::pair<Extended, const char*> cases[] = {
        {-2.5, "-2.5"},           {1.25e60L, "1.25E60"},        {-1.2345678e-600L, "-1.23E-600"},
        {9.99999999e40L, "1E41"}, {-9.99999999e-41L, "-1E-40"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ToUtf8(CoefficientLine(20, value)), std::string("20 степень ") + text);
    }
}

}  // namespace
}  // namespace v2k::polyfit
