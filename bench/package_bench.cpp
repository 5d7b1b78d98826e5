// The automatic mode against its floor, and the memory of the nine programs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "support/running.h"
#include "synthesis/drive_file.h"
#include "synthesis/drives.h"

namespace v2k::test {
namespace {

void TenEmptyPrograms(benchmark::State& state) {
    std::string program = V2K_EMPTY_PROGRAM;
    const std::array<char*, 2> argv = {program.data(), nullptr};
    for ([[maybe_unused]] auto step : state) {
        for (int i = 0; i < 10; ++i) {
            pid_t child = 0;
            posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
            waitpid(child, nullptr, 0);
        }
    }
    state.SetLabel("the floor of the automatic mode");
}
BENCHMARK(TenEmptyPrograms)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From Enter to the main menu.
void AutomaticMode(benchmark::State& state, Tuning tuning) {
    const TempDir dir;
    dir.Put("drive.v2k", EncodeDriveData(Tuned(tuning, RegulatorType::PI)));
    Running package("V2KRUN", {.arguments = {"drive.v2k"}, .directory = dir.Root()});
    package.Press(Esc);
    for ([[maybe_unused]] auto step : state) {
        state.PauseTiming();
        package.Click("Выход в программу LODVIN");
        state.ResumeTiming();
        package.Press(Enter);
    }
    state.SetLabel("aim: 60 ms, and at most three times the floor");
}
BENCHMARK_CAPTURE(AutomaticMode, TwoMass, Tuning::Optimum)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticMode, Feedback, Tuning::Feedback3)
    ->UseRealTime()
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
    dir.Put("show.pos", "   0   1   9\r\n");
    const Bytes strip = PadRight(Bytes{'\x7F', 2, '\x9F', 0}, 51206);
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
