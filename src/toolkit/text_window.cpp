/*
 * Opens framed windows over a text screen, drags them and takes them away again. Opening dims the
 * frame below, saves the cells that the window will cover and makes the interior the output
 * window; closing puts the cells back and relights the frame below. The toolkit's topWindow and
 * each window's link to the one below form a chain, which stays whole only if windows close in the
 * reverse order of opening. Reading an event also serves the close box and the drag, so callers
 * see only what is left over.
 */
#include "toolkit/text_window.h"

#include <algorithm>
#include <utility>

#include "platform/graphics.h"
#include "toolkit/status_line.h"
#include "toolkit/toolkit_state.h"
#include "toolkit/wait_key.h"

namespace v2k {
namespace {

constexpr WindowColors kWindowColors = {.text = Colors(kYellow, kLightGray),
                                        .frame = Colors(kWhite, kLightGray)};
constexpr TextView kSingleFrame = "┌─┐│└┘"_cp;
constexpr TextView kDoubleFrame = "╔═╗║╚╝"_cp;
constexpr TextView kCloseBox = "[■]"_cp;

Rect Placed(const WindowDef& def, TextView title) {
    Rect interior = {def.x, def.y, std::max<int>(def.width, std::ssize(title)), def.height};
    // The right side of the frame stands in column x + width, which must still be on the screen.
    // Centred on 80 columns, a width of 20 gives (80 - 1 - 20) / 2 + 2 = 31, so the frame spans
    // columns 30 to 51.
    if (def.x + def.width > kColumns) interior.x = (kColumns - 1 - def.width) / 2 + 2;
    if (def.y + def.height > kRows) interior.y = (kRows - 1 - def.height) / 2 + 1;
    return interior;
}

void DrawFrame(ScreenContext& screen, Rect outline, TextView pieces, Attribute colors) {
    const Text across(outline.width - 2, pieces[1]);
    WriteAt(screen, outline.TopLeft(), pieces[0] + across + pieces[2], colors);
    FillCells(screen, {outline.x, outline.y + 1, 1, outline.height - 2}, {pieces[3], colors});
    FillCells(screen, {outline.Right(), outline.y + 1, 1, outline.height - 2}, {pieces[3], colors});
    WriteAt(screen, {outline.x, outline.Bottom()}, pieces[4] + across + pieces[5], colors);
}

Rect CloseBoxOf(Rect interior) { return {interior.x + 1, interior.y - 1, kCloseBox.size(), 1}; }

/// Where the pointer may go, in pixels, without taking the frame that it holds off the screen.
Rect DragRange(const ScreenContext& screen, Rect outline, Point grip) {
    // With 80 columns of 8 pixels, an outline 30 wide and held 5 cells from its left side lets x
    // run from 40 to 440, which puts the outline at columns 1 to 51. The added 1 counts both ends.
    // The grip is in the top row of the outline, so y starts at 0.
    const Size cell = CellSize(CurrentVideoMode(screen));
    return {(grip.x - outline.x) * cell.width, 0, (kColumns - outline.width) * cell.width + 1,
            (kRows - outline.height) * cell.height + 1};
}

}  // namespace

WindowColors WindowColors::Or(const WindowColors& defaults) const {
    WindowColors colors = *this;
    for (const auto role : {&WindowColors::text, &WindowColors::frame, &WindowColors::item,
                            &WindowColors::currentItem, &WindowColors::untouchedField,
                            &WindowColors::field, &WindowColors::scrollBar}) {
        // Zero marks a colour as unset, so a colour that is zero in both stays zero.
        if (colors.*role == 0) colors.*role = defaults.*role;
    }
    return colors;
}

WindowDef WindowDef::WithDefaultColors(const WindowColors& defaults) const {
    return {x, y, width, height, frame, colors.Or(defaults)};
}

TextWindow::TextWindow(ScreenContext& screen, const WindowDef& def, TextView title)
    : screen_(screen),
      outerCursor_(screen_),
      outerWindow_(screen_),
      outerColor_(screen_),
      interior_(Placed(def, title)),
      frame_(def.frame),
      title_(title),
      colors_(def.colors.Or(kWindowColors)),
      below_(std::exchange(ToolkitOf(screen_).topWindow, this)) {
    // This comes before the cells are saved, so that a drag uncovers the lower frame in its
    // inactive look, and before this window is painted, so that the lower frame does not cut
    // through it.
    if (below_ != nullptr) below_->PaintWindowFrame(false);
    covered_ = SaveScreenRect(screen_, Outline());
    PaintWindowFrame(true);
    SetOutputWindow(screen_, interior_);
    SetTextAttr(screen_, colors_.text);
    ClearWindow(screen_);
}

TextWindow::~TextWindow() {
    Uncover();
    ToolkitOf(screen_).topWindow = below_;
    // The cells just put back show this frame as inactive, so it can be lit only after them.
    if (below_ != nullptr) below_->PaintWindowFrame(true);
}

/// A window is dragged while its dialog's hint is shown, and opens and closes while it is not; so
/// what it has saved of the bottom row may belong to another status line.
void TextWindow::Uncover() const {
    RestoreScreenRect(screen_, covered_, Outline().TopLeft());
    if (dragged_ && Outline().Bottom() == kRows) DrawStatusLine(screen_);
}

void TextWindow::PaintWindowFrame(bool active) const {
    if (!IsFramed()) return;
    active = active && frame_ == Frame::Titled;
    const Attribute colors = active ? colors_.frame : Colors(kBlack, BackOf(colors_.frame));
    DrawFrame(screen_, Outline(), active ? kDoubleFrame : kSingleFrame, colors);
    if (active) WriteAt(screen_, CloseBoxOf(interior_).TopLeft(), kCloseBox);
    // Placed made the interior at least as wide as the title, so the indent is not negative. A
    // title of 8 letters in 20 columns starts at window column 7.
    const int indent = (interior_.width - std::ssize(title_)) / 2;
    if (frame_ == Frame::Titled) WriteAt(screen_, ToScreen({1 + indent, 0}), title_);
}

TextView TextWindow::WriteWindowText(ScreenContext& screen, TextView text) {
    for (Write(screen, markup::TakeLabel(text)); !text.empty();
         Write(screen, markup::TakeLabel(text))) {
        const char code = text.front();
        if (code == '\n' || code == '\r' || code == markup::kSkip) {
            if (code != markup::kSkip) Write(screen, text.substr(0, 1));
            text.remove_prefix(1);
            continue;
        }
        // A cursor code needs the number byte after it; one that ends the text without it goes
        // back to the caller.
        if (text.size() < 2) break;
        const int number = static_cast<std::uint8_t>(text[1]);
        const Point at = CursorPos(screen);
        switch (code) {
            case markup::kRowsUp: SetCursorPos(screen, {at.x, at.y - number}); break;
            case markup::kToColumn: SetCursorPos(screen, {number, at.y}); break;
            case markup::kToRow: SetCursorPos(screen, {at.x, number}); break;
            default: return text;
        }
        text.remove_prefix(2);
    }
    return text;
}

InputEvent TextWindow::ReadWindowEvent() {
    const InputEvent event = WaitEvent(screen_);
    if (!event.IsRawMouse()) return event;
    if (!interior_.Grown(1).Contains(event.cell)) return event.TurnedInto(EventKind::Outside);
    // A button that went down elsewhere and merely passes over the frame does not grab it.
    const bool grabs = event.kind == EventKind::Pressed || event.kind == EventKind::DoubleClick;
    if (frame_ != Frame::Titled || event.cell.y != interior_.y - 1 || !grabs) return event;
    return CloseBoxOf(interior_).Contains(event.cell) ? PressCloseBox(event) : Drag(event.cell);
}

InputEvent TextWindow::PressCloseBox(InputEvent event) const {
    const Rect box = CloseBoxOf(interior_);
    const SavedRect unpressed = SaveScreenRect(screen_, box);
    WriteAt(screen_, {box.x + 1, box.y}, "☼"_cp);
    // The press ends when the button is released, the pointer leaves the box or a key comes. Only
    // an end inside the box becomes Esc; a key is passed on as it is.
    do {
        event = WaitEvent(screen_);
    } while (event.IsRawMouse() && !event.EndsClick() && box.Contains(event.cell));
    RestoreScreenRect(screen_, unpressed, box.TopLeft());
    if (event.kind == EventKind::Key) return event;
    return box.Contains(event.cell) ? InputEvent::Of(key::Esc) : InputEvent{};
}

InputEvent TextWindow::Drag(Point grip) {
    const PushedCursorShape shape(screen_, CursorShape::Hidden);
    const PushedMouseRange range(screen_, DragRange(screen_, Outline(), grip));
    PaintWindowFrame(false);
    InputEvent event = WaitEvent(screen_);
    for (; event.kind == EventKind::Moved || event.kind == EventKind::Held;
         event = WaitEvent(screen_)) {
        MoveBy(event.cell - grip);
        // Each step is measured from the last cell, not from where the drag began.
        grip = event.cell;
    }
    PaintWindowFrame(true);
    return event.kind == EventKind::Key ? event : InputEvent{};
}

void TextWindow::MoveBy(Point distance) {
    dragged_ = true;
    // The window's picture is taken while it is whole, then its old place is uncovered, and only
    // then are the cells of the new place saved. In another order the saved cells would contain
    // parts of the window itself.
    const SavedRect picture = SaveScreenRect(screen_, Outline());
    Uncover();
    interior_ = interior_.MovedTo(interior_.TopLeft() + distance);
    covered_ = SaveScreenRect(screen_, Outline());
    RestoreScreenRect(screen_, picture, Outline().TopLeft());

    // The position counts from the corner of the output window, so the same numbers set again
    // after the move keep the writing place in the text.
    const Point cursor = CursorPos(screen_);
    SetOutputWindow(screen_, OutputWindow(screen_).MovedTo(interior_.TopLeft()));
    SetCursorPos(screen_, cursor);
}

}  // namespace v2k
