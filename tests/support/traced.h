// Code run in a child process under ptrace, stopped at each entry to a system call and each exit
// from one: to kill it at any of them, or to learn which calls it makes.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace v2k::test {

struct Traced {
    /// The entries to its system calls and the exits from them, counted to the end or the kill.
    int stops = 0;
    /// The numbers of the calls entered, in their order.
    std::vector<long> calls;
    /// Empty where it was killed, or else whether it succeeded.
    std::optional<bool> succeeded;
};

/// Runs `work` in a child process and kills it at a stop, counted from 1, where it gets so far.
Traced TraceUntil(int stop, const std::function<bool()>& work);

/// The numbers of the system calls that `work` makes in a child process, to its end, which fails
/// the test unless `work` succeeds.
std::vector<long> SystemCallsOf(const std::function<bool()>& work);

}  // namespace v2k::test
