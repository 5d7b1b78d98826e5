// Starting the other programs of the package, which lie beside the launcher.
#pragma once

#include <string>

#include "platform/started_program.h"

namespace v2k::launcher {

/// Thrown when the package cannot go on; the launcher ends with this line, in UTF-8.
struct Failure {
    std::string line;
};

/// Waits for the program's end. One that cannot be started is a Failure.
ExitStatus RunProgram(const Path& name, const Arguments& arguments);

/// A program of the package started ahead of its turn, to run as RunProgram runs it.
class PreparedRun {
public:
    PreparedRun(const Path& name, Arguments arguments);

    void LetGo() { started_.LetGo(); }
    /// Until it has left the console; its end is waited for when this goes. One that could not be
    /// started is a Failure.
    ExitStatus AwaitDone();

private:
    Path program_;
    Arguments arguments_;
    PreparedProgram started_;
};

}  // namespace v2k::launcher
