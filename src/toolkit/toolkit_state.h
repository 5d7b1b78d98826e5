// What the toolkit holds of a program's screen beside what the platform holds: the open windows
// and status lines, innermost first, and the source of input events. It is a layer of the screen,
// so that the same step that gives a program a fresh screen gives it a fresh toolkit.
#pragma once

#include "platform/screen_context.h"
#include "toolkit/event_source.h"

namespace v2k {

class TextWindow;
struct StatusLineText;

struct ToolkitState final : LayerState {
    /// The innermost open window; each links to the one below it.
    const TextWindow* topWindow = nullptr;
    /// The status line shown, and whether it was drawn in a graphics mode.
    const StatusLineText* statusLine = nullptr;
    bool statusLineInGraphics = false;
    EventSource events;
};

/// The screen's. Only windows, status lines and the event functions change it.
ToolkitState& ToolkitOf(ScreenContext& screen);

}  // namespace v2k
