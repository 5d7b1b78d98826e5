/*
 * Runs shell commands and long-lived processes for tests, and polls for conditions that take time
 * to come true. Process forks a command into a session of its own, whose id ProcessesIn can search
 * by, and ends and reaps it on destruction. Waiting goes through Eventually, so it is bounded by
 * its deadline.
 */
#include "console/host.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "platform/descriptor.h"

namespace v2k::test {

using namespace std::chrono_literals;

Path DemoProgram() { return V2K_DEMO; }

std::string BareEnvironment() {
    return "env -i " + Quoted("LSAN_OPTIONS=print_suppressions=0:suppressions=\"" V2K_LEAKS "\"") +
           ' ';
}

std::string Quoted(const std::string& text) {
    std::string word = "'";
    // A quote cannot be escaped inside single quotes, so the word is closed, an escaped quote
    // added and the word reopened: it's becomes 'it'\''s'.
    for (const char c : text) word += c == '\'' ? "'\\''" : std::string{c};
    return word + "'";
}

std::string OutputOf(const std::string& command) {
    std::FILE* const pipe = popen(command.c_str(), "re");
    if (pipe == nullptr) throw std::system_error(LastError());
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command + '\n' + output);
    return output;
}

bool Eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::vector<pid_t> ProcessesIn(pid_t leader, const std::string& name) {
    // ps fails when it finds nothing, which OutputOf would turn into an exception; "|| true" makes
    // that an empty list.
    std::istringstream table(OutputOf("ps -o pid=,stat=,comm= --sort=start_time,pid -s " +
                                      std::to_string(leader) + " || true"));
    std::vector<pid_t> found;
    pid_t pid = 0;
    for (std::string state, command; table >> pid >> state >> std::ws && getline(table, command);) {
        if (state[0] != 'Z' && (name.empty() || command == name)) found.push_back(pid);
    }
    return found;
}

Process::Process(const std::string& command, const Path& terminal) : pid_(fork()) {
    if (pid_ < 0) throw std::system_error(LastError());
    if (pid_ > 0) return;
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!terminal.empty()) {
        // After setsid the session has no terminal, so the first one opened becomes its
        // controlling terminal.
        const int device = open(terminal.c_str(), O_RDWR | O_CLOEXEC);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(device, stream);
    }
    // exec replaces the shell, so pid_ is the command itself and signals reach it directly.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(1);
}

Process::~Process() {
    if (!exitCode_) kill(pid_, SIGTERM);
    if (ExitCode() >= 0) return;
    // The session leader also leads a process group, so the negative id kills its remaining
    // members too.
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

int Process::ExitCode() {
    int status = 0;
    // A process can be reaped only once, so the status is kept. Signal 15 gives 143; a timeout is
    // not kept, and a later call waits again.
    if (!exitCode_ && Eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode_.value_or(-1);
}

}  // namespace v2k::test
