// Input events from the console's raw input: presses, releases, double clicks, moves and held
// buttons, with the mouse's timing.
#pragma once

#include <optional>

#include "toolkit/events.h"

namespace v2k {

/// Turns the console's raw input into presses, releases, double clicks, moves and held buttons.
class EventSource {
public:
    std::optional<InputEvent> Next(ScreenContext& screen, Instant deadline);
    void Forget();

    Duration MoveTime() const { return moveTime_; }
    void SetMoveTime(Duration time) { moveTime_ = time; }
    MouseManner Manner() const { return manner_; }
    void SetManner(MouseManner manner) { manner_ = manner; }

private:
    std::optional<InputEvent> Begin(ScreenContext& screen, const Input& press);
    /// When the buttons came to be as wanted, on the same cell and in time. Anything else that
    /// happens first settles the matter at once, and stays in the queue.
    std::optional<Instant> AwaitButtons(ScreenContext& screen, std::uint8_t wanted,
                                        Instant deadline) const;
    std::optional<InputEvent> Follow(ScreenContext& screen, MouseState mouse);
    InputEvent Report(const ScreenContext& screen, EventKind kind);

    std::uint8_t held_ = 0;
    Point cell_;
    Instant reported_{};
    bool forgotten_ = false;
    /// The second half of a quick click.
    std::optional<InputEvent> releaseDue_;
    Duration moveTime_ = 4 * kTick;
    MouseManner manner_ = MouseManner::Timed;
};

}  // namespace v2k
