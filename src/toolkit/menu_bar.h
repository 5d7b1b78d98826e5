// The menu on the top row, with pull-down boxes. Its items are numbered from 1 in the order in
// which they are written, a submenu's items right after their parent.
#pragma once

#include "toolkit/dialog_window.h"
#include "toolkit/menu_tree.h"

namespace v2k {

class MenuBar {
public:
    /// Numbers the items. Their key labels are only shown: this bar listens for no hot key.
    /// The bar and its boxes open on the screen.
    MenuBar(ScreenContext& screen, std::vector<MenuNode> items);

    /// The number of the chosen item, or kCancelled. The bar and each box open where they were
    /// left, unless that was by Esc.
    int RunMainMenu();

private:
    InputEvent HandleBarItem(DialogWindow& bar, MenuNode& node, const InputEvent& arrival);
    InputEvent HandleBoxItem(DialogWindow& box, MenuNode& node);
    InputEvent ChooseMenuLeaf(const DialogWindow& dialog, const InputEvent& event);
    void RunPullDown(const DialogWindow& parent, MenuNode& node);
    bool LeavesBoxes(const InputEvent& event) const;

    ScreenContext& screen_;
    std::vector<MenuNode> items_;
    int lastTopItem_ = 0;
    int result_ = kCancelled;
    /// The part of the bar that belongs to the item whose box is open.
    Rect openBarItem_;
    /// What closed the boxes without a choice, if it was not Esc; the bar acts on it.
    std::optional<InputEvent> handedToBar_;
};

}  // namespace v2k
