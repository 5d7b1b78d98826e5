/*
 * Checks the polynomial root finder, the sweep of X over a range and the texts that show their
 * results. Polynomials are made from chosen roots, or from coefficients whose true roots are
 * listed, and Swept carries a sweep through to its end. Echoes are then read back into numbers
 * that know the size of their last digit, so a root printed with more digits than are true counts
 * as wrong. Polynomials hold their coefficients from the lowest power up, while the typed
 * coefficient lists run from the highest power down.
 */
#include "equations/sweep.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/number_text.h"
#include "equations/sweep_texts.h"
#include "support/printed_roots.h"

namespace v2k::equations {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Le;
using testing::SizeIs;

/// A root with an imaginary part brings its conjugate.
Polynomial WithRoots(const RootList& roots, Extended factor = 1) {
    // The product grows in wide numbers and is narrowed once, on return, so rounding does not pile
    // up from factor to factor. The roots -2000 and -100 give {2000, 1} times {100, 1}, which is
    // {200000, 2100, 1}.
    WidePolynomial p = {factor};
    for (const Root root : roots) {
        const Complex z(root.re.Wide(), root.im.Wide());
        // A real root gives P - re, a pair gives P^2 - 2 re P + |z|^2. For -300 with 400 that is
        // {250000, 600, 1}. The list must therefore name one member of a pair, or the pair would
        // enter twice.
        p = MultiplyPolynomialsExt(p, root.im == 0
                                          ? WidePolynomial{-z.real(), 1}
                                          : WidePolynomial{std::norm(z), -2 * z.real(), 1});
    }
    return {p.begin(), p.end()};
}

/// P + X = 0.
ParametricPolynomial MovingRoot(SweepRange range) {
    // The root of each step is -X, which lets a test tell from the result which X was used. The
    // degree is left at its default, which has to be 1 here.
    ParametricPolynomial input = {.range = range};
    input.coefficients[1].constant = 1;
    input.coefficients[0] = {.xDegree = 1, .inX = {0, 1}};
    return input;
}

Sweep Swept(const ParametricPolynomial& input) {
    // Takes every step before returning, so LatestRoots, LatestPolynomial and EchoText speak of
    // the last X. A polynomial without X goes through the same loop.
    Sweep sweep(input);
    while (!sweep.Finished()) sweep.ComputeRoots();
    return sweep;
}

TEST(SweepRoots, AreThoseThatThePolynomialWasMadeOf) {
    // Within a case the roots must stand in ascending order, by real and then by imaginary part,
    // because the found ones are sorted that way and compared one by one. The factor scales all
    // the coefficients and must not move a root.
    const std::vector<std::pair<RootList, Extended>> cases = {
        {{{-2000, 0}, {-100, 0}}, 1},
        {{{-1e6, 0}, {-300, 400}, {-1e-4, 0}}, 1e12},
        {{{-3e-13, 0}, {2, 0}}, 1e-9},
        {{{-1, 0}, {-1, 0}, {-1, 0}, {0, 0}, {0, 5}}, 1},
        {{{-9, 1}, {-7, 8}, {-5, 3}, {-3, 9}, {-2, 0}, {-1, 2}, {1, 7}, {3, 3}, {6, 8}, {9, 2}}, 1},
    };
    for (const auto& [roots, factor] : cases) {
        StepRoots found = FindPolynomialRootsReal48(WithRoots(roots, factor));
        std::ranges::sort(
            found, {}, [](const RootEcho& echo) { return std::pair(echo.root.re, echo.root.im); });
        // A pair is found as one entry, as it is listed, so the sizes match without counting
        // conjugates.
        ASSERT_EQ(found.size(), roots.size());
        for (std::size_t i = 0; i < roots.size(); ++i) {
            const auto [re, im] = roots[i];
            // The tolerance is relative to the true value, so a true zero allows no error: the
            // roots 0 and 0 with 5 must come out with a real part of exactly 0.
            EXPECT_NEAR(found[i].root.re.Wide(), re.Wide(), 1e-8 * Abs(re).Wide());
            // No listed imaginary part is negative, so no Abs is needed. For a real root the
            // tolerance is 0, which also forbids the triple root -1 to split into a pair.
            EXPECT_NEAR(found[i].root.im.Wide(), im.Wide(), 1e-8 * im.Wide());
        }
    }
}

/// A number as printed, and the size of a unit in its last digit.
struct PrintedNumber {
    Extended value;
    // For 1.235E+04 the value is 12350 and the unit 10; for -14.285714 the unit is 1E-6.
    Extended unit;
};

PrintedNumber Read(TextView text) {
    // Blanks must go first: trailing ones would be counted as decimals below.
    const std::string number = ToUtf8(TrimLeft(TrimRight(text)));
    const auto point = number.find('.');
    const auto exponent = number.find('E');
    // Counts the digits between the point and the exponent or the end. Without an exponent, find
    // gives npos, the largest size, so min picks the end. In 1.235E+04 the point is at 1 and the E
    // at 5, which makes 3 decimals.
    const int decimals = point == std::string::npos
                             ? 0
                             : static_cast<int>(std::min(exponent, number.size()) - point - 1);
    const int power = exponent == std::string::npos ? 0 : std::stoi(number.substr(exponent + 1));
    // The last digit weighs the power less the decimals: 1.235E+04 gives 10^(4 - 3) = 10, and
    // -2.0E+05 gives 10^(5 - 1) = 10000.
    return {std::strtold(number.c_str(), nullptr), std::pow(10.0L, power - decimals)};
}

struct PrintedRoot {
    PrintedNumber re;
    PrintedNumber im;
};

/// The roots of the echo, a pair as both its members; a real root is as sure of its zero imaginary
/// part as of its real part.
std::vector<PrintedRoot> ReadEcho(const Text& echo) {
    std::vector<PrintedRoot> roots;
    for (const Text& line : SplitLines(echo)) {
        const auto pair = line.find("+-j"_cp);
        // For a real root the position is npos, and substr then takes the whole line.
        const PrintedNumber re = Read(TextView(line).substr(0, pair));
        if (pair == Text::npos) {
            roots.push_back({re, {0, re.unit}});
            continue;
        }
        // Skips the three characters of the "+-j" mark.
        const PrintedNumber im = Read(TextView(line).substr(pair + 3));
        roots.push_back({re, im});
        roots.push_back({re, {-im.value, im.unit}});
    }
    return roots;
}

/// Some order of the printed roots puts each within a unit of its last digit of a true root.
bool EveryDigitIsTrue(std::vector<PrintedRoot> printed, const std::vector<Complex>& truth) {
    // Without this a root that was left out or printed twice could go unnoticed, and the indexes
    // below could run past the printed list.
    if (printed.size() != truth.size()) return false;
    std::vector<std::size_t> order(truth.size());
    // The search has to begin with the sorted order, since next_permutation stops after the last
    // one and would miss those before its start. Four roots make at most 24 orders.
    std::iota(order.begin(), order.end(), 0);
    do {
        // Here i is itself an element of the order. As the order is a permutation of the indexes,
        // each true root is still visited once, paired with the printed root order[i].
        const bool fits = std::ranges::all_of(order, [&](std::size_t i) {
            const auto [re, im] = printed[order[i]];
            // A correctly rounded number is off by half a unit at most and a cut one by less than
            // a unit, so both pass, while a false digit more makes the unit too small.
            return std::abs(re.value - truth[i].real()) < re.unit &&
                   std::abs(im.value - truth[i].imag()) < im.unit;
        });
        if (fits) return true;
    } while (std::ranges::next_permutation(order).found);
    return false;
}

TEST(SweepRoots, PrintOnlyTheDigitsThatAreTrueForTheStoredCoefficients) {
    // The coefficients as typed, from the highest power down, their six-byte values, and the roots
    // of those values, computed with 80 digits.
    struct Case {
        std::vector<Text> typed;
        // Each is a 40-bit integer times a power of two, so no rounding hides in the list:
        // 0x8000000000p-39 is 2^39 / 2^39 = 1.
        std::vector<Extended> stored;
        // Pairs are listed with both members, as ReadEcho returns them.
        std::vector<Complex> roots;
    };
    const std::vector<Case> cases = {
        // (P - 1) (P - 1.0001) (P - 1.0002)
        {{"1"_cp, "-3.0003"_cp, "3.00060002"_cp, "-1.00030002"_cp},
         {0x8000000000p-39L, -0xc004ea4a8cp-38L, 0xc009d4aa92p-38L, -0x8009d4c00bp-39L},
         {{0.9999509830135964825L, 0},
          {1.0001745084930504188L, 0.000081585257228028496172L},
          {1.0001745084930504188L, -0.000081585257228028496172L}}},
        // (P - 0.5) (P - 0.5001) (P - 0.5002) (P - 0.5003)
        {{"1"_cp, "-2.0006"_cp, "1.50090011"_cp, "-0.500450110006"_cp, "0.062575027503"_cp},
         {0x8000000000p-39L, -0x8009d49518p-38L, 0xc01d7eab82p-39L, -0x801d7f97c1p-40L,
          0x8027560560p-43L},
         {{0.4995638889489421477L, 0.0005748105647029207091L},
          {0.4995638889489421477L, -0.0005748105647029207091L},
          {0.50073611105075517246L, 0.00057588775656183737665L},
          {0.50073611105075517246L, -0.00057588775656183737665L}}},
        // (P - 1) (P^2 - 2P + 1 + 2^-36): the pair stays apart, with an imaginary part that the
        // uncertainty of the cluster swamps.
        {{"1"_cp, "-3"_cp, "3.00000000001481"_cp, "-1.00000000001481"_cp},
         {0x8000000000p-39L, -0xc000000000p-38L, 0xc000000004p-38L, -0x8000000008p-39L},
         {{1, 0}, {1, 0x1p-18L}, {1, -0x1p-18L}}},
        // (P - 1) (P - 1.001) (P - 1.002)
        {{"1"_cp, "-3.003"_cp, "3.006002"_cp, "-1.003002"_cp},
         {0x8000000000p-39L, -0xc03126e979p-38L, 0xc06256366dp-38L, -0x80625e99e9p-39L},
         {{1.0000009107398429684L, 0}, {1.0009981780484268511L, 0}, {1.0020009112123413609L, 0}}},
    };
    for (const auto& [typed, stored, roots] : cases) {
        ParametricPolynomial input = {.degree = static_cast<int>(typed.size()) - 1};
        for (std::size_t i = 0; i < typed.size(); ++i) {
            const Real48 a = ParseReal(typed[i]).value();
            // The listed roots belong to these exact values. If parsing gave another last bit, the
            // roots of a cluster would move visibly and the comparison below would mean nothing.
            ASSERT_EQ(a.Wide(), stored[i]) << ToUtf8(typed[i]);
            // Turns the order round: of four coefficients the first typed goes to index 3, the
            // highest power.
            input.coefficients[typed.size() - 1 - i].constant = a;
        }
        const Text echo = EchoText(Swept(input));
        EXPECT_TRUE(EveryDigitIsTrue(ReadEcho(echo), roots)) << ToUtf8(echo);
    }
}

TEST(SweepRoots, KeepTheDigitsOfASeparatedCluster) {
    ParametricPolynomial input = {.degree = 3};
    for (const int i : {0, 1, 2, 3}) {
        // Index i is the power of P, so the constant term comes first. The product is (P - 1) (P -
        // 1.001) (P - 1.002).
        input.coefficients[i].constant = std::array{-1.003002L, 3.006002L, -3.003L, 1.0L}[i];
    }
    // Guards the other side of the digit rule: a text with too few digits has a large unit and
    // would pass EveryDigitIsTrue, but not this exact comparison.
    EXPECT_EQ(EchoText(Swept(input)),
              Blanks(9) + "1.002\r\n"_cp + Blanks(9) + "1.001\r\n"_cp + Blanks(9) + "1\r\n"_cp);
}

/// Clusters whose error reaches the tens read as 1.235E+04, not as 12350 whose zero seems a digit.
/// A root is rounded once, from its stored value: the list beside the graph, whose room is the
/// smallest, shows -1234.49997 as -1234, not as the echo's -1234.5 rounded again.
TEST(SweepTexts, ShowOnlyTrueDigitsOfEveryRoot) {
    std::vector<test::StoredPolynomial> cases = test::ClusteredRoots();
    // (P + 1234.49997)^2 + 1.3E-6: the error of the pair swamps its imaginary part. Its roots were
    // computed with 100 digits.
    cases.push_back({{"1", "2468.99994", "1523990.175932"},
                     {0x8000000000p-39L, 0x9a4fffc116p-28L, 0xba08b1684fp-19L},
                     {{-1234.49997000023722649L, 0.00115927986783963598361L},
                      {-1234.49997000023722649L, -0.00115927986783963598361L}}});
    for (const test::StoredPolynomial& polynomial : cases) {
        const std::vector<Real48> coefficients = polynomial.Coefficients();
        ParametricPolynomial input = {.degree = static_cast<int>(coefficients.size()) - 1};
        for (std::size_t i = 0; i < coefficients.size(); ++i) {
            // Coefficients() is indexed by power, unlike the strings of a case, which start with
            // the highest.
            input.coefficients[i].constant = coefficients[i];
        }
        const Sweep sweep = Swept(input);
        const auto& roots = polynomial.roots;
        // The same roots go through three texts with different room, the echo, the list and the
        // printout, and none may show a false digit.
        EXPECT_TRUE(test::EveryDigitIsTrue(SplitLines(EchoText(sweep)), roots));
        EXPECT_TRUE(test::EveryDigitIsTrue(RootListLines(sweep.LatestRoots(), 20), roots));
        EXPECT_TRUE(test::EveryDigitIsTrue(SplitLines(PrintoutText(sweep, 0)), roots));
    }
}

TEST(Sweep, ReachesTheEndWithoutDrift) {
    // Each case holds the first X, the limit and the step, then the number of steps and the last
    // X. From 0 to 1 by 0.3 the values are 0, 0.3, 0.6 and 0.9: four steps, and the limit itself
    // is not reached. A step of 5 leaves just the first X.
    const std::vector<std::tuple<SweepRange, int, Real48>> cases = {
        {{0, 1, 0.1}, 11, 1},
        {{0, 3, 0.3}, 11, 3},
        {{0, 0.9, 0.3}, 4, 0.9},
        {{0, 1, 0.3}, 4, 0.9},
        {{0, 1, 0.3333333}, 4, 0.9999999},
        {{1, -0.1, -0.1}, 12, -0.1},
        {{0, 1, 5}, 1, 0},
        {{-0.3, 0.05, 0.1}, 4, 0},
        {{0, 100, 0.01}, 10001, 100},
        {{1000, 1000.01, 0.001}, 11, 1000.01},
    };
    for (const auto& [range, steps, last] : cases) {
        ASSERT_EQ(FindRangeFault(MovingRoot(range)), std::nullopt);
        const Sweep sweep = Swept(MovingRoot(range));
        EXPECT_EQ(sweep.StepsDone(), steps);
        // The comparison is exact. Adding 0.1 again and again in binary would miss 1 by some last
        // bits, and -0.3 plus three steps would leave a tiny rest instead of 0.
        EXPECT_EQ(sweep.X(steps - 1), last);
        // The constant term of P + X is X itself, so this shows that the polynomial was computed
        // with the same X.
        EXPECT_THAT(sweep.LatestPolynomial(), ElementsAre(last, 1));
    }
}

TEST(Sweep, RefusesRangesThatItCannotFinish) {
    // The step 1e-7 at 1e6 is refused for its size, not for the count of 10000 steps: with 40
    // bits, neighbouring numbers near 1e6 lie about 9.5e-7 apart, and adding the step changes
    // nothing.
    const std::vector<std::pair<SweepRange, RangeFault>> cases = {
        {{1, 1, 0.1}, RangeFault::NoRange},
        {{0, 1, 0}, RangeFault::ZeroStep},
        {{0, 1, -0.1}, RangeFault::WrongDirection},
        {{1, 0, 0.1}, RangeFault::WrongDirection},
        {{1e6, 1e6 + 0.001, 1e-7}, RangeFault::StepTooSmall},
        {{0, 1, 1e-6}, RangeFault::TooManySteps},
        {{0, 1e30, 1e28}, RangeFault::Overflow},
    };
    for (const auto& [range, fault] : cases) {
        ParametricPolynomial input = MovingRoot(range);
        // With X^2 in place of X, the range up to 1e30 leads to 1e60. X itself still fits, so the
        // fault comes from the coefficient.
        input.coefficients[0] = {.xDegree = 2, .inX = {0, 0, 1}};
        EXPECT_EQ(FindRangeFault(input), fault);
    }
}

TEST(Sweep, PrintsEveryStepWithItsOwnXThoughOneHasNoRoots) {
    // (X^2 - 0.09) P + 1: at X = 0.3 no root, rather than a huge one out of rounding.
    ParametricPolynomial input = {.range = {0.2, 0.5, 0.1}};
    // The leading coefficient is -0.05 at X = 0.2, which gives P = 20, and 0.07 at X = 0.4, which
    // gives -14.285714. At 0.3 rounding may leave a tiny rest of the two terms, which has to count
    // as zero.
    input.coefficients[1] = {.xDegree = 2, .inX = {-0.09, 0, 1}};
    input.coefficients[0].constant = 1;
    const Sweep sweep = Swept(input);
    EXPECT_EQ(PrintoutText(sweep, 0), "X=0.2        20         \r\n"_cp);
    EXPECT_EQ(PrintoutText(sweep, 1), "X=0.3        \r\n"_cp);
    EXPECT_EQ(PrintoutText(sweep, 2), "X=0.4        -14.285714 \r\n"_cp);
}

TEST(SweepTexts, EchoNeverRunsXIntoItsRootNorBlursTheSteps) {
    // The echo shows the last step. At 200003 the X keeps all its digits, or it would look like
    // its neighbour 200002, and the root gives up digits for it.
    const std::vector<std::pair<SweepRange, Text>> cases = {
        {{0.5, 1, 1}, "X=0.5    -0.5\r\n"_cp},
        {{-1.2345, 0, 2}, "X=-1.2345 1.2345\r\n"_cp},
        {{200001, 200003, 1}, "X=2.00003E+05 -2.0E+05\r\n"_cp},
        {{0, 1, 2}, "X=0        "_cp + Blanks(12) + "0\r\n"_cp},
    };
    for (const auto& [range, text] : cases) EXPECT_EQ(EchoText(Swept(MovingRoot(range))), text);
}

TEST(SweepTexts, MarkARootBeyondTheRange) {
    // The root of 1e30 + 1e-30 P is -1e60, too large for the number type, so the mark keeps its
    // sign.
    EXPECT_THAT(RootListLines(FindPolynomialRootsReal48({1e30, 1e-30}), 20),
                ElementsAre("-MAX"_cp));
}

TEST(SweepTexts, WriteExponentsAboveTheTerms) {
    const std::vector<std::tuple<Polynomial, Text, Text>> cases = {
        {{-4, 2}, ""_cp, "2P -4=0"_cp},
        {{-1, 1}, ""_cp, "P -1=0"_cp},
        {{0, 1, -1}, "  2"_cp, "-P +P =0"_cp},
        {{1, 0, 2.5, 0, 0, 0, 0, 0, 0, 0, -30}, "    10    2"_cp, "-30P +2.5P +1=0"_cp},
    };
    for (const auto& [p, upper, lower] : cases) {
        // The upper line holds the exponents, each just after its P: in "-30P" the P is at index
        // 3, so the 10 starts at index 4. Terms with coefficient 0 are left out, and P to the
        // first power gets no exponent. Trailing blanks of the upper line do not matter.
        EXPECT_THAT(WritePolynomial(p), ElementsAre(testing::ResultOf(TrimRight, upper), lower));
    }
}

TEST(SweepTexts, FitTheLongestPolynomialAndItsRootsAboveTheKeys) {
    // Twenty coefficients make degree 19, and each needs the long form with an exponent.
    const std::vector<Text> lines = WritePolynomial(Polynomial(20, -1.234e-10));
    ASSERT_THAT(lines, SizeIs(Le(8U)));
    EXPECT_THAT(lines, Each(SizeIs(Le(79U))));
    EXPECT_EQ(lines[1],
              "-1.2E-10P -1.2E-10P -1.2E-10P -1.2E-10P -1.2E-10P -1.2E-10P -1.2E-10P -"_cp);

    const RootEcho real = {{-1e-10, 0}};
    const RootEcho pair = {{-1e-10, 1e10}};
    for (const int pairs : {0, 1, 3, 9}) {
        StepRoots roots(19 - 2 * pairs, real);
        // Puts every pair right behind the first real root, since the index is 1, 1, 3, 3, 5 and
        // so on. With 9 pairs there is one real root, and the index never exceeds the size: the
        // last insertion is at 9 of 9.
        for (int i = 0; i < pairs; ++i) roots.insert(roots.begin() + i + (i + 1) % 2, pair);
        const std::vector<Text> list = RootListLines(roots, 15);
        EXPECT_THAT(list, SizeIs(Le(15U)));
        EXPECT_THAT(list, Each(SizeIs(Le(21U))));
        int numbers = 0;
        // Both numbers used here print with an E, so counting that letter counts numbers: one for
        // a real root and two for a pair, 19 in each mixture. A root that fell off the list would
        // show.
        for (const Text& line : list) numbers += static_cast<int>(std::ranges::count(line, 'E'));
        EXPECT_EQ(numbers, 19);
    }
}

}  // namespace
}  // namespace v2k::equations
