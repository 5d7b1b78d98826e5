/*
 * Reads the time of a screen's console, also as whole ticks.
 */
#include "platform/clock.h"

#include "platform/screen_context.h"

namespace v2k {

Instant Now(const ScreenContext& screen) { return screen.console->Now(); }

std::int64_t TickCount(const ScreenContext& screen) { return Now(screen) / kTick; }

}  // namespace v2k
