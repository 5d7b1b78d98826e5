/*
 * Forks a child that does the work while the parent takes it from one system call stop to the next
 * through ptrace. The child first stops itself, so that the parent can set its options before the
 * work begins. The parent then resumes it and waits, in turn, until the child ends or the wanted
 * stop is reached.
 */
#include "support/traced.h"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

namespace v2k::test {
namespace {

/// The call that the child enters at this stop; empty at an exit.
std::optional<long> EnteredCall(pid_t child) {
    __ptrace_syscall_info info = {};
    const long size = ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
    if (size <= 0 || info.op != PTRACE_SYSCALL_INFO_ENTRY) return std::nullopt;
    return static_cast<long>(info.entry.nr);
}

}  // namespace

Traced TraceUntil(int stop, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        // _exit skips the exit handlers and the unwritten stream buffers copied from the parent,
        // which would otherwise take effect twice.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // TRACESYSGOOD adds 0x80 to the signal of a system call stop, which tells it from a real
    // SIGTRAP.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    Traced traced;
    // With a stop of 3 the child is killed at its second entry: entry, exit, entry, with two
    // numbers in calls.
    for (int signal = 0; traced.stops < stop;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            traced.succeeded = WEXITSTATUS(status) == 0;
            return traced;
        }
        if (WIFSIGNALED(status)) {
            traced.succeeded = false;
            return traced;
        }
        const bool atCall = WSTOPSIG(status) == (SIGTRAP | 0x80);
        // Any other stop is a signal for the child, which it gets.
        signal = atCall ? 0 : WSTOPSIG(status);
        if (!atCall) continue;
        ++traced.stops;
        if (const auto call = EnteredCall(child)) traced.calls.push_back(*call);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return traced;
}

std::vector<long> SystemCallsOf(const std::function<bool()>& work) {
    Traced traced = TraceUntil(INT_MAX, work);
    EXPECT_EQ(traced.succeeded, true);
    return std::move(traced.calls);
}

}  // namespace v2k::test
