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

    bool IsNumber() const { return text.find_first_not_of("0123456789+-.eE"_cp) == TextView::npos; }
};

/// Wide gaps cut a text into labels of their own, so that what is drawn in a gap stays in sight.
void AppendPieces(const GraphLabel& label, std::vector<Label>& labels) {
    const TextView whole = label.View();
    for (std::size_t at = 0; (at = whole.find_first_not_of(' ', at)) != TextView::npos;) {
        const TextView text = TrimRight(whole.substr(at, whole.find("   "_cp, at) - at));
        const Point offset = {static_cast<int>(at) * kGlyphWidth, kAnchorDepth};
        labels.push_back({text, label.position + offset, label.color});
        at += text.size();
    }
}

/// In reading order, without those that a box of cells hides.
std::vector<Label> VisibleLabels(const Frame& frame) {
    const Size screen = ScreenSize(frame.mode);
    const Rect reach = Rect{0, 0, screen.width, screen.height}.Grown(kLabelHeight);
    std::vector<Label> labels;
    for (const GraphLabel& label : frame.labels) {
        if (reach.Contains(label.position)) AppendPieces(label, labels);
    }
    for (Label& label : labels) {
        label.anchor = {std::clamp(label.anchor.x, 0, screen.width - 1),
                        std::clamp(label.anchor.y, 0, screen.height - 1)};
    }
    std::erase_if(
        labels, [covered = TextCells(frame), cell = CellSize(frame.mode)](const Label& label) {
            return covered[label.anchor.y / cell.height + 1][label.anchor.x / cell.width + 1];
        });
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

/// Away from its own row a label would read as part of a line of text there, so it keeps its own
/// length clear of words on either side.
bool JoinsNoLine(const Tiles& tiles, Point at, int length) {
    return ShareOf(Content::Words, tiles, at - Point{length, 0}, 3 * length) == 0;
}

/// A number marks a place on an axis and may not stray; words make way downwards, keeping order.
std::vector<int> RowShifts(const Label& label) {
    if (label.IsNumber()) return {0, 1};
    return {0, 1, 2, 3, 4, 5, 6, -1, -2, -3};
}

Point Home(const Tiles& tiles, const Label& label, Size screen) {
    const Point home = tiles.Over(label.anchor, screen);
    return {std::min(home.x, tiles.Area().width - static_cast<int>(std::ssize(label.text))),
            home.y};
}

std::optional<Point> FindRoom(const Tiles& tiles, const Label& label, Point home) {
    const int length = std::ssize(label.text);
    for (const int down : RowShifts(label)) {
        for (const int right : {0, 1, -1, 2, -2}) {
            const Point at = home + Point{right, down};
            if (HasRoom(tiles, at, length) && (down == 0 || JoinsNoLine(tiles, at, length))) {
                return at;
            }
        }
    }
    return std::nullopt;
}

void Write(Tiles& tiles, Point at, const Label& label) {
    for (const char character : label.text) {
        Tile& tile = tiles[{at.x++, at.y}];
        tile = {PictureOf(character), Colors(label.color, kBlack), Content::Words, tile.pixel};
    }
}

void Erase(Tiles& tiles, const Tiles& unlabelled, Point at, const Label& label) {
    ForEachPoint({at.x, at.y, static_cast<int>(std::ssize(label.text)), 1},
                 [&](Point p) { tiles[p] = unlabelled[p]; });
}

/// A label that shares its row with a level axis would hide the roots on it, so it steps down.
void UncoverAxis(Tiles& tiles, const Tiles& unlabelled, Point at, const Label& label) {
    const int length = std::ssize(label.text);
    const Point below = at + Point{0, 1};
    if (ShareOf(Content::Stroke, unlabelled, at, length) < 1) return;
    if (!HasRoom(tiles, below, length) || !JoinsNoLine(tiles, below, length)) return;
    Erase(tiles, unlabelled, at, label);
    Write(tiles, below, label);
}

struct Placed {
    Point at;
    Label label;
    /// Off the row that it belongs to.
    bool moved = false;
};

/// A label that has moved into a row gives way to those that belong there, which would otherwise
/// read as one line with it.
void MakeWayFor(Tiles& tiles, const Tiles& unlabelled, std::vector<Placed>& placed,
                const Placed& home) {
    std::erase_if(placed, [&](const Placed& other) {
        const int length = std::ssize(other.label.text);
        const bool joins = other.moved && other.at.y == home.at.y &&
                           home.at.x + std::ssize(home.label.text) >= other.at.x - length &&
                           home.at.x <= other.at.x + 2 * length;
        if (joins) Erase(tiles, unlabelled, other.at, other.label);
        return joins;
    });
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
    const Tiles unlabelled = tiles;
    std::vector<Placed> placed;
    for (const Label& label : VisibleLabels(frame)) {
        const Point home = Home(tiles, label, ScreenSize(frame.mode));
        const auto room = FindRoom(tiles, label, home);
        if (!room) continue;
        const Placed here = {*room, label, room->y != home.y};
        if (!here.moved) MakeWayFor(tiles, unlabelled, placed, here);
        Write(tiles, here.at, label);
        placed.push_back(here);
    }
    for (const auto& [at, label, moved] : placed) UncoverAxis(tiles, unlabelled, at, label);
}

}  // namespace v2k::console
