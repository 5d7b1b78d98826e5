// What joins the programs to their console: the shared state, and a socket on which each side wakes
// the other. When the socket closes, for whatever reason, the run is over for both.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/console_state.h"
#include "platform/descriptor.h"

namespace v2k {

/// The inherited memory is no console of this build: another build's, or not a console at all.
struct ConsoleMismatch : std::runtime_error {
    ConsoleMismatch();
};

/// One end of the link.
class ConsoleLink {
public:
    /// A new console: the programs' end and the console's end.
    static std::pair<ConsoleLink, ConsoleLink> Create();
    /// The end that the parent process bequeathed, if any. Throws ConsoleMismatch where the
    /// memory's size, magic word or layout is not this build's; nothing else is read then.
    static std::optional<ConsoleLink> Inherit();

    /// Between fork and exec: leaves this end to the program about to start.
    void Bequeath() const;

    /// What a program about to start needs to take this end over: the descriptors that it keeps
    /// open, and the environment entries that name them. Made before the start, for a start that
    /// may only make system calls.
    struct Bequest {
        std::array<int, 2> descriptors;
        std::array<std::string, 2> variables;
    };
    Bequest ToBequeath() const;

    ConsoleState& State() const { return *state_; }
    int Socket() const { return socket_.Number(); }

    /// Wakes the other side; never blocks.
    void Ring() const;
    /// Hands printer bytes to the console. False when the run is over.
    bool SendPrinted(BytesView bytes) const;
    /// Takes all that has arrived, without waiting: the printer bytes, and whether the link lives.
    bool Receive(Bytes& printed) const;
    /// Ends the run for every process. Safe in a signal handler.
    void EndRun() const;

private:
    struct Unmap {
        void operator()(ConsoleState* state) const;
    };

    ConsoleLink(Descriptor memory, Descriptor socket);

    Descriptor memory_;
    Descriptor socket_;
    std::unique_ptr<ConsoleState, Unmap> state_;
};

}  // namespace v2k
