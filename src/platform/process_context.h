// All that a program keeps of its own while it runs on the console: its side of the link, its
// screen, the lines that it has to report, and what the layers above keep beside them. RunMain
// makes a fresh one for every program and installs it for as long as the program runs, so that
// nothing carries over from an earlier program in the same process, and a reset is one step.
#pragma once

#include <concepts>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "platform/connection.h"
#include "platform/descriptor.h"
#include "platform/screen_context.h"

namespace v2k {

class ProcessContext {
public:
    /// On the console that this process inherited, or on a new one. Throws ConsoleMismatch where
    /// the inherited memory is no console of this build.
    ProcessContext();
    /// On one end of a link whose other end somebody else holds.
    explicit ProcessContext(ConsoleLink link);
    ProcessContext(const ProcessContext&) = delete;
    ProcessContext& operator=(const ProcessContext&) = delete;

    Connection connection;
    ScreenContext screen;
    /// Lines for the standard output; the first program prints them when the console has gone.
    std::string report;
    /// Where a program started ahead of its turn tells that it is done; empty for any other.
    Descriptor turn;
    /// The signal that is ending this program; 0 for none. Set in the signal handler.
    volatile std::sig_atomic_t endingSignal = 0;
};

/// Makes a context the one of this process while it lives, and gives the one before back after.
class InstalledContext {
public:
    explicit InstalledContext(ProcessContext& context);
    InstalledContext(const InstalledContext&) = delete;
    InstalledContext& operator=(const InstalledContext&) = delete;
    ~InstalledContext();

private:
    ProcessContext* previous_;
};

/// The installed context. Code that runs outside RunMain, such as a benchmark, gets one that is
/// made on first use and kept to the end of the process.
ProcessContext& TheProcess();
/// The installed context, or none; safe in a signal handler.
ProcessContext* InstalledProcess();

/// The installed program's.
Connection& TheConnection();

}  // namespace v2k
