// The console's side of the link, for v2k-console and for the tests: it feeds the programs with
// input and learns when there is something new to show or to print.
#pragma once

#include <deque>

#include "platform/console_link.h"

namespace v2k {

class ConsolePort {
public:
    explicit ConsolePort(ConsoleLink link) : link_(std::move(link)) {}

    const ConsoleState& State() const { return link_.State(); }
    /// Becomes readable when Receive has something to tell.
    int Socket() const { return link_.Socket(); }

    /// No input is dropped: what the shared queue cannot hold yet waits here.
    void SendKey(Key key);
    void SendMouse(MouseState mouse);

    /// Call it before looking at the picture. Appends what was printed; false when the run is over.
    bool Receive(Bytes& printed);
    /// The program has dealt with all input and sleeps: the picture and the printout are complete.
    bool ProgramSleeps() const { return State().sleepsAfter == State().changes; }
    void EndRun() const { link_.EndRun(); }

    /// Stops the console's clock at this instant.
    void SetClock(Instant now);

private:
    void Deliver();
    void Announce() const;

    ConsoleLink link_;
    std::deque<Input> backlog_;
};

}  // namespace v2k
