#include "platform/clock.h"

#include "platform/input.h"
#include "platform/process_context.h"

namespace v2k {

Instant Now() { return Console().Now(); }

std::int64_t TickCount() { return Now() / kTick; }

void Pause(Duration duration) {
    TheConnection().SleepUntil(KeyWaiting, Now() + duration, Sleep::Pause);
}

}  // namespace v2k
