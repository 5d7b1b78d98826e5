/*
 * Checks how six-byte reals are turned into text and rounded, mostly with tables of a number, a
 * size and the exact text expected. A last sweep over nearly the whole range of Real48 replaces
 * exact texts with two general rules: the text is short, and it reads back as about the same
 * number.
 */
#include "equations/number_texts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/number_text.h"

namespace v2k::equations {
namespace {

struct Case {
    Real48 x;
    // Passed on as the second argument of the function under test, so it means digits in some
    // tests and a width in others.
    int room;
    Text text;
};

TEST(NumberTexts, CountSignificantDigitsInTheSweep) {
    // With 5, -1.23456 keeps four significant digits, and 9.99999 rounds up to a plain 10 without
    // trailing zeros. The exponent form keeps at least one decimal, as in 2.0E+05.
    const std::vector<Case> cases = {
        {0, 5, "0"_cp},
        {-4, 7, "-4"_cp},
        {0.125, 5, "0.125"_cp},
        {-2000, 5, "-2000"_cp},
        {-1.23456, 5, "-1.235"_cp},
        {9.99999, 5, "10"_cp},
        {100000, 7, "100000"_cp},
        {2e5, 7, "2.0E+05"_cp},
        {5e-7, 7, "5.0E-07"_cp},
        {1e10, 7, "1.0E+10"_cp},
        {1234567, 10, "1.2346E+06"_cp},
        {-12345, 5, "-1.2E+04"_cp},
        {-0.002, 5, "-2.0E-03"_cp},
        {0.1, 11, "0.1"_cp},
    };
    for (const auto& [x, digits, text] : cases) EXPECT_EQ(FormatRealCompact(x, digits), text);
    EXPECT_EQ(FormatRealPadded(2, 10), "2          "_cp);
}

TEST(NumberTexts, WriteJustTheSureDigitsOfARoot) {
    // Unlike the compact form, this one adds no zero to fill up the mantissa: 40 with one sure
    // digit is 4E+01. Zeros at the end go even if they are sure, so -12000 with three digits is
    // -1.2E+04.
    const std::vector<Case> cases = {
        {12350, 4, "1.235E+04"_cp}, {-3460, 3, "-3.46E+03"_cp}, {-12000, 3, "-1.2E+04"_cp},
        {40, 1, "4E+01"_cp},        {-0.5, 1, "-5E-01"_cp},
    };
    for (const auto& [x, digits, text] : cases) EXPECT_EQ(SureExponentText(x, digits), text);
}

TEST(NumberTexts, NameTheEndsOfAChartsScale) {
    EXPECT_EQ(FormatSignedMaxMin(0), "MIN"_cp);
    EXPECT_EQ(FormatSignedMaxMin(-20000), "-MAX"_cp);
    EXPECT_EQ(FormatSignedMaxMin(10000), "10000"_cp);
    EXPECT_EQ(FormatSignedMaxMin(-0.5), "-0.5"_cp);
}

TEST(NumberTexts, GiveTypedNumbersBackInTheSolver) {
    // The width pads short texts to one character more, as in "-0.1 " for 4, but does not cut what
    // was typed: 0.25 stays whole at width 1. A third has no finite decimal form and is cut to
    // five decimals at 6.
    const std::vector<Case> cases = {
        {2, 6, "2      "_cp},
        {0.25, 1, "0.25"_cp},
        {-0.1, 4, "-0.1 "_cp},
        {1.0 / 3, 6, "0.33333"_cp},
        {-1234.56789, 7, "-1234.56789"_cp},
        {1e14, 6, "100000000000000"_cp},
        {-1.25e20, 6, "-1.25E+20"_cp},
        {1e-9, 6, "1.0E-09"_cp},
    };
    for (const auto& [x, width, text] : cases) EXPECT_EQ(FormatByDecimals(x, width), text);
    EXPECT_EQ(FormatAsNeeded(1.0 / 3, 7), "0.3333333"_cp);
}

TEST(NumberTexts, RoundToTheNearestOnBothSides) {
    // The expected values go through Real48 as well, because 1.3 as a double differs from its
    // nearest six-byte value and would not compare equal.
    EXPECT_EQ(RoundToDecimals(1.26, 1), Real48(1.3));
    EXPECT_EQ(RoundToDecimals(-1.26, 1), Real48(-1.3));
    EXPECT_EQ(RoundToDecimals(-100, 0), -100);
    // 0.125 is exact in binary and thus a true tie, which goes to the even digit: 0.12, not 0.13.
    EXPECT_EQ(RoundToPlaces(0.125, 2), Real48(0.12));
    EXPECT_EQ(RoundToPlaces(-1.26, 1), Real48(-1.3));
}

TEST(NumberTexts, AlwaysFitAndReadBackAsTheirNumber) {
    const auto check = [](const Text& text, Real48 x) {
        EXPECT_LE(text.size(), 15U) << ToUtf8(text);
        // One significant digit is the coarsest text to be expected, and its worst rounding is 1.5
        // to 2, a third too much; 0.34 just allows that. Padding has to be trimmed before parsing.
        EXPECT_NEAR((ParseReal(TrimRight(text)).value() / x).Wide(), 1, 0.34) << ToUtf8(text);
    };
    // The powers stay just inside Real48's range, about 2.9e-39 to 1.7e38. The mantissa
    // -9.99999999996 makes rounding carry into a new digit, where a text could grow too long.
    for (int power = -38; power <= 37; ++power) {
        for (const double mantissa : {1.0, -1.23456789012, 5.5, -9.99999999996}) {
            const Real48 x = mantissa * std::pow(10.0, power);
            for (int room = 1; room <= 20; ++room) check(FormatRealPadded(x, room), x);
            check(FormatByDecimals(x, 7), x);
            check(FormatAsNeeded(x, 7), x);
        }
    }
}

}  // namespace
}  // namespace v2k::equations
