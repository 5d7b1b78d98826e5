// Texts in code page 866: literals that are readable in the source, conversion, and layout.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/code_page.h"

namespace v2k {

/// Code page 866, one byte a character. UTF-8 is always spelled std::string.
using Text = std::string;
using TextView = std::string_view;

/// What a `_cp` literal is: a constant view that joins with + and converts to Text.
struct TextLiteral : TextView {
    operator Text() const { return {begin(), end()}; }
};

inline Text operator+(TextView a, TextLiteral b) { return Text(a).append(b); }
inline Text operator+(TextLiteral a, TextView b) { return Text(a).append(b); }
inline Text operator+(TextLiteral a, TextLiteral b) { return Text(a).append(b); }
inline Text operator+(TextLiteral a, char b) { return Text(a) + b; }
inline Text operator+(char a, TextLiteral b) { return a + Text(b); }

namespace code_page {

/// A UTF-8 literal, recoded by the compiler; a character outside the code page does not compile.
template <std::size_t N>
struct Recoded {
    constexpr Recoded(const char (&utf8)[N]) {
        for (std::string_view rest(utf8, N - 1); !rest.empty();) {
            bytes[size++] = ByteOfPicture(TakeCharacter(rest)).value();
        }
    }
    std::array<char, N> bytes{};
    std::size_t size = 0;
};

}  // namespace code_page

template <code_page::Recoded literal>
constexpr TextLiteral operator""_cp() {
    return {TextView(literal.bytes.data(), literal.size)};
}

/// One character: U'│'_cp.
constexpr char operator""_cp(char32_t character) { return ByteOfPicture(character).value(); }

inline constexpr TextLiteral kNewLine = "\r\n"_cp;

std::string ToUtf8(char32_t character);
std::string ToUtf8(TextView text);
/// A character that the code page lacks becomes '?'.
Text FromUtf8(std::string_view utf8);
/// Empty when the code page lacks one of the characters.
std::optional<Text> FromUtf8Exactly(std::string_view utf8);

// A text file holds code page 866: its bytes become a text, and a text its bytes, without a copy.
inline Bytes BytesFromText(Text text) {
    Bytes bytes;
    bytes.bytes_ = std::move(text);
    return bytes;
}
inline Text TextFromBytes(Bytes bytes) { return std::move(bytes.bytes_); }
inline BytesView BytesOf(TextView text) { return {text.data(), text.size()}; }
inline TextView TextOf(BytesView bytes) { return {bytes.data(), bytes.size()}; }

/// No blanks for a count below 1.
Text Blanks(int count);
/// Padding leaves a longer text as it is.
Text PadRight(TextView text, int width);
Text PadLeft(TextView text, int width);
Text Centered(TextView text, int width);
/// Padded or cut to exactly this width.
Text FitToWidth(TextView text, int width);
TextView TrimLeft(TextView text);
TextView TrimRight(TextView text);

/// Lines end in LF or CR LF; the last one needs no end.
std::vector<Text> SplitLines(TextView text);
/// Breaks each line at blanks, or inside a word that is wider than the width.
std::vector<Text> WrapLines(TextView text, int width);

}  // namespace v2k
