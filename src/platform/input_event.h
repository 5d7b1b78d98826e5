// What the console hands a program: a key, or the state of the mouse after a change, at a time.
#pragma once

#include <cstdint>
#include <optional>

#include "base/geometry.h"
#include "platform/instant.h"
#include "platform/keys.h"

namespace v2k {

enum MouseButton : std::uint8_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct MouseState {
    std::uint8_t buttons = 0;
    /// In pixels of the current mode.
    Point position;
};

/// A key, or else the state of the mouse after a change.
struct Input {
    std::optional<Key> key;
    MouseState mouse;
    Instant time{};
};

}  // namespace v2k
