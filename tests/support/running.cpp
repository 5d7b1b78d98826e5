/*
 * Runs a program or a piece of test code against a console whose input and clock the test
 * controls, and detects crashes and hangs. Start forks a process and StartThread uses a thread;
 * both leave a console port and the reading end of a pipe. Input methods send events and call
 * Settle, which waits until the program sleeps or ends. The real waiting happens in AwaitNews,
 * which reads the port and the pipe; the pipe's end leads to Reap, which sets exitCode_ and so
 * ends the waiting loops.
 */
#include "support/running.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/process_context.h"

namespace v2k::test {
namespace {

constexpr int kPatienceMs = 60'000;
/// Longer than any press that still counts as a quick one.
constexpr Duration kLongPress = 3 * kTick + Duration(1);
/// What the sanitizers end a program with; no program's own code.
constexpr int kSanitizerExit = 199;

}  // namespace

Path BinDirectory() { return V2K_BIN; }

Running::Running(const Path& program, const Launch& launch) {
    Start(launch, [&] {
        Arguments words = launch.arguments;
        // Inserted before the pointers are taken, since insertion may move the strings. If execv
        // returns, it has failed, and Start ends the child with kExitInternalError.
        words.insert(words.begin(), BinDirectory() / program);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
    });
}

Running::Running(const std::function<int(ScreenContext& screen)>& body, const Launch& launch) {
    // A thread shares the working directory and the environment with the test, so a launch that
    // sets either gets a process.
    if (!launch.ownProcess && launch.arguments.empty() && launch.directory.empty() &&
        launch.environment.empty()) {
        StartThread(body, launch);
        return;
    }
    Start(launch, [&] {
        _exit(RunMain(0, nullptr,
                      [&](ScreenContext& screen, const Arguments&) { return body(screen); }));
    });
}

Running::Running(const std::function<int()>& body, const Launch& launch)
    : Running([&](ScreenContext&) { return body(); }, launch) {}

Running::~Running() {
    // An exception that left the destructor would end the whole test program.
    try {
        CloseConsole();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void Running::Start(const Launch& launch, const std::function<void()>& become) {
    stopAtPauses_ = launch.stopAtPauses;
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(LastError());
    outputPipe_ = Descriptor(ends[0]);
    // Text still buffered here would be copied by fork and could be written twice.
    std::fflush(nullptr);
    {
        // The parent's copy closes at the end of this block. If it stayed open, the pipe would
        // never reach its end and Reap would not be called.
        const Descriptor output(ends[1]);
        auto link = ConsoleLink::Create();
        port_.emplace(std::move(link.second));
        port_->SetClock(1000 * kTick);
        pid_ = fork();
        if (pid_ < 0) throw std::system_error(LastError());
        if (pid_ == 0) {
            port_.reset();
            // The copies made by dup2 lack the close-on-exec flag and so survive execv.
            dup2(output.Number(), STDOUT_FILENO);
            dup2(output.Number(), STDERR_FILENO);
            link.first.Bequeath();
            PrepareChild(launch);
            become();
            _exit(kExitInternalError);
        }
    }
    fcntl(outputPipe_.Number(), F_SETFL, O_NONBLOCK);
    Settle();
}

namespace {

/// As RunMain runs a program's main, but on a link of its own and in this process.
int RunOnLink(const std::function<int(ScreenContext& screen)>& body, ConsoleLink link) {
    ProcessContext program(std::move(link));
    try {
        return body(program.screen);
    } catch (const RunEnded&) {
        return 0;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the code threw: " << error.what();
        return kExitInternalError;
    }
}

}  // namespace

void Running::StartThread(const std::function<int(ScreenContext& screen)>& body,
                          const Launch& launch) {
    stopAtPauses_ = launch.stopAtPauses;
    inThread_ = true;
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(LastError());
    outputPipe_ = Descriptor(ends[0]);
    auto link = ConsoleLink::Create();
    port_.emplace(std::move(link.second));
    port_->SetClock(1000 * kTick);
    // gone closes only after threadCode_ is set; that end of the pipe makes AwaitNews call Reap,
    // which joins the thread before it reads the code.
    thread_ = std::thread(
        [this, body, program = std::move(link.first), gone = Descriptor(ends[1])]() mutable {
            threadCode_ = RunOnLink(body, std::move(program));
            gone.Close();
        });
    Settle();
}

void Running::PrepareChild(const Launch& launch) const {
    for (const char* name : {"start", "tmp"}) std::filesystem::create_directory(scratch_ / name);
    // This runs in the child, so the test's own directory and environment stay as they are.
    std::filesystem::current_path(launch.directory.empty() ? scratch_ / "start" : launch.directory);
    const std::string onFinding = "exitcode=" + std::to_string(kSanitizerExit);
    auto environment = launch.environment;
    // insert keeps names that are already present, so the launch's own values win over these.
    environment.insert({{"V2K_PRINTER", scratch_ / "printer"},
                        {"TMP", scratch_ / "tmp"},
                        {"ASAN_OPTIONS", onFinding},
                        {"UBSAN_OPTIONS", onFinding + ":print_stacktrace=1"}});
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
}

void Running::Press(Key key) { Paste({key}); }

void Running::Press(const std::vector<Key>& keys) {
    for (const Key key : keys) Press(key);
}

void Running::Repeat(Key key, int times) { Press(std::vector<Key>(times, key)); }

void Running::Type(std::string_view text) {
    for (const char character : FromUtf8(text)) Press(character == '\n' ? Enter : Key(character));
}

void Running::Paste(const std::vector<Key>& keys) {
    if (exitCode_) throw std::runtime_error("a key for a program that has ended\n" + output_);
    // All the keys go out before the program settles, whereas the list form of Press settles after
    // each one.
    for (const Key key : keys) port_->SendKey(key);
    Settle();
}

MouseState Running::MouseAt(Point cell, std::uint8_t buttons) const {
    const Size size = CellSize(State().mode);
    // Cells count from 1, and the result is the cell's first pixel: with cells of 8 by 16, {3, 2}
    // becomes {16, 16}.
    return {buttons, {(cell.x - 1) * size.width, (cell.y - 1) * size.height}};
}

void Running::Mouse(MouseState mouse) {
    mouse_ = mouse;
    port_->SendMouse(mouse);
    Settle();
}

void Running::MouseDown(Point cell) {
    Mouse(MouseAt(cell, kLeftButton));
    Advance(kLongPress);
}

void Running::MouseDrag(Point cell) { Mouse(MouseAt(cell, kLeftButton)); }

void Running::MouseUp() { Mouse({0, mouse_.position}); }

void Running::Click(Point cell) {
    port_->SendMouse(MouseAt(cell, kLeftButton));
    Mouse(MouseAt(cell, 0));
    Advance(kLongPress);
}

void Running::DoubleClick(Point cell) {
    // No Advance comes between the two clicks; the one at the end of Click keeps a later click
    // apart.
    port_->SendMouse(MouseAt(cell, kLeftButton));
    port_->SendMouse(MouseAt(cell, 0));
    Click(cell);
}

void Running::Advance(Duration duration) {
    const Instant end = State().Now() + duration;
    while (!exitCode_ && State().Now() < end) {
        // Stops at each wake-up on the way, so that the program meets every one at its own time
        // instead of finding the clock already at the end.
        port_->SetClock(std::min(State().wakesAt, end));
        Settle();
    }
}

const std::string& Running::Output() const {
    NeedProcess("an output to read");
    return output_;
}

pid_t Running::Pid() const {
    NeedProcess("a number");
    return pid_;
}

void Running::NeedProcess(const char* what) const {
    if (inThread_) {
        throw std::logic_error("only code that runs as a program of its own has " +
                               std::string(what) + ": launch it with .ownProcess");
    }
}

void Running::Signal(int signal) {
    NeedProcess("signals");
    // Set first, so that Reap does not take a death by this signal for a crash.
    signalled_ = true;
    kill(pid_, signal);
    AwaitEnd();
}

void Running::CloseConsole() {
    port_->EndRun();
    AwaitEnd();
}

void Running::LimitFileSize(std::size_t bytes) const {
    NeedProcess("limits");
    const rlimit limit = {bytes, RLIM_INFINITY};
    if (prlimit(pid_, RLIMIT_FSIZE, &limit, nullptr) != 0) throw std::system_error(LastError());
}

Bytes Running::Printed() const {
    NeedProcess("a printer of its own");
    return scratch_.Has("printer") ? scratch_.Get("printer") : Bytes();
}

void Running::Settle() {
    while (!exitCode_) {
        // Once the link is gone, only the end of the pipe is left to wait for, whatever the last
        // state said.
        if (!port_->ProgramSleeps() || !linked_) {
            AwaitNews();
        } else if (State().sleep == Sleep::Pause && !stopAtPauses_) {
            // The clock moves straight to the end of the pause, so the test does not wait it out
            // in real time.
            port_->SetClock(State().wakesAt);
        } else {
            return;
        }
    }
}

void Running::AwaitEnd() {
    while (!exitCode_) AwaitNews();
}

/// The output pipe closes when the last process of the run has gone.
void Running::AwaitNews() {
    // poll ignores a descriptor of -1; a closed link left in the list would make it return at once
    // every time.
    std::array<pollfd, 2> sources = {
        {{outputPipe_.Number(), POLLIN}, {linked_ ? port_->Socket() : -1, POLLIN}}};
    if (poll(sources.data(), sources.size(), kPatienceMs) == 0) {
        if (inThread_) {
            // Nothing can stop code that runs in this process and waits for nothing.
            std::fprintf(stderr, "the code hangs%s\n", testing::PrintToString(Screen()).c_str());
            std::abort();
        }
        signalled_ = true;
        kill(pid_, SIGKILL);
        // Reaping before the throw sets exitCode_, so the destructor has no end left to wait for.
        Reap();
        throw std::runtime_error("the program hangs" + testing::PrintToString(Screen()));
    }
    if (Bytes unused; sources[1].revents != 0) linked_ = port_->Receive(unused);
    if (sources[0].revents == 0) return;
    std::array<char, 4096> buffer{};
    const ssize_t size = read(outputPipe_.Number(), buffer.data(), buffer.size());
    if (size > 0) output_.append(buffer.data(), size);
    // No more output can come now, so Reap searches the complete text.
    if (size == 0) Reap();
}

void Running::Reap() {
    if (inThread_) {
        thread_.join();
        exitCode_ = threadCode_;
        return;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    // A death by signal 11 gives 128 + 11 = 139.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // A program that the launcher started leaves only its words behind.
    const auto complaint = testing::ContainsRegex("Sanitizer|[Rr]untime error|Assertion");
    // The text is searched too, because a process started by the program may crash while the
    // program itself ends with 0.
    if ((WIFSIGNALED(status) && !signalled_) || exitCode_ == kSanitizerExit ||
        exitCode_ == kExitInternalError || testing::Value(output_, complaint)) {
        ADD_FAILURE() << "the program crashed with code " << *exitCode_ << '\n' << output_;
    }
}

}  // namespace v2k::test
