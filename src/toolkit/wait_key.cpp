#include "toolkit/wait_key.h"

#include "toolkit/status_line.h"

namespace v2k {

InputEvent WaitEvent() {
    ShowMouse();
    InputEvent event = PollEvent(kNever).value();
    while (IsOnStatusLine(event)) event = HandleStatusLineMouse(event);
    HideMouse();
    return event;
}

std::uint8_t WaitKey() {
    const InputEvent event = WaitEvent();
    return event.kind == EventKind::Key ? event.key.Code() : kNoKey;
}

std::optional<Key> WaitAnyKey() {
    InputEvent event = WaitEvent();
    while (event.kind != EventKind::Key && !event.EndsClick()) event = WaitEvent();
    if (event.kind == EventKind::Key) return event.key;
    ForgetPress();
    return std::nullopt;
}

}  // namespace v2k
