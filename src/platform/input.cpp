/*
 * Serves keys and mouse changes from two queues in the console state: pushed keys, which go first,
 * and the input queue, which holds keys and mouse changes together. Reading is a peek followed by
 * a drop, and the drop is what brings the console's mouse state up to date. The key-only readers
 * loop over that same read, so they consume the mouse changes that they skip.
 */
#include "platform/input.h"

#include <algorithm>

#include "platform/screen_context.h"

namespace v2k {
namespace {

Point WithinRange(const ScreenContext& screen, Point position) {
    const Size size = ScreenSize(screen.console->mode);
    const Rect range = screen.mouseRange.value_or(Rect{0, 0, size.width, size.height});
    return {std::max(range.x, std::min(position.x, range.Right())),
            std::max(range.y, std::min(position.y, range.Bottom()))};
}

bool InputWaiting(const ConsoleState& console) {
    return !console.pushedKeys.Empty() || !console.input.Empty();
}

// Looks past mouse changes, so a key counts as waiting even when it is not next.
bool KeyIn(const ConsoleState& console) {
    for (std::size_t i = 0; i < console.input.Size(); ++i) {
        if (console.input[i].key) return true;
    }
    return !console.pushedKeys.Empty();
}

// Something must be waiting, since the front of the queue is taken unchecked.
void DropNextInput(ScreenContext& screen) {
    ConsoleState& console = *screen.console;
    if (!console.pushedKeys.Empty()) return console.pushedKeys.Pop();
    // This refers into the queue, so the mouse state is copied out before the pop.
    const Input& input = console.input[0];
    if (!input.key)
        console.mouse = {input.mouse.buttons, WithinRange(screen, input.mouse.position)};
    console.input.Pop();
}

std::optional<Key> ReadKeyBefore(ScreenContext& screen, Instant deadline) {
    while (const auto input = ReadInput(screen, deadline)) {
        if (input->key) return input->key;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Input> PeekInput(const ScreenContext& screen, Instant deadline) {
    if (!screen.connection->SleepUntil(InputWaiting, deadline, Sleep::Input)) return std::nullopt;
    const ConsoleState& console = *screen.console;
    // A pushed key carries no mouse state or time, so it gets the current ones.
    if (!console.pushedKeys.Empty())
        return Input{console.pushedKeys[0], console.mouse, Now(screen)};
    Input input = console.input[0];
    input.mouse.position = WithinRange(screen, input.mouse.position);
    return input;
}

std::optional<Input> ReadInput(ScreenContext& screen, Instant deadline) {
    const auto input = PeekInput(screen, deadline);
    if (input) DropNextInput(screen);
    return input;
}

Key ReadKey(ScreenContext& screen) { return ReadKeyBefore(screen, kNever).value(); }

std::optional<Key> PollKey(ScreenContext& screen) { return ReadKeyBefore(screen, Now(screen)); }

bool KeyWaiting(const ScreenContext& screen) { return KeyIn(*screen.console); }

bool DropInputThrough(ScreenContext& screen, Key key) {
    const ConsoleState& console = *screen.console;
    for (std::size_t i = 0; i < console.input.Size(); ++i) {
        if (console.input[i].key != key) continue;
        // Pushed keys leave first, so they count too: with 2 pushed and the key at index 3, 2 + 3
        // + 1 = 6 inputs go. The count is fixed beforehand because the queues shrink.
        for (std::size_t left = console.pushedKeys.Size() + i + 1; left > 0; --left)
            DropNextInput(screen);
        return true;
    }
    return false;
}

void PushKey(ScreenContext& screen, Key key) {
    // A full buffer drops the key, as the keyboard's own does.
    static_cast<void>(screen.console->pushedKeys.Push(key));
}

// Dropping one by one leaves the mouse state as of the last change dropped.
void ClearKeyboardBuffer(ScreenContext& screen) {
    while (InputWaiting(*screen.console)) DropNextInput(screen);
}

MouseState ReadMouseState(const ScreenContext& screen) { return screen.console->mouse; }

void SetMousePos(ScreenContext& screen, Point position) {
    screen.console->mouse.position = WithinRange(screen, position);
    ++screen.console->pointerMoves;
}

void SetMouseRange(ScreenContext& screen, std::optional<Rect> range) { screen.mouseRange = range; }

std::optional<Rect> MouseRange(const ScreenContext& screen) { return screen.mouseRange; }

void ShowMouse(ScreenContext& screen) { screen.console->pointerVisible = true; }

void HideMouse(ScreenContext& screen) { screen.console->pointerVisible = false; }

// Cells count from 1: with cells 8 pixels wide, x = 17 gives column 3. Pixels below the last text
// row count as that row.
Point CellUnder(const ScreenContext& screen, Point position) {
    const Size cell = CellSize(screen.console->mode);
    return {position.x / cell.width + 1, std::min(position.y / cell.height + 1, kRows)};
}

// Waits on KeyIn, so mouse changes do not end the pause.
void Pause(ScreenContext& screen, Duration duration) {
    screen.connection->SleepUntil(KeyIn, Now(screen) + duration, Sleep::Pause);
}

}  // namespace v2k
