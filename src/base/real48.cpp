/*
 * Holds the checked conversion to a six-byte real, its packed byte form, and clamped rounding to
 * int. Unpack and Pack mirror each other around the implied leading mantissa bit, whose place
 * carries the sign.
 */
#include "base/real48.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

namespace v2k {
namespace {

// The bias for a mantissa in [0.5, 1), which is how frexp counts.
constexpr int kBias = 128;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << (Real48::kMantissaBits - 1);

}  // namespace

std::optional<Real48> Real48::Checked(Extended x) {
    // A huge x could overflow inside RoundMantissa and become NaN, which the next comparison would
    // let through.
    if (!std::isfinite(x) || std::abs(x) > 2 * kMax) return std::nullopt;
    if (std::abs(RoundMantissa(x)) > kMax) return std::nullopt;
    const Real48 rounded = x;
    if (rounded == 0 && x != 0) return std::nullopt;
    return rounded;
}

Real48 Real48::Unpack(const Packed& bytes) {
    if (bytes[0] == 0) return 0;
    std::uint64_t bits = 0;
    for (std::size_t i = bytes.size() - 1; i >= 1; --i) bits = bits << 8 | bytes[i];
    const double magnitude =
        std::ldexp(static_cast<double>(bits | kTopBit), bytes[0] - kBias - kMantissaBits);
    return (bits & kTopBit) != 0 ? -magnitude : magnitude;
}

Real48::Packed Real48::Pack() const {
    Packed bytes{};
    if (value_ == 0) return bytes;
    int exponent = 0;
    const double mantissa = std::frexp(std::abs(value_), &exponent);
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, kMantissaBits));
    // The top bit of a nonzero mantissa is always set, so only its absence has to mark a positive
    // number: 1.0 packs as 129 and five zeros, -1.0 ends in 0x80.
    if (value_ > 0) bits &= ~kTopBit;
    bytes[0] = static_cast<std::uint8_t>(exponent + kBias);
    for (std::size_t i = 1; i < bytes.size(); ++i, bits >>= 8) bytes[i] = bits & 0xFF;
    return bytes;
}

int RoundClamped(Extended x, int least, int most) {
    // clamp would hand a NaN on to the cast, which is undefined for it.
    if (std::isnan(x)) return least;
    return static_cast<int>(std::clamp<Extended>(std::round(x), least, most));
}

std::ostream& operator<<(std::ostream& out, Real48 x) {
    return out << std::setprecision(13) << x.Wide();
}

}  // namespace v2k
