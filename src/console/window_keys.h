// The window's keyboard events as keys.
#pragma once

#include <SDL_events.h>

#include <vector>

#include "platform/keys.h"

namespace v2k::console {

/// Characters come from text events, which know the layout; all other keys from their presses.
/// A key pressed with Alt gives nothing, whether it types a character or not.
class WindowKeys {
public:
    std::vector<Key> KeysOf(const SDL_Event& event);

private:
    /// A text event does not tell the modifiers; the press that it follows does.
    bool altHeld_ = false;
};

}  // namespace v2k::console
