/*
 * Writes text into the console's grid of cells and, in the modes with pixels, paints the glyph of
 * each written cell as well. Cell writes pass through PutCell or PutRow, which clip to the screen,
 * except for the fast row copy in ScrollUp. The Write family moves the cursor in the shared
 * console state and wraps and scrolls within a window, while WriteAt and the fills leave the
 * cursor alone. That cursor is kept in screen coordinates; CursorPos and SetCursorPos translate it
 * to and from the output window.
 */
#include "platform/text_screen.h"

#include <algorithm>
#include <cstdint>

#include "platform/font.h"

namespace v2k {
namespace {

// Cells count from 1 and pixels from 0: with cells of 8 by 16, the cell {3, 2} starts at pixel
// {16, 16}.
Rect PixelsOf(const ConsoleState& console, Rect cells) {
    const Size cell = CellSize(console.mode);
    return {(cells.x - 1) * cell.width, (cells.y - 1) * cell.height, cells.width * cell.width,
            cells.height * cell.height};
}

bool HasPixel(const ConsoleState& console, Point p) {
    const Size screen = ScreenSize(console.mode);
    return Rect{0, 0, screen.width, screen.height}.Contains(p);
}

// The highest bit of a glyph row is its leftmost pixel, so each column shifts its own bit up to
// 0x80. Nothing is clipped here: the cell must lie on the screen, which PutCell and PutRow ensure.
void DrawCell(ConsoleState& console, Point at, Cell cell) {
    const Rect box = PixelsOf(console, {at.x, at.y, 1, 1});
    const int height = std::min(box.height, 16);
    const Glyph glyph = GlyphOf(cell.character, height);
    const Attribute colors = ShownColors(cell.attribute, console.mode);
    ForEachPoint(box, [&](Point p) {
        // In a cell taller than the font the last row repeats, so that frames stay closed.
        const bool lit = (glyph[std::min(p.y - box.y, height - 1)] << (p.x - box.x) & 0x80) != 0;
        console.pixels[p.y][p.x] = kTextPixel | (lit ? ForeOf(colors) : BackOf(colors));
    });
}

void ScrollUp(ScreenContext& screen, Rect window, Attribute colors) {
    ConsoleState& console = *screen.console;
    // With both corners on the screen, the direct indexing below stays in bounds. Any other
    // window, or a mode with pixels, goes through PutCell, which clips and redraws.
    const bool onScreen = kWholeScreen.Contains(window.TopLeft()) &&
                          kWholeScreen.Contains({window.Right(), window.Bottom()});
    if (console.mode == VideoMode::Cells && onScreen) {
        // Row by row: running text scrolls the whole screen at every line.
        for (int y = window.y; y < window.Bottom(); ++y) {
            // Index y is the row below row y: for y = 1, row 2 is copied over row 1. Going
            // downwards, each row is read before it is overwritten.
            const auto& below = console.cells[y];
            std::copy(below.begin() + window.x - 1, below.begin() + window.Right(),
                      console.cells[y - 1].begin() + window.x - 1);
        }
    } else {
        ForEachPoint({window.x, window.y, window.width, window.height - 1}, [&](Point at) {
            PutCell(screen, at, CellAt(screen, at + Point{0, 1}));
        });
    }
    FillCells(screen, {window.x, window.Bottom(), window.width, 1}, {' ', colors});
}

// The column stays as it is. On the bottom row the cursor stays too, and the text moves up
// instead.
void FeedLine(ScreenContext& screen, Rect window, Attribute colors) {
    Point& cursor = screen.console->cursor;
    if (cursor.y < window.Bottom()) {
        ++cursor.y;
    } else {
        ScrollUp(screen, window, colors);
    }
}

/// Puts cells into one row from `at` on, clipped to the screen: `cell(i, old)` gives the i-th from
/// the one that it replaces. Each row of the cell memory is reached once, not once for each cell.
template <typename CellOf>
void PutRow(ScreenContext& screen, Point at, int count, const CellOf& cell) {
    if (at.y < 1 || at.y > kRows) return;
    ConsoleState& console = *screen.console;
    auto& row = console.cells[at.y - 1];
    // In 64 bits, a large count cannot overflow the sum before it is cut to the last column.
    const auto last = std::min<std::int64_t>(std::int64_t{at.x} + count - 1, kColumns);
    const bool drawn = console.mode != VideoMode::Cells;
    // Cells left of the screen are skipped, not shifted: from at.x = -1, the first one written is
    // column 1, with i = 2.
    for (int x = std::max(at.x, 1); x <= last; ++x) {
        row[x - 1] = cell(x - at.x, row[x - 1]);
        if (drawn) DrawCell(console, {x, at.y}, row[x - 1]);
    }
}

void WriteCharacter(ScreenContext& screen, Rect window, Cell cell) {
    Point& cursor = screen.console->cursor;
    PutCell(screen, cursor, cell);
    // The wrap comes right after the last column is filled, not before the next character, so
    // filling the bottom right corner scrolls at once.
    if (++cursor.x <= window.Right()) return;
    cursor.x = window.x;
    FeedLine(screen, window, cell.attribute);
}

}  // namespace

Cell CellAt(const ScreenContext& screen, Point at) {
    return kWholeScreen.Contains(at) ? screen.console->cells[at.y - 1][at.x - 1] : Cell{};
}

void PutCell(ScreenContext& screen, Point at, Cell cell) {
    if (!kWholeScreen.Contains(at)) return;
    ConsoleState& console = *screen.console;
    console.cells[at.y - 1][at.x - 1] = cell;
    if (console.mode != VideoMode::Cells) DrawCell(console, at, cell);
}

// Keeps the colours already there. Control characters are put as glyphs, not obeyed as in
// WriteInto.
void WriteAt(ScreenContext& screen, Point at, TextView text) {
    PutRow(screen, at, static_cast<int>(text.size()), [text](int i, Cell old) {
        return Cell{text[i], old.attribute};
    });
}

void WriteAt(ScreenContext& screen, Point at, TextView text, Attribute colors) {
    PutRow(screen, at, static_cast<int>(text.size()), [text, colors](int i, Cell) {
        return Cell{text[i], colors};
    });
}

void FillAttribute(ScreenContext& screen, Point at, int count, Attribute colors) {
    PutRow(screen, at, count, [colors](int, Cell old) { return Cell{old.character, colors}; });
}

void FillCells(ScreenContext& screen, Rect area, Cell cell) {
    for (int y = area.y; y <= area.Bottom(); ++y) {
        PutRow(screen, {area.x, y}, area.width, [cell](int, Cell) { return cell; });
    }
}

SavedRect SaveScreenRect(const ScreenContext& screen, Rect area) {
    const ConsoleState& console = *screen.console;
    SavedRect saved = {.area = area};
    saved.cells.reserve(std::max(area.width, 0) * std::max(area.height, 0));
    // Places off the screen are saved as default cells, so that the list stays width times height
    // long and the restore can find a row by its index.
    ForEachPoint(area, [&](Point at) { saved.cells.push_back(CellAt(screen, at)); });
    if (console.mode == VideoMode::Cells) return saved;
    ForEachPoint(PixelsOf(console, area), [&](Point p) {
        // The 0 only holds the place of a pixel off the screen, to keep the later ones in step.
        saved.pixels.push_back(HasPixel(console, p) ? console.pixels[p.y][p.x] : 0);
    });
    return saved;
}

// The cells go first, because in a mode with pixels PutRow paints their glyphs; the saved pixels
// then replace those, and bring back drawings that the cells know nothing of.
void RestoreScreenRect(ScreenContext& screen, const SavedRect& saved, Point topLeft) {
    ConsoleState& console = *screen.console;
    const Rect area = saved.area.MovedTo(topLeft);
    for (int row = 0; row < area.height; ++row) {
        const auto from = saved.cells.begin() + std::ptrdiff_t{row} * area.width;
        PutRow(screen, {area.x, area.y + row}, area.width, [from](int i, Cell) { return from[i]; });
    }
    const Rect box = PixelsOf(console, area);
    // Pixels that don't match the box in number, such as none from a save in Cells mode, are left
    // out, and the glyphs just painted stand.
    if (console.mode == VideoMode::Cells || std::ssize(saved.pixels) != box.width * box.height) {
        return;
    }
    std::size_t next = 0;
    ForEachPoint(box, [&](Point p) {
        if (HasPixel(console, p)) console.pixels[p.y][p.x] = saved.pixels[next];
        // Counts clipped pixels too, or the rest of the image would slip.
        ++next;
    });
}

Point ScreenCursor(const ScreenContext& screen) { return screen.console->cursor; }

void SetScreenCursor(ScreenContext& screen, Point at) {
    screen.console->cursor = {std::clamp(at.x, 1, kColumns), std::clamp(at.y, 1, kRows)};
}

CursorShape CurrentCursorShape(const ScreenContext& screen) { return screen.console->cursorShape; }

void SetCursorShape(ScreenContext& screen, CursorShape shape) {
    screen.console->cursorShape = shape;
}

void LoadJunctionGlyphs(ScreenContext& screen) { screen.console->junctionGlyphs = true; }

Rect OutputWindow(const ScreenContext& screen) { return screen.outputWindow; }

void SetOutputWindow(ScreenContext& screen, Rect window) {
    screen.outputWindow = window;
    // Must follow the assignment, since the position is relative to the new window.
    SetCursorPos(screen, {1, 1});
}

Attribute TextAttr(const ScreenContext& screen) { return screen.textAttribute; }

void SetTextAttr(ScreenContext& screen, Attribute colors) { screen.textAttribute = colors; }

Point CursorPos(const ScreenContext& screen) {
    return ScreenCursor(screen) - OutputWindow(screen).TopLeft() + Point{1, 1};
}

// For a window at {10, 5}, position {1, 1} is {10, 5} on the screen. The result is held to the
// screen, not to the window.
void SetCursorPos(ScreenContext& screen, Point at) {
    SetScreenCursor(screen, at + OutputWindow(screen).TopLeft() - Point{1, 1});
}

void Write(ScreenContext& screen, TextView text) {
    WriteInto(screen, OutputWindow(screen), TextAttr(screen), text);
}

void WriteLine(ScreenContext& screen, TextView text) { Write(screen, text + kNewLine); }

// Starts from the cursor wherever it stands, without moving it into the window first. The window
// and colours given here apply instead of the screen's own settings.
void WriteInto(ScreenContext& screen, Rect window, Attribute colors, TextView text) {
    ConsoleState& console = *screen.console;
    for (const char character : text) {
        switch (character) {
            case '\a': ++console.bells; break;
            // Moves back without erasing, and stops at the window's left edge.
            case '\b': console.cursor.x = std::max(console.cursor.x - 1, window.x); break;
            case '\n': FeedLine(screen, window, colors); break;
            case '\r': console.cursor.x = window.x; break;
            default: WriteCharacter(screen, window, {character, colors});
        }
    }
}

void ClearWindow(ScreenContext& screen) {
    FillCells(screen, OutputWindow(screen), {' ', TextAttr(screen)});
    SetCursorPos(screen, {1, 1});
}

}  // namespace v2k
