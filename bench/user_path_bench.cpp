// The automatic mode as the user waits for it: from the Enter that the real console gets, in a
// terminal or in a window, to the last byte or frame of the main menu drawn back. Beside it, ten
// starts of an empty program, after the same pause, in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "console/desktop.h"
#include "floor.h"
#include "frames.h"
#include "platform/descriptor.h"
#include "support/running.h"
#include "synthesis/drive_file.h"
#include "synthesis/drives.h"

namespace v2k::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Nothing drawn for this long means that the screen is finished. The mode itself takes a few
/// tens of milliseconds, and no gap inside it comes near this.
constexpr auto kQuiet = 300ms;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

/// A start directory with the drive, and a TMP of its own for the work directory.
struct Place {
    explicit Place(Tuning tuning) {
        start.Put("drive.v2k", EncodeDriveData(Tuned(tuning, RegulatorType::PI)));
    }

    std::string Command(const char* console) const {
        return "env -C " + Quoted(start.Root()) + " V2K_CONSOLE=" + console +
               " TMP=" + Quoted(tmp.Root()) + ' ' + Quoted(BinDirectory() / "V2KRUN") +
               " drive.v2k";
    }

    /// Files of the work directory written since `since`: the results of a mode that ran.
    int WrittenSince(std::filesystem::file_time_type since) const {
        int written = 0;
        for (const auto& work : std::filesystem::directory_iterator(tmp.Root())) {
            for (const auto& file : std::filesystem::directory_iterator(work)) {
                written += file.is_regular_file() && file.last_write_time() >= since ? 1 : 0;
            }
        }
        return written;
    }

    TempDir start;
    TempDir tmp;
};

/// V2KRUN on a pseudo-terminal of 80 x 25, as a user starts it there.
class OnTerminal {
public:
    explicit OnTerminal(const Place& place) {
        const winsize size = {.ws_row = 25, .ws_col = 80};
        unlockpt(terminal_.Number());
        ioctl(terminal_.Number(), TIOCSWINSZ, &size);
        package_.emplace(BareEnvironment() + "TERM=xterm-256color " + place.Command("terminal"),
                         ptsname(terminal_.Number()));
        Settle();
    }

    /// Writes the key, and returns when the console has been quiet: at its last byte.
    Clock::time_point Press(const char* key) {
        terminal_.Write(Utf8BytesOf(key));
        return Settle();
    }
    Clock::time_point Escape() { return Press("\033"); }
    Clock::time_point Down() { return Press("\033[B"); }
    Clock::time_point Enter() { return Press("\r"); }

private:
    Clock::time_point Settle() {
        Clock::time_point last = Clock::now();
        std::array<char, 65536> buffer{};
        for (pollfd source = {terminal_.Number(), POLLIN};;) {
            const int ready = poll(&source, 1, static_cast<int>(kQuiet / 1ms));
            if (ready == 0) return last;
            if (ready < 0 || read(source.fd, buffer.data(), buffer.size()) <= 0) {
                throw std::runtime_error("the terminal closed");
            }
            last = Clock::now();
        }
    }

    Descriptor terminal_{posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)};
    std::optional<Process> package_;
};

/// The first screen of the package, the information pages, is green at its top left corner.
constexpr unsigned long kInformationGreen = 0x00AA00;

/// V2KRUN in its window on an X server of its own, whose reports tell each frame.
class InWindow {
public:
    explicit InWindow(const Place& place)
        : desktop_({1280, 1024}, place.Command("window"), kInformationGreen),
          frames_(desktop_.DisplayName(), desktop_.WindowId()) {
        frames_.Settle(kQuiet);
    }

    Clock::time_point Escape() { return Press("Escape"); }
    Clock::time_point Down() { return Press("Down"); }
    Clock::time_point Enter() { return Press("Return"); }

private:
    Clock::time_point Press(const char* key) {
        desktop_.SendKey(key);
        return frames_.Settle(kQuiet);
    }

    Desktop desktop_;
    FrameWatch frames_;
};

/// Each step goes from the main menu's first item, where the mode leaves it too, down to "Выход в
/// программу LODVIN", opens it and starts the automatic mode. The floor is measured between the
/// modes, after the same pause.
template <typename Console>
void AutomaticModeSeen(benchmark::State& state, Tuning tuning) {
    const Place place(tuning);
    Console console(place);
    console.Escape();
    std::vector<double> modes;
    std::vector<double> floors;
    for ([[maybe_unused]] auto step : state) {
        for (int i = 0; i < 4; ++i) console.Down();
        console.Enter();
        IdlePause();
        const auto floor = TenEmptyStarts();
        if (!floor) return state.SkipWithError("the empty program did not start");
        floors.push_back(*floor);
        IdlePause();
        // A file's time is the kernel's coarse clock, a tick behind; the mode before ended more
        // than two pauses ago.
        const auto written = std::filesystem::file_time_type::clock::now() - 400ms;
        const Clock::time_point start = Clock::now();
        const Clock::time_point drawn = console.Enter();
        // Two result files at least for each of the eight runs of the analyser.
        if (place.WrittenSince(written) < 16) {
            return state.SkipWithError("the automatic mode wrote no results");
        }
        modes.push_back(Seconds(drawn - start));
        state.SetIterationTime(modes.back());
    }
    state.counters["mode_ms"] = Median(modes) * 1000;
    state.counters["floor_ms"] = Median(floors) * 1000;
    state.counters["ratio"] = Median(modes) / Median(floors);
    state.SetLabel("median ratio to the floor; aim: 2, at most 3");
}

void NineModes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void OnTheTerminal(benchmark::State& state, Tuning tuning) {
    AutomaticModeSeen<OnTerminal>(state, tuning);
}
void InTheWindow(benchmark::State& state, Tuning tuning) {
    AutomaticModeSeen<InWindow>(state, tuning);
}

BENCHMARK_CAPTURE(OnTheTerminal, TwoMass, Tuning::Optimum)->Apply(NineModes);
BENCHMARK_CAPTURE(OnTheTerminal, Feedback, Tuning::Feedback3)->Apply(NineModes);
BENCHMARK_CAPTURE(InTheWindow, TwoMass, Tuning::Optimum)->Apply(NineModes);
BENCHMARK_CAPTURE(InTheWindow, Feedback, Tuning::Feedback3)->Apply(NineModes);

}  // namespace
}  // namespace v2k::test
