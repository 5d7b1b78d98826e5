// Keys and mouse as one stream of events, with presses, holds and double clicks told apart by time.
//
// A press that lasts gives Pressed, then Moved or Held, then Released. A quick click gives Pressed
// and Released too, once it is clear that no second one follows. Two quick presses on one cell give
// DoubleClick, and then Released.
#pragma once

#include "platform/input.h"

namespace v2k {

enum class EventKind {
    None = 0,
    Key = 1,
    // What windows and dialogs make of the mouse.
    OnItem = 3,
    Outside = 4,
    Chosen = 5,
    DoubleChosen = 6,
    // The raw mouse.
    Pressed = 130,
    Moved,
    Held,
    Released,
    DoubleClick,
};

struct InputEvent {
    EventKind kind = EventKind::None;
    Key key;
    std::uint8_t buttons = 0;
    /// The screen cell under the pointer.
    Point cell;
    /// For an event on a dialog's item: its index.
    int item = 0;
    /// The raw mouse kind that this event was made from.
    EventKind previous = EventKind::None;

    static InputEvent Of(Key key) { return {.kind = EventKind::Key, .key = key}; }

    bool Is(Key wanted) const { return kind == EventKind::Key && key == wanted; }
    bool IsRawMouse() const { return kind >= EventKind::Pressed; }
    bool EndsClick() const { return kind == EventKind::Released || kind == EventKind::DoubleClick; }

    InputEvent TurnedInto(EventKind newKind, int newItem = 0) const {
        return {newKind, key, buttons, cell, newItem, kind};
    }
};

inline constexpr Duration kPressTime = 3 * kTick;

/// Sleeps until there is an event; empty when the deadline passes first.
std::optional<InputEvent> PollEvent(ScreenContext& screen, Instant deadline);
/// Without waiting.
std::optional<InputEvent> PollEvent(ScreenContext& screen);

/// The press under way has done its work: nothing more is heard of it, so that its release does not
/// fall on whatever appears under the pointer next.
void ForgetPress(ScreenContext& screen);

enum class MouseManner {
    Timed,
    /// A press is reported at once, so there are no double clicks; a label of the status line that
    /// has been pressed gives its key wherever the button goes up.
    Immediate,
};

MouseManner CurrentMouseManner(ScreenContext& screen);
void SetMouseManner(ScreenContext& screen, MouseManner manner);

/// How often a resting, held button is reported.
Duration MoveTime(ScreenContext& screen);
void SetMoveTime(ScreenContext& screen, Duration time);

}  // namespace v2k
