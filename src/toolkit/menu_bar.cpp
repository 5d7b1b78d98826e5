/*
 * Runs the menu as nested dialogs: one for the bar, and one more for each box that is opened. A
 * choice is left in result_, and an event meant for the bar in handedToBar_; each open box that
 * finds either one set closes itself, until the bar is reached. Each list of items remembers where
 * it was left for the next opening.
 */
#include "toolkit/menu_bar.h"

#include <algorithm>
#include <utility>

#include "toolkit/status_line.h"

namespace v2k {
namespace {

// Parents come before their children: a first item with two children, then a second item, get 1, 2
// and 3 for the first three and 4 for the last.
void NumberItems(std::vector<MenuNode>& items, int& count) {
    for (MenuNode& node : items) {
        node.command = ++count;
        NumberItems(node.children, count);
    }
}

// The list must not be empty, since its first item is the fallback.
int StartItem(const std::vector<MenuNode>& items, int remembered) {
    return remembered != kCancelled ? remembered : items.front().command;
}

int Widest(const std::vector<MenuNode>& items, Text MenuNode::*part) {
    std::size_t width = 0;
    for (const MenuNode& node : items) width = std::max(width, (node.*part).size());
    return static_cast<int>(width);
}

InputEvent ReadMenuEvent(ScreenContext& screen, DialogWindow& dialog, const MenuNode& node) {
    ShowStatusText(screen, node.help);
    return dialog.ReadItemEvent();
}

/// An event that ends the dialog on its current item.
InputEvent Closing(const DialogWindow& dialog) {
    return {.kind = EventKind::Chosen, .item = dialog.CurrentIndex()};
}

}  // namespace

MenuBar::MenuBar(ScreenContext& screen, std::vector<MenuNode> items)
    : screen_(screen), items_(std::move(items)) {
    int count = 0;
    NumberItems(items_, count);
}

// The dialog's own result is only the place to reopen at. The choice may come from a box several
// levels down, so it travels in result_, which is cleared first. The handlers refer to the nodes
// in items_, so the tree must not change while the menu runs.
int MenuBar::RunMainMenu() {
    result_ = kCancelled;
    DialogWindow bar(screen_, {.x = 1, .y = 1, .width = 78, .height = 1, .frame = Frame::None});
    for (MenuNode& node : items_) {
        const Text label = node.keyLabel.empty() ? Text() : node.keyLabel + ' ';
        bar.AddDialogItem(
            node.command, ' ' + node.title + ' ' + label,
            [&](const InputEvent& arrival) { return HandleBarItem(bar, node, arrival); });
    }
    lastTopItem_ = bar.RunDialog(StartItem(items_, lastTopItem_));
    return result_;
}

InputEvent MenuBar::HandleBarItem(DialogWindow& bar, MenuNode& node, const InputEvent& arrival) {
    if (node.children.empty()) return ChooseMenuLeaf(bar, ReadMenuEvent(screen_, bar, node));
    // Arriving with OnItem opens the box at once; otherwise the title waits for Down or Enter, and
    // other events go back to the dialog.
    if (arrival.kind != EventKind::OnItem) {
        const InputEvent event = ReadMenuEvent(screen_, bar, node);
        if (!event.Is(key::Down) && !event.Is(key::Enter)) return event;
    }
    openBarItem_ = bar.CurrentItem().Cells();
    // The rest of the row belongs to the last title, so the pointer there does not close its box.
    if (bar.CurrentIndex() + 1 == bar.ItemCount()) openBarItem_.width = kColumns;
    RunPullDown(bar, node);
    if (result_ != kCancelled) return Closing(bar);
    // Taken and cleared in one step, so that the event is acted on once and cannot close the next
    // box. After Esc there is none, and the bar stays open on this title.
    const InputEvent event = std::exchange(handedToBar_, std::nullopt).value_or(InputEvent{});
    if (event.kind == EventKind::Outside) {
        // As a movement at the same cell, the event lets the bar find the title under the pointer.
        return bar.MouseItemEvent({.kind = EventKind::Moved, .cell = event.cell});
    }
    if (!event.Is(key::Left) && !event.Is(key::Right)) return event;
    event.Is(key::Left) ? bar.ItemLeft() : bar.ItemRight();
    // Arriving as the mouse does opens the neighbour's box at once.
    return {.kind = EventKind::OnItem, .item = bar.CurrentIndex()};
}

InputEvent MenuBar::HandleBoxItem(DialogWindow& box, MenuNode& node) {
    const InputEvent event = ReadMenuEvent(screen_, box, node);
    // This test precedes the item's own handling, so Left and Right switch titles even from a
    // submenu.
    if (LeavesBoxes(event)) {
        handedToBar_ = event;
        return Closing(box);
    }
    // A double click goes to its item like a press, and its release then chooses.
    if (event.kind == EventKind::DoubleChosen)
        return event.TurnedInto(EventKind::OnItem, event.item);
    if (node.children.empty()) return ChooseMenuLeaf(box, event);
    if (!event.Is(key::Enter) && event.kind != EventKind::Chosen) return event;
    RunPullDown(box, node);
    // A choice or a handed event closes this box too, and so on outwards. Esc in a submenu sets
    // neither, so only the submenu closes.
    return result_ != kCancelled || handedToBar_ ? Closing(box) : InputEvent{};
}

bool MenuBar::LeavesBoxes(const InputEvent& event) const {
    if (event.kind == EventKind::Outside) {
        return event.cell.y == openBarItem_.y && !openBarItem_.Contains(event.cell);
    }
    return event.Is(key::Left) || event.Is(key::Right) || event.Is(key::CtrlEnter);
}

// Only records the choice; the event is passed on unchanged for the dialog to act on. A release
// counts only on the current item.
InputEvent MenuBar::ChooseMenuLeaf(const DialogWindow& dialog, const InputEvent& event) {
    const bool released = event.kind == EventKind::Chosen && event.item == dialog.CurrentIndex();
    if (released || event.Is(key::Enter)) result_ = dialog.CurrentItem().number;
    return event;
}

void MenuBar::RunPullDown(const DialogWindow& parent, MenuNode& node) {
    const int labels = Widest(node.children, &MenuNode::keyLabel);
    // One blank parts titles from key labels, if there are labels. Widths of 6 and 3 give 7 and 3,
    // and a box 12 wide with a blank at either end.
    const int titles = Widest(node.children, &MenuNode::title) + (labels > 0 ? 1 : 0);
    const int count = static_cast<int>(node.children.size());
    const Point at = parent.ToScreen(parent.CurrentItem().at) + Point{1, 2};
    // A box near the edge is moved back: with 7 and 3 it starts no farther right than 67, and with
    // 5 items no lower than 17.
    DialogWindow box(screen_, {.x = std::min(at.x, 77 - titles - labels),
                               .y = std::min(at.y, 22 - count),
                               .width = titles + labels + 2,
                               .height = count,
                               .frame = Frame::Plain,
                               .colors = {.frame = Colors(kBlack, kCyan)}});
    int row = 0;
    for (MenuNode& child : node.children) {
        SetCursorPos(screen_, {1, ++row});
        box.AddDialogItem(
            child.command,
            ' ' + PadRight(child.title, titles) + PadRight(child.keyLabel, labels + 1),
            [&](const InputEvent&) { return HandleBoxItem(box, child); });
    }
    node.lastChild = box.RunDialog(StartItem(node.children, node.lastChild));
}

}  // namespace v2k
