/*
 * Draws lines, circles, text and images into the pixel array of the console that the screen
 * context points to, in the colour and style of the context's pen. The shapes go through Plot,
 * which drops whatever falls off the screen of the current mode. Text is also kept as labels
 * beside its pixels, so drawing an image or clearing the screen has to drop labels as well as
 * pixels.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"
#include "platform/screen_context.h"

namespace v2k {
namespace {

constexpr int kPlanes = 4;
constexpr int kLabelHeight = 8;
/// By LineStyle: sixteen pixels of a line, repeated.
constexpr std::array<std::uint16_t, 4> kPatterns = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

bool OnScreen(const ScreenContext& screen, std::int64_t x, std::int64_t y) {
    const Size size = ScreenSize(screen);
    return x >= 0 && x < size.width && y >= 0 && y < size.height;
}

void Plot(ScreenContext& screen, std::int64_t x, std::int64_t y, std::uint8_t pixel) {
    if (OnScreen(screen, x, y)) screen.console->pixels[y][x] = pixel;
}

/// A line that runs along x at least as much as along y; a steep one comes transposed.
void FlatLine(ScreenContext& screen, Point from, Point to, bool transposed) {
    const Pen& pen = screen.pen;
    // Going left to right, the pattern starts at the left end whichever way the line was given.
    if (from.x > to.x) std::swap(from, to);
    const double run = static_cast<double>(to.x) - from.x;
    // The run is zero only for a single point, as the caller passes the longer axis as x.
    const double slope = run > 0 ? (static_cast<double>(to.y) - from.y) / run : 0;
    const std::uint16_t pattern = kPatterns[static_cast<int>(pen.style)];
    // The bounds keep a line with far-off ends to 641 steps. 640 exceeds every screen height too,
    // so they also serve a transposed line; Plot does the exact clipping.
    for (int x = std::max(from.x, 0); x <= std::min(to.x, kLargestScreen.width); ++x) {
        const std::int64_t step = std::int64_t{x} - from.x;
        // Bit 15 is the first pixel: 0xCCCC draws steps 0 and 1, skips 2 and 3, and so on. Steps
        // count from the line's true start, so clipping does not shift the pattern.
        if ((pattern << step % 16 & 0x8000) == 0) continue;
        const std::int64_t middle = from.y + std::llround(slope * static_cast<double>(step));
        for (std::int64_t y = middle - pen.Reach(); y <= middle + pen.Reach(); ++y) {
            transposed ? Plot(screen, y, x, pen.color) : Plot(screen, x, y, pen.color);
        }
    }
}

// Only a label's starting point counts: one that starts left of the area and runs into it stays.
// The rest close up in their order.
void ForgetLabelsIn(ConsoleState& console, Rect area) {
    auto* const first = console.labels.data();
    auto* const last = std::remove_if(first, first + console.labelCount, [=](const auto& label) {
        return area.Contains(label.position);
    });
    console.labelCount = static_cast<int>(last - first);
}

/// False for a text that a terminal must show as dots: a lone "." is a point of the graph.
bool RememberLabel(ScreenContext& screen, Point at, TextView text) {
    if (text == "."_cp) return false;
    ConsoleState& console = *screen.console;
    // This comes before the checks below, so that black text still removes the label it is drawn
    // over, and a replaced label frees its slot when the list is full.
    ForgetLabelsIn(console, {at.x, at.y, 1, 1});
    if (screen.pen.color == kBlack || console.labelCount == std::ssize(console.labels)) {
        return false;
    }
    GraphLabel label = {.position = at, .color = screen.pen.color};
    // Only the label is cut to its array's length; the pixels show the whole text.
    const TextView kept = text.substr(0, label.characters.size());
    std::ranges::copy(kept, label.characters.begin());
    label.length = kept.size();
    console.labels[console.labelCount] = label;
    ++console.labelCount;
    return true;
}

int PlaneBytes(int width) { return (width + 7) / 8; }

}  // namespace

void SetVideoMode(ScreenContext& screen, VideoMode mode) {
    ConsoleState& console = *screen.console;
    console.mode = mode;
    const Size size = ScreenSize(mode);
    console.mouse.position = {size.width / 2, size.height / 2};
    screen.pen = {};
    ClearDevice(screen);
}

VideoMode CurrentVideoMode(const ScreenContext& screen) { return screen.console->mode; }

Size ScreenSize(const ScreenContext& screen) { return ScreenSize(CurrentVideoMode(screen)); }

void SetColor(ScreenContext& screen, Color color) {
    // Two colours exist in this mode, so everything but black becomes white.
    screen.pen.color =
        CurrentVideoMode(screen) == VideoMode::Cga640x200 && color != kBlack ? kWhite : color;
}

void SetLineStyle(ScreenContext& screen, LineStyle style, Thickness thickness) {
    screen.pen.style = style;
    screen.pen.thickness = thickness;
}

void ClearDevice(ScreenContext& screen) {
    ConsoleState& console = *screen.console;
    console.pixels = {};
    console.cells = {};
    console.labelCount = 0;
    console.cursor = {1, 1};
}

void Line(ScreenContext& screen, Point from, Point to) {
    // The differences are taken in 64 bits, since those of two distant int coordinates could
    // overflow.
    if (std::abs(std::int64_t{to.x} - from.x) >= std::abs(std::int64_t{to.y} - from.y)) {
        FlatLine(screen, from, to, false);
    } else {
        FlatLine(screen, {from.y, from.x}, {to.y, to.x}, true);
    }
}

void Rectangle(ScreenContext& screen, Point corner, Point opposite) {
    // Each of the two remaining corners joins both given ones, which makes the four sides.
    for (const Point other : {Point{corner.x, opposite.y}, Point{opposite.x, corner.y}}) {
        Line(screen, corner, other);
        Line(screen, other, opposite);
    }
}

void Circle(ScreenContext& screen, Point center, int radius) {
    const Pen& pen = screen.pen;
    const int outer = std::min(radius + pen.Reach(), kLargestScreen.width);
    for (std::int64_t dy = -outer; dy <= outer; ++dy) {
        for (std::int64_t dx = -outer; dx <= outer; ++dx) {
            // A pixel belongs to the circle when its rounded distance is within the pen's reach of
            // the radius. With radius 5, the offset (3, 4) is exactly on it, while (4, 4) rounds
            // to 6 and needs a reach of 1.
            const auto off = std::llround(std::hypot(dx, dy)) - radius;
            if (std::abs(off) <= pen.Reach()) Plot(screen, center.x + dx, center.y + dy, pen.color);
        }
    }
}

void OutTextXY(ScreenContext& screen, Point at, TextView text) {
    const std::uint8_t pixel =
        screen.pen.color | (RememberLabel(screen, at, text) ? kTextPixel : 0);
    std::int64_t left = at.x;
    for (const char character : text) {
        const Glyph glyph = GlyphOf(character, kLabelHeight);
        for (std::int64_t row = 0; row < kLabelHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                if ((glyph[row] << column & 0x80) != 0)
                    Plot(screen, left + column, at.y + row, pixel);
            }
        }
        left += kGlyphWidth;
    }
}

Color GetPixel(const ScreenContext& screen, Point at) {
    // ForeOf keeps the low four bits, the colour without the mark of a text pixel.
    return OnScreen(screen, at.x, at.y) ? ForeOf(screen.console->pixels[at.y][at.x]) : kBlack;
}

std::optional<Size> SizeOfImage(BytesView image) {
    ByteReader reader(image);
    // The header holds width and height less one, and braces guarantee that the width is read
    // first.
    const Size size = {reader.ReadWord() + 1, reader.ReadWord() + 1};
    reader.ReadBytes(std::size_t{kPlanes} * PlaneBytes(size.width) * size.height);
    if (reader.Overran()) return std::nullopt;
    return size;
}

void PutImage(ScreenContext& screen, Point topLeft, BytesView image) {
    const auto size = SizeOfImage(image);
    if (!size) return;
    ForgetLabelsIn(*screen.console, {topLeft.x, topLeft.y, size->width, size->height});
    const int planeBytes = PlaneBytes(size->width);
    ByteReader rows(image.substr(4));
    for (int y = 0; y < size->height; ++y) {
        const BytesView row = rows.ReadBytes(kPlanes * planeBytes);
        for (int x = 0; x < size->width; ++x) {
            int color = 0;
            for (int plane = 0; plane < kPlanes; ++plane) {
                // A row holds its four planes one after another, the highest colour bit first. For
                // x = 10 the bit is number 5 of byte 1 in each plane.
                color = color << 1 | (row[plane * planeBytes + x / 8] >> (7 - x % 8) & 1);
            }
            Plot(screen, topLeft.x + x, topLeft.y + y, color);
        }
    }
}

}  // namespace v2k
