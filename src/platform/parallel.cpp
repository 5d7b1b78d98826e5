#include "platform/parallel.h"

#include <pthread.h>

#include <algorithm>
#include <system_error>

namespace v2k {
namespace {

/// Those that this thread may run on, less the one that it runs on now; none where unknown.
cpu_set_t OtherCpus() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) CPU_ZERO(&cpus);
    if (const int current = sched_getcpu(); current >= 0) CPU_CLR(current, &cpus);
    return cpus;
}

}  // namespace

ParallelTasks::ParallelTasks(int count, std::function<void(int)> task)
    : task_(std::move(task)), slots_(std::make_unique<Slot[]>(count)), count_(count) {
    const cpu_set_t cpus = OtherCpus();
    const int helpers = std::min(count, CPU_COUNT(&cpus));
    helpers_.reserve(helpers);
    for (int i = 0; i < helpers; ++i) {
        try {
            helpers_.emplace_back([this] { Help(); });
        } catch (const std::system_error&) {
            // The caller does the tasks that no helper takes.
            break;
        }
        // Only a hint: a helper left on the caller's CPU still does its share.
        pthread_setaffinity_np(helpers_.back().native_handle(), sizeof cpus, &cpus);
    }
}

ParallelTasks::~ParallelTasks() {
    for (int i = 0; i < count_; ++i) Take(i);
    for (std::thread& helper : helpers_) helper.join();
}

void ParallelTasks::Wait(int index) {
    Slot& slot = slots_[index];
    if (Take(index)) Run(index);
    for (int state = slot.state.load(std::memory_order_acquire); state != kDone;
         state = slot.state.load(std::memory_order_acquire)) {
        slot.state.wait(state, std::memory_order_acquire);
    }
    if (slot.failure) std::rethrow_exception(slot.failure);
}

void ParallelTasks::Help() {
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) {
        if (Take(i)) Run(i);
    }
}

bool ParallelTasks::Take(int index) {
    int free = kFree;
    return slots_[index].state.compare_exchange_strong(free, kTaken);
}

void ParallelTasks::Run(int index) {
    Slot& slot = slots_[index];
    try {
        task_(index);
    } catch (...) {
        slot.failure = std::current_exception();
    }
    slot.state.store(kDone, std::memory_order_release);
    slot.state.notify_all();
}

}  // namespace v2k
