// Real processes, for the tests and benchmarks that run v2k-console itself.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace v2k::test {

/// See demo.cpp.
Path DemoProgram();

/// The start of a command that runs with no variables of the user's, not even LANG.
std::string BareEnvironment();

/// One word for the shell.
std::string Quoted(const std::string& text);
/// The standard output of a shell command; throws when it fails.
std::string OutputOf(const std::string& command);

/// Looks again and again; false when half a minute has not been enough.
bool Eventually(const std::function<bool()>& holds);

/// The living processes of this name, or of any, in a process session; the oldest first.
std::vector<pid_t> ProcessesIn(pid_t leader, const std::string& name = "");

/// A command in a process session of its own, which ends with this object at the latest.
class Process {
public:
    /// `terminal`, if given, becomes its controlling terminal and its standard streams.
    explicit Process(const std::string& command, const Path& terminal = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Pid() const { return pid_; }
    /// Waits for the end; 128 + n after signal n, and -1 when it does not come.
    int ExitCode();

private:
    pid_t pid_;
    std::optional<int> exitCode_;
};

}  // namespace v2k::test
