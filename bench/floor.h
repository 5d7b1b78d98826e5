// What the automatic mode costs at the very least: its ten program starts, with nothing in them.
#pragma once

#include <optional>
#include <vector>

namespace v2k::test {

/// The pause after which both the floor and the work compared with it start, so that both begin
/// from the same idle machine: caches, frequencies and the scheduler as a user's key finds them.
void IdlePause();

/// Seconds for ten posix_spawn starts and waits of a program that does nothing, linked as the nine
/// programs are. Empty when a start fails, since a floor without its starts would make every
/// ratio look good.
std::optional<double> TenEmptyStarts();

double Median(std::vector<double> values);

}  // namespace v2k::test
