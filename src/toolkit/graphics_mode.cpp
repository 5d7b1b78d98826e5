#include "toolkit/graphics_mode.h"

#include "platform/text_screen.h"

namespace v2k {

void EnterGraphicsMode(VideoMode mode) {
    if (!InGraphicsMode()) SetVideoMode(TheScreen(), mode);
}

void LeaveGraphicsMode() {
    if (InGraphicsMode()) SetVideoMode(TheScreen(), VideoMode::Cells);
}

bool InGraphicsMode() { return CurrentVideoMode(TheScreen()) != VideoMode::Cells; }

void ClearScreen() { InGraphicsMode() ? ClearDevice(TheScreen()) : ClearWindow(TheScreen()); }

}  // namespace v2k
