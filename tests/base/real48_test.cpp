/*
 * Checks the six-byte real: its packed bytes, its rounding to 40 bits, and its behaviour at the
 * ends of the range, where arithmetic gives a limit or zero while Checked refuses.
 */
#include "base/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace v2k {
namespace {

TEST(Real48, PacksIntoSixBytes) {
    const std::pair<Real48, Real48::Packed> cases[] = {
        {0, {0, 0, 0, 0, 0, 0}},
        {1, {0x81, 0, 0, 0, 0, 0}},
        {-1.5, {0x81, 0, 0, 0, 0, 0xC0}},
        // 0.1 = 1.6 / 16, and the fraction 0.6 is 1001 repeated.
        {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
        {Real48::Max(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        {Real48::Smallest(), {0x01, 0, 0, 0, 0, 0}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(value.Pack(), bytes) << value;
        EXPECT_EQ(Real48::Unpack(bytes), value);
    }
    // A zero first byte means zero, whatever the other bytes hold.
    EXPECT_EQ(Real48::Unpack({0, 1, 2, 3, 4, 5}), 0);
}

TEST(Real48, RoundsToTheNearestFortyBits) {
    EXPECT_NEAR(Real48(std::numbers::pi).Wide(), 3.14159265358830, 1e-14);
    // Next to 1 the spacing is 2^-39, so a quarter of it is lost.
    EXPECT_EQ(Real48(1) + 0x1p-41, 1);
    EXPECT_EQ((Real48(1) + 0x1p-39).Wide(), 1 + 0x1p-39);
    std::mt19937_64 random(1);
    for (int i = 0; i < 10000; ++i) {
        // Exactly 53 bits with the lowest one set: dropping 13 of them never meets a tie.
        const Extended mantissa = random() >> 11 | 1ULL << 52 | 1;
        ASSERT_EQ(Real48(mantissa).Wide(), std::round(mantissa / 0x1p13L) * 0x1p13L);
    }
}

TEST(Real48, HasNoInfinityAndSaysWhatDoesNotFit) {
    EXPECT_EQ(Real48(1e30) * 1e30, Real48::Max());
    EXPECT_EQ(Real48(-1) / 0, -Real48::Max());
    EXPECT_EQ(Real48(0) / 0, 0);
    EXPECT_EQ(Real48(1e-30) * 1e-30, 0);
    // The largest value is about 1.701e38 and the smallest about 2.94e-39.
    for (const Extended x : {1.8e38L, -1e300L, 1e-39L, std::nanl(""), HUGE_VALL}) {
        EXPECT_FALSE(Real48::Checked(x)) << x;
    }
    for (const Extended x : {1.7e38L, 0.0L, -3e-39L}) EXPECT_TRUE(Real48::Checked(x)) << x;
}

}  // namespace
}  // namespace v2k
