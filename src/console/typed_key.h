// The key that a typed character stands for, in the window and in the terminal alike.
#pragma once

#include <optional>

#include "base/code_page.h"
#include "platform/keys.h"

namespace v2k::console {

/// Empty for a character that the code page lacks.
constexpr std::optional<Key> TypedKey(char32_t character) {
    constexpr char32_t kRubout = 0x7F;
    if (character == kRubout) return key::Backspace;
    for (const Key named :
         {key::Backspace, key::Tab, key::CtrlEnter, key::Enter, key::Esc, key::Space}) {
        if (character == named.ascii) return named;
    }
    const auto byte = ByteOf(character);
    if (!byte || character == 0) return std::nullopt;
    return Key(*byte);
}

}  // namespace v2k::console
