#include "numeric/memo.h"

#include <gmock/gmock.h>

#include <cstring>

#include "numeric/wide_function.h"

namespace v2k::test {
namespace {

bool SameKey(const BitKey& a, const BitKey& b) { return a.Bytes() == b.Bytes(); }

TEST(Memo, KeysTellApartWhatMayGiveAnotherResult) {
    EXPECT_FALSE(SameKey(BitKey().Add(0.0L), BitKey().Add(-0.0L)));
    EXPECT_FALSE(SameKey(BitKey().Add(WidePolynomial{1, 2}).Add(WidePolynomial{3}),
                         BitKey().Add(WidePolynomial{1}).Add(WidePolynomial{2, 3})));
    EXPECT_FALSE(SameKey(BitKey().Add(KnownRoots{}), BitKey().Add(KnownRoots(std::vector<Complex>{}))));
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

TEST(Memo, KeepsWhatItWasGivenAndStartsAfreshWhenFull) {
    Memo<int> memo(2);
    const BitKey one = BitKey().Add(1.0L);
    const BitKey two = BitKey().Add(2.0L);
    memo.Keep(one, 10);
    EXPECT_EQ(memo.Keep(two, 20), 20);
    ASSERT_NE(memo.Find(one), nullptr);
    EXPECT_EQ(*memo.Find(one), 10);
    memo.Keep(BitKey().Add(3.0L), 30);
    EXPECT_EQ(memo.Find(one), nullptr);
    EXPECT_EQ(memo.Find(two), nullptr);
    ASSERT_NE(memo.Find(BitKey().Add(3.0L)), nullptr);
}

}  // namespace
}  // namespace v2k::test
