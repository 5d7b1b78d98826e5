// Time as the console counts it. It never runs backwards, at midnight or otherwise.
#pragma once

#include <chrono>

namespace v2k {

using Duration = std::chrono::microseconds;
/// Counted from an arbitrary start.
using Instant = Duration;

/// The timer ticks 18.2 times a second.
inline constexpr Duration kTick(54925);
inline constexpr Instant kNever = Instant::max();

}  // namespace v2k
