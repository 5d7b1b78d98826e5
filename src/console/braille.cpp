/*
 * Turns the pixels of a graph into one Braille character per tile. For each tile, BrailleTile
 * settles a single background, then shows TileDots the pixels under each of the eight dots.
 * TileDots sorts whatever differs from that background into solid and faint ink, and ToTile picks
 * a character and colors from the two. The frame is only read, and the result depends on nothing
 * but the frame and the number of tiles.
 */
#include "console/braille.h"

#include <algorithm>

namespace v2k::console {
namespace {

constexpr char32_t kBlankBraille = U'\u2800';
constexpr Size kDots = {2, 4};
// Indexed by row, then column. Each entry is a bit of its own, so dots combine with "or" and the
// sum with kBlankBraille is the character.
constexpr std::array<std::array<int, kDots.width>, kDots.height> kDotBits = {
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

/// Pixels counted by colour.
struct Tally {
    // In a tie the lowest color number wins, as max_element returns the first maximum.
    Color Commonest() const {
        return static_cast<Color>(std::ranges::max_element(counts) - counts.begin());
    }

    std::array<int, 16> counts{};
};

struct Ink {
    int dots = 0;
    Tally colors;
};

Color ColorAt(const Frame& frame, Point at) {
    const std::uint8_t pixel = frame.PixelAt(at);
    return (pixel & kTextPixel) != 0 ? kBlack : ForeOf(pixel);
}

/// The pixels under one piece of a screen that is cut into `pieces`; never none.
Rect PixelsUnder(Point piece, Size pieces, Size screen) {
    // Each end is computed like the next piece's start, so pieces meet without gaps: 640 pixels in
    // 200 pieces give 0 to 3, then 3 to 6. With more pieces than pixels, neighbours share a pixel.
    const Point from = {piece.x * screen.width / pieces.width,
                        piece.y * screen.height / pieces.height};
    const Point to = {(piece.x + 1) * screen.width / pieces.width,
                      (piece.y + 1) * screen.height / pieces.height};
    return {from.x, from.y, std::max(to.x - from.x, 1), std::max(to.y - from.y, 1)};
}

/// Judged with the surroundings, and in favour of black, so that a thick line is no background.
Color BackgroundOf(const Frame& frame, Rect pixels) {
    const Size screen = ScreenSize(frame.mode);
    const Rect around = pixels.Grown(4);
    Tally tally;
    for (int y = std::max(around.y, 0); y <= std::min(around.Bottom(), screen.height - 1); y += 2) {
        for (int x = std::max(around.x, 0); x <= std::min(around.Right(), screen.width - 1);
             x += 2) {
            ++tally.counts[ColorAt(frame, {x, y})];
        }
    }
    // So 12 black samples, counted as 24, outweigh 20 of another color.
    tally.counts[kBlack] *= 2;
    return tally.Commonest();
}

/// A dash of a dotted line, or two that cross: at most four pixels that touch no others of their
/// colour. A square of four is a plotted point.
bool IsSpeck(const Frame& frame, Point start) {
    // A flood fill over the eight neighbours of each pixel found. It gives up at a fifth pixel,
    // which keeps the cost small on long lines and filled areas.
    const Size screen = ScreenSize(frame.mode);
    const Color color = ColorAt(frame, start);
    std::array<Point, 4> found = {start};
    auto* end = found.begin() + 1;
    for (const auto* next = found.begin(); next != end; ++next) {
        for (int i = 0; i < 9; ++i) {
            const Point p = *next + Point{i % 3 - 1, i / 3 - 1};
            if (!Rect{0, 0, screen.width, screen.height}.Contains(p)) continue;
            if (ColorAt(frame, p) != color || std::find(found.begin(), end, p) != end) continue;
            if (end == found.end()) return false;
            *end++ = p;
        }
    }
    if (end != found.end()) return true;
    // Four distinct pixels that span no more than two columns and two rows can only be the square.
    const auto [left, right] = std::ranges::minmax(found, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(found, {}, &Point::y);
    return right.x - left.x > 1 || bottom.y - top.y > 1;
}

Color Dimmed(Color color) {
    // kDarkGray itself stays, since the subtraction would make it color 0.
    return color > kDarkGray ? static_cast<Color>(color - kDarkGray) : color;
}

/// Gathers the dots of one tile.
class TileDots {
public:
    TileDots(const Frame& frame, Color back) : frame_(frame), back_(back) {}

    void Look(Rect pixels, int dot) {
        for (int y = pixels.y; y <= pixels.Bottom(); ++y) {
            for (int x = pixels.x; x <= pixels.Right(); ++x) {
                const Color color = ColorAt(frame_, {x, y});
                if (color == back_) continue;
                Ink& ink = IsSpeck(frame_, {x, y}) ? faint_ : solid_;
                ink.dots |= dot;
                ++ink.colors.counts[color];
            }
        }
    }

    Tile ToTile() const {
        if (solid_.dots != 0) {
            return {kBlankBraille + solid_.dots, Colors(solid_.colors.Commonest(), back_),
                    Content::Stroke};
        }
        // Isolates the lowest set bit, so 0x12 becomes 0x02, and 0 stays 0 for a tile without ink.
        const int firstDot = faint_.dots & -faint_.dots;
        if (firstDot == 0) return {U' ', Colors(kLightGray, back_)};
        return {kBlankBraille + firstDot, Colors(Dimmed(faint_.colors.Commonest()), back_)};
    }

private:
    const Frame& frame_;
    Color back_;
    Ink solid_;
    Ink faint_;
};

Tile BrailleTile(const Frame& frame, Point at, Size tiles) {
    const Size screen = ScreenSize(frame.mode);
    const Size allDots = {tiles.width * kDots.width, tiles.height * kDots.height};
    const Rect pixels = PixelsUnder(at, tiles, screen);
    // One background serves all eight dots, because a tile has room for just one.
    TileDots dots(frame, BackgroundOf(frame, pixels));
    for (int y = 0; y < kDots.height; ++y) {
        for (int x = 0; x < kDots.width; ++x) {
            const Point dot = {at.x * kDots.width + x, at.y * kDots.height + y};
            dots.Look(PixelsUnder(dot, allDots, screen), kDotBits[y][x]);
        }
    }
    Tile tile = dots.ToTile();
    tile.pixel = {pixels.x + pixels.width / 2, pixels.y + pixels.height / 2};
    return tile;
}

}  // namespace

void DrawBraille(const Frame& frame, Tiles& tiles) {
    const Rect area = tiles.Area();
    ForEachPoint(area, [&](Point at) {
        // Replaces the whole tile, so texts have to be written afterwards. WriteLabels also relies
        // on the Content::Stroke set here.
        tiles[at] = BrailleTile(frame, at, {area.width, area.height});
    });
}

}  // namespace v2k::console
