/*
 * Draws a window straight into the screen's cells and undoes it again. The constructor saves the
 * cells before it draws the shadow, the frame and the interior over them; the destructor puts them
 * back, and then pen_ restores colours and output position. Overlapping windows must therefore
 * close in the reverse order of opening, or an older picture lands on a newer one.
 */
#include "kit/frame_window.h"

#include <algorithm>

namespace v2k::kit {
namespace {

enum FramePiece { kTopLeft, kHorizontal, kTopRight, kVertical, kBottomLeft, kBottomRight };

int ShadowWidth(Shadow shadow) { return shadow == Shadow::Blocks ? 1 : 2; }

// The title is centred, and an odd spare cell goes to the left: a title of 5 in a width of 10 gets
// 3 line pieces before it and 2 after.
Text TopRow(const Frame& frame, int width) {
    const int spare = width - static_cast<int>(frame.title.size());
    const char line = frame.pieces[kHorizontal];
    return frame.pieces[kTopLeft] + Text(spare - spare / 2, line) + Text(frame.title) +
           Text(spare / 2, line) + frame.pieces[kTopRight];
}

Text BottomRow(const Frame& frame, int width) {
    return frame.pieces[kBottomLeft] + Text(width, frame.pieces[kHorizontal]) +
           frame.pieces[kBottomRight];
}

}  // namespace

WindowGeometry FitWindowGeometry(WindowGeometry wanted, const KitStyle& style) {
    const Point limit = style.fitLimit;
    // With a limit of 79, a width of 40 wanted at column 50 would reach 90, so it moves to 39 / 2
    // + 2 = 21.
    if (wanted.x + wanted.width > limit.x) wanted.x = std::max((limit.x - wanted.width) / 2 + 2, 1);
    if (wanted.y + wanted.height > limit.y) wanted.y = (kRows - 1 - wanted.height) / 2 + 1;
    return wanted;
}

FrameWindow::FrameWindow(Screen& screen, WindowGeometry wanted, Attribute colors,
                         const std::optional<Frame>& frame)
    : screen_(screen), pen_(screen), interior_(FitWindowGeometry(wanted, screen.Style())) {
    if (frame) {
        // Keeps the spare width in TopRow from going negative.
        interior_.width = std::max(interior_.width, static_cast<int>(frame->title.size()));
        Rect area = interior_.Grown(1);
        area.width += ShadowWidth(screen.Style().shadow);
        area.height += 1;
        covered_ = SaveScreenRect(screen_.Cells(), area);
        // The shadow comes first, because the frame must cover the part of it that lies under the
        // window, and because it reads the colours current before SetColors below.
        DrawShadow();
        DrawFramed(*frame, colors);
    } else {
        covered_ = SaveScreenRect(screen_.Cells(), interior_);
        FillCells(screen_.Cells(), interior_, {' ', colors});
    }
    screen.SetColors(colors);
    WindowGotoXY(1, 1);
}

FrameWindow::~FrameWindow() {
    RestoreScreenRect(screen_.Cells(), covered_, covered_.area.TopLeft());
}

int FrameWindow::WindowRow() const { return screen_.OutputPosition().y - interior_.y + 1; }

void FrameWindow::WindowGotoXY(int column, int row) {
    screen_.MoveCursor(interior_.TopLeft() + Point{column - 1, row - 1});
}

// In a window of 5 rows, row 2 leads to 2 % 5 + 1 = 3 and row 5 to 1.
void FrameWindow::WindowNewLine() { WindowGotoXY(1, WindowRow() % interior_.height + 1); }

void FrameWindow::WindowColumn(int column) { WindowGotoXY(column, WindowRow()); }

/// Straight into the cells, which clip what a screen would wrap or scroll.
void FrameWindow::DrawFramed(const Frame& frame, Attribute colors) {
    const Rect outer = interior_.Grown(1);
    // Fills the whole outer area with the vertical piece; the interior and the two rows drawn next
    // leave it showing only at the sides.
    FillCells(screen_.Cells(), outer, {frame.pieces[kVertical], frame.colors});
    FillCells(screen_.Cells(), interior_, {' ', Colors(ForeOf(frame.colors), BackOf(colors))});
    WriteAt(screen_.Cells(), outer.TopLeft(), TopRow(frame, interior_.width));
    WriteAt(screen_.Cells(), {outer.x, outer.Bottom()}, BottomRow(frame, interior_.width));
}

void FrameWindow::DrawShadow() {
    const Rect outer = interior_.Grown(1);
    if (screen_.Style().shadow == Shadow::Blanks) {
        // A background has no bright colours.
        const auto shade = static_cast<Color>(ForeOf(screen_.CurrentColors()) % kDarkGray);
        // Moved by one cell and one wider than the frame, so two columns stick out at the right
        // and one row below.
        FillCells(screen_.Cells(), {outer.x + 1, outer.y + 1, outer.width + 1, outer.height},
                  {' ', Colors(kWhite, shade)});
        return;
    }
    for (int row = interior_.y; row <= outer.Bottom(); ++row) {
        WriteAt(screen_.Cells(), {outer.Right() + 1, row}, "█"_cp);
    }
    WriteAt(screen_.Cells(), {outer.x + 2, outer.Bottom() + 1}, Text(outer.width - 1, U'▀'_cp));
}

}  // namespace v2k::kit
