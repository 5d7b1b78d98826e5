#include "platform/text_screen.h"

#include <algorithm>

#include "platform/connection.h"
#include "platform/font.h"
#include "platform/screen_context.h"

namespace v2k {
namespace {

Rect PixelsOf(Rect cells) {
    const Size cell = CellSize(Console().mode);
    return {(cells.x - 1) * cell.width, (cells.y - 1) * cell.height, cells.width * cell.width,
            cells.height * cell.height};
}

bool HasPixel(Point p) {
    const Size screen = ScreenSize(Console().mode);
    return Rect{0, 0, screen.width, screen.height}.Contains(p);
}

void DrawCell(Point at, Cell cell) {
    ConsoleState& console = Console();
    const Rect box = PixelsOf({at.x, at.y, 1, 1});
    const int height = std::min(box.height, 16);
    const Glyph glyph = GlyphOf(cell.character, height);
    const Attribute colors = ShownColors(cell.attribute, console.mode);
    ForEachPoint(box, [&](Point p) {
        // In a cell taller than the font the last row repeats, so that frames stay closed.
        const bool lit = (glyph[std::min(p.y - box.y, height - 1)] << (p.x - box.x) & 0x80) != 0;
        console.pixels[p.y][p.x] = kTextPixel | (lit ? ForeOf(colors) : BackOf(colors));
    });
}

void ScrollUp(Rect window, Attribute colors) {
    ForEachPoint({window.x, window.y, window.width, window.height - 1}, [](Point at) {
        PutCell(at, CellAt(at + Point{0, 1}));
    });
    FillCells({window.x, window.Bottom(), window.width, 1}, {' ', colors});
}

void FeedLine(Rect window, Attribute colors) {
    Point& cursor = Console().cursor;
    if (cursor.y < window.Bottom()) {
        ++cursor.y;
    } else {
        ScrollUp(window, colors);
    }
}

void WriteCharacter(Rect window, Cell cell) {
    Point& cursor = Console().cursor;
    PutCell(cursor, cell);
    if (++cursor.x <= window.Right()) return;
    cursor.x = window.x;
    FeedLine(window, cell.attribute);
}

}  // namespace

Cell CellAt(Point at) {
    return kWholeScreen.Contains(at) ? Console().cells[at.y - 1][at.x - 1] : Cell{};
}

void PutCell(Point at, Cell cell) {
    if (!kWholeScreen.Contains(at)) return;
    ConsoleState& console = Console();
    console.cells[at.y - 1][at.x - 1] = cell;
    if (console.mode != VideoMode::Cells) DrawCell(at, cell);
}

void WriteAt(Point at, TextView text) {
    for (const char character : text) {
        PutCell(at, {character, CellAt(at).attribute});
        ++at.x;
    }
}

void WriteAt(Point at, TextView text, Attribute colors) {
    for (const char character : text) PutCell({at.x++, at.y}, {character, colors});
}

void FillAttribute(Point at, int count, Attribute colors) {
    ForEachPoint({at.x, at.y, count, 1}, [=](Point p) {
        PutCell(p, {CellAt(p).character, colors});
    });
}

void FillCells(Rect area, Cell cell) {
    ForEachPoint(area, [=](Point at) { PutCell(at, cell); });
}

SavedRect SaveScreenRect(Rect area) {
    SavedRect saved = {.area = area};
    ForEachPoint(area, [&](Point at) { saved.cells.push_back(CellAt(at)); });
    if (Console().mode == VideoMode::Cells) return saved;
    ForEachPoint(PixelsOf(area), [&](Point p) {
        saved.pixels.push_back(HasPixel(p) ? Console().pixels[p.y][p.x] : 0);
    });
    return saved;
}

void RestoreScreenRect(const SavedRect& saved, Point topLeft) {
    const Rect area = saved.area.MovedTo(topLeft);
    std::size_t next = 0;
    ForEachPoint(area, [&](Point at) { PutCell(at, saved.cells[next++]); });
    const Rect box = PixelsOf(area);
    if (Console().mode == VideoMode::Cells || std::ssize(saved.pixels) != box.width * box.height) {
        return;
    }
    next = 0;
    ForEachPoint(box, [&](Point p) {
        if (HasPixel(p)) Console().pixels[p.y][p.x] = saved.pixels[next];
        ++next;
    });
}

Point ScreenCursor() { return Console().cursor; }

void SetScreenCursor(Point at) {
    Console().cursor = {std::clamp(at.x, 1, kColumns), std::clamp(at.y, 1, kRows)};
}

CursorShape CurrentCursorShape() { return Console().cursorShape; }

void SetCursorShape(CursorShape shape) { Console().cursorShape = shape; }

void LoadJunctionGlyphs() { Console().junctionGlyphs = true; }

Rect OutputWindow() { return TheScreen().outputWindow; }

void SetOutputWindow(Rect window) {
    TheScreen().outputWindow = window;
    SetCursorPos({1, 1});
}

Attribute TextAttr() { return TheScreen().textAttribute; }

void SetTextAttr(Attribute colors) { TheScreen().textAttribute = colors; }

Point CursorPos() { return ScreenCursor() - OutputWindow().TopLeft() + Point{1, 1}; }

void SetCursorPos(Point at) { SetScreenCursor(at + OutputWindow().TopLeft() - Point{1, 1}); }

void Write(TextView text) { WriteInto(OutputWindow(), TextAttr(), text); }

void WriteLine(TextView text) { Write(text + kNewLine); }

void WriteInto(Rect window, Attribute colors, TextView text) {
    ConsoleState& console = Console();
    for (const char character : text) {
        switch (character) {
            case '\a': ++console.bells; break;
            case '\b': console.cursor.x = std::max(console.cursor.x - 1, window.x); break;
            case '\n': FeedLine(window, colors); break;
            case '\r': console.cursor.x = window.x; break;
            default: WriteCharacter(window, {character, colors});
        }
    }
}

void ClearWindow() {
    FillCells(OutputWindow(), {' ', TextAttr()});
    SetCursorPos({1, 1});
}

}  // namespace v2k
