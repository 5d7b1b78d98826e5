#include "platform/started_program.h"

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
#include <csignal>
#include <memory>
#include <tuple>

#include "platform/process_context.h"
#include "platform/start_directory.h"
#include "platform/turn.h"

namespace v2k {
namespace {

/// A started program has less, so that the one that waits for it can still clean up.
constexpr std::chrono::seconds kChildUnwinds{3};

/// Everything that a started program receives, made before the start: until it starts the program
/// the child runs in this process's memory, so it may make system calls and nothing more.
class Start {
public:
    /// `turn` is the descriptor on which the program waits for its turn.
    Start(const Path& program, const Arguments& arguments, int turn)
        : program_(ResolvePath(program)), words_(arguments) {
        words_.insert(words_.begin(), program_.string());
        for (std::string& word : words_) argv_.push_back(word.data());
        argv_.push_back(nullptr);
        ConsoleLink::Bequest bequest = TheConnection().Link().ToBequeath();
        descriptors_ = {bequest.descriptors[0], bequest.descriptors[1], turn};
        own_ = {std::move(bequest.variables[0]), std::move(bequest.variables[1]),
                std::string(kStartVariable) + '=' + StartDirectory().string(),
                std::string(kTurnVariable) + '=' + std::to_string(turn)};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (!IsOwn(*entry)) environment_.push_back(*entry);
        }
        for (std::string& entry : own_) environment_.push_back(entry.data());
        environment_.push_back(nullptr);
    }

    /// In the child. Gives errno when the program cannot be started.
    int Exec() const {
        for (const int descriptor : descriptors_) fcntl(descriptor, F_SETFD, 0);
        execve(program_.c_str(), argv_.data(), environment_.data());
        return errno;
    }

private:
    /// An entry that the started program gets with a value of this one's choosing.
    bool IsOwn(std::string_view entry) const {
        return std::ranges::any_of(own_, [entry](std::string_view own) {
            return entry.starts_with(own.substr(0, own.find('=') + 1));
        });
    }

    Path program_;
    Arguments words_;
    std::vector<char*> argv_;
    std::array<int, 3> descriptors_{};
    std::array<std::string, 4> own_;
    std::vector<char*> environment_;
};

/// What the started child reads, and where it leaves why it could not start the program.
struct Child {
    const Start& start;
    pid_t parent;
    sigset_t mask;
    int failure = 0;
};

/// In the child, which runs in this process's memory until it has started the program. A signal
/// before the start ends the child as it would end the program, and the program's own handlers
/// come with its start; until then the parent's handlers must not run on the parent's memory.
int Become(void* argument) {
    Child& child = *static_cast<Child*>(argument);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != child.parent) _exit(1);
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    for (const int signal : kEndingSignals) sigaction(signal, &byDefault, nullptr);
    sigprocmask(SIG_SETMASK, &child.mask, nullptr);
    child.failure = child.start.Exec();
    _exit(1);
}

/// Starts the child on a stack of its own in this process's memory, which copies no page tables,
/// and returns once the child has started the program or given up.
pid_t StartChild(Child& child) {
    // Enough for a few system calls, also with the sanitizers' larger frames. Left as it is found:
    // clearing it would cost a page fault for each of its pages at every start.
    constexpr std::size_t kStackSize = 64 * 1024;
    const std::unique_ptr<char[]> stack = std::make_unique_for_overwrite<char[]>(kStackSize);
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_SETMASK, &all, &child.mask);
    const pid_t pid =
        clone(Become, stack.get() + kStackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &child);
    const int error = errno;
    sigprocmask(SIG_SETMASK, &child.mask, nullptr);
    errno = error;
    return pid;
}

/// For poll: -1 without a deadline.
int MillisecondsTo(std::optional<std::chrono::steady_clock::time_point> deadline) {
    if (!deadline) return -1;
    const auto left = *deadline - std::chrono::steady_clock::now();
    return std::max<int>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

/// Once the run is over, a child that has not ended within its time to unwind is killed: the
/// parent has its own clean-up to do, and its unwinding starts again from the child's end. Empty
/// when `done` tells first that the child has done its work: it is still to be waited for.
std::optional<int> AwaitExit(pid_t child, int done = -1) {
    const Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
    // The socket's rings are the child's to take; its hang-up is reported unasked.
    std::array<pollfd, 3> sources = {
        {{process.Number(), POLLIN}, {TheConnection().Link().Socket(), 0}, {done, POLLIN}}};
    std::optional<std::chrono::steady_clock::time_point> killAt;
    while (process && sources[0].revents == 0 && sources[2].revents == 0) {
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
    const bool ended = !process || sources[0].revents != 0 || sources[2].revents == 0;
    int status = 0;
    while (ended && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (killAt && alarm(0) != 0) alarm(kSecondsToUnwind);
    return ended ? std::optional(status) : std::nullopt;
}

/// Once a started program has done: what it left to report is taken in.
void AfterProgram() {
    TheConnection().ThrowIfEnded();
    if (TheConnection().IsFirstProgram()) CollectReports();
}

/// What a started program's end tells, once it has ended.
ExitStatus StatusAfter(int status) {
    AfterProgram();
    return WIFEXITED(status) ? ExitStatus{WEXITSTATUS(status)} : ExitStatus{};
}

}  // namespace

Result<ExitStatus> ExecuteProgram(const Path& program, const Arguments& arguments) {
    PreparedProgram started(program, arguments);
    return started.AwaitEnd();
}

PreparedProgram::PreparedProgram(const Path& program, const Arguments& arguments) {
    TheConnection().ThrowIfEnded();
    TheConnection().Open();
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        failure_ = LastError();
        return;
    }
    const Descriptor waiting(ends[0]);
    turn_ = Descriptor(ends[1]);
    const Start start(program, arguments, waiting.Number());
    Child started = {.start = start, .parent = getpid(), .mask = {}};
    child_ = StartChild(started);
    if (child_ < 0) {
        failure_ = LastError();
    } else if (started.failure != 0) {
        failure_ = std::error_code(started.failure, std::generic_category());
        AwaitExit(std::exchange(child_, -1));
    }
}

PreparedProgram::~PreparedProgram() {
    // Without its turn, the program ends at once.
    turn_.Close();
    if (child_ >= 0) AwaitExit(child_);
}

void PreparedProgram::LetGo() {
    const char go = 1;
    if (turn_ && !letGo_) std::ignore = send(turn_.Number(), &go, 1, MSG_NOSIGNAL);
    letGo_ = true;
}

Result<ExitStatus> PreparedProgram::AwaitEnd() {
    if (failure_) return failure_;
    LetGo();
    turn_.Close();
    // Only once: a second wait would take whichever child ends next.
    if (child_ < 0) return std::make_error_code(std::errc::no_child_process);
    return StatusAfter(*AwaitExit(std::exchange(child_, -1)));
}

Result<ExitStatus> PreparedProgram::AwaitDone() {
    if (failure_) return failure_;
    LetGo();
    if (child_ < 0) return std::make_error_code(std::errc::no_child_process);
    if (const auto status = AwaitExit(child_, turn_.Number())) {
        child_ = -1;
        turn_.Close();
        return StatusAfter(*status);
    }
    unsigned char told = 0;
    const bool tellsCode = recv(turn_.Number(), &told, 1, 0) == 1;
    turn_.Close();
    // Without its code, it has ended some other way, which only its end tells.
    if (!tellsCode) return StatusAfter(*AwaitExit(std::exchange(child_, -1)));
    AfterProgram();
    return ExitStatus{told};
}

}  // namespace v2k
