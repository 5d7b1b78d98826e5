/*
 * Converts six-byte reals to decimal text and typed text back to numbers. For output, ToDecimal
 * yields digits and an exponent, RoundAtPower rounds on those decimal digits, and DigitsBetween
 * reads out the places that FixedText or ScientificText needs. For input, ParseReal lets
 * IsDecimalNumber check the whole text before strtold converts it, because strtold alone would
 * also take forms such as hexadecimal, "inf" and "nan". ParseInteger serves both directions, since
 * the exponents of generated text are read back with it.
 */
#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace v2k {
namespace {

constexpr int kMostDigits = 11;

/// A magnitude as d.ddd times a power of ten.
struct Decimal {
    // The first digit stands at 10 to the exponent and no point is stored: 12.5 begins 125 with
    // exponent 1. Empty digits mean that rounding left nothing, and then every place reads as '0'.
    Text digits;
    int exponent = 0;

    char DigitAtPower(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
    }
};

/// The fewest digits that identify the number, so that a typed 0.35 is rounded as 0.35 and not as
/// the binary fraction just below it. Thirteen digits tell any two six-byte reals apart.
Decimal ToDecimal(Real48 x) {
    const auto magnitude = static_cast<double>(Abs(x).Wide());
    std::array<char, 32> buffer{};
    TextView text;
    for (int digits = kMostDigits; digits <= 13; ++digits) {
        const auto written = std::to_chars(buffer.begin(), buffer.end(), magnitude,
                                           std::chars_format::scientific, digits - 1);
        text = AsciiText(std::string_view(buffer.data(), written.ptr));
        double readBack = 0;
        std::from_chars(buffer.data(), written.ptr, readBack);
        // An empty Checked, as when the shortened decimal overshoots Max(), compares unequal and
        // so asks for one more digit.
        if (Real48::Checked(readBack) == Abs(x)) break;
    }
    const auto e = text.find('e');
    return {text.front() + Text(text.substr(2, e - 2)), ParseInteger(text.substr(e + 1)).value()};
}

/// Keeps the digits down to the given power of ten.
Decimal RoundAtPower(Decimal number, int power) {
    // The count of digits at or above the power. It is zero or negative when the number lies
    // wholly below that place.
    const int kept = number.exponent - power + 1;
    if (kept >= std::ssize(number.digits)) return number;
    const bool up = number.DigitAtPower(power - 1) >= '5';
    number.digits.resize(std::max(kept, 0));
    if (!up) return number;
    while (number.digits.ends_with('9')) number.digits.pop_back();
    // Either all kept digits were nines or none was kept. 9.996 to hundredths turns 999 into 1
    // with exponent 1, so 10.00; 0.07 to tenths becomes 1 with exponent -1, so 0.1.
    if (number.digits.empty()) return {"1"_cp, number.exponent + 1};
    // The last digit is below 9 here, so it cannot run past '9'. The nines dropped before it read
    // as zeros through DigitAtPower: 1.996 to hundredths is stored as just 2.
    ++number.digits.back();
    return number;
}

Text DigitsBetween(const Decimal& number, int highPower, int lowPower) {
    Text digits;
    for (int power = highPower; power >= lowPower; --power) digits += number.DigitAtPower(power);
    return digits;
}

bool SkipOneOf(TextView& text, TextView characters) {
    if (text.empty() || characters.find(text.front()) == TextView::npos) return false;
    text.remove_prefix(1);
    return true;
}

int SkipDigits(TextView& text) {
    int count = 0;
    while (SkipOneOf(text, "0123456789"_cp)) ++count;
    return count;
}

// Digits are counted on both sides of the point together, so "5." and ".5" pass but "." does not.
// Anything left over, even a trailing blank, fails.
bool IsDecimalNumber(TextView text) {
    SkipOneOf(text, "+-"_cp);
    int digits = SkipDigits(text);
    if (SkipOneOf(text, "."_cp)) digits += SkipDigits(text);
    if (digits == 0) return false;
    if (!SkipOneOf(text, "Ee"_cp)) return text.empty();
    SkipOneOf(text, "+-"_cp);
    return SkipDigits(text) > 0 && text.empty();
}

}  // namespace

Text FixedText(Real48 x, int decimals) {
    decimals = std::clamp(decimals, 0, kMostDigits);
    const Decimal number = RoundAtPower(ToDecimal(x), -decimals);
    // The sign is decided after rounding: -0.004 with two decimals has no digits left and gives
    // "0.00".
    Text text = x < 0 && !number.digits.empty() ? "-"_cp : ""_cp;
    text += DigitsBetween(number, std::max(number.exponent, 0), 0);
    if (decimals > 0) text += '.' + DigitsBetween(number, -1, -decimals);
    return text;
}

Text RealToText(Real48 x, int width, int decimals) {
    return PadLeft(FixedText(x, decimals), width);
}

Text ScientificText(Real48 x, int width) {
    // The six other places are the sign, the point, the E, its sign and two exponent digits. Width
    // 10 leaves four significant digits, hence three decimals.
    const int decimals = std::clamp(width - 6, 2, kMostDigits) - 1;
    const Decimal exact = ToDecimal(x);
    const Decimal number = RoundAtPower(exact, exact.exponent - decimals);
    // Taken after rounding, which can carry into a new leading digit: 999.6 at three significant
    // digits becomes 1.00E+03.
    const int power = number.exponent;
    Text text = {x < 0 ? '-' : ' ', number.DigitAtPower(power), '.'};
    text += DigitsBetween(number, power - 1, power - decimals);
    text += power < 0 ? "E-"_cp : "E+"_cp;
    text += (std::abs(power) < 10 ? "0"_cp : ""_cp) + IntegerText(std::abs(power));
    return PadLeft(text, width);
}

Text TrimFraction(TextView fixed) {
    if (fixed.find('.') == TextView::npos) return Text(fixed);
    fixed = fixed.substr(0, fixed.find_last_not_of('0') + 1);
    if (fixed.ends_with('.')) fixed.remove_suffix(1);
    return Text(fixed);
}

Text TidyNumberText(TextView scientific) {
    // A text that has been tidied before may have lost its exponent.
    const auto e = std::min(scientific.rfind('E'), scientific.size());
    const int exponent = e < scientific.size() ? ParseInteger(scientific.substr(e + 1)).value() : 0;
    const Text mantissa = TrimFraction(TrimLeft(scientific.substr(0, e)));
    return exponent == 0 ? mantissa : mantissa + 'E' + IntegerText(exponent);
}

int DecimalExponent(Real48 x) { return ToDecimal(x).exponent; }

std::optional<Real48> ParseReal(TextView text) {
    text = TrimLeft(text);
    if (!IsDecimalNumber(text)) return std::nullopt;
    // strtold sets errno on a range error but does not reset it on success, so an earlier ERANGE
    // would reject a good number.
    errno = 0;
    const Extended value = std::strtold(Text(text).c_str(), nullptr);
    if (errno == ERANGE) return std::nullopt;
    return Real48::Checked(value);
}

std::optional<int> ParseInteger(TextView text) {
    text = TrimLeft(text);
    // from_chars takes a minus but no plus. The plus of "+-5" stays in place, so that the text is
    // refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"_cp)) text.remove_prefix(1);
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // The end is compared too, because from_chars stops without an error at the first foreign
    // character, as in "12a".
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

}  // namespace v2k
