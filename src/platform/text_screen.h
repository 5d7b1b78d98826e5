// The 80 x 25 cells: written directly, or as running text through an output window. Both work in
// the graphics modes too. Whatever falls outside the screen is clipped.
#pragma once

#include <vector>

#include "base/text.h"
#include "platform/display.h"

namespace v2k {

// Direct access, in screen coordinates. The cursor stays, and no byte is a control.

Cell CellAt(Point at);
void PutCell(Point at, Cell cell);
/// The cells keep their colours.
void WriteAt(Point at, TextView text);
void WriteAt(Point at, TextView text, Attribute colors);
/// The cells keep their characters.
void FillAttribute(Point at, int count, Attribute colors);
void FillCells(Rect area, Cell cell);

/// A piece of the screen; in a graphics mode with its pixels.
struct SavedRect {
    Rect area;
    std::vector<Cell> cells;
    std::vector<std::uint8_t> pixels;
};

SavedRect SaveScreenRect(Rect area);
void RestoreScreenRect(const SavedRect& saved, Point topLeft);

/// The cursor in screen coordinates.
Point ScreenCursor();
void SetScreenCursor(Point at);
CursorShape CurrentCursorShape();
void SetCursorShape(CursorShape shape);

/// From now on, to the end of the run, ╨ ╥ ╫ look like summing junctions.
void LoadJunctionGlyphs();

// Running text. Positions count from the top left cell of the output window.

Rect OutputWindow();
/// Puts the cursor on the window's first cell.
void SetOutputWindow(Rect window);
Attribute TextAttr();
void SetTextAttr(Attribute colors);
Point CursorPos();
void SetCursorPos(Point at);

/// Wraps at the window's right edge and scrolls at its bottom. Bell, backspace, line feed and
/// carriage return are controls.
void Write(TextView text);
void WriteLine(TextView text = {});
/// Write, for another window and colour than the current ones.
void WriteInto(Rect window, Attribute colors, TextView text);
/// Blanks the output window and puts the cursor on its first cell.
void ClearWindow();

}  // namespace v2k
