// Independent tasks, run by helper threads beside the caller.
#pragma once

#include <sched.h>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace v2k {

/// Helper threads that take the tasks, numbered from 0, in order, as they come free. The caller
/// collects them in any order with Wait, and does a task itself that no helper has taken yet,
/// so that it never waits for a helper that has yet to start. A task must share nothing with
/// another one that either of them changes.
class ParallelTasks {
public:
    /// At most one helper for each task and for each CPU besides the caller's, which it leaves to
    /// the caller: a new thread may otherwise wait on the caller's CPU until the caller blocks.
    ParallelTasks(int count, std::function<void(int)> task);
    /// Lets each helper end the task it has, and gives it no other.
    ~ParallelTasks();
    ParallelTasks(const ParallelTasks&) = delete;
    ParallelTasks& operator=(const ParallelTasks&) = delete;

    /// Returns when the task has run, and throws what it threw.
    void Wait(int index);

private:
    enum State : int { kFree, kTaken, kDone };
    struct Slot {
        std::atomic<int> state = kFree;
        std::exception_ptr failure;
    };

    void Help();
    bool Take(int index);
    void Run(int index);

    std::function<void(int)> task_;
    std::unique_ptr<Slot[]> slots_;
    int count_;
    std::atomic<int> next_ = 0;
    std::vector<std::thread> helpers_;
};

}  // namespace v2k
