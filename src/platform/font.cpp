/*
 * Glyphs of letters come from three built-in tables, one for each height, indexed by the
 * character's byte; junctions are drawn in code.
 */
#include "platform/font.h"

#include <algorithm>

#include "base/text.h"

namespace v2k {
namespace {

using Font = std::array<Glyph, 256>;

constexpr Font kFont8 = {
#include "font8.inc"
};
constexpr Font kFont14 = {
#include "font14.inc"
};
constexpr Font kFont16 = {
#include "font16.inc"
};

}  // namespace

Glyph GlyphOf(char character, int height) {
    // A char may be negative: byte 0xFF must index entry 255, not -1.
    const auto code = static_cast<std::uint8_t>(character);
    if (height == 8) return kFont8[code];
    if (height == 16) return kFont16[code];
    Glyph glyph = kFont14[code];
    // The middle size lacks a few frame pieces; the tall ones serve without their outer rows.
    if (glyph == Glyph{}) std::copy_n(kFont16[code].begin() + 1, height, glyph.begin());
    return glyph;
}

bool IsJunction(char character) { return "╨╥╫"_cp.find(character) != TextView::npos; }

Glyph JunctionGlyphOf(char character) {
    constexpr std::uint8_t kStem = 0b00011000;
    Glyph glyph = {0,          0,          0,          0b00111100, 0b01000010, 0b10100101,
                   0b10011001, 0b10011001, 0b10011001, 0b10100101, 0b01000010, 0b00111100};
    // The circle fills rows 3 to 11. The stem takes rows 0 to 2 unless the character is ╥, and
    // rows 12 to 15 unless it is ╨, so ╫ gets both.
    if (character != U'╥'_cp) std::fill_n(glyph.begin(), 3, kStem);
    if (character != U'╨'_cp) std::fill_n(glyph.rbegin(), 4, kStem);
    return glyph;
}

}  // namespace v2k
