// A program's life: its start and end, its last words, and the programs that it starts.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/descriptor.h"
#include "platform/paths.h"

namespace v2k {

/// UTF-8, without the program's own name.
using Arguments = std::vector<std::string>;

// Exit codes of the ends that no program chooses. The launcher takes none of them for a command.
inline constexpr int kExitNoConsole = 3;
inline constexpr int kExitOutOfMemory = 203;
inline constexpr int kExitInternalError = 255;

struct ScreenContext;

/// What `main` runs: the program, on the fresh screen that it draws on.
using ProgramMain = std::function<int(ScreenContext& screen, const Arguments& arguments)>;

/// The whole of `main`: runs the program on the console and gives its exit code. A closed console
/// or a signal unwinds the program from its next wait, so destructors always run. A signal ends
/// the whole run only in the first program; one that another started ends alone.
int RunMain(int argc, char** argv, const ProgramMain& program);

/// A line of UTF-8 for the standard output. It appears there when the console has gone.
void ReportLine(std::string_view line);

/// The directory that the user started the run from, whichever program asks.
const Path& StartDirectory();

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
