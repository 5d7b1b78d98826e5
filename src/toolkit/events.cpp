#include "toolkit/events.h"

#include "toolkit/toolkit_state.h"

namespace v2k {

ToolkitState& TheToolkit() { return TheProcess().Layer<ToolkitState>(); }

std::optional<InputEvent> PollEvent(ScreenContext& screen, Instant deadline) {
    return TheToolkit().events.Next(screen, deadline);
}

void ForgetPress() { TheToolkit().events.Forget(); }

MouseManner CurrentMouseManner() { return TheToolkit().events.Manner(); }

void SetMouseManner(MouseManner manner) { TheToolkit().events.SetManner(manner); }

Duration MoveTime() { return TheToolkit().events.MoveTime(); }

void SetMoveTime(Duration time) { TheToolkit().events.SetMoveTime(time); }

}  // namespace v2k
