#include "toolkit/event_source.h"

#include <utility>

namespace v2k {

std::optional<InputEvent> EventSource::Next(ScreenContext& screen, Instant deadline) {
    if (releaseDue_) return std::exchange(releaseDue_, std::nullopt);
    // The release may have gone to somebody who reads the keyboard directly.
    if (ReadMouseState(screen).buttons == 0) held_ = 0;
    while (true) {
        const bool repeats = held_ != 0 && !forgotten_ && reported_ + moveTime_ <= deadline;
        const bool wasDown = ReadMouseState(screen).buttons != 0;
        const auto input = ReadInput(screen, repeats ? reported_ + moveTime_ : deadline);
        if (!input) return repeats ? std::optional(Report(screen, EventKind::Held)) : std::nullopt;
        if (input->key) return InputEvent::Of(*input->key);
        // So may the press; moving with that button down is not a new one.
        if (held_ == 0 && wasDown) continue;
        if (const auto event = held_ == 0 ? Begin(screen, *input) : Follow(screen, input->mouse))
            return event;
    }
}

void EventSource::Forget() {
    forgotten_ = true;
    releaseDue_.reset();
}

std::optional<InputEvent> EventSource::Begin(ScreenContext& screen, const Input& press) {
    if (press.mouse.buttons == 0) return std::nullopt;
    held_ = press.mouse.buttons;
    cell_ = CellUnder(screen, press.mouse.position);
    forgotten_ = false;
    if (manner_ == MouseManner::Immediate) return Report(screen, EventKind::Pressed);
    const auto released = AwaitButtons(screen, 0, press.time + kPressTime);
    if (!released) return Report(screen, EventKind::Pressed);
    if (AwaitButtons(screen, held_, *released + kPressTime))
        return Report(screen, EventKind::DoubleClick);
    releaseDue_ = Report(screen, EventKind::Released);
    return Report(screen, EventKind::Pressed);
}

std::optional<Instant> EventSource::AwaitButtons(ScreenContext& screen, std::uint8_t wanted,
                                                 Instant deadline) const {
    while (const auto next = PeekInput(screen, deadline)) {
        if (next->key || next->time >= deadline ||
            CellUnder(screen, next->mouse.position) != cell_) {
            break;
        }
        const bool changes = next->mouse.buttons != ReadMouseState(screen).buttons;
        if (changes && next->mouse.buttons != wanted) break;
        ReadInput(screen);
        if (changes) return next->time;
    }
    return std::nullopt;
}

std::optional<InputEvent> EventSource::Follow(ScreenContext& screen, MouseState mouse) {
    const Point from = std::exchange(cell_, CellUnder(screen, mouse.position));
    std::optional<InputEvent> event;
    if (mouse.buttons == 0) event = Report(screen, EventKind::Released);
    if (mouse.buttons == held_ && cell_ != from) event = Report(screen, EventKind::Moved);
    held_ = mouse.buttons;
    return forgotten_ ? std::nullopt : event;
}

InputEvent EventSource::Report(const ScreenContext& screen, EventKind kind) {
    reported_ = Now(screen);
    return {.kind = kind, .buttons = held_, .cell = cell_};
}

}  // namespace v2k
