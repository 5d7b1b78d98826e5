#include "console/graph_texts.h"

#include <algorithm>
#include <utility>

#include "platform/font.h"

namespace v2k::console {
namespace {

constexpr int kLabelHeight = 8;
/// The charts put a tick this far below the top of its label; both must land in one row.
constexpr int kAnchorDepth = 2;

/// Which cells hold text, by row and column from 1, with an empty rim.
using CellMask = std::array<std::array<bool, kColumns + 2>, kRows + 2>;

/// The cell was written, if only with a blank, and has not been drawn over.
bool IsWritten(const Frame& frame, Point at) {
    const Size cell = CellSize(frame.mode);
    const Point corner = {(at.x - 1) * cell.width, (at.y - 1) * cell.height};
    int count = 0;
    for (int y = 0; y < cell.height; ++y) {
        count += (frame.PixelAt(corner + Point{y % cell.width, y}) & kTextPixel) != 0 ? 1 : 0;
    }
    return 4 * count >= 3 * cell.height;
}

bool IsVisible(const Frame& frame, Point at) {
    const Tile tile = TileOfCell(frame, at);
    return tile.character != U' ' || BackOf(tile.colors) != kBlack;
}

/// The visible cells, and the written blanks between them.
CellMask TextCells(const Frame& frame) {
    CellMask mask{};
    for (int y = 1; y <= kRows; ++y) {
        std::optional<int> textSince;
        for (int x = 1; x <= kColumns; ++x) {
            if (IsVisible(frame, {x, y})) {
                std::fill(&mask[y][textSince.value_or(x)], &mask[y][x + 1], true);
                textSince = x;
            } else if (textSince && !IsWritten(frame, {x, y})) {
                textSince.reset();
            }
        }
    }
    return mask;
}

/// Takes the cells that are joined to `start` out of the mask.
std::vector<Point> TakeBlock(CellMask& mask, Point start) {
    std::vector<Point> block;
    const auto take = [&](Point at) {
        if (std::exchange(mask[at.y][at.x], false)) block.push_back(at);
    };
    take(start);
    for (std::size_t done = 0; done != block.size();) {
        const Point at = block[done++];
        for (int i = 0; i < 9; ++i) take(at + Point{i % 3 - 1, i / 3 - 1});
    }
    return block;
}

struct Label {
    TextView text;
    /// At its left end, in pixels.
    Point anchor;
    Color color = kWhite;

    bool IsNumber() const { return text.find_first_not_of("0123456789+-.eE") == TextView::npos; }
};

/// Without outer blanks and without those that a box of cells hides; in reading order.
std::vector<Label> VisibleLabels(const Frame& frame) {
    const Size screen = ScreenSize(frame.mode);
    const Size cell = CellSize(frame.mode);
    const CellMask covered = TextCells(frame);
    std::vector<Label> labels;
    for (const GraphLabel& label : frame.labels) {
        const TextView text = TrimRight(TrimLeft(label.View()));
        const Rect reach = Rect{0, 0, screen.width, screen.height}.Grown(kLabelHeight);
        if (text.empty() || !reach.Contains(label.position)) continue;
        const int indent = label.View().find_first_not_of(' ') * kGlyphWidth;
        const Point anchor = {std::clamp(label.position.x + indent, 0, screen.width - 1),
                              std::clamp(label.position.y + kAnchorDepth, 0, screen.height - 1)};
        if (covered[anchor.y / cell.height + 1][anchor.x / cell.width + 1]) continue;
        labels.push_back({text, anchor, label.color});
    }
    std::ranges::stable_sort(
        labels, {}, [](const Label& label) { return std::pair(label.anchor.y, label.anchor.x); });
    return labels;
}

/// The share of a label's tiles, and of one more at each end, that hold this.
double ShareOf(Content content, const Tiles& tiles, Point at, int length) {
    const int first = std::max(at.x - 1, 0);
    const int last = std::min(at.x + length, tiles.Area().Right());
    int count = 0;
    for (int x = first; x <= last; ++x) count += tiles[{x, at.y}].content == content ? 1 : 0;
    return count / (last - first + 1.0);
}

/// Not even next to another text, since two numbers side by side would read as a third.
bool HasRoom(const Tiles& tiles, Point at, int length) {
    return tiles.Area().Contains(at) && tiles.Area().Contains(at + Point{length - 1, 0}) &&
           ShareOf(Content::Words, tiles, at, length) == 0;
}

/// A number marks a place on an axis and may not stray; words make way downwards, keeping order.
/// What stands just under a level line stays under it, or it would hide the roots on that axis.
std::vector<int> RowShifts(const Label& label, bool onLevelLine) {
    std::vector<int> shifts = {0, 1};
    if (onLevelLine) std::swap(shifts[0], shifts[1]);
    if (!label.IsNumber()) shifts.insert(shifts.end(), {2, 3, 4, 5, 6, -1, -2, -3});
    return shifts;
}

std::optional<Point> FindRoom(const Tiles& tiles, const Label& label, Size screen) {
    const int length = std::ssize(label.text);
    Point home = tiles.Over(label.anchor, screen);
    home.x = std::min(home.x, tiles.Area().width - length);
    for (const int down : RowShifts(label, ShareOf(Content::Stroke, tiles, home, length) == 1)) {
        for (const int right : {0, 1, -1, 2, -2}) {
            const Point at = home + Point{right, down};
            if (HasRoom(tiles, at, length)) return at;
        }
    }
    return std::nullopt;
}

}  // namespace

Tile TileOfCell(const Frame& frame, Point at) {
    const auto [character, colors] = frame.CellAt(at);
    const Size cell = CellSize(frame.mode);
    return {
        .character = frame.junctionGlyphs && IsJunction(character) ? U'⊕' : PictureOf(character),
        .colors = ShownColors(colors, frame.mode),
        .content = Content::Words,
        .pixel = {(at.x - 1) * cell.width + cell.width / 2,
                  (at.y - 1) * cell.height + cell.height / 2}};
}

void WriteCellTexts(const Frame& frame, Tiles& tiles) {
    CellMask mask = TextCells(frame);
    ForEachPoint(kWholeScreen, [&](Point start) {
        const std::vector<Point> block = TakeBlock(mask, start);
        if (block.empty()) return;
        const Point corner = {std::ranges::min(block, {}, &Point::x).x, start.y};
        // By the middle of its first row, which keeps it clear of a graph that ends just above.
        const Point place = tiles.Over({corner.x - 1, 2 * corner.y - 1}, {kColumns, 2 * kRows});
        for (const Point at : block) tiles[place + at - corner] = TileOfCell(frame, at);
    });
}

void WriteLabels(const Frame& frame, Tiles& tiles) {
    for (const Label& label : VisibleLabels(frame)) {
        const auto room = FindRoom(tiles, label, ScreenSize(frame.mode));
        for (int i = 0; room && i < std::ssize(label.text); ++i) {
            Tile& tile = tiles[*room + Point{i, 0}];
            tile = {PictureOf(label.text[i]), Colors(label.color, kBlack), Content::Words,
                    tile.pixel};
        }
    }
}

}  // namespace v2k::console
