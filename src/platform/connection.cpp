#include "platform/connection.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/start_directory.h"

namespace v2k {
namespace {

ConsoleLink InheritOrCreate(std::optional<ConsoleLink>& consoleEnd) {
    if (auto inherited = ConsoleLink::Inherit()) return std::move(*inherited);
    auto ends = ConsoleLink::Create();
    consoleEnd = std::move(ends.second);
    return std::move(ends.first);
}

[[noreturn]] void BecomeConsole(const ConsoleLink& consoleEnd) {
    consoleEnd.Bequeath();
    // Printouts land in the console's current directory.
    std::error_code ignored;
    std::filesystem::current_path(StartDirectory(), ignored);
    const Path program = ProgramDirectory() / "v2k-console";
    execl(program.c_str(), program.c_str(), nullptr);
    std::fprintf(stderr, "Не запускается %s. Соберите пакет заново.\n", program.c_str());
    _exit(1);
}

/// Time enough for a working console to finish a large printout and close its window, on a busy
/// machine too.
constexpr std::chrono::seconds kConsoleFinishes{30};
/// For one that was stopped, and once a signal has ended the run: as long as a started program
/// has then, so that the one that waits can still clean up before its own alarm.
constexpr std::chrono::seconds kConsoleEnds{3};

/// Whether a signal has set the alarm that ends this program if it does not unwind in time.
bool Unwinding() {
    const unsigned left = alarm(0);
    if (left != 0) alarm(left);
    return left != 0;
}

/// The console has been asked to end, by the end of the run. One that is stopped is let go on, so
/// that it can; one that has not ended in time is killed. Gives its status as waitpid does.
int EndConsole(pid_t console) {
    siginfo_t stop = {};
    const bool stopped =
        waitid(P_PID, console, &stop, WSTOPPED | WNOHANG | WNOWAIT) == 0 && stop.si_pid == console;
    if (stopped) kill(console, SIGCONT);
    const Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, console, 0)));
    const auto killAt = std::chrono::steady_clock::now() +
                        (stopped || Unwinding() ? kConsoleEnds : kConsoleFinishes);
    pollfd ended = {process.Number(), POLLIN, 0};
    while (process && ended.revents == 0) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now());
        const int ready =
            poll(&ended, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
        if (ready == 0) {
            kill(console, SIGKILL);
            break;
        }
    }
    int status = 0;
    while (waitpid(console, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

Connection::Connection()
    : link_(InheritOrCreate(consoleEnd_)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    ClaimFirstPlace();
}

Connection::Connection(ConsoleLink link)
    : link_(std::move(link)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    ClaimFirstPlace();
}

void Connection::ClaimFirstPlace() {
    int none = 0;
    link_.State().firstProgram.compare_exchange_strong(none, getpid());
}

bool Connection::IsFirstProgram() const { return link_.State().firstProgram == getpid(); }

void Connection::Open() {
    if (!consoleEnd_) return;
    if (termios modes{}; tcgetattr(STDIN_FILENO, &modes) == 0) terminalModes_ = modes;
    console_ = fork();
    if (console_ < 0) throw std::system_error(LastError(), "v2k-console");
    if (console_ == 0) BecomeConsole(*consoleEnd_);
    consoleEnd_.reset();
}

bool Connection::SleepUntil(bool (*ready)(const ConsoleState&), Instant deadline, Sleep why) {
    ConsoleState& state = link_.State();
    while (true) {
        ThrowIfEnded();
        const std::uint64_t changes = state.changes;
        if (ready(state)) return true;
        const Duration left = deadline - state.Now();
        if (left > Duration::zero()) {
            state.sleep = why;
            state.wakesAt = deadline;
            state.sleepsAfter = changes;
        }
        Present();
        // A program that only polls must still notice that its console has gone.
        AwaitRing(std::max(left, Duration::zero()));
        if (left <= Duration::zero()) return ready(state);
    }
}

void Connection::ThrowIfEnded() const {
    if (link_.State().ended || programEnded_ != 0) throw RunEnded{};
}

void Connection::EndThisProgram() {
    programEnded_ = 1;
    const std::uint64_t one = 1;
    // Only a counter already full can refuse it, and that has woken the program anyway.
    [[maybe_unused]] const ssize_t written = write(wake_.Number(), &one, sizeof one);
}

void Connection::Present() {
    Open();
    if (!link_.State().rung.exchange(true)) link_.Ring();
}

void Connection::AwaitRing(Duration longest) const {
    using std::chrono::milliseconds;
    const bool endless =
        longest > milliseconds(INT_MAX) || (link_.State().manualClock && longest.count() > 0);
    std::array<pollfd, 2> sources = {{{link_.Socket(), POLLIN}, {wake_.Number(), POLLIN}}};
    const int timeout = endless ? -1 : std::chrono::ceil<milliseconds>(longest).count();
    if (poll(sources.data(), sources.size(), timeout) <= 0 || sources[0].revents == 0) return;
    if (Bytes none; !link_.Receive(none)) link_.EndRun();
}

int Connection::Close() {
    if (console_ <= 0) return 0;
    link_.EndRun();
    const int status = EndConsole(std::exchange(console_, 0));
    if (status != 0) RescueTerminal();
    return status;
}

/// A console that was killed has had no time to leave the terminal as it found it.
void Connection::RescueTerminal() const {
    termios modes{};
    if (!terminalModes_ || tcgetpgrp(STDIN_FILENO) != getpgrp()) return;
    if (tcgetattr(STDIN_FILENO, &modes) != 0 || modes.c_lflag == terminalModes_->c_lflag) return;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &*terminalModes_);
    constexpr const char* kMouseOff = "\033[?1000l\033[?1002l\033[?1003l\033[?1006l";
    constexpr const char* kPlainScreen = "\033[0m\033[?25h\033[0 q\033[?7h\033[?1049l";
    std::fprintf(isatty(STDOUT_FILENO) != 0 ? stdout : stderr, "%s%s", kMouseOff, kPlainScreen);
}

}  // namespace v2k
