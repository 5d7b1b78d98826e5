// The bitmaps of the 256 characters, eight pixels wide and 8, 14 or 16 high.
#pragma once

#include <array>
#include <cstdint>

namespace v2k {

inline constexpr int kGlyphWidth = 8;

/// A byte a row from the top, the leftmost pixel in bit 7.
using Glyph = std::array<std::uint8_t, 16>;

Glyph GlyphOf(char character, int height);

/// One of the three characters that the scheme editor draws summing junctions with.
bool IsJunction(char character);

/// Such a character as a crossed circle with the same connections, 16 pixels high.
Glyph JunctionGlyphOf(char character);

}  // namespace v2k
