// Code page 866, the character set of every screen and text file, against Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace v2k {

namespace code_page {

// Control bytes have pictures of their own when they are put into a screen cell.
inline constexpr std::u32string_view kControlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼▶◀↕‼¶§▬↨↑↓→←∟↔▲▼";
inline constexpr std::u32string_view kUpperHalf =
    U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\u00A0";
static_assert(kControlPictures.size() == 32 && kUpperHalf.size() == 128);

// The screens use this byte for "approximately equal", not for the letter that it encodes.
inline constexpr std::uint8_t kAlmostEqual = 0xF7;

}  // namespace code_page

/// The character that a byte stands for in a text or a file name.
constexpr char32_t UnicodeOf(char byte) {
    const auto code = static_cast<std::uint8_t>(byte);
    return code < 0x80 ? code : code_page::kUpperHalf[code - 0x80];
}

/// The picture that a byte has in a screen cell.
constexpr char32_t PictureOf(char byte) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code < 0x20) return code_page::kControlPictures[code];
    if (code == 0x7F) return U'⌂';
    return code == code_page::kAlmostEqual ? U'≈' : UnicodeOf(byte);
}

/// The inverse of UnicodeOf; empty for a character that the code page lacks.
constexpr std::optional<char> ByteOf(char32_t character) {
    if (character < 0x80) return static_cast<char>(character);
    const auto index = code_page::kUpperHalf.find(character);
    if (index == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(0x80 + index);
}

/// The byte that is the character or is pictured as it.
constexpr std::optional<char> ByteOfPicture(char32_t character) {
    if (const auto byte = ByteOf(character)) return byte;
    if (character == U'≈') return static_cast<char>(code_page::kAlmostEqual);
    const auto index = code_page::kControlPictures.find(character);
    if (index == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(index);
}

inline constexpr char32_t kMalformedCharacter = U'\uFFFD';

/// Removes the first character of a non-empty UTF-8 text and returns it.
constexpr char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<std::uint8_t>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kMalformedCharacter;
    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kMalformedCharacter;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

}  // namespace v2k
