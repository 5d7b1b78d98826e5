// Switching between the text screen and graphics. Either way the new screen starts out black.
#pragma once

#include "platform/graphics.h"

namespace v2k {

inline constexpr VideoMode kBestGraphics = VideoMode::Vga640x480;

/// Each does nothing when the screen is of that kind already.
void EnterGraphicsMode(VideoMode mode = kBestGraphics);
void LeaveGraphicsMode();

bool InGraphicsMode();

/// The output window in text mode, the whole screen in graphics.
void ClearScreen();

/// Graphics for a scope.
class GraphicsMode {
public:
    explicit GraphicsMode(VideoMode mode = kBestGraphics) { EnterGraphicsMode(mode); }
    GraphicsMode(const GraphicsMode&) = delete;
    GraphicsMode& operator=(const GraphicsMode&) = delete;
    ~GraphicsMode() { LeaveGraphicsMode(); }
};

}  // namespace v2k
