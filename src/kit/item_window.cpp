/*
 * Keeps items sorted by row and column, and runs the loop in which the current item's handler, or
 * else the screen, reads a key and Obey turns it into a move or the end. Left, Right and Tab set a
 * new wanted column, while Up and Down keep the old one, so it survives a detour over shorter
 * rows. The ring needs an item before it runs.
 */
#include "kit/item_window.h"

#include <algorithm>
#include <utility>

namespace v2k::kit {

ItemWindow::ItemWindow(Screen& screen, WindowGeometry wanted, const std::optional<Frame>& frame,
                       ColorScheme colors)
    : FrameWindow(screen, wanted, colors.window, frame), colors_(colors) {}

void ItemWindow::AddRingItem(TextView label, int command, ItemKeyHandler handler) {
    const Point at = screen_.OutputPosition();
    const auto later = std::ranges::find_if(items_, [at](const RingItem& item) {
        return std::pair(item.position.y, item.position.x) > std::pair(at.y, at.x);
    });
    items_.insert(later, {at, static_cast<int>(label.size()), command, std::move(handler)});
    // StartItem searches backwards from here, so a first run settles on the last of several items
    // that share a command.
    current_ = ItemCount() - 1;
    screen_.SetColors(colors_.items);
    screen_.PutString(label);
    screen_.SetColors(colors_.window);
}

RingResult ItemWindow::RunItemRing(int command) {
    current_ = StartItem(command);
    AimAtCurrent();
    HighlightCurrent(true);
    RingKeyState state;
    while (!state.done) {
        if (CurrentItem().handler) {
            CurrentItem().handler(state);
        } else {
            state.key = screen_.GetKeyDispatched();
        }
        // A handler that sets done has the last word; otherwise its key is obeyed, unless it has
        // cleared it.
        if (!state.done) Obey(state);
    }
    // Highlighting left the item colours current.
    screen_.SetColors(colors_.window);
    return {CurrentItem().command, state.key};
}

void ItemWindow::Highlight(Point at, int width, bool on) {
    screen_.SetColors(colors_.items);
    screen_.MoveCursor(at);
    screen_.HighlightCells(width, on);
}

void ItemWindow::StepTo(int item) {
    MoveTo(item);
    AimAtCurrent();
}

/// Searching backwards from the current item, a second run finds the item where the first ended.
int ItemWindow::StartItem(int command) const {
    int item = current_;
    for (int tried = 0; tried < ItemCount(); ++tried, item = Earlier(item)) {
        if (items_[item].command == command) return item;
    }
    return 0;
}

void ItemWindow::Obey(RingKeyState& state) {
    const Key pressed = state.key;
    if (pressed == key::Left) {
        RingItemPrevious();
    } else if (pressed == key::Right || pressed == key::Tab) {
        RingItemNext();
    } else if (pressed == key::Up) {
        // Going backwards, the first item off this row is the last one of the row above, from
        // which the search for the column runs left.
        MoveTo(BackToWantedColumn(PastRow(current_, &ItemWindow::Earlier)));
    } else if (pressed == key::Down) {
        // Passing two rows and stepping back one gives the last item of the next row. With items
        // 0, 1 | 2, 3, 4 | 5, Down from 1 goes to 2, then 5, then back to 4.
        const int afterNextRow = PastRow(PastRow(current_, &ItemWindow::Later), &ItemWindow::Later);
        MoveTo(BackToWantedColumn(Earlier(afterNextRow)));
    } else {
        state.done = pressed == key::Enter || pressed == key::CtrlEnter || pressed == key::Esc;
    }
}

// Leaves wantedColumn_ alone, unlike StepTo. The old highlight must go before current_ changes,
// since HighlightCurrent looks the item up there.
void ItemWindow::MoveTo(int item) {
    HighlightCurrent(false);
    current_ = item;
    HighlightCurrent(true);
}

void ItemWindow::AimAtCurrent() {
    // An item at column 10 with a width of 5 gives 15, or 14 in the style that aims at the last
    // column.
    const int after = CurrentItem().position.x + CurrentItem().width;
    wantedColumn_ = screen_.Style().aimsAtLastColumn ? after - 1 : after;
}

/// The first item off this item's row; the item itself when the ring has only one row.
int ItemWindow::PastRow(int item, int (ItemWindow::*step)(int) const) const {
    int other = (this->*step)(item);
    while (other != item && items_[other].position.y == items_[item].position.y) {
        other = (this->*step)(other);
    }
    return other;
}

/// Ends at the latest on the item that was aimed at.
int ItemWindow::BackToWantedColumn(int item) const {
    while (wantedColumn_ < items_[item].position.x) item = Earlier(item);
    return item;
}

}  // namespace v2k::kit
