// The six-byte real in which the package stores and shows every number.
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>

namespace v2k {

/// The type of intermediate results: wider than Real48 in both range and precision.
using Extended = long double;

/// A number with a 40-bit mantissa and a magnitude from 2.9e-39 to 1.7e38. Every operation rounds
/// to the nearest such number. There is no infinity and no NaN: a result that is too large stops
/// at Max(), one that is too small or undefined is zero. Where that would be a wrong answer,
/// compute in Extended and store through Checked().
class Real48 {
public:
    using Packed = std::array<std::uint8_t, 6>;
    static constexpr int kMantissaBits = 40;

    constexpr Real48() = default;
    constexpr Real48(std::floating_point auto x) : value_(Nearest(x)) {}
    constexpr Real48(std::integral auto n) : value_(Nearest(static_cast<Extended>(n))) {}

    static constexpr Real48 Max() { return kMax; }
    static constexpr Real48 Smallest() { return kSmallest; }
    /// The largest relative error of one rounding.
    static constexpr Extended Epsilon() { return 0x1p-40L; }

    /// Empty when x is not a number, too large, or so small that it would turn into zero.
    static std::optional<Real48> Checked(Extended x);

    /// Exponent (bias 129; 0 for zero) first, then the mantissa from its low byte; the sign takes
    /// the place of the leading one.
    static Real48 Unpack(const Packed& bytes);
    Packed Pack() const;

    /// The exact value.
    constexpr Extended Wide() const { return value_; }

    friend constexpr Real48 operator+(Real48 a, Real48 b) { return a.Wide() + b.Wide(); }
    friend constexpr Real48 operator-(Real48 a, Real48 b) { return a.Wide() - b.Wide(); }
    friend constexpr Real48 operator*(Real48 a, Real48 b) { return a.Wide() * b.Wide(); }
    friend constexpr Real48 operator/(Real48 a, Real48 b) { return a.Wide() / b.Wide(); }
    constexpr Real48 operator-() const { return -Wide(); }
    constexpr Real48& operator+=(Real48 b) { return *this = *this + b; }
    constexpr Real48& operator-=(Real48 b) { return *this = *this - b; }
    constexpr Real48& operator*=(Real48 b) { return *this = *this * b; }
    constexpr Real48& operator/=(Real48 b) { return *this = *this / b; }

    friend constexpr auto operator<=>(Real48 a, Real48 b) { return a.value_ <=> b.value_; }
    friend constexpr bool operator==(Real48 a, Real48 b) { return a.value_ == b.value_; }

private:
    static constexpr Extended kMax = 0x1p127L - 0x1p87L;
    static constexpr Extended kSmallest = 0x1p-128L;

    /// One more than 2 to the power of the bits that Extended has beyond the mantissa. A constant,
    /// so that no rounding counts its way up to it again.
    static constexpr Extended kSplitter = [] {
        Extended power = 1;
        for (int i = kMantissaBits; i < std::numeric_limits<Extended>::digits; ++i) power *= 2;
        return power + 1;
    }();

    /// Veltkamp's splitting: the upper part of x is x rounded to kMantissaBits.
    static constexpr Extended RoundMantissa(Extended x) {
        const Extended scaled = x * kSplitter;
        return scaled - (scaled - x);
    }

    static constexpr double Nearest(Extended x) {
        if (x >= kMax) return static_cast<double>(kMax);
        if (x <= -kMax) return static_cast<double>(-kMax);
        const Extended rounded = RoundMantissa(x);
        return rounded >= kSmallest || rounded <= -kSmallest ? static_cast<double>(rounded) : 0;
    }

    double value_ = 0;
};

constexpr Real48 Abs(Real48 x) { return x < 0 ? -x : x; }

/// The nearest integer, halves away from zero, kept within [least, most].
int RoundClamped(Extended x, int least, int most);

std::ostream& operator<<(std::ostream& out, Real48 x);

}  // namespace v2k
