// A build tool: turns the PSF console font on its standard input into the C++ initialiser of 256
// glyphs in the order of code page 866. A glyph that the font lacks is left empty.
#include <iostream>
#include <iterator>
#include <map>

#include "base/bytes.h"
#include "base/code_page.h"

namespace {

constexpr int kMagic = 0x0436;
constexpr int kHas512Glyphs = 1;
constexpr char32_t kEndOfGlyph = 0xFFFF;

std::map<char32_t, int> ReadUnicodeTable(v2k::ByteReader& font) {
    std::map<char32_t, int> glyphOf;
    for (int glyph = 0; !font.AtEnd();) {
        const char32_t character = font.ReadWord();
        if (character == kEndOfGlyph) {
            ++glyph;
        } else {
            glyphOf.emplace(character, glyph);
        }
    }
    return glyphOf;
}

}  // namespace

int main() {
    const v2k::Bytes file(std::istreambuf_iterator<char>(std::cin), {});
    v2k::ByteReader font(file);
    const int magic = font.ReadWord();
    const int count = (font.ReadByte() & kHas512Glyphs) != 0 ? 512 : 256;
    const int height = font.ReadByte();
    const v2k::BytesView bitmaps = font.ReadBytes(count * height);
    const auto glyphOf = ReadUnicodeTable(font);
    if (magic != kMagic || font.Overran() || glyphOf.empty()) {
        std::cerr << "embed_font: this is no PSF1 font with a Unicode table\n";
        return 1;
    }
    for (int code = 0; code < 256; ++code) {
        const auto glyph = glyphOf.find(v2k::PictureOf(static_cast<char>(code)));
        std::cout << "Glyph{";
        for (int row = 0; row < height && glyph != glyphOf.end(); ++row) {
            std::cout << (bitmaps[glyph->second * height + row] & 0xFF) << ',';
        }
        std::cout << "},\n";
    }
}
