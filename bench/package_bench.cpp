// The automatic mode against its floor, and the memory of the nine programs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "support/running.h"
#include "synthesis/drive_file.h"
#include "synthesis/drives.h"

namespace v2k::test {
namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Seconds for ten starts and waits of a program that does nothing, linked as the nine programs
/// are: what the ten program starts of the automatic mode cost at the very least. Empty when a
/// start fails, since a floor without its starts would make every ratio look good.
std::optional<double> TenEmptyStarts() {
    std::string program = V2K_EMPTY_PROGRAM;
    const std::array<char*, 2> argv = {program.data(), nullptr};
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 10; ++i) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return std::nullopt;
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void TenEmptyPrograms(benchmark::State& state) {
    for ([[maybe_unused]] auto step : state) {
        const auto seconds = TenEmptyStarts();
        if (!seconds) return state.SkipWithError("the empty program did not start");
        state.SetIterationTime(*seconds);
    }
    state.SetLabel(
        "the floor: ten posix_spawn starts and waits of an empty program linked as the nine");
}
BENCHMARK(TenEmptyPrograms)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From Enter to the main menu: eight analyser runs and two synthesis runs. The floor is measured
/// between the runs, so that both figures see the same load of the machine.
void AutomaticMode(benchmark::State& state, Tuning tuning) {
    const TempDir dir;
    dir.Put("drive.v2k", EncodeDriveData(Tuned(tuning, RegulatorType::PI)));
    Running package("V2KRUN", {.arguments = {"drive.v2k"}, .directory = dir.Root()});
    package.Press(Esc);
    std::vector<double> modes;
    std::vector<double> floors;
    for ([[maybe_unused]] auto step : state) {
        const auto floor = TenEmptyStarts();
        if (!floor) return state.SkipWithError("the empty program did not start");
        floors.push_back(*floor);
        package.Click("Выход в программу LODVIN");
        const Clock::time_point start = Clock::now();
        package.Press(Enter);
        modes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(modes.back());
    }
    if (!package.Screen().Find("Главное меню")) {
        return state.SkipWithError("the automatic mode did not return to the main menu");
    }
    state.counters["floor_ms"] = Median(floors) * 1000;
    state.counters["ratio"] = Median(modes) / Median(floors);
    state.SetLabel("median ratio to the floor; aim: 2, at most 3");
}
BENCHMARK_CAPTURE(AutomaticMode, TwoMass, Tuning::Optimum)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticMode, Feedback, Tuning::Feedback3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double PeakMegabytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

struct Use {
    const char* program;
    Arguments arguments;
    /// To a graph, where the program has one.
    std::vector<Key> keys;
};

void PeakMemory(benchmark::State& state) {
    const Use uses[] = {
        {"V2KRUN", {}, {}},
        {"V2K.EXE", {"norma.v2k", "h"}, {Esc, Enter, CtrlEnter}},
        {"Lodvin", {BinDirectory() / "V2K/v2k-oc"}, {Enter, F10}},
        {"V2Kkont", {"norma.v2k"}, {Enter, CtrlEnter, Enter}},
        {"Holtav", {"lag.prf"}, {F3, CtrlEnter, F4, 'p'}},
        {"polyfit", {}, {Enter, Space}},
        {"rootsweep", {}, {Enter, '1', Enter, '2', Enter}},
        {"cplxsolve", {}, {'8', CtrlEnter}},
        {"slideshow", {}, {}},
    };
    const TempDir dir;
    dir.Put("lag.prf", Bytes(24, '\x81'));
    dir.Put("show.pos", "   0   1   9\r\n"_bytes);
    Bytes strip = {'\x7F', 2, '\x9F', 0};
    strip.resize(51206, ' ');
    dir.Put("show.grf", strip + strip + strip);
    for ([[maybe_unused]] auto step : state) {
        for (const auto& [name, arguments, keys] : uses) {
            Running program(name, {.arguments = arguments, .directory = dir.Root()});
            program.Press(keys);
            state.counters[name] = PeakMegabytes(program.Pid());
        }
    }
    state.SetLabel("aim: at most 10 MB each");
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace v2k::test
