#include "platform/console_port.h"

namespace v2k {

void ConsolePort::SendKey(Key key) {
    backlog_.push_back({.key = key, .time = State().Now()});
    Deliver();
}

void ConsolePort::SendMouse(MouseState mouse) {
    backlog_.push_back({.mouse = mouse, .time = State().Now()});
    Deliver();
}

bool ConsolePort::Receive(Bytes& printed) {
    const bool alive = link_.Receive(printed);
    // Only now: a ring that was taken off the socket while this stayed set would silence the next.
    link_.State().rung = false;
    Deliver();
    return alive;
}

void ConsolePort::SetClock(Instant now) {
    link_.State().manualClock = true;
    link_.State().manualTime = now;
    Announce();
}

void ConsolePort::Deliver() {
    auto& queue = link_.State().input;
    if (backlog_.empty() || queue.Full()) return;
    while (!backlog_.empty() && queue.Push(backlog_.front())) backlog_.pop_front();
    Announce();
}

void ConsolePort::Announce() const {
    ++link_.State().changes;
    link_.Ring();
}

}  // namespace v2k
