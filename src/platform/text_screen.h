// The 80 x 25 cells: written directly, or as running text through an output window. Both work in
// the graphics modes too. Whatever falls outside the screen is clipped. Each function takes the
// screen that it reads or changes, which reaches the shared cells without looking for them.
#pragma once

#include <vector>

#include "base/text.h"
#include "platform/display.h"
#include "platform/screen_context.h"

namespace v2k {

// Direct access, in screen coordinates. The cursor stays, and no byte is a control.

Cell CellAt(const ScreenContext& screen, Point at);
void PutCell(ScreenContext& screen, Point at, Cell cell);
/// The cells keep their colours.
void WriteAt(ScreenContext& screen, Point at, TextView text);
void WriteAt(ScreenContext& screen, Point at, TextView text, Attribute colors);
/// The cells keep their characters.
void FillAttribute(ScreenContext& screen, Point at, int count, Attribute colors);
void FillCells(ScreenContext& screen, Rect area, Cell cell);

/// A piece of the screen; in a graphics mode with its pixels.
struct SavedRect {
    Rect area;
    std::vector<Cell> cells;
    std::vector<std::uint8_t> pixels;
};

SavedRect SaveScreenRect(const ScreenContext& screen, Rect area);
void RestoreScreenRect(ScreenContext& screen, const SavedRect& saved, Point topLeft);

/// The cursor in screen coordinates.
Point ScreenCursor(const ScreenContext& screen);
void SetScreenCursor(ScreenContext& screen, Point at);
CursorShape CurrentCursorShape(const ScreenContext& screen);
void SetCursorShape(ScreenContext& screen, CursorShape shape);

/// From now on, to the end of the run, ╨ ╥ ╫ look like summing junctions.
void LoadJunctionGlyphs(ScreenContext& screen);

// Running text. Positions count from the top left cell of the output window.

Rect OutputWindow(const ScreenContext& screen);
/// Puts the cursor on the window's first cell.
void SetOutputWindow(ScreenContext& screen, Rect window);
Attribute TextAttr(const ScreenContext& screen);
void SetTextAttr(ScreenContext& screen, Attribute colors);
Point CursorPos(const ScreenContext& screen);
void SetCursorPos(ScreenContext& screen, Point at);

/// Wraps at the window's right edge and scrolls at its bottom. Bell, backspace, line feed and
/// carriage return are controls.
void Write(ScreenContext& screen, TextView text);
void WriteLine(ScreenContext& screen, TextView text = {});
/// Write, for another window and colour than the current ones.
void WriteInto(ScreenContext& screen, Rect window, Attribute colors, TextView text);
/// Blanks the output window and puts the cursor on its first cell.
void ClearWindow(ScreenContext& screen);

}  // namespace v2k
