#include "platform/program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/connection.h"
#include "platform/graphics.h"
#include "platform/process_context.h"

namespace v2k {
namespace {

constexpr const char* kStartVariable = "V2K_START_DIRECTORY";
constexpr unsigned kSecondsToUnwind = 10;
/// A started program has less, so that the one that waits for it can still clean up.
constexpr std::chrono::seconds kChildUnwinds{3};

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
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaction(signal, &action, nullptr);
    // These are failed writes, and are reported as such.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

/// The program before this one may have been killed in any state. The screen starts afresh.
void ResetConsole() {
    if (CurrentVideoMode() != VideoMode::Cells) SetVideoMode(VideoMode::Cells);
    Console().cursorShape = CursorShape::Underline;
    HideMouse();
}

void CollectReports() {
    std::string& report = TheProcess().report;
    for (auto& shared = Console().report; !shared.Empty(); shared.Pop()) report += shared[0];
}

int RunGuarded(const std::function<int(const Arguments&)>& program, const Arguments& arguments) {
    try {
        return program(arguments);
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

/// In the child: starts the program, or writes to `failure` why it could not.
[[noreturn]] void Become(const Path& program, Arguments words, pid_t parent,
                         const Descriptor& failure) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    TheConnection().Link().Bequeath();
    setenv(kStartVariable, StartDirectory().c_str(), 1);
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    failure.Write(Bytes(1, static_cast<char>(errno)));
    _exit(1);
}

/// For poll: -1 without a deadline.
int MillisecondsTo(std::optional<std::chrono::steady_clock::time_point> deadline) {
    if (!deadline) return -1;
    const auto left = *deadline - std::chrono::steady_clock::now();
    return std::max<int>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

/// Once the run is over, a child that has not ended within its time to unwind is killed: the
/// parent has its own clean-up to do, and its unwinding starts again from the child's end.
int AwaitExit(pid_t child) {
    const Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
    // The socket's rings are the child's to take; its hang-up is reported unasked.
    std::array<pollfd, 2> sources = {
        {{process.Number(), POLLIN}, {TheConnection().Link().Socket(), 0}}};
    std::optional<std::chrono::steady_clock::time_point> killAt;
    while (process && sources[0].revents == 0) {
        const int ready = poll(sources.data(), sources.size(), MillisecondsTo(killAt));
        if (ready == 0) {
            kill(child, SIGKILL);
            break;
        }
        if (ready > 0 && sources[1].revents != 0) {
            killAt = std::chrono::steady_clock::now() + kChildUnwinds;
            sources[1].fd = -1;
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (killAt && alarm(0) != 0) alarm(kSecondsToUnwind);
    return status;
}

}  // namespace

int RunMain(int argc, char** argv, const std::function<int(const Arguments&)>& program) {
    StartDirectory();
    std::optional<ProcessContext> process;
    try {
        process.emplace();
    } catch (const ConsoleMismatch& mismatch) {
        std::fprintf(stderr, "%s\n", mismatch.what());
        return kExitNoConsole;
    }
    const InstalledContext installed(*process);
    ResetConsole();
    HandleSignals();
    const int code = RunGuarded(program, Arguments(argv + std::min(argc, 1), argv + argc));
    const bool shown = TheConnection().Close();
    if (TheConnection().IsFirstProgram()) {
        CollectReports();
        std::fputs(process->report.c_str(), stdout);
        std::fflush(stdout);
    }
    return shown || code != 0 ? code : kExitNoConsole;
}

void ReportLine(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    if (TheConnection().IsFirstProgram()) {
        CollectReports();
        TheProcess().report += text;
        return;
    }
    for (const char byte : text) {
        if (!Console().report.Push(byte)) break;
    }
}

const Path& StartDirectory() {
    static const Path directory = [] {
        const char* const inherited = std::getenv(kStartVariable);
        return inherited != nullptr ? Path(inherited) : CurrentDirectory();
    }();
    return directory;
}

Result<ExitStatus> ExecuteProgram(const Path& program, const Arguments& arguments) {
    TheConnection().ThrowIfEnded();
    TheConnection().Open();
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return LastError();
    const Descriptor verdict(ends[0]);
    Descriptor failure(ends[1]);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) return LastError();
    if (child == 0) Become(ResolvePath(program), arguments, parent, failure);
    failure.Close();
    const int status = AwaitExit(child);
    if (std::uint8_t error = 0; read(verdict.Number(), &error, 1) == 1) {
        return std::error_code(error, std::generic_category());
    }
    TheConnection().ThrowIfEnded();
    if (TheConnection().IsFirstProgram()) CollectReports();
    return WIFEXITED(status) ? ExitStatus{WEXITSTATUS(status)} : ExitStatus{};
}

}  // namespace v2k
