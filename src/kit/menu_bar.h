// A menu bar with pull-down boxes, a help line, and function keys bound to commands.
#pragma once

#include "kit/item_window.h"

namespace v2k::kit {

/// What RunMenuBar gives for Esc.
inline constexpr int kNoCommand = 0;

struct MenuEntry {
    Text name;
    Text help;
    int command = kNoCommand;
    /// Only for an entry in a box.
    std::optional<Key> hotKey;
    Text keyLabel;
    /// Empty for a command.
    std::vector<MenuEntry> children;
    /// The child on which the box was last left, from 1.
    int lastItem = 1;
};

MenuEntry MenuItem(TextView name, int command, TextView help, std::optional<Key> hotKey = {},
                   TextView keyLabel = {});
MenuEntry SubMenu(TextView name, TextView help, std::vector<MenuEntry> children);

/// On the last row, in the current colours; the output position stays.
void ShowHelpLine(Screen& screen, TextView text);

class MenuBar {
public:
    /// Outside the menu, a hot key calls `onHotKey` from within whatever dialog reads it.
    MenuBar(Screen& screen, Point at, std::vector<MenuEntry> entries,
            const std::function<void(int command)>& onHotKey);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;
    ~MenuBar();

    /// Shows the bar until a command is chosen, and leaves the screen as it was. The next run
    /// starts where this one ended.
    int RunMenuBar();

private:
    void CollectHotKeys(const std::vector<MenuEntry>& entries);
    void MenuReadKey(const MenuEntry& entry, RingKeyState& state);
    void BarKeys(ItemWindow& bar, RingKeyState& state);
    void PullDownKeys(const ItemWindow& box, MenuEntry& entry, RingKeyState& state);
    void OpenPullDown(Point item, MenuEntry& submenu, RingKeyState& state);

    Screen& screen_;
    Point at_;
    std::vector<MenuEntry> entries_;
    std::vector<const MenuEntry*> hotEntries_;
    /// The bar's items are numbered from 1.
    int currentItem_ = 1;
    int chosenCommand_ = kNoCommand;
};

}  // namespace v2k::kit
