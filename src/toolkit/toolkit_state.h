// What the toolkit holds of a program's screen beside what the platform holds: the open windows
// and status lines, innermost first, and the source of input events.
#pragma once

#include "toolkit/event_source.h"

namespace v2k {

class TextWindow;
struct StatusLineText;

struct ToolkitState {
    /// The innermost open window; each links to the one below it.
    const TextWindow* topWindow = nullptr;
    /// The status line shown, and whether it was drawn in a graphics mode.
    const StatusLineText* statusLine = nullptr;
    bool statusLineInGraphics = false;
    EventSource events;
};

/// The one of this process. Only windows, status lines and the event functions change it.
ToolkitState& TheToolkit();

}  // namespace v2k
