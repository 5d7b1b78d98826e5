/*
 * Lays out a frame as tiles for a terminal of a given size. A terminal too small for the screen
 * gets nothing but a request to enlarge it. Otherwise a text screen is centred, while a graph may
 * use the whole terminal. The notice is written last, over the bottom lines of either.
 */
#include "console/terminal_picture.h"

#include <algorithm>

#include "console/braille.h"
#include "console/graph_texts.h"

namespace v2k::console {
namespace {

constexpr Attribute kPointerColors = Colors(kBlack, kYellow);

void WriteLines(Tiles& tiles, Point corner, const std::vector<Text>& lines, Attribute colors) {
    for (int y = 0; y < std::ssize(lines); ++y) {
        for (int x = 0; x < std::ssize(lines[y]); ++x) {
            const Point at = corner + Point{x, y};
            // A notice taller than the terminal starts above row 0, and its first lines are cut
            // here.
            if (!tiles.Area().Contains(at)) continue;
            tiles[at] = {PictureOf(lines[y][x]), colors, Content::Words, tiles[at].pixel};
        }
    }
}

void AskToGrow(Tiles& tiles) {
    const Rect area = tiles.Area();
    const Text request = "Увеличьте окно терминала до 80x25 (сейчас "_cp + IntegerText(area.width) +
                         'x' + IntegerText(area.height) + ")."_cp;
    WriteLines(tiles, {0, 0}, WrapLines(request, area.width), Colors(kWhite, kBlack));
}

/// The margin around the screen stands for the nearest cell.
void LayOutCells(const Frame& frame, Rect screen, Tiles& tiles) {
    const Point shift = screen.TopLeft() - kWholeScreen.TopLeft();
    ForEachPoint(tiles.Area(), [&](Point at) {
        // Cells count from 1, so a tile left of the screen is clamped to column 1, and one right
        // of it to kColumns.
        const Tile nearest = TileOfCell(
            frame, {std::clamp(at.x - shift.x, 1, kColumns), std::clamp(at.y - shift.y, 1, kRows)});
        tiles[at] = screen.Contains(at) ? nearest : Tile{.pixel = nearest.pixel};
    });
    tiles.cursor = frame.cursor + shift;
    tiles.cursorShape = frame.cursorShape;
}

/// What lies under the pointer stays in sight.
void MarkPointer(Tiles& tiles, Point at) {
    if (!tiles.Area().Contains(at)) return;
    Tile& tile = tiles[at];
    tile.colors = kPointerColors;
    if (tile.character == U' ') tile.character = U'┼';
}

void LayOutGraph(const Frame& frame, Tiles& tiles) {
    DrawBraille(frame, tiles);
    WriteCellTexts(frame, tiles);
    WriteLabels(frame, tiles);
    // Marked last, so that neither dots nor labels cover the pointer.
    if (frame.pointer) MarkPointer(tiles, tiles.Over(*frame.pointer, ScreenSize(frame.mode)));
}

}  // namespace

Tiles LayOutFrame(const Frame& frame, Size terminal) {
    Tiles tiles(terminal);
    if (!HoldsScreen(terminal)) {
        AskToGrow(tiles);
        return tiles;
    }
    // An 80x25 screen in a 100x30 terminal starts at column 10 and row 2; the odd row is left
    // below.
    const Rect middle =
        kWholeScreen.MovedTo({(terminal.width - kColumns) / 2, (terminal.height - kRows) / 2});
    frame.IsGraph() ? LayOutGraph(frame, tiles) : LayOutCells(frame, middle, tiles);
    const int bottom = (frame.IsGraph() ? tiles.Area() : middle).Bottom();
    const int lines = std::ssize(frame.notice);
    // With the bottom at row 24, two lines start at row 23, so the last one lies on the bottom
    // row.
    WriteLines(tiles, {middle.x, bottom + 1 - lines}, frame.notice, kNoticeColors);
    return tiles;
}

}  // namespace v2k::console
