#include "analyser/scheme_text.h"

#include <algorithm>

#include "base/number_format.h"

namespace v2k::analyser {
namespace {

constexpr int kGlyphWidth = 6;

struct PrinterGlyph {
    char character;
    /// From the left; 0x10 is the middle pin.
    std::array<std::uint8_t, kGlyphWidth> columns;
};

constexpr PrinterGlyph kGlyphs[] = {
    {'\xF9', {0x40, 0xE6, 0x43, 0xFF, 0x03, 0x06}},
    {'\xFA', {0x40, 0x46, 0x43, 0xFF, 0x03, 0x06}},
    {'\xFB', {0x7C, 0x38, 0x90, 0xF0, 0x90, 0x10}},
    {'\xFC', {0x7C, 0x38, 0x13, 0x1F, 0x13, 0x10}},
    {'\xFD', {0x7C, 0x38, 0x93, 0xFF, 0x93, 0x10}},
    {'\xFE', {0x04, 0xCE, 0x84, 0xFF, 0x80, 0xC0}},
    {'\xFF', {0x04, 0xC4, 0x84, 0xFF, 0x80, 0xC0}},
    {U'│'_cp, {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00}},
    {U'┤'_cp, {0x10, 0x10, 0x10, 0xFF, 0x00, 0x00}},
    {U'┐'_cp, {0x10, 0x10, 0x10, 0x1F, 0x00, 0x00}},
    {U'└'_cp, {0x00, 0x00, 0x00, 0xF0, 0x10, 0x10}},
    {U'┴'_cp, {0x10, 0x10, 0x38, 0xFC, 0x38, 0x10}},
    {U'┬'_cp, {0x10, 0x10, 0x38, 0x7F, 0x38, 0x10}},
    {U'├'_cp, {0x00, 0x00, 0x00, 0xFF, 0x10, 0x10}},
    {U'─'_cp, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10}},
    {U'┼'_cp, {0x10, 0x10, 0x38, 0xFF, 0x38, 0x10}},
    {U'┘'_cp, {0x10, 0x10, 0x10, 0xF0, 0x00, 0x00}},
    {U'┌'_cp, {0x00, 0x00, 0x00, 0x1F, 0x10, 0x10}},
};

std::vector<Text> WrittenRows(const std::vector<Text>& picture) {
    std::vector<Text> rows;
    for (const Text& row : picture) {
        Text written(TrimRight(row));
        std::ranges::transform(written, written.begin(), PrintableLetter);
        if (!written.empty()) rows.push_back(written);
    }
    return rows;
}

/// The head goes over the row twice: with the bit image, and with the printer's own characters.
Bytes PrintSchemeLine(Text row) {
    Bytes image(BytesView("\033K"_bytes));
    AppendWord(image, kGlyphWidth * static_cast<int>(row.size()));
    for (char& character : row) {
        const auto* glyph = std::ranges::find(kGlyphs, character, &PrinterGlyph::character);
        if (glyph == std::end(kGlyphs)) {
            image.append(kGlyphWidth, '\0');
        } else {
            for (const std::uint8_t column : glyph->columns) AppendByte(image, column);
            character = ' ';
        }
    }
    return std::move(image += '\r').append(BytesOf(row + kNewLine));
}

Text PrintedCoefficient(char name, int power, Real48 value) {
    return name + ('[' + IntegerText(power)) + "] "_cp + FormatRealRight(value, 8);
}

}  // namespace

char PrintableLetter(char letter) { return static_cast<std::uint8_t>(letter) < ' ' ? '?' : letter; }

Text SchemeText(const std::vector<Text>& picture) {
    Text text;
    for (const Text& row : WrittenRows(picture)) text += row + kNewLine;
    return text;
}

Bytes SchemePrintout(const std::vector<Text>& picture) {
    // Lines 8/72 inch apart, in plain pica.
    Bytes printout = {'\033', 'A', 8, '\033', '!', 0};
    for (const Text& row : WrittenRows(picture)) printout += PrintSchemeLine(row);
    return printout;
}

Text CoefficientsPrintout(char letter, const TransferFunction& function) {
    Text text =
        "Передаточная "_cp + PrintableLetter(letter) + "\r\n Числитель   Знаменатель\r\n"_cp;
    for (int power = function.Order(); power >= 0; --power) {
        const auto& [b, a] = function.pairs[power];
        text +=
            PrintedCoefficient('b', power, b) + ' ' + PrintedCoefficient('a', power, a) + kNewLine;
    }
    return text;
}

}  // namespace v2k::analyser
