/*
 * Turns SDL's key presses and text events into the console's keys. A press gives a key only if it
 * is a function key, stands in the table of bindings or is Ctrl-J; characters come from text
 * events. Each press also records whether Alt is held, and that decides whether later text counts,
 * so events must be passed in the order they arrive.
 */
#include "console/window_keys.h"

#include <array>

#include "console/typed_key.h"

namespace v2k::console {
namespace {

struct Binding {
    Key key;
    SDL_Keycode code;
    /// The keypad's key that means the same while it types no digit.
    SDL_Keycode keypad = SDLK_UNKNOWN;
};

constexpr auto kBindings = std::to_array<Binding>({
    {key::Backspace, SDLK_BACKSPACE},
    {key::Tab, SDLK_TAB},
    {key::Enter, SDLK_RETURN},
    {key::Enter, SDLK_KP_ENTER},
    {key::Esc, SDLK_ESCAPE},
    {key::Home, SDLK_HOME, SDLK_KP_7},
    {key::Up, SDLK_UP, SDLK_KP_8},
    {key::PgUp, SDLK_PAGEUP, SDLK_KP_9},
    {key::Left, SDLK_LEFT, SDLK_KP_4},
    {key::Right, SDLK_RIGHT, SDLK_KP_6},
    {key::End, SDLK_END, SDLK_KP_1},
    {key::Down, SDLK_DOWN, SDLK_KP_2},
    {key::PgDn, SDLK_PAGEDOWN, SDLK_KP_3},
    {key::Ins, SDLK_INSERT, SDLK_KP_0},
    {key::Del, SDLK_DELETE, SDLK_KP_PERIOD},
});

std::optional<Key> BoundKey(SDL_Keycode code, bool keypadTypes) {
    // Bindings without a keypad twin hold SDLK_UNKNOWN there, so an unknown code would match the
    // first of them and become Backspace.
    if (code == SDLK_UNKNOWN) return std::nullopt;
    // Relies on consecutive codes and scans: F3 is two above F1 in both.
    if (code >= SDLK_F1 && code <= SDLK_F10) return Key(0, key::F1.scan + (code - SDLK_F1));
    for (const Binding& binding : kBindings) {
        if (code == binding.code || (code == binding.keypad && !keypadTypes)) return binding.key;
    }
    return std::nullopt;
}

/// Alt-Tab and Alt-F4 are meant for the desktop, and no program takes a key with Alt.
bool IsAltHeld(const SDL_Keysym& pressed) { return (pressed.mod & (KMOD_LALT | KMOD_GUI)) != 0; }

std::optional<Key> PressedKey(const SDL_Keysym& pressed) {
    const auto held = [&](int modifier) { return (pressed.mod & modifier) != 0; };
    if (IsAltHeld(pressed)) return std::nullopt;
    // Shift reverses Num Lock: with both on, keypad 7 is Home; with Num Lock alone it is left to
    // its text event.
    const auto bound = BoundKey(pressed.sym, held(KMOD_NUM) != held(KMOD_SHIFT));
    if (held(KMOD_SHIFT) && bound == key::Tab) return key::ShiftTab;
    if (held(KMOD_CTRL) && (bound == key::Enter || pressed.sym == SDLK_j)) return key::CtrlEnter;
    return bound;
}

}  // namespace

std::vector<Key> WindowKeys::KeysOf(const SDL_Event& event) {
    std::vector<Key> keys;
    if (event.type == SDL_KEYDOWN) {
        altHeld_ = IsAltHeld(event.key.keysym);
        if (const auto key = PressedKey(event.key.keysym)) keys.push_back(*key);
    } else if (event.type == SDL_TEXTINPUT && !altHeld_) {
        // One event can carry several characters; those that the code page lacks are skipped.
        for (std::string_view rest = event.text.text; !rest.empty();) {
            if (const auto key = TypedKey(TakeCharacter(rest))) keys.push_back(*key);
        }
    }
    return keys;
}

}  // namespace v2k::console
