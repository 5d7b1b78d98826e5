/*
 * Draws a frame into a bitmap of palette indices and scales it to the window's colours. PaintFrame
 * lays down cells or pixels, then the pointer, then the notice, so that each covers what came
 * before. PictureArea places the picture in the window, and a Scaler delivers it there as RGB, one
 * row at a time.
 */
#include "console/window_picture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/font.h"

namespace v2k::console {
namespace {

constexpr int kFontHeight = 16;

constexpr std::array<Rgb, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void PaintGlyph(Bitmap& bitmap, Point corner, const Glyph& glyph, int height, Attribute colors) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < kGlyphWidth; ++x) {
            // The highest bit is the leftmost pixel: a row of 0x20 lights only x = 2.
            const bool lit = (glyph[y] << x & 0x80) != 0;
            bitmap[corner.y + y][corner.x + x] = lit ? ForeOf(colors) : BackOf(colors);
        }
    }
}

/// The cursor inverts, so that the character under a block can still be read.
Glyph WithCursor(Glyph glyph, CursorShape shape) {
    if (shape == CursorShape::Hidden) return glyph;
    // Any visible shape other than a block is an underline in the two lowest rows, 14 and 15.
    const int top = shape == CursorShape::Block ? 0 : kFontHeight - 2;
    for (int y = top; y < kFontHeight; ++y) glyph[y] = ~glyph[y];
    return glyph;
}

Glyph GlyphAt(const Frame& frame, Point at) {
    const char character = frame.CellAt(at).character;
    const Glyph glyph = frame.junctionGlyphs && IsJunction(character)
                            ? JunctionGlyphOf(character)
                            : GlyphOf(character, kFontHeight);
    return at == frame.cursor ? WithCursor(glyph, frame.cursorShape) : glyph;
}

Bitmap PaintCells(const Frame& frame) {
    Bitmap bitmap(kRows * kFontHeight);
    // Cells count from 1 and pixels from 0, so cell row 2 starts at pixel row 16.
    for (int y = 1; y <= kRows; ++y) {
        for (int x = 1; x <= kColumns; ++x) {
            PaintGlyph(bitmap, {(x - 1) * kGlyphWidth, (y - 1) * kFontHeight},
                       GlyphAt(frame, {x, y}), kFontHeight, frame.CellAt({x, y}).attribute);
        }
    }
    return bitmap;
}

Bitmap PaintPixels(const Frame& frame) {
    Bitmap bitmap(ScreenSize(frame.mode).height);
    for (int y = 0; y < std::ssize(bitmap); ++y) {
        for (int x = 0; x < kLargestScreen.width; ++x) bitmap[y][x] = ForeOf(frame.PixelAt({x, y}));
    }
    return bitmap;
}

/// Cross-hairs with an open middle, which leaves the point aimed at in sight.
void PaintPointer(Bitmap& bitmap, Point at) {
    constexpr int kGap = 3;
    constexpr int kReach = 9;
    const Rect screen = {0, 0, kLargestScreen.width, static_cast<int>(bitmap.size())};
    for (int step = kGap; step <= kReach; ++step) {
        for (const Point arm : {Point{step, 0}, {-step, 0}, {0, step}, {0, -step}}) {
            const Point p = at + arm;
            if (screen.Contains(p)) bitmap[p.y][p.x] = kYellow;
        }
    }
}

void PaintNotice(Bitmap& bitmap, const Frame& frame) {
    const int height = frame.mode == VideoMode::Cga640x200 ? 8 : kFontHeight;
    // The last line ends at the bottom edge: two lines on 400 rows start at row 368. If the notice
    // is taller than the screen, top starts below zero and the upper lines are skipped.
    int top = std::ssize(bitmap) - std::ssize(frame.notice) * height;
    for (const Text& line : frame.notice) {
        for (int x = 0; x < kColumns && top >= 0; ++x) {
            PaintGlyph(bitmap, {x * kGlyphWidth, top}, GlyphOf(line[x], height), height,
                       kNoticeColors);
        }
        top += height;
    }
}

}  // namespace

Bitmap PaintFrame(const Frame& frame) {
    Bitmap bitmap = frame.IsGraph() ? PaintPixels(frame) : PaintCells(frame);
    if (frame.pointer) PaintPointer(bitmap, *frame.pointer);
    PaintNotice(bitmap, frame);
    return bitmap;
}

Rect PictureArea(Size window) {
    // A window of 1000 x 600 gives a picture of 800 x 600 at x = 100. At least one pixel is kept
    // each way, since Nearest divides by the size.
    const int width = std::max(1, std::min(window.width, window.height * 4 / 3));
    const int height = std::max(1, width * 3 / 4);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

// Keeps a reference, so the bitmap must outlive the scaler.
Scaler::Scaler(const Bitmap& bitmap, Size size)
    : bitmap_(bitmap),
      columns_(size.width),
      rowsFrom_(static_cast<int>(bitmap.size())),
      rowsTo_(size.height),
      pixels_(size.width) {
    for (int x = 0; x < size.width; ++x) columns_[x] = Nearest(x, size.width, kLargestScreen.width);
}

bool Scaler::RowIsSameIn(const Bitmap& other, int y) const {
    // The row indexes both bitmaps unchecked, so the other must have as many rows. Comparing
    // indices spares the conversion to RGB.
    const int row = Nearest(y, rowsTo_, rowsFrom_);
    return std::memcmp(bitmap_[row].data(), other[row].data(), sizeof(BitmapRow)) == 0;
}

std::span<const Rgb> Scaler::Row(int y) {
    const int row = Nearest(y, rowsTo_, rowsFrom_);
    // When enlarging, neighbouring window rows share a screen row: from 200 to 400 rows, rows 0
    // and 1 both show row 0. The initial -1 matches no row, so the first call fills the pixels.
    if (std::exchange(source_, row) == row) return pixels_;
    const BitmapRow& colors = bitmap_[row];
    std::ranges::transform(columns_, pixels_.begin(), [&](int x) { return kPalette[colors[x]]; });
    return pixels_;
}

}  // namespace v2k::console
