// The console's clock, as a screen on it reads it.
#pragma once

#include <cstdint>

#include "platform/instant.h"

namespace v2k {

struct ScreenContext;

/// The time of the console that the screen is on.
Instant Now(const ScreenContext& screen);
std::int64_t TickCount(const ScreenContext& screen);

}  // namespace v2k
