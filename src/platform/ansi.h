// The ANSI console driver: running text over the whole screen, with escape sequences for colours
// (m), clearing (2J), keeping the cursor (s, u) and stepping back (D).
#pragma once

#include "base/text.h"
#include "platform/screen_context.h"

namespace v2k {

/// A sequence must be whole within one call; an unknown one is dropped.
void WriteAnsi(ScreenContext& screen, TextView text);

/// Reads a line up to Enter, echoing it; Backspace corrects.
Text ReadAnsiLine(ScreenContext& screen);

}  // namespace v2k
