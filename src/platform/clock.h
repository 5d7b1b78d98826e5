// The console's clock. It never runs backwards, at midnight or otherwise.
#pragma once

#include <chrono>
#include <cstdint>

namespace v2k {

struct ScreenContext;

using Duration = std::chrono::microseconds;
/// Counted from an arbitrary start.
using Instant = Duration;

/// The timer ticks 18.2 times a second.
inline constexpr Duration kTick(54925);
inline constexpr Instant kNever = Instant::max();

/// The time of the console that the screen is on.
Instant Now(const ScreenContext& screen);
std::int64_t TickCount(const ScreenContext& screen);

}  // namespace v2k
