/*
 * Provides what the benchmarks need for comparing with a floor: a pause, the time of ten starts of
 * an empty program one after another, and a median.
 */
#include "floor.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <thread>

namespace v2k::test {

using Clock = std::chrono::steady_clock;

void IdlePause() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

std::optional<double> TenEmptyStarts() {
    std::string program = V2K_EMPTY_PROGRAM;
    const std::array<char*, 2> argv = {program.data(), nullptr};
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 10; ++i) {
        pid_t child = 0;
        int status = 0;
        // Each child is waited for before the next starts. A failed spawn, a death by signal or a
        // nonzero exit code voids the whole measurement.
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return std::nullopt;
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Needs at least one value. For 4, 1, 3, 2 the sorted middle pair gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace v2k::test
