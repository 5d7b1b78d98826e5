// The programs that a program starts on its console: at once, or ahead of their turn.
#pragma once

#include <sys/types.h>

#include <optional>

#include "base/result.h"
#include "platform/descriptor.h"
#include "platform/paths.h"
#include "platform/program.h"

namespace v2k {

struct ExitStatus {
    /// Empty when the program was killed.
    std::optional<int> code;
};

/// Starts a program on this console, in the current directory, and waits for its end. Once the run
/// is over, a program that does not end within a few seconds is killed.
Result<ExitStatus> ExecuteProgram(const Path& program, const Arguments& arguments);

/// A program started ahead of its turn, so that it loads while another one works. It waits before
/// it touches the console or a file, until it is let go; one that never is ends at once.
class PreparedProgram {
public:
    PreparedProgram(const Path& program, const Arguments& arguments);
    /// Waits for the end of a program that was let go, as AwaitEnd does.
    ~PreparedProgram();
    PreparedProgram(const PreparedProgram&) = delete;
    PreparedProgram& operator=(const PreparedProgram&) = delete;

    /// Its turn has come.
    void LetGo();
    /// Lets it go, if that is still to do, and waits for its end: once the run is over, a program
    /// that does not end within a few seconds is killed.
    Result<ExitStatus> AwaitEnd();
    /// As AwaitEnd, but returns as soon as the program has left the console and told its exit
    /// code, while its process may still be ending; it is waited for when this goes.
    Result<ExitStatus> AwaitDone();

private:
    pid_t child_ = -1;
    std::error_code failure_;
    /// Its turn goes this way, and its being done comes back; closed before its turn, it tells
    /// the program that the turn will not come.
    Descriptor turn_;
    bool letGo_ = false;
};

}  // namespace v2k
