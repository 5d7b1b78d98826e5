#include "numeric/modes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace v2k {
namespace {

constexpr Extended kLargestExponent = 1000;
constexpr Extended kRoundingOfSum = 64 * kWideEpsilon;

/// The polynomial of a mode at t, and the sum of its terms' sizes.
std::pair<Complex, Extended> EnvelopeAt(const Mode& mode, Extended t) {
    Complex value = 0;
    Extended size = 0;
    for (auto k = std::ssize(mode.coefficients) - 1; k >= 0; --k) {
        const Complex c = mode.coefficients[k];
        value = value * t + c;
        size = size * t + std::abs(c.real()) + std::abs(c.imag());
    }
    return {value, size};
}

/// The exponent of the fastest growth among the modes that are excited at all; 0 without growth.
Extended LeadingExponent(const std::vector<Mode>& modes, Extended t) {
    Extended leading = 0;
    for (const Mode& mode : modes) {
        const Extended exponent = mode.pole.real() * t;
        if (exponent > leading && EnvelopeAt(mode, t).second > 0) leading = exponent;
    }
    return leading;
}

}  // namespace

ModeSum SumOfModes(const std::vector<Mode>& modes, Extended t) {
    const Extended leading = LeadingExponent(modes, t);
    ModeSum sum;
    for (const Mode& mode : modes) {
        const Extended exponent = mode.pole.real() * t - leading;
        if (std::abs(exponent) > kLargestExponent) continue;
        const auto [envelope, size] = EnvelopeAt(mode, t);
        const Extended decay = std::exp(exponent);
        // A mode that has died away is not worth its sine and cosine.
        if (size * decay < kWideEpsilon * sum.size) continue;
        const Extended angle = mode.pole.imag() * t;
        sum.value += decay * (angle == 0 ? envelope : envelope * std::polar(1.0L, angle)).real();
        sum.size += size * decay;
    }
    if (std::abs(sum.value) <= kRoundingOfSum * sum.size) sum.value = 0;
    const Extended growth = std::exp(std::min(leading, kLargestExponent));
    return {sum.value * growth, sum.size * growth};
}

}  // namespace v2k
