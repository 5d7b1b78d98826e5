// Screen code run in the test's own process, on a console of the test's own, as a program of its
// own would run it: with a fresh program context, installed for the drawing's lifetime. It is for
// code that waits for nothing; code that reads keys runs on the harness (running.h), in a thread.
#pragma once

#include <functional>

#include "platform/console_port.h"
#include "platform/process_context.h"
#include "support/screenshot.h"

namespace v2k::test {

class Drawing {
public:
    Drawing() : Drawing(ConsoleLink::Create()) {}

    /// The program's screen, to draw on.
    ScreenContext& Cells() { return program_.screen; }
    Screenshot Screen() const { return Screenshot(port_.State()); }

private:
    explicit Drawing(std::pair<ConsoleLink, ConsoleLink> ends);

    ConsolePort port_;
    ProcessContext program_;
    InstalledContext installed_;
};

/// What the code draws, from a fresh screen in a fresh program context.
Screenshot Drawn(const std::function<void(ScreenContext& cells)>& draw);

}  // namespace v2k::test
