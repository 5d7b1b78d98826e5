// The real console: from a key to its picture, and what waiting costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <thread>

#include "console/desktop.h"
#include "platform/descriptor.h"

namespace v2k::test {
namespace {

using namespace std::chrono_literals;

/// The demo in a window of 1280 x 960. Each action returns when its result is on the screen.
class InWindow {
public:
    pid_t Pid() { return desktop_.Demo().Pid(); }

    /// A typed character moves the cursor on, which uncovers the cell's last row.
    void Type() {
        // A cell is 1280 / 80 = 16 pixels wide and 960 / 25 = 38.4 high. Multiplying before
        // dividing keeps the fraction from adding up over the rows: character 0 gives x = 0 and y
        // = 6 * 960 / 25 - 2 = 228, just above the lower edge of the sixth row at 230.4. Character
        // 80 wraps to x = 0, y = 266.
        const Rect cursor = {16 * (typed_ % 80), (6 + typed_ / 80) * 960 / 25 - 2, 1, 1};
        ++typed_;
        Press("a", kBlue, cursor);
    }
    // Both pictures are recognised by the same pixel, white in the graph and blue in the text. The
    // two calls must therefore alternate: asking for the picture already shown would return at
    // once.
    void ShowGraph() { Press("F2", kWhite, {100, 900, 1, 1}); }
    void ShowText() { Press("F4", kBlue, {100, 900, 1, 1}); }

private:
    static constexpr unsigned long kBlue = 0x0000AA;
    static constexpr unsigned long kWhite = 0xFFFFFF;

    // Sends the key, then polls until the area holds a pixel of the colour. The area must not hold
    // that colour beforehand, or nothing is measured. The sleep between polls adds a little to the
    // measured time, and after 30 seconds the key's name is thrown as the error.
    void Press(const char* key, unsigned long color, Rect where) const {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        desktop_.SendKey(key);
        while (desktop_.Count(color, where) == 0) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(key);
            std::this_thread::sleep_for(100us);
        }
    }

    Desktop desktop_{{1920, 1200}};
    int typed_ = 0;
};

/// The same on a pseudo-terminal of 160 x 50, up to the bytes that draw the result.
class InTerminal {
public:
    // The terminal is unlocked and given its size before the demo starts on it, so the demo finds
    // 160 x 50 from its first picture. The empty key writes nothing and only waits for that
    // picture.
    InTerminal() {
        const winsize size = {.ws_row = 50, .ws_col = 160};
        unlockpt(terminal_.Number());
        ioctl(terminal_.Number(), TIOCSWINSZ, &size);
        demo_.emplace(BareEnvironment() + "TERM=xterm-256color " + Quoted(DemoProgram()),
                      ptsname(terminal_.Number()));
        Press("", "угол");
    }

    pid_t Pid() const { return demo_ ? demo_->Pid() : 0; }
    void Type() { Press("ж", "ж"); }
    // The lone ESC byte also begins the F2 and F4 sequences below, so this time covers telling it
    // apart from them.
    void Escape() { Press("\033", "<27>"); }
    void ShowGraph() { Press("\033OQ", "0.05"); }
    void ShowText() { Press("\033OS", "угол"); }

private:
    void Press(std::string_view key, const std::string& awaited) const {
        terminal_.Write(Utf8BytesOf(key));
        std::array<char, 4096> buffer{};
        // Output is gathered over several reads, because the awaited text may be split between two
        // of them. It starts empty for each key, so text read for an earlier key does not count.
        for (std::string seen; seen.find(awaited) == std::string::npos;) {
            pollfd source = {terminal_.Number(), POLLIN};
            // A timeout of 30 seconds, a failed poll, a read error and a closed terminal all end
            // in a size of zero or less, and so in the exception.
            const ssize_t size =
                poll(&source, 1, 30'000) > 0 ? read(source.fd, buffer.data(), buffer.size()) : 0;
            if (size <= 0) throw std::runtime_error("no " + awaited);
            seen.append(buffer.data(), size);
        }
    }

    // Declared before the demo so that it is destroyed after it: the demo's terminal stays open
    // until its Process is gone. O_NOCTTY keeps it from becoming the benchmark's own controlling
    // terminal.
    Descriptor terminal_{posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)};
    std::optional<Process> demo_;
};

// Sums the CPU time used so far by the given processes. Each must still exist when this is called,
// or it throws.
double CpuSeconds(const std::vector<pid_t>& processes) {
    double seconds = 0;
    for (const pid_t pid : processes) {
        clockid_t clock = 0;
        timespec used = {};
        if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
            throw std::runtime_error("no CPU clock");
        }
        seconds += used.tv_sec + used.tv_nsec / 1e9;
    }
    return seconds;
}

// Skips word by word to the peak resident size, which the kernel gives in kB: 10240 becomes 10. If
// the file or the entry is missing, the last read fails too and the result is 0.
double PeakMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

template <typename Console>
void KeyToCharacter(benchmark::State& state) {
    Console console;
    for ([[maybe_unused]] auto _ : state) console.Type();
    state.SetLabel("aim: under 20 ms");
}

template <typename Console>
void KeyToGraph(benchmark::State& state) {
    Console console;
    for ([[maybe_unused]] auto _ : state) {
        console.ShowGraph();
        // The way back to the text is needed before the next graph can be awaited, but is not part
        // of the figure.
        state.PauseTiming();
        console.ShowText();
        state.ResumeTiming();
    }
    state.counters["console_peak_MB"] =
        PeakMegabytes(ProcessesIn(console.Pid(), "v2k-console").at(0));
    state.SetLabel("aim: under 20 ms");
}

void EscInTerminal(benchmark::State& state) {
    InTerminal console;
    for ([[maybe_unused]] auto _ : state) console.Escape();
    state.SetLabel("aim: under 20 ms");
}

template <typename Console>
void Waiting(benchmark::State& state) {
    constexpr auto kWatched = 2s;
    Console console;
    // The list is taken once, so both readings cover the same processes.
    const std::vector<pid_t> processes = ProcessesIn(console.Pid());
    const double before = CpuSeconds(processes);
    for ([[maybe_unused]] auto _ : state) std::this_thread::sleep_for(kWatched);
    // Divides by the length of a single wait, so the benchmark must be registered with one
    // iteration. CPU time of 0.01 s over the 2 s gives 0.5 %.
    state.counters["percent_of_core"] = 100 * (CpuSeconds(processes) - before) / kWatched.count();
    state.SetLabel("aim: under 1 %");
}

// Real time is used because the work happens in other processes, whose CPU time the benchmark's
// own clock does not include.
void HundredKeys(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(KeyToCharacter<InWindow>)->Apply(HundredKeys);
BENCHMARK(KeyToCharacter<InTerminal>)->Apply(HundredKeys);
BENCHMARK(EscInTerminal)->Apply(HundredKeys);
BENCHMARK(KeyToGraph<InWindow>)->Apply(HundredKeys);
BENCHMARK(KeyToGraph<InTerminal>)->Apply(HundredKeys);
BENCHMARK(Waiting<InWindow>)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Waiting<InTerminal>)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace v2k::test
