// A program's side of the link. The first program of a run makes the console and starts v2k-console
// as soon as there is something to show; the programs that it starts inherit the link.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <csignal>

#include "platform/console_link.h"

namespace v2k {

/// Thrown out of any wait once the run is over, so that the program unwinds and cleans up.
struct RunEnded {};

class Connection {
public:
    /// On the inherited console, or on a new one that it shows once there is something to show.
    Connection();
    /// On one end of a link whose other end somebody else holds and shows.
    explicit Connection(ConsoleLink link);

    const ConsoleLink& Link() const { return link_; }
    bool IsFirstProgram() const;

    /// Makes sure that somebody shows the console.
    void Open();
    /// Sleeps until `ready` holds (true) or the deadline passes (false).
    bool SleepUntil(bool (*ready)(const ConsoleState&), Instant deadline, Sleep why);
    void ThrowIfEnded() const;
    /// Ends this program alone: its next wait throws RunEnded, and the run goes on without it.
    /// Safe in a signal handler.
    void EndThisProgram();
    /// If this program started v2k-console: lets it finish, within a few seconds whatever state it
    /// is in, and tells how it ended as waitpid does; 0 when it did its job or there was none.
    int Close();

private:
    /// The first program of a run is the one that ends it on a signal.
    void ClaimFirstPlace();
    void Present();
    void AwaitRing(Duration longest) const;
    void RescueTerminal() const;

    /// Kept here until v2k-console takes it over.
    std::optional<ConsoleLink> consoleEnd_;
    ConsoleLink link_;
    pid_t console_ = 0;
    std::optional<termios> terminalModes_;
    /// Wakes this program, and no other, from its sleep.
    Descriptor wake_;
    volatile std::sig_atomic_t programEnded_ = 0;
};

}  // namespace v2k
