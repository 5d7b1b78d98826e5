// What the toolkit holds of a program's screen beside what the platform holds: the open windows
// and status lines, innermost first, and the source of input events with the mouse's timing.
#pragma once

#include <algorithm>
#include <utility>

#include "toolkit/events.h"

namespace v2k {

class TextWindow;
struct StatusLineText;

/// Turns the console's raw input into presses, releases, double clicks, moves and held buttons.
class EventSource {
public:
    std::optional<InputEvent> Next(Instant deadline) {
        if (releaseDue_) return std::exchange(releaseDue_, std::nullopt);
        // The release may have gone to somebody who reads the keyboard directly.
        if (ReadMouseState().buttons == 0) held_ = 0;
        while (true) {
            const bool repeats = held_ != 0 && !forgotten_ && reported_ + moveTime_ <= deadline;
            const bool wasDown = ReadMouseState().buttons != 0;
            const auto input = ReadInput(repeats ? reported_ + moveTime_ : deadline);
            if (!input) return repeats ? std::optional(Report(EventKind::Held)) : std::nullopt;
            if (input->key) return InputEvent::Of(*input->key);
            // So may the press; moving with that button down is not a new one.
            if (held_ == 0 && wasDown) continue;
            if (const auto event = held_ == 0 ? Begin(*input) : Follow(input->mouse)) return event;
        }
    }

    void Forget() {
        forgotten_ = true;
        releaseDue_.reset();
    }

    Duration MoveTime() const { return moveTime_; }
    void SetMoveTime(Duration time) { moveTime_ = time; }
    MouseManner Manner() const { return manner_; }
    void SetManner(MouseManner manner) { manner_ = manner; }

private:
    std::optional<InputEvent> Begin(const Input& press) {
        if (press.mouse.buttons == 0) return std::nullopt;
        held_ = press.mouse.buttons;
        cell_ = CellUnder(press.mouse.position);
        forgotten_ = false;
        if (manner_ == MouseManner::Immediate) return Report(EventKind::Pressed);
        const auto released = AwaitButtons(0, press.time + kPressTime);
        if (!released) return Report(EventKind::Pressed);
        if (AwaitButtons(held_, *released + kPressTime)) return Report(EventKind::DoubleClick);
        releaseDue_ = Report(EventKind::Released);
        return Report(EventKind::Pressed);
    }

    /// When the buttons came to be as wanted, on the same cell and in time. Anything else that
    /// happens first settles the matter at once, and stays in the queue.
    std::optional<Instant> AwaitButtons(std::uint8_t wanted, Instant deadline) const {
        while (const auto next = PeekInput(deadline)) {
            if (next->key || next->time >= deadline || CellUnder(next->mouse.position) != cell_) {
                break;
            }
            const bool changes = next->mouse.buttons != ReadMouseState().buttons;
            if (changes && next->mouse.buttons != wanted) break;
            ReadInput();
            if (changes) return next->time;
        }
        return std::nullopt;
    }

    std::optional<InputEvent> Follow(MouseState mouse) {
        const Point from = std::exchange(cell_, CellUnder(mouse.position));
        std::optional<InputEvent> event;
        if (mouse.buttons == 0) event = Report(EventKind::Released);
        if (mouse.buttons == held_ && cell_ != from) event = Report(EventKind::Moved);
        held_ = mouse.buttons;
        return forgotten_ ? std::nullopt : event;
    }

    InputEvent Report(EventKind kind) {
        reported_ = Now();
        return {.kind = kind, .buttons = held_, .cell = cell_};
    }

    std::uint8_t held_ = 0;
    Point cell_;
    Instant reported_{};
    bool forgotten_ = false;
    /// The second half of a quick click.
    std::optional<InputEvent> releaseDue_;
    Duration moveTime_ = 4 * kTick;
    MouseManner manner_ = MouseManner::Timed;
};

struct ToolkitState {
    /// The innermost open window; each links to the one below it.
    const TextWindow* topWindow = nullptr;
    /// The status line shown, and whether it was drawn in a graphics mode.
    const StatusLineText* statusLine = nullptr;
    bool statusLineInGraphics = false;
    EventSource events;
};

/// The one of this process. Only windows, status lines and the event functions change it.
ToolkitState& TheToolkit();

}  // namespace v2k
