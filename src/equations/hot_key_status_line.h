// The last row of the screen, naming the hot keys that act while it is there.
#pragma once

#include "kit/frame_window.h"

namespace v2k::equations {

struct StatusItem {
    TextView text;
    Key key;
    std::function<void()> procedure;
};

/// Leaves the colours and the output position as they are.
class HotKeyStatusLine {
public:
    HotKeyStatusLine(kit::Screen& screen, const std::vector<StatusItem>& items);
    ~HotKeyStatusLine() { screen_.UnregisterHotKeys(hotKeyCount_); }

private:
    kit::Screen& screen_;
    int hotKeyCount_;
    std::optional<kit::FrameWindow> window_;
};

}  // namespace v2k::equations
