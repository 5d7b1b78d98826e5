#include "console/dot_printer.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "platform/font.h"

namespace v2k::console {
namespace {

constexpr char kEscape = '\033';
constexpr char kCondensedOn = 0x0F;
constexpr char kCondensedOff = 0x12;

// In raster dots.
constexpr int kPinHeight = kPageResolution.height / 72;
constexpr int kPicaPitch = kPageResolution.width / 10;
constexpr int kCondensedPitch = kPageResolution.width * 7 / 120;
constexpr int kFontRows = 16;
constexpr int kFontRowHeight = 2;
/// From the top of a glyph to the top pin: capitals start there, as the bit images do.
constexpr int kHeadroom = 2 * kFontRowHeight;

/// Columns to the inch; 0 for a command that starts no bit image.
int ImageDensity(char command) {
    switch (command) {
        case 'K': return 60;
        case 'Y': return 120;
        case 'Z': return 240;
        default: return 0;
    }
}

/// The length of the character or command that the bytes begin with; it may exceed theirs.
std::size_t CommandLength(BytesView bytes) {
    ByteReader reader(bytes);
    if (reader.ReadByte() != kEscape) return 1;
    const char command = reader.ReadByte();
    if (ImageDensity(command) != 0) return 4 + reader.ReadWord();
    return command == 'A' || command == 'R' || command == '!' ? 3 : 2;
}

bool IsFramePiece(char character) {
    const char32_t picture = PictureOf(character);
    return picture >= U'─' && picture <= U'╬';
}

}  // namespace

void DotPrinter::Print(BytesView bytes) {
    unfinished_ += bytes;
    BytesView rest = unfinished_;
    for (std::size_t length = 0; (length = CommandLength(rest)) <= rest.size();) {
        Obey(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    unfinished_.erase(0, unfinished_.size() - rest.size());
}

std::vector<Page> DotPrinter::TakePages() {
    FeedPage();
    return std::exchange(pages_, {});
}

void DotPrinter::Obey(BytesView command) {
    switch (command[0]) {
        case kEscape: Escape(command[1], command.substr(2)); break;
        case kCondensedOn: condensed_ = true; break;
        case kCondensedOff: condensed_ = false; break;
        case '\r': head_.x = 0; break;
        case '\n': FeedLine(); break;
        case '\f': FeedPage(); break;
        default:
            if (static_cast<std::uint8_t>(command[0]) >= ' ') PrintCharacter(command[0]);
    }
}

/// "P" (ten characters to the inch) and "R" (the character set) select what is in force anyway.
void DotPrinter::Escape(char command, BytesView operands) {
    const std::uint8_t value = ByteReader(operands).ReadByte();
    switch (command) {
        case 'A': lineSpacing_ = value * kPinHeight; break;
        case 'E':
        case 'F': emphasised_ = command == 'E'; break;
        case 'G':
        case 'H': doubleStrike_ = command == 'G'; break;
        case '!':
            condensed_ = (value & 0x04) != 0;
            emphasised_ = (value & 0x08) != 0;
            doubleStrike_ = (value & 0x10) != 0;
            break;
        default:
            if (const int density = ImageDensity(command)) PrintImage(operands.substr(2), density);
    }
}

void DotPrinter::PrintCharacter(char character) {
    const int pitch = Pitch();
    if (head_.x + pitch > kPageSize.width) FeedLine();
    const Glyph glyph = GlyphOf(character, kFontRows);
    // A frame's strokes reach down to the next line.
    const int rows =
        std::max(kFontRows, IsFramePiece(character) ? lineSpacing_ / kFontRowHeight : 0);
    ForEachPoint({0, 0, kGlyphWidth, rows}, [&](Point p) {
        if ((glyph[std::min(p.y, kFontRows - 1)] << p.x & 0x80) == 0) return;
        const int left = p.x * pitch / kGlyphWidth;
        const int right = (p.x + 1) * pitch / kGlyphWidth;
        Strike({head_.x + left, head_.y + p.y * kFontRowHeight, right - left, kFontRowHeight});
    });
    head_.x += pitch;
}

/// Emphasis strikes again a little to the right, double strike a little lower.
void DotPrinter::Strike(Rect dot) {
    if (emphasised_) dot.width += Pitch() / kGlyphWidth / 2;
    if (doubleStrike_) ++dot.height;
    page_.Ink(dot);
}

void DotPrinter::PrintImage(BytesView columns, int columnsPerInch) {
    const int width = kPageResolution.width / columnsPerInch;
    for (const char pins : columns) {
        for (int pin = 0; pin < 8; ++pin) {
            if ((pins & 0x80 >> pin) == 0) continue;
            page_.Ink({head_.x, head_.y + kHeadroom + pin * kPinHeight, width, kPinHeight});
        }
        head_.x = std::min(head_.x + width, kPageSize.width);
    }
}

int DotPrinter::Pitch() const { return condensed_ ? kCondensedPitch : kPicaPitch; }

void DotPrinter::FeedLine() {
    head_ = {0, head_.y + lineSpacing_};
    if (head_.y + kFontRows * kFontRowHeight > kPageSize.height) FeedPage();
}

void DotPrinter::FeedPage() {
    if (!page_.IsBlank()) pages_.push_back(std::exchange(page_, {}));
    head_ = {};
}

}  // namespace v2k::console
