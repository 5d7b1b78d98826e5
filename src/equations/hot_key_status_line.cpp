#include "equations/hot_key_status_line.h"

namespace v2k::equations {

HotKeyStatusLine::HotKeyStatusLine(kit::Screen& screen, const std::vector<StatusItem>& items)
    : screen_(screen), hotKeyCount_(static_cast<int>(items.size())) {
    const kit::KeptPen kept(screen);
    // Writing the screen's very last cell would scroll it.
    window_.emplace(screen, Rect{1, kRows, kColumns - 1, 1}, Colors(kRed, kCyan));
    for (const StatusItem& item : items) {
        screen.PutString(item.text);
        screen.RegisterHotKey(item.key, item.procedure);
    }
}

}  // namespace v2k::equations
