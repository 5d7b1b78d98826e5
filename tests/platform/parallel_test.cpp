/*
 * Runs small tasks through ParallelTasks and checks waiting in a scattered order, a task that
 * throws, and a thread bound to one CPU. Where runs are counted, the tasks write into a ledger
 * held by the test. ParallelTasks lives in an inner block there, so its destructor has run before
 * the whole ledger is read.
 */
#include "platform/parallel.h"

#include <gmock/gmock.h>
#include <sched.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace v2k::test {
namespace {

constexpr int kTasks = 64;

struct Ledger {
    std::array<std::atomic<int>, kTasks> runs{};
    std::array<std::thread::id, kTasks> threads{};
};

// The returned function keeps a reference, so the ledger must outlive the tasks that use it.
std::function<void(int)> Recording(Ledger& ledger) {
    return [&ledger](int task) {
        ledger.threads[task] = std::this_thread::get_id();
        ++ledger.runs[task];
    };
}

TEST(ParallelTasks, RunEachTaskOnceWhateverTheOrderOfWaiting) {
    Ledger ledger;
    {
        ParallelTasks tasks(kTasks, Recording(ledger));
        // Waits for 63, 61 and so on down to 1; the even tasks get no waiter.
        for (int task = kTasks - 1; task >= 0; task -= 2) {
            tasks.Wait(task);
            EXPECT_EQ(ledger.runs[task], 1) << task;
        }
    }
    // Those never waited for run once or not at all.
    for (int task = 0; task < kTasks; ++task) EXPECT_LE(ledger.runs[task], 1) << task;
}

TEST(ParallelTasks, GiveATasksFailureToItsWaiterAlone) {
    ParallelTasks tasks(3, [](int task) {
        if (task == 1) throw std::runtime_error("task 1");
    });
    tasks.Wait(2);
    EXPECT_THROW(tasks.Wait(1), std::runtime_error);
    // A second wait for the same task must throw again: the failure is not used up by the first.
    EXPECT_THROW(tasks.Wait(1), std::runtime_error);
    tasks.Wait(0);
}

TEST(ParallelTasks, AreTheCallersOwnWithoutAnotherCpu) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    Ledger ledger;
    {
        ParallelTasks tasks(kTasks, Recording(ledger));
        for (int task = 0; task < kTasks; ++task) tasks.Wait(task);
    }
    // Later tests in this thread need the full CPU set back.
    sched_setaffinity(0, sizeof all, &all);
    for (int task = 0; task < kTasks; ++task) {
        EXPECT_EQ(ledger.runs[task], 1);
        EXPECT_EQ(ledger.threads[task], std::this_thread::get_id());
    }
}

}  // namespace
}  // namespace v2k::test
