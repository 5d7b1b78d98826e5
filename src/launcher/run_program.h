// Starting the other programs of the package, which lie beside the launcher.
#pragma once

#include <string>

#include "platform/program.h"

namespace v2k::launcher {

/// Thrown when the package cannot go on; the launcher ends with this line, in UTF-8.
struct Failure {
    std::string line;
};

/// Waits for the program's end. One that cannot be started is a Failure.
ExitStatus RunProgram(const Path& name, const Arguments& arguments);

}  // namespace v2k::launcher
