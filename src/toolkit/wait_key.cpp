#include "toolkit/wait_key.h"

#include "toolkit/status_line.h"

namespace v2k {

InputEvent WaitEvent(ScreenContext& screen) {
    ShowMouse();
    InputEvent event = PollEvent(screen, kNever).value();
    while (IsOnStatusLine(screen, event)) event = HandleStatusLineMouse(screen, event);
    HideMouse();
    return event;
}

std::uint8_t WaitKey(ScreenContext& screen) {
    const InputEvent event = WaitEvent(screen);
    return event.kind == EventKind::Key ? event.key.Code() : kNoKey;
}

std::optional<Key> WaitAnyKey(ScreenContext& screen) {
    InputEvent event = WaitEvent(screen);
    while (event.kind != EventKind::Key && !event.EndsClick()) event = WaitEvent(screen);
    if (event.kind == EventKind::Key) return event.key;
    ForgetPress();
    return std::nullopt;
}

}  // namespace v2k
