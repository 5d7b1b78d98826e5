// Waiting for the user, with the pointer shown and the status line's labels working as keys.
#pragma once

#include "toolkit/events.h"

namespace v2k {

InputEvent WaitEvent(ScreenContext& screen);

inline constexpr std::uint8_t kNoKey = 255;

/// The next event as one number: Key::Code(), or kNoKey for the mouse.
std::uint8_t WaitKey(ScreenContext& screen);

/// For "press any key": one key or one whole click. The result is empty for a click.
std::optional<Key> WaitAnyKey(ScreenContext& screen);

}  // namespace v2k
