#include "platform/program.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <tuple>

#include "platform/connection.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/process_context.h"
#include "platform/start_directory.h"
#include "platform/turn.h"

namespace v2k {
namespace {

/// A program that another one started ends alone; the one that started it decides what follows.
void EndOnSignal(int signal) {
    ProcessContext* const process = InstalledProcess();
    if (process == nullptr) return;
    const int interruptedError = errno;
    process->endingSignal = signal;
    if (process->connection.IsFirstProgram()) {
        process->connection.Link().EndRun();
    } else {
        process->connection.EndThisProgram();
    }
    alarm(kSecondsToUnwind);
    errno = interruptedError;
}

void HandleSignals() {
    struct sigaction action = {};
    action.sa_handler = EndOnSignal;
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) sigaction(signal, &action, nullptr);
    // These are failed writes, and are reported as such.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

/// The program before this one may have been killed in any state. The screen starts afresh.
void ResetConsole(ScreenContext& screen) {
    if (CurrentVideoMode(screen) != VideoMode::Cells) SetVideoMode(screen, VideoMode::Cells);
    screen.console->cursorShape = CursorShape::Underline;
    HideMouse(screen);
}

}  // namespace

void CollectReports() {
    ProcessContext& process = TheProcess();
    auto& shared = process.connection.Link().State().report;
    for (; !shared.Empty(); shared.Pop()) process.report += shared[0];
}

namespace {

int RunGuarded(const ProgramMain& program, ScreenContext& screen, const Arguments& arguments) {
    try {
        return program(screen, arguments);
    } catch (const RunEnded&) {
        const int ending = TheProcess().endingSignal;
        return ending != 0 ? 128 + ending : 0;
    } catch (const std::bad_alloc&) {
        ReportLine("\aНет ПАМЯТИ !!!");
        return kExitOutOfMemory;
    } catch (const std::exception& error) {
        ReportLine(std::string("Runtime error: ") + error.what());
        return kExitInternalError;
    }
}

/// For a console that did not do its job, which may have had no word to say itself.
std::string ConsoleEndLine(int status) {
    const std::string how = WIFSIGNALED(status)
                                ? "прервана сигналом " + std::to_string(WTERMSIG(status))
                                : "закончила работу с кодом " + std::to_string(WEXITSTATUS(status));
    return "Консоль v2k-console " + how + ". Запустите пакет снова.";
}

/// A program started ahead of its turn waits for it here, before it touches the console or a file
/// that the one before it may still use. A turn that will not come ends it as if it had found no
/// console. Without a turn, the descriptor is empty.
Descriptor AwaitTurn() {
    const char* const turn = std::getenv(kTurnVariable);
    if (turn == nullptr) return {};
    const std::string_view number = turn;
    int descriptor = -1;
    std::from_chars(number.data(), number.data() + number.size(), descriptor);
    unsetenv(kTurnVariable);
    char go = 0;
    ssize_t got = 0;
    do {
        got = read(descriptor, &go, 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) _exit(kExitNoConsole);
    // The programs that this one starts have turns of their own.
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    return Descriptor(descriptor);
}

/// Once the console is left, nothing that the next program uses is still in use here: that one
/// may start while this process ends. The exit code goes ahead of it.
void EndTurn(Descriptor& turn, int code) {
    if (!turn) return;
    const auto told = static_cast<unsigned char>(code);
    std::ignore = send(turn.Number(), &told, 1, MSG_NOSIGNAL);
    turn.Close();
}

}  // namespace

int RunMain(int argc, char** argv, const ProgramMain& program) {
    Descriptor turn = AwaitTurn();
    StartDirectory();
    std::optional<ProcessContext> process;
    try {
        process.emplace();
    } catch (const ConsoleMismatch& mismatch) {
        std::fprintf(stderr, "%s\n", mismatch.what());
        return kExitNoConsole;
    }
    process->turn = std::move(turn);
    const InstalledContext installed(*process);
    ResetConsole(process->screen);
    HandleSignals();
    const int code =
        RunGuarded(program, process->screen, Arguments(argv + std::min(argc, 1), argv + argc));
    const int console = TheConnection().Close();
    const int exitCode = console == 0 || code != 0 ? code : kExitNoConsole;
    if (console != 0 && code == 0) ReportLine(ConsoleEndLine(console));
    EndTurn(process->turn, exitCode);
    if (TheConnection().IsFirstProgram()) {
        CollectReports();
        std::fputs(process->report.c_str(), stdout);
        std::fflush(stdout);
    }
    return exitCode;
}

void ReportLine(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    if (TheConnection().IsFirstProgram()) {
        CollectReports();
        TheProcess().report += text;
        return;
    }
    for (const char byte : text) {
        if (!TheConnection().Link().State().report.Push(byte)) break;
    }
}

}  // namespace v2k
