#include "toolkit/graphics_mode.h"

#include "platform/text_screen.h"

namespace v2k {

void EnterGraphicsMode(VideoMode mode) {
    if (!InGraphicsMode()) SetVideoMode(mode);
}

void LeaveGraphicsMode() {
    if (InGraphicsMode()) SetVideoMode(VideoMode::Cells);
}

bool InGraphicsMode() { return CurrentVideoMode() != VideoMode::Cells; }

void ClearScreen() { InGraphicsMode() ? ClearDevice() : ClearWindow(TheScreen()); }

}  // namespace v2k
