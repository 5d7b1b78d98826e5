#include "numeric/pole_text.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace v2k {
namespace {

/// No root is sure to more digits than six bytes hold.
constexpr int kStoredDigits = 12;

/// The power of ten of a number text's last digit: -2 for "-1.25", 1 for "1.235E4" or "1.235E+04".
/// What a text claims is read off the text, so that the rule holds for any program's number texts.
int LastPlace(TextView text) {
    const auto e = text.find('E');
    const TextView mantissa = text.substr(0, e);
    const auto point = mantissa.find('.');
    const int decimals =
        point == TextView::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == TextView::npos ? 0 : ParseInteger(text.substr(e + 1)).value_or(0);
    return exponent - decimals;
}

/// The power of ten of the last digit that the error leaves sure.
int SurePlace(Real48 part, Real48 error, bool inDoubt) {
    const int place = static_cast<int>(std::ceil(std::log10(error.Wide())));
    if (inDoubt) return place;
    const int leading = DecimalExponent(part);
    // A single digit could be further off than the error is.
    return std::clamp(place, leading + 1 - kStoredDigits, leading - 1);
}

Real48 ToPlace(Real48 part, int place) {
    const Extended unit = std::pow(10.0L, place);
    return std::round(part.Wide() / unit) * unit;
}

/// Unrounded where there is nothing to round by, or where the part stops at the end of the range.
bool KeepsAllDigits(Real48 part, Real48 error) {
    return part == 0 || error <= 0 || Abs(part) == Real48::Max();
}

Text PartText(Real48 part, const RootEcho& echo, const PoleStyle& style) {
    Text full = style.number(part, style.room);
    const bool inDoubt = echo.inDoubt;
    if (KeepsAllDigits(part, echo.error) || (inDoubt && style.marksDoubt)) return full;
    const int place = SurePlace(part, echo.error, inDoubt);
    // Where the room stops short of the sure place, the full value is rounded once, by the room.
    if (LastPlace(full) >= place) return full;
    const Real48 sure = ToPlace(part, place);
    if (place > 0 && sure != 0) return style.exponent(sure, DecimalExponent(sure) + 1 - place);
    return style.number(sure, style.room);
}

Text Padded(const Text& text, const PoleStyle& style) {
    return style.rightAligned ? PadLeft(text, style.column) : PadRight(text, style.column);
}

}  // namespace

Real48 SurePart(Real48 part, Real48 error, bool inDoubt) {
    if (KeepsAllDigits(part, error)) return part;
    return ToPlace(part, SurePlace(part, error, inDoubt));
}

Text PoleText(const RootEcho& echo, const PoleStyle& style) {
    Text text = Padded(PartText(echo.root.re, echo, style), style);
    if (echo.root.im != 0) {
        text += Text(style.plusMinus) + Padded(PartText(echo.root.im, echo, style), style);
    }
    return echo.inDoubt && style.marksDoubt ? text + '!' : text;
}

}  // namespace v2k
