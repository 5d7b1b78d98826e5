#include "numeric/memo.h"

#include <gmock/gmock.h>

#include <cstring>

#include "numeric/newton.h"
#include "numeric/wide_function.h"

namespace v2k::test {
namespace {

bool SameKey(const BitKey& a, const BitKey& b) { return a.Bytes() == b.Bytes(); }

TEST(Memo, KeysTellApartWhatMayGiveAnotherResult) {
    EXPECT_FALSE(SameKey(BitKey().Add(0.0L), BitKey().Add(-0.0L)));
    EXPECT_FALSE(SameKey(BitKey().Add(WidePolynomial{1, 2}).Add(WidePolynomial{3}),
                         BitKey().Add(WidePolynomial{1}).Add(WidePolynomial{2, 3})));
    EXPECT_FALSE(
        SameKey(BitKey().Add(KnownRoots{}), BitKey().Add(KnownRoots(std::vector<Complex>{}))));
    EXPECT_TRUE(SameKey(BitKey().Add(WidePolynomial{1, 2}), BitKey().Add(WidePolynomial{1, 2})));
}

TEST(Memo, KeysIgnoreThePaddingOfTheExtendedType) {
    // Two copies of one value whose spare bytes differ, as arithmetic may leave them.
    Extended a = 0;
    Extended b = 0;
    std::memset(&a, 0x00, sizeof a);
    std::memset(&b, 0xA5, sizeof b);
    const Extended value = 1.25L;
    std::memcpy(&a, &value, std::numeric_limits<Extended>::digits == 64 ? 10 : sizeof value);
    std::memcpy(&b, &value, std::numeric_limits<Extended>::digits == 64 ? 10 : sizeof value);
    EXPECT_TRUE(SameKey(BitKey().Add(a), BitKey().Add(b)));
}

TEST(Memo, RemembersOnlyWithinTheOutermostScope) {
    Memo<int> memo;
    int computed = 0;
    const auto remembered = [&](Extended argument) {
        return memo.Remembered([&] { return BitKey().Add(argument); },
                               [&] { return static_cast<int>(argument) + 100 * ++computed; });
    };
    EXPECT_EQ(remembered(1), 101);
    EXPECT_EQ(remembered(1), 201);
    {
        const RememberingScope outer;
        EXPECT_EQ(remembered(1), 301);
        {
            const RememberingScope inner;
            EXPECT_EQ(remembered(1), 301);
            EXPECT_EQ(remembered(2), 402);
        }
        EXPECT_EQ(remembered(2), 402);
    }
    const RememberingScope again;
    EXPECT_EQ(remembered(1), 501);
}

/// The same bits, signs of zero included.
bool SameBits(const std::vector<Complex>& a, const std::vector<Complex>& b) {
    return SameKey(BitKey().Add(std::optional(a)), BitKey().Add(std::optional(b)));
}

// The search is remembered by its polynomial: one that differs from another in any coefficient,
// in a single bit or in the sign of a zero, or in its length, must be searched afresh.
TEST(Memo, ASearchIsRememberedOnlyForTheSamePolynomial) {
    const WidePolynomial p = {6, 11, 6, 1};
    const WidePolynomial others[] = {
        {7, 11, 6, 1},       {6, 11, 6, 2},   {6, std::nextafter(11.0L, 12.0L), 6, 1},
        {24, 50, 35, 10, 1}, {0.0L, 6, 5, 1}, {-0.0L, 6, 5, 1},
    };
    for (const WidePolynomial& other : others) {
        const std::vector<Complex> fresh = SearchRoots(other);
        const RememberingScope remembering;
        SearchRoots(p);
        SearchRoots(WidePolynomial{0.0L, 6, 5, 1});
        EXPECT_TRUE(SameBits(SearchRoots(other), fresh)) << other.size() << ' ' << other[0];
    }
}

}  // namespace
}  // namespace v2k::test
