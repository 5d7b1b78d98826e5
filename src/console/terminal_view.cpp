// The console in a terminal.
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "console/terminal.h"
#include "console/terminal_input.h"
#include "console/terminal_picture.h"
#include "console/view.h"
#include "platform/descriptor.h"

namespace v2k::console {
namespace {

using Clock = std::chrono::steady_clock;

// Decode acts on this character itself and does not pass it on as input.
constexpr Key kCtrlZ('\x1A');

/// Becomes readable when the terminal is resized, or was the shell's for a while.
Descriptor WatchTerminalSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGWINCH);
    sigaddset(&signals, SIGCONT);
    // A signalfd reports only signals that stay pending, so both must be blocked. A blocked
    // SIGCONT still resumes the process.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return Descriptor(signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC));
}

class TerminalView : public View {
public:
    explicit TerminalView(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {
        size_ = terminal_->Measure();
        if (HoldsScreen(size_)) return;
        // Each side is raised on its own: a terminal of 100 x 20 is asked for 100 x 25. The
        // signals are watched by now, so the resize that answers will wake Wait.
        terminal_->RequestSize({std::max(size_.width, kColumns), std::max(size_.height, kRows)});
    }

    void Show(const Frame& frame) override {
        frame_ = frame;
        // While the terminal is not taken the frame is only kept; Refit paints it after Wait has
        // taken the terminal.
        if (terminal_->IsTaken()) Paint();
    }

    void Beep() override { terminal_->Beep(); }

    Events Wait(int socket) override {
        const bool taken = terminal_->IsTaken();
        std::array<pollfd, 3> sources = {
            {{socket, POLLIN}, {STDIN_FILENO, POLLIN}, {signals_.Number(), POLLIN}}};
        // A terminal still to be taken must not wait for input, hence the zero timeout. A failed
        // poll, as after an interrupting signal, gives no events.
        if (poll(sources.data(), sources.size(), taken ? Timeout() : 0) < 0) return {};
        Events events = {.socketReadable = sources[0].revents != 0};
        if ((sources[0].revents & POLLHUP) != 0) return events;
        // After a SIGCONT the terminal is taken again even if it counts as taken.
        if (!taken || (sources[2].revents != 0 && TakeSignal() == SIGCONT)) {
            Decode(terminal_->Take(), events);
        } else if (sources[1].revents != 0) {
            const auto bytes = Terminal::Read();
            events.closed = !bytes;
            Decode(bytes.value_or(""), events);
        } else if (Timeout() == 0) {
            events.inputs = decoder_.GiveUp();
        }
        if (!taken || sources[2].revents != 0) Refit();
        return events;
    }

private:
    /// In milliseconds; -1 for none.
    int Timeout() const {
        const auto patience = decoder_.Patience();
        if (!patience) return -1;
        const auto left = lastByte_ + *patience - Clock::now();
        // Rounding up makes 0 mean that the time has fully passed: 0.4 ms left gives 1. A negative
        // number must not reach poll, which would then sleep without end.
        return std::max<int>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }

    // Takes one signal from the descriptor, which does not block; 0 if there is none.
    int TakeSignal() const {
        signalfd_siginfo signal = {};
        return read(signals_.Number(), &signal, sizeof signal) > 0 ? signal.ssi_signo : 0;
    }

    void Decode(std::string_view bytes, Events& events) {
        lastByte_ = Clock::now();
        for (const Input& input : decoder_.Decode(bytes)) {
            if (input.key == kCtrlZ) {
                Suspend();
            } else if (input.key) {
                events.inputs.push_back(input);
            } else if (HoldsScreen(size_)) {
                // Under the request to enlarge the terminal there is no screen to point at, so the
                // mouse is dropped there.
                events.inputs.push_back({.mouse = {input.mouse.buttons, PixelUnder(input.mouse)}});
            }
        }
    }

    // Uses the tiles last painted. The position is clamped because Tiles checks no index.
    Point PixelUnder(const MouseState& mouse) const {
        const Rect area = tiles_.Area();
        return tiles_[{std::clamp(mouse.position.x, 0, area.Right()),
                       std::clamp(mouse.position.y, 0, area.Bottom())}]
            .pixel;
    }

    /// Left to the terminal, Ctrl-Z would wake the shell before its screen was back.
    void Suspend() {
        terminal_->GiveBack();
        // Stops the whole process group, as the terminal's own Ctrl-Z would.
        kill(0, SIGTSTP);
    }

    void Refit() {
        if (!terminal_->IsTaken()) return;
        size_ = terminal_->Measure();
        Paint();
    }

    void Paint() {
        tiles_ = LayOutFrame(frame_, size_);
        terminal_->ReportHovering(frame_.pointer.has_value());
        terminal_->Paint(tiles_);
    }

    std::unique_ptr<Terminal> terminal_;
    Descriptor signals_ = WatchTerminalSignals();
    TerminalDecoder decoder_;
    Clock::time_point lastByte_;
    Size size_;
    Frame frame_;
    // Gives PixelUnder tiles to look up before the first Paint.
    Tiles tiles_{{kColumns, kRows}};
};

}  // namespace

std::unique_ptr<View> OpenTerminal() {
    auto terminal = Terminal::Open();
    return terminal ? std::make_unique<TerminalView>(std::move(terminal)) : nullptr;
}

}  // namespace v2k::console
