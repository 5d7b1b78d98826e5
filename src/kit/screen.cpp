/*
 * Reads keys with the cursor shown at the output position, and keeps the hot keys as a stack that
 * is searched from its newest end.
 */
#include "kit/screen.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/text_screen.h"

namespace v2k::kit {

Key Screen::GetKey() {
    SetScreenCursor(cells_, OutputPosition());
    return ReadKey(cells_);
}

Key Screen::GetKeyDispatched() {
    while (true) {
        const Key key = GetKey();
        const HotKeyNode* hotKey = FindHotKey(key);
        // While a procedure runs, a hot key is handed to it like any other key.
        if (hotKey == nullptr || inHotKey_) return key;
        const KeptPen kept(*this);
        // A copy: the procedure may register hot keys of its own.
        const auto procedure = hotKey->procedure;
        inHotKey_ = true;
        procedure();
        inHotKey_ = false;
    }
}

std::optional<Key> Screen::PeekKey(Instant deadline) {
    SetScreenCursor(cells_, OutputPosition());
    while (const auto input = PeekInput(cells_, deadline)) {
        // The key stays in the queue for GetKey; input without a key is read away below, or it
        // would hide what follows.
        if (input->key) return input->key;
        ReadInput(cells_);
    }
    return std::nullopt;
}

void Screen::RegisterHotKey(Key key, std::function<void()> procedure) {
    hotKeys_.push_back({key, std::move(procedure)});
}

// The count must not exceed the number registered, since the unsigned difference would wrap to a
// huge size.
void Screen::UnregisterHotKeys(int count) { hotKeys_.resize(hotKeys_.size() - count); }

const Screen::HotKeyNode* Screen::FindHotKey(Key key) const {
    const auto found = std::find_if(hotKeys_.rbegin(), hotKeys_.rend(),
                                    [key](const HotKeyNode& node) { return node.key == key; });
    return found == hotKeys_.rend() ? nullptr : &*found;
}

}  // namespace v2k::kit
