/*
 * Converts between UTF-8 and the one-byte code page, and pads, trims and breaks texts. The layout
 * functions count bytes as columns, which holds because each character takes one byte.
 */
#include "base/text.h"

#include <algorithm>
#include <utility>

namespace v2k {

std::string ToUtf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shifted constant supplies the length marker of the lead byte, and the cast drops the
    // higher bits. U+0416 has one following byte and becomes D0 96.
    std::string utf8{static_cast<char>(0xFF80 >> following | character >> 6 * following)};
    for (int i = following - 1; i >= 0; --i) {
        utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return utf8;
}

std::string ToUtf8(TextView text) {
    std::string utf8;
    for (const char byte : text) utf8 += ToUtf8(UnicodeOf(byte));
    return utf8;
}

Text FromUtf8(std::string_view utf8) {
    Text text;
    while (!utf8.empty()) text += ByteOf(TakeCharacter(utf8)).value_or('?');
    return text;
}

std::optional<Text> FromUtf8Exactly(std::string_view utf8) {
    Text text = FromUtf8(utf8);
    // A '?' put in for a lacking character does not convert back to the original, while a genuine
    // '?' does.
    if (ToUtf8(text) != utf8) return std::nullopt;
    return text;
}

Text FromAscii(std::string ascii) {
    Text text;
    text.chars_ = std::move(ascii);
    return text;
}

Text IntegerText(long long value) { return FromAscii(std::to_string(value)); }

Text Blanks(int count) { return Text(std::max(count, 0), ' '); }

Text PadRight(TextView text, int width) { return Text(text) + Blanks(width - std::ssize(text)); }

Text PadLeft(TextView text, int width) { return Blanks(width - std::ssize(text)).append(text); }

Text Centered(TextView text, int width) {
    // An odd spare column goes to the right: three characters in six get one blank before and two
    // after.
    return PadRight(Blanks((width - std::ssize(text)) / 2).append(text), width);
}

Text FitToWidth(TextView text, int width) { return PadRight(text.substr(0, width), width); }

TextView TrimLeft(TextView text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// For a text of blanks only, npos + 1 wraps to 0 and the result is empty.
TextView TrimRight(TextView text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::vector<Text> SplitLines(TextView text) {
    std::vector<Text> lines;
    while (!text.empty()) {
        TextView line = text.substr(0, text.find('\n'));
        // The min covers a last line without a line feed. A final line feed leaves nothing behind,
        // so it adds no empty line.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

std::vector<Text> WrapLines(TextView text, int width) {
    std::vector<Text> wrapped;
    for (const Text& line : SplitLines(text)) {
        TextView rest = line;
        while (std::ssize(rest) > width) {
            // The search starts at index width, one past the last column, so a word that exactly
            // fills the line stays whole: "hello you" at width 5 gives "hello" and "you". A blank
            // at index 0 is ignored, as cutting there would emit an empty line.
            const auto blank = rest.rfind(' ', width);
            const std::size_t length = blank == TextView::npos || blank == 0 ? width : blank;
            wrapped.emplace_back(rest.substr(0, length));
            rest = TrimLeft(rest.substr(length));
        }
        wrapped.emplace_back(rest);
    }
    return wrapped;
}

}  // namespace v2k
