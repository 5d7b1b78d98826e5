#include "toolkit/events.h"

#include "toolkit/toolkit_state.h"

namespace v2k {

ToolkitState& ToolkitOf(ScreenContext& screen) { return screen.Layer<ToolkitState>(); }

std::optional<InputEvent> PollEvent(ScreenContext& screen, Instant deadline) {
    return ToolkitOf(screen).events.Next(screen, deadline);
}

std::optional<InputEvent> PollEvent(ScreenContext& screen) {
    return PollEvent(screen, Now(screen));
}

void ForgetPress(ScreenContext& screen) { ToolkitOf(screen).events.Forget(); }

MouseManner CurrentMouseManner(ScreenContext& screen) { return ToolkitOf(screen).events.Manner(); }

void SetMouseManner(ScreenContext& screen, MouseManner manner) {
    ToolkitOf(screen).events.SetManner(manner);
}

Duration MoveTime(ScreenContext& screen) { return ToolkitOf(screen).events.MoveTime(); }

void SetMoveTime(ScreenContext& screen, Duration time) {
    ToolkitOf(screen).events.SetMoveTime(time);
}

}  // namespace v2k
