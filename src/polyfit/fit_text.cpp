#include "polyfit/fit_text.h"

#include <cmath>

#include "base/number_format.h"

namespace v2k::polyfit {
namespace {

constexpr int kNumberWidth = 10;

Text NumberText(Real48 x) { return FormatReal(x, kNumberWidth, kFitNumbers); }

/// The mantissa and the exponent are each within the range, though their product is not.
Text WideNumberText(Extended x) {
    const auto exponent = static_cast<int>(std::floor(std::log10(std::abs(x))));
    const Text tail = 'E' + IntegerText(exponent);
    const Real48 mantissa = x / std::pow(10.0L, exponent);
    const Text head = FormatReal(mantissa, kNumberWidth - std::ssize(tail), kFitNumbers);
    if (!head.ends_with("10"_cp)) return head + tail;
    // The mantissa was rounded up to the next power of ten.
    return (x < 0 ? "-1E"_cp : "1E"_cp) + IntegerText(exponent + 1);
}

}  // namespace

Text PointLine(FitPoint point) { return ' ' + NumberText(point.x) + "  "_cp + NumberText(point.y); }

Text CoefficientLine(int power, Extended value) {
    const auto narrow = Real48::Checked(value);
    return IntegerText(power) + " степень "_cp +
           (narrow ? NumberText(*narrow) : WideNumberText(value));
}

}  // namespace v2k::polyfit
