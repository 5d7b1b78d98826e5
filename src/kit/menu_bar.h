// A menu bar with pull-down boxes, a help line, and function keys bound to commands.
#pragma once

#include "kit/item_window.h"
#include "toolkit/menu_tree.h"

namespace v2k::kit {

/// What RunMenuBar gives for Esc.
inline constexpr int kNoCommand = 0;

/// A hot key is only for an item in a box. Its box counts the children from 1.
MenuNode MenuItem(TextView title, int command, TextView help, std::optional<Key> hotKey = {},
                  TextView keyLabel = {});
MenuNode SubMenu(TextView title, TextView help, std::vector<MenuNode> children);

/// On the last row, in the current colours; the output position stays.
void ShowHelpLine(Screen& screen, TextView text);

class MenuBar {
public:
    /// Outside the menu, a hot key calls `onHotKey` from within whatever dialog reads it.
    MenuBar(Screen& screen, Point at, std::vector<MenuNode> entries,
            const std::function<void(int command)>& onHotKey);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;
    ~MenuBar();

    /// Shows the bar until a command is chosen, and leaves the screen as it was. The next run
    /// starts where this one ended.
    int RunMenuBar();

private:
    void CollectHotKeys(const std::vector<MenuNode>& entries);
    void MenuReadKey(const MenuNode& entry, RingKeyState& state);
    void BarKeys(ItemWindow& bar, RingKeyState& state);
    void PullDownKeys(const ItemWindow& box, MenuNode& entry, RingKeyState& state);
    void OpenPullDown(Point item, MenuNode& submenu, RingKeyState& state);

    Screen& screen_;
    Point at_;
    std::vector<MenuNode> entries_;
    std::vector<const MenuNode*> hotEntries_;
    /// The bar's items are numbered from 1.
    int currentItem_ = 1;
    int chosenCommand_ = kNoCommand;
};

}  // namespace v2k::kit
