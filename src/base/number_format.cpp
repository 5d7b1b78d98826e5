#include "base/number_format.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace v2k {
namespace {

constexpr int kWidestColumn = 15;

bool FitsFixedForm(Real48 x, int budget, const NumberStyle& style) {
    const int room = x < 0 && !style.lenient ? budget - 1 : budget;
    const Real48 high = PowerOfTen(room) - (style.lenient ? 0.0 : 0.1);
    // Eleven decimals are the most there are, and they must hold three digits of the number.
    const Real48 low = PowerOfTen(room < 4 ? -1 : std::max(4 - room, -9));
    // Without room for "0.d" a fraction would be rounded to a whole number.
    if (Abs(x) < 1 && room < 3) return false;
    return Abs(x) >= low && Abs(x) <= high;
}

Text FixedForm(Real48 x, int budget, const NumberStyle& style) {
    const int room = x < 0 ? budget - 1 : budget;
    const int decimals = room - 2 - std::max(DecimalExponent(x), 0);
    return TrimFraction(FixedText(x, std::max(decimals, style.leastDecimals)));
}

/// The characters that tidying frees are spent on more digits, if the result then still fits.
Text ScientificForm(Real48 x, int budget, const NumberStyle& style) {
    const Text plain = ScientificText(x, std::max(budget, 9));
    const auto freed = std::ssize(plain) - std::ssize(TidyNumberText(plain));
    Text widened = TidyNumberText(ScientificText(x, budget + freed));
    if (std::ssize(widened) <= budget || style.lenient) return widened;
    return TidyNumberText(ScientificText(x, budget));
}

}  // namespace

Text FormatReal(Real48 x, int budget, const NumberStyle& style) {
    if (x == 0) return "0"_cp;
    budget = std::max(budget == 1 ? style.defaultBudget : budget, style.leastBudget);
    return FitsFixedForm(x, budget, style) ? FixedForm(x, budget, style)
                                           : ScientificForm(x, budget, style);
}

Text FormatRealRight(Real48 x, int width, const NumberStyle& style) {
    return PadLeft(FormatReal(x, std::min(width, kWidestColumn), style), width);
}

Text FormatSigned(Real48 x, const NumberStyle& style) {
    return (x < 0 ? "-"_cp : ""_cp) + FormatReal(Abs(x), 6, style);
}

Real48 RoundToDigits(Real48 x, int digits) {
    const Extended unit = std::pow(10.0L, DecimalExponent(x) + 1 - digits);
    // The quotient is rounded to six bytes first, so that 0.35 / 0.1 is the half it is meant to be.
    return std::round(Real48(x.Wide() / unit).Wide()) * unit;
}

Real48 PowerOfTen(int n) { return std::pow(10.0L, n); }

Real48 Log10(Real48 x) { return x > 0 ? std::log10(x.Wide()) : 0; }

Real48 SafeExp(Real48 x) {
    if (x > 80) return 1e30;
    return x <= -87 ? 0 : std::exp(x.Wide());
}

}  // namespace v2k
