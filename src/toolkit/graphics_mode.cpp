/*
 * Counts every video mode except Cells as graphics, and sets a mode only to cross between the two
 * kinds.
 */
#include "toolkit/graphics_mode.h"

#include "platform/text_screen.h"

namespace v2k {

void EnterGraphicsMode(ScreenContext& screen, VideoMode mode) {
    // A screen already in another graphics mode keeps it, whatever `mode` says.
    if (!InGraphicsMode(screen)) SetVideoMode(screen, mode);
}

void LeaveGraphicsMode(ScreenContext& screen) {
    if (InGraphicsMode(screen)) SetVideoMode(screen, VideoMode::Cells);
}

bool InGraphicsMode(const ScreenContext& screen) {
    return CurrentVideoMode(screen) != VideoMode::Cells;
}

void ClearScreen(ScreenContext& screen) {
    InGraphicsMode(screen) ? ClearDevice(screen) : ClearWindow(screen);
}

}  // namespace v2k
