// Switching between the text screen and graphics. Either way the new screen starts out black.
#pragma once

#include "platform/graphics.h"

namespace v2k {

inline constexpr VideoMode kBestGraphics = VideoMode::Vga640x480;

/// Each does nothing when the screen is of that kind already.
void EnterGraphicsMode(ScreenContext& screen, VideoMode mode = kBestGraphics);
void LeaveGraphicsMode(ScreenContext& screen);

bool InGraphicsMode(const ScreenContext& screen);

/// The output window in text mode, the whole screen in graphics.
void ClearScreen(ScreenContext& screen);

/// Graphics for a scope.
class GraphicsMode {
public:
    explicit GraphicsMode(ScreenContext& screen, VideoMode mode = kBestGraphics) : screen_(screen) {
        EnterGraphicsMode(screen_, mode);
    }
    GraphicsMode(const GraphicsMode&) = delete;
    GraphicsMode& operator=(const GraphicsMode&) = delete;
    ~GraphicsMode() { LeaveGraphicsMode(screen_); }

private:
    ScreenContext& screen_;
};

}  // namespace v2k
