/*
 * Checks how numbers become text and text becomes numbers, first with fixed examples and then with
 * a sweep over the whole range of six-byte reals. In the sweep, BesidePowerOfTen supplies values
 * where rounding is most likely to slip, and ExpectFaithful reads each text back and measures its
 * error.
 */
#include "base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/number_text.h"

namespace v2k {
namespace {

TEST(NumberText, FixedAndScientificNotation) {
    // Halves round away from zero, and a value that rounds to zero loses its minus. Decimals stop
    // at 11 in fixed notation and 10 in scientific, whatever is asked. A carry moves the exponent:
    // 9.99996E-05 with three decimals becomes 1.000E-04. A width that is too small is exceeded.
    const std::pair<Text, TextView> cases[] = {
        {FixedText(2.5, 0), "3"_cp},
        {FixedText(0.35, 1), "0.4"_cp},
        {FixedText(-9.996, 2), "-10.00"_cp},
        {FixedText(-0.004, 2), "0.00"_cp},
        {FixedText(0.005, 2), "0.01"_cp},
        {FixedText(9.9, 15), "9.90000000000"_cp},
        {FixedText(1e20, 0), "100000000000000000000"_cp},
        {RealToText(157.5, 8, 2), "  157.50"_cp},
        {ScientificText(1000, 10), " 1.000E+03"_cp},
        {ScientificText(-0.0000999996, 10), "-1.000E-04"_cp},
        {ScientificText(0, 1), " 0.0E+00"_cp},
        {ScientificText(1.0 / 3, 19), "   3.3333333333E-01"_cp},
        {TidyNumberText(" 1.2500E+03"_cp), "1.25E3"_cp},
        {TidyNumberText(" 1.000E+00"_cp), "1"_cp},
        {TidyNumberText("-2.0E-10"_cp), "-2E-10"_cp},
        {TidyNumberText(TidyNumberText(" 1.500E+00"_cp)), "1.5"_cp},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(NumberText, ReadsOnlyWholeNumbersWithinRange) {
    EXPECT_EQ(ParseReal("  -1.5e+3"_cp), Real48(-1500));
    EXPECT_EQ(ParseReal(".5"_cp), Real48(0.5));
    EXPECT_EQ(ParseReal("5."_cp), Real48(5));
    // Leading spaces are accepted but trailing ones are not. A number too small for a six-byte
    // real is refused, not read as zero.
    for (const TextView text :
         {""_cp, "-"_cp, "."_cp, "1e"_cp, "1 "_cp, "1,5"_cp, "2..10"_cp, "nan"_cp, "0x10"_cp,
          "1e39"_cp, "1e-40"_cp, "1e-99999"_cp, "1e99999"_cp}) {
        EXPECT_FALSE(ParseReal(text)) << ToUtf8(text);
    }
    EXPECT_EQ(ParseInteger(" +12"_cp), 12);
    // 2147483648 is one more than the largest 32-bit int.
    for (const TextView text : {""_cp, "+-1"_cp, "1.0"_cp, "12 "_cp, "2147483648"_cp}) {
        EXPECT_FALSE(ParseInteger(text)) << ToUtf8(text);
    }
}

TEST(FormatReal, SpendsItsBudgetOnDigits) {
    // The budget counts characters, including the minus and the point: 123457 fits in 6, but
    // -123457 does not and becomes -1.2E5. One character cannot show 1/3, so the budget is
    // exceeded and the style decides how many digits appear.
    const std::pair<Text, TextView> cases[] = {
        {FormatReal(3.14159, 6), "3.1416"_cp},
        {FormatReal(-3.14159, 6), "-3.142"_cp},
        {FormatReal(0.5, 6), "0.5"_cp},
        {FormatReal(123456.7, 6), "123457"_cp},
        {FormatReal(-123456.7, 6), "-1.2E5"_cp},
        {FormatReal(1234567, 6), "1.23E6"_cp},
        {FormatReal(0.00001, 6), "1E-5"_cp},
        {FormatReal(1000, 4), "1000"_cp},
        {FormatReal(1.0 / 3, 1), "0.3333333"_cp},
        {FormatReal(123456.7, 6, kDynamicsNumbers), "123456.7"_cp},
        {FormatReal(1.0 / 3, 1, kDynamicsNumbers), "0.33333"_cp},
        {FormatReal(1.0 / 3, 2, kFitNumbers), "0.333"_cp},
        {FormatReal(-123456.7, 6, kFitNumbers), "-123456.7"_cp},
        {FormatRealRight(2.5, 8), "     2.5"_cp},
        {FormatSigned(-3.14159), "-3.1416"_cp},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

/// Read back, the text is within half a unit of its last digit, and has a first digit to trust.
void ExpectFaithful(Real48 x, const Text& text) {
    // Without an E the number ends at the end of the text, and the exponent below is 0.
    const auto e = std::min(text.find('E'), text.size());
    const auto point = text.find('.');
    const int decimals = point == Text::npos ? 0 : static_cast<int>(e - point - 1);
    const int exponent = e < text.size() ? std::stoi(ToUtf8(text.substr(e + 1))) : 0;
    const Extended error = std::abs(std::stold(ToUtf8(text)) - x.Wide());
    const Extended size = Abs(x).Wide();
    // For "1.23E6" the last digit is worth 10^(6 - 2), so 5000 is allowed, and 1234567 is off by
    // 4567. The small relative share covers the rounding of the six-byte real itself, about 2^-40
    // of its size.
    EXPECT_LE(error, 0.5L * std::pow(10.0L, exponent - decimals) + 2e-12L * size)
        << x << ' ' << ToUtf8(text);
    // Rounding to one digit costs at most a third of the value, as when 1.5 becomes 2. Showing a
    // nonzero number as 0 would cost all of it.
    EXPECT_LE(error, 0.34L * size) << x << ' ' << ToUtf8(text);
}

/// A power of ten as a six-byte real, its neighbours one unit of the last bit away, and the
/// numbers whose rounding to some count of digits carries into a new leading digit.
std::vector<Real48> BesidePowerOfTen(int power) {
    const Extended exact = std::pow(10.0L, power);
    const Real48 nearest = exact;
    int exponent = 0;
    std::frexp(nearest.Wide(), &exponent);
    // frexp puts the mantissa between 0.5 and 1, so the last bit is worth 2^(exponent -
    // kMantissaBits). For 1 the exponent is 1.
    const Extended unit = std::ldexp(1.0L, exponent - Real48::kMantissaBits);
    std::vector<Real48> numbers = {nearest, nearest.Wide() - unit, nearest.Wide() + unit,
                                   0.951L * exact, 1.449L * exact};
    for (int digits = 1; digits <= 12; ++digits) {
        // One digit gives 0.95 and two give 0.995, each exactly half a unit below the carry.
        numbers.emplace_back((1 - 5 * std::pow(10.0L, -digits - 1)) * exact);
    }
    return numbers;
}

TEST(FormatReal, NeverShowsAWrongNumber) {
    std::vector<Real48> numbers = {Real48::Max(), Real48::Smallest()};
    // Even 1.449e38 and 0.95e-38 are still within the range of a six-byte real.
    for (int power = -38; power <= 38; ++power) {
        for (const Real48 x : BesidePowerOfTen(power)) numbers.push_back(x);
    }
    for (const Real48 x : numbers) {
        for (int budget = 1; budget <= 15; ++budget) {
            for (const NumberStyle& style : {NumberStyle{}, kDynamicsNumbers, kFitNumbers}) {
                ExpectFaithful(x, FormatReal(x, budget, style));
                // The minus takes one character of the budget, so a negative number can get a
                // different layout.
                ExpectFaithful(-x, FormatReal(-x, budget, style));
            }
        }
    }
}

TEST(NumberFormat, DecimalArithmetic) {
    // Extreme arguments get fixed answers instead of an error: the logarithm of 0 is 0, and the
    // exponential is 1e30 at 80.01 and 0 at -87.
    EXPECT_EQ(RoundToDigits(13.75, 2), 14);
    EXPECT_EQ(RoundToDigits(-0.0123456, 3), -0.0123);
    EXPECT_EQ(RoundToDigits(0, 5), 0);
    EXPECT_EQ(Log10(0), 0);
    EXPECT_EQ(SafeExp(80.01), 1e30);
    EXPECT_EQ(SafeExp(-87), 0);
    EXPECT_GT(SafeExp(-86.9), 0);
}

}  // namespace
}  // namespace v2k
