// A menu as a tree of items: what the menu bars of both window kits show, and what they remember
// of where the user left each box.
#pragma once

#include <optional>
#include <vector>

#include "base/text.h"
#include "platform/keys.h"

namespace v2k {

struct MenuNode {
    Text title;
    /// Shown on the status or help line while the item is current.
    Text help;
    /// Empty for an item that is chosen.
    std::vector<MenuNode> children;
    /// Shown beside the title.
    Text keyLabel;
    /// What choosing the item gives. The toolkit's bar numbers its items itself, from 1 in the
    /// order in which they are written, a submenu's items right after their parent.
    int command = 0;
    /// Chooses the item from outside the menu, where the bar listens for it.
    std::optional<Key> hotKey;
    /// The child on which the box was last left, as the bar counts its children; 0 before that.
    int lastChild = 0;
};

}  // namespace v2k
