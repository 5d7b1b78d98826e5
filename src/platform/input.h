// The keyboard and the mouse: one queue, in the order in which things happened.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input_event.h"

namespace v2k {

struct ScreenContext;

// The pointer positions that these give, and the one that a mouse input passed over leaves, stay
// within the screen's mouse range.

/// The next input, left in the queue. Sleeps until there is one; empty when the deadline passes.
std::optional<Input> PeekInput(const ScreenContext& screen, Instant deadline = kNever);
/// PeekInput, taking it out of the queue.
std::optional<Input> ReadInput(ScreenContext& screen, Instant deadline = kNever);

/// For programs without a mouse: these pass over what the mouse did before the key.
Key ReadKey(ScreenContext& screen);
std::optional<Key> PollKey(ScreenContext& screen);

bool KeyWaiting(const ScreenContext& screen);
/// If this key has been typed and not yet read, drops it with all the input before it.
bool DropInputThrough(ScreenContext& screen, Key key);

/// Queues a key that the next reader, in this program or one that it starts, gets before anything
/// typed. The queue holds 15; more are lost.
void PushKey(ScreenContext& screen, Key key);
/// Drops pushed keys and unread input.
void ClearKeyboardBuffer(ScreenContext& screen);

/// As of the last input read.
MouseState ReadMouseState(const ScreenContext& screen);
/// Within the screen's mouse range.
void SetMousePos(ScreenContext& screen, Point position);
/// The pointer stays inside these pixels; with none, inside the screen.
void SetMouseRange(ScreenContext& screen, std::optional<Rect> range);
std::optional<Rect> MouseRange(const ScreenContext& screen);
void ShowMouse(ScreenContext& screen);
void HideMouse(ScreenContext& screen);

/// The cell under a pointer position.
Point CellUnder(const ScreenContext& screen, Point position);

/// Leaves the screen to be looked at for a while. A key cuts the pause short and stays unread.
void Pause(ScreenContext& screen, Duration duration);

}  // namespace v2k
