#include "equations/number_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number_text.h"

namespace v2k::equations {
namespace {

constexpr int kLongestText = 15;
/// The width at which ScientificText gives all the digits that it has.
constexpr int kFullScientificWidth = 17;

Extended TenTo(int power) { return std::pow(10.0L, power); }

/// Whether the first significant digit of x lies beyond these decimals.
bool Vanishes(Real48 x, int decimals) { return x != 0 && DecimalExponent(x) < -decimals; }

Text Padded(TextView text, int width) { return PadRight(text, std::min(width + 1, kLongestText)); }

}  // namespace

Extended AsTyped(Real48 x) {
    const Extended decimal = std::strtold(ScientificText(x, kFullScientificWidth).c_str(), nullptr);
    return Real48(decimal) == x ? decimal : x.Wide();
}

Text ExponentText(Real48 x, int width) {
    // The blank that stands for a plus makes room for one more digit.
    Text text(TrimLeft(ScientificText(x, x < 0 ? width : width + 1)));
    for (auto last = text.find('E') - 1; text[last] == '0' && text[last - 1] != '.'; --last) {
        text.erase(last, 1);
    }
    return text;
}

Text SureExponentText(Real48 x, int digits) {
    Text text = ExponentText(x, digits + (x < 0 ? 6 : 5));
    // The scientific text has a digit after the point, which is no digit of a one-digit number.
    if (digits == 1) text.erase(text.find('.'), 2);
    return text;
}

Real48 RoundToDecimals(Real48 x, int decimals) {
    return std::round(x.Wide() * TenTo(decimals)) / TenTo(decimals);
}

Text FormatRealCompact(Real48 x, int digits) {
    if (x == 0) return "0"_cp;
    digits = std::clamp(digits, 1, kMostCompactDigits);
    const Real48 size = Abs(x);
    const int decimals = digits - (x < 0 ? 1 : 0) - (size < 1 ? 2 : 1 + DecimalExponent(x));
    if (size < 1e-6L || size > 100000 || decimals < 0 || Vanishes(x, decimals)) {
        return ExponentText(x, digits);
    }
    return TrimFraction(FixedText(x, decimals));
}

Text FormatRealPadded(Real48 x, int width) {
    return Padded(FormatRealCompact(x, width - 1), width);
}

Text FormatSignedMaxMin(Real48 x) {
    const Text sign = x < 0 ? "-"_cp : ""_cp;
    if (Abs(x) > 10000) return sign + "MAX"_cp;
    if (Abs(x) < 1e-5L) return sign + "MIN"_cp;
    return sign + FormatRealCompact(Abs(x), 6);
}

Real48 RoundToPlaces(Real48 x, int decimals) {
    return std::nearbyint(x.Wide() * TenTo(decimals)) / TenTo(decimals);
}

int DecimalsNeeded(Real48 x, int limit) {
    int decimals = 0;
    while (decimals < limit && RoundToPlaces(x, decimals) != x) ++decimals;
    return decimals;
}

Text FormatFixed(Real48 x, int decimals) {
    const Text text = FixedText(x, decimals);
    return std::ssize(text) > kLongestText ? ExponentText(x, kLongestText) : text;
}

Text FormatAsNeeded(Real48 x, int limit) {
    if (Vanishes(x, limit)) return ExponentText(x, limit + 6);
    return FormatFixed(x, DecimalsNeeded(x, limit));
}

Text FormatByDecimals(Real48 x, int width) { return Padded(FormatAsNeeded(x, 5), width); }

}  // namespace v2k::equations
