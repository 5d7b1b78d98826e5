// What shows the console to the user and takes the keys and the mouse: a window or a terminal.
#pragma once

#include <memory>
#include <vector>

#include "console/frame.h"

namespace v2k::console {

/// What has ended a wait.
struct Events {
    std::vector<Input> inputs;
    bool socketReadable = false;
    /// The window was closed, or the terminal has hung up.
    bool closed = false;
};

class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    /// The view keeps the frame, and repaints it by itself when it must.
    virtual void Show(const Frame& frame) = 0;
    virtual void Beep() = 0;
    /// Sleeps until the user does something or the socket is readable; may return with nothing.
    virtual Events Wait(int socket) = 0;
};

/// Null without a display.
std::unique_ptr<View> OpenWindow();
/// Null without a terminal.
std::unique_ptr<View> OpenTerminal();

}  // namespace v2k::console
