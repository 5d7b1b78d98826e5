// The console's clock. It never runs backwards, at midnight or otherwise.
#pragma once

#include <chrono>
#include <cstdint>

namespace v2k {

using Duration = std::chrono::microseconds;
/// Counted from an arbitrary start.
using Instant = Duration;

/// The timer ticks 18.2 times a second.
inline constexpr Duration kTick(54925);
inline constexpr Instant kNever = Instant::max();

Instant Now();
std::int64_t TickCount();

/// Leaves the screen to be looked at for a while. A key cuts the pause short and stays unread.
void Pause(Duration duration);

}  // namespace v2k
