/*
 * Waits for events with the mouse shown only meanwhile, and passes those on the status line
 * through its handler until one comes that is not on it.
 */
#include "toolkit/wait_key.h"

#include "toolkit/status_line.h"

namespace v2k {

InputEvent WaitEvent(ScreenContext& screen) {
    ShowMouse(screen);
    InputEvent event = PollEvent(screen, kNever).value();
    while (IsOnStatusLine(screen, event)) event = HandleStatusLineMouse(screen, event);
    HideMouse(screen);
    return event;
}

std::uint8_t WaitKey(ScreenContext& screen) {
    const InputEvent event = WaitEvent(screen);
    return event.kind == EventKind::Key ? event.key.Code() : kNoKey;
}

std::optional<Key> WaitAnyKey(ScreenContext& screen) {
    // A press alone does not end the wait; its release does, or a key.
    InputEvent event = WaitEvent(screen);
    while (event.kind != EventKind::Key && !event.EndsClick()) event = WaitEvent(screen);
    if (event.kind == EventKind::Key) return event.key;
    ForgetPress(screen);
    return std::nullopt;
}

}  // namespace v2k
