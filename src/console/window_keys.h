// The window's keyboard events as keys.
#pragma once

#include <SDL_events.h>

#include <vector>

#include "platform/keys.h"

namespace v2k::console {

/// Characters come from text events, which know the layout; all other keys from their presses.
std::vector<Key> KeysOf(const SDL_Event& event);

}  // namespace v2k::console
