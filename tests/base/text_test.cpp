/*
 * Checks at compile time that texts and raw bytes do not turn into each other silently, then at
 * run time that conversion, literals and line wrapping give exact results. The system's iconv
 * serves as an outside reference for the code page, while the other tests compare with literals.
 * The tests share no state and can run in any order.
 */
#include "base/text.h"

#include <gmock/gmock.h>
#include <iconv.h>

#include <type_traits>

#include "support/screenshot.h"

namespace v2k {
namespace {

// Code page 866, UTF-8 and raw bytes turn into each other only through a named conversion; this
// file would not compile otherwise.
template <typename From, typename To>
constexpr bool kConvertsEitherWay =
    std::is_convertible_v<From, To> || std::is_convertible_v<To, From>;

static_assert(!kConvertsEitherWay<Text, std::string>);
static_assert(!kConvertsEitherWay<Text, std::string_view>);
static_assert(!kConvertsEitherWay<TextView, std::string>);
static_assert(!kConvertsEitherWay<TextView, std::string_view>);
static_assert(!std::is_convertible_v<const char*, Text>);
static_assert(!std::is_convertible_v<const char*, TextView>);
static_assert(std::is_convertible_v<decltype("x"_cp), Text>);
static_assert(!kConvertsEitherWay<Bytes, Text>);
static_assert(!kConvertsEitherWay<Bytes, TextView>);
static_assert(!kConvertsEitherWay<BytesView, Text>);
static_assert(!kConvertsEitherWay<BytesView, TextView>);
static_assert(!kConvertsEitherWay<Bytes, std::string>);
static_assert(!kConvertsEitherWay<BytesView, std::string_view>);
static_assert(!std::is_convertible_v<const char*, BytesView>);
static_assert(!std::is_convertible_v<decltype("x"_cp), BytesView>);

TEST(CodePage, AgreesWithTheSystemsConverter) {
    Text all;
    for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
    // The 255 characters take at most three UTF-8 bytes each, 765 in all, so 1024 are enough;
    // outLeft then tells how much of the tail to cut off.
    std::string expected(1024, '\0');
    char* in = all.data();
    char* out = expected.data();
    std::size_t inLeft = all.size();
    std::size_t outLeft = expected.size();
    iconv_t converter = iconv_open("UTF-8", "CP866");
    ASSERT_EQ(iconv(converter, &in, &inLeft, &out, &outLeft), 0U);
    iconv_close(converter);
    expected.resize(expected.size() - outLeft);
    EXPECT_EQ(ToUtf8(all), expected);
    EXPECT_EQ(FromUtf8Exactly(expected), all);
}

TEST(CodePage, LiteralsKnowTheScreensPictures) {
    EXPECT_EQ(BytesOf("Яя▶≈═"_cp), "\x9F\xEF\x10\xF7\xCD"_bytes);
    EXPECT_EQ(test::PicturesToUtf8(TextOf("\x1A\xF7"_bytes)), "→≈");
}

TEST(CodePage, ForeignAndMalformedCharactersAreNotPassedOff) {
    // The é has no code, \xD0 is a lead byte without its continuation, and the emoji is four bytes
    // long. Each gives one question mark, and the z after the broken byte survives.
    EXPECT_EQ(FromUtf8("aé\xD0z😀"), "a??z?"_cp);
    EXPECT_FALSE(FromUtf8Exactly("é"));
}

TEST(Text, WrapsAtBlanksAndInsideLongWords) {
    // At width 5 "aa bb" just fits and the blank after it is dropped. The empty line is kept, and
    // "abcdefg" is cut after five letters.
    EXPECT_THAT(WrapLines("aa bb cc\r\n\nabcdefg"_cp, 5),
                testing::ElementsAre("aa bb"_cp, "cc"_cp, ""_cp, "abcde"_cp, "fg"_cp));
}

}  // namespace
}  // namespace v2k
