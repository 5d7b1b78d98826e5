// The automatic mode against its floor, and the memory of the nine programs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "floor.h"
#include "numeric/transfer_function_file.h"
#include "support/running.h"
#include "synthesis/drive_file.h"
#include "synthesis/drives.h"

namespace v2k::test {
namespace {

using Clock = std::chrono::steady_clock;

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

/// From Enter to the main menu, on the harness's console: eight analyser runs and two synthesis
/// runs. The floor is measured between the runs, after the same pause, so that both figures see
/// the same load of the machine.
void AutomaticMode(benchmark::State& state, Tuning tuning) {
    const TempDir dir;
    dir.Put("drive.v2k", EncodeDriveData(Tuned(tuning, RegulatorType::PI)));
    Running package("V2KRUN", {.arguments = {"drive.v2k"}, .directory = dir.Root()});
    package.Press(Esc);
    std::vector<double> modes;
    std::vector<double> floors;
    for ([[maybe_unused]] auto step : state) {
        package.Click("Выход в программу LODVIN");
        IdlePause();
        const auto floor = TenEmptyStarts();
        if (!floor) return state.SkipWithError("the empty program did not start");
        floors.push_back(*floor);
        IdlePause();
        const Clock::time_point start = Clock::now();
        package.Press(Enter);
        modes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(modes.back());
    }
    if (!package.Screen().Find("Главное меню")) {
        return state.SkipWithError("the automatic mode did not return to the main menu");
    }
    state.counters["mode_ms"] = Median(modes) * 1000;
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
    /// To the program's largest work.
    std::vector<Key> keys;
};

/// (s + 1)^19, the largest order that a file holds.
Bytes OrderNineteen() {
    Polynomial a(20, Real48(0));
    a[0] = 1;
    for (int order = 1; order <= 19; ++order) {
        for (int power = order; power > 0; --power) a[power] = a[power] + a[power - 1];
    }
    return EncodeTransferFunction(TransferFunction::Of({1}, a));
}

/// The work directory that the automatic mode leaves for the drive with a feedback: its schemes
/// and every link file, for an analyser run on its own.
void KeepWorkDirectory(const TempDir& into) {
    const TempDir start;
    const TempDir tmp;
    start.Put("drive.v2k", EncodeDriveData(Tuned(Tuning::Feedback3, RegulatorType::PI)));
    Running package("V2KRUN", {.arguments = {"drive.v2k"},
                               .directory = start.Root(),
                               .environment = {{"TMP", tmp.Root()}}});
    package.Press(Esc);
    package.Click("Выход в программу LODVIN");
    package.Press(Enter);
    std::filesystem::copy(tmp / tmp.Names().at(0), into.Root(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

void PeakMemory(benchmark::State& state) {
    const Use uses[] = {
        {"V2KRUN", {}, {}},
        {"V2K.EXE", {"norma.v2k", "h"}, {Esc, Enter, CtrlEnter}},
        // The keys of the automatic mode up to its calculation, on the largest scheme.
        {"Lodvin", {"V2K-OC", "2"}, {Enter, F10, Right, Right, Right, Enter, Up, Enter}},
        {"V2Kkont", {"norma.v2k"}, {Enter, CtrlEnter, Enter}},
        {"Holtav", {"order19.prf"}, {F3, CtrlEnter, F4, 'p'}},
        {"polyfit", {}, {Enter, Space}},
        {"rootsweep", {}, {Enter, '1', Enter, '2', Enter}},
        {"cplxsolve", {}, {'8', CtrlEnter}},
        {"slideshow", {}, {}},
    };
    const TempDir dir;
    KeepWorkDirectory(dir);
    dir.Put("order19.prf", OrderNineteen());
    dir.Put("show.pos", "   0   1   9\r\n"_bytes);
    Bytes strip = {'\x7F', 2, '\x9F', 0};
    strip.resize(51206, ' ');
    dir.Put("show.grf", strip + strip + strip);
    for ([[maybe_unused]] auto step : state) {
        for (const auto& [name, arguments, keys] : uses) {
            Running program(name, {.arguments = arguments, .directory = dir.Root()});
            program.Press(keys);
            if (std::string(name) == "Holtav" && program.Printed().empty()) {
                return state.SkipWithError("Holtav printed nothing");
            }
            state.counters[name] = PeakMegabytes(program.Pid());
        }
    }
    state.SetLabel("aim: at most 10 MB each");
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace v2k::test
