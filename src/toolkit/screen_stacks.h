// Changes to the screen's state that last for a scope.
#pragma once

#include "platform/input.h"
#include "platform/text_screen.h"

namespace v2k {

/// Puts a setting back as it was when the scope began.
template <auto Get, auto Set>
class Pushed {
public:
    using Value = decltype(Get());

    Pushed() = default;
    explicit Pushed(Value value) { Set(value); }
    Pushed(const Pushed&) = delete;
    Pushed& operator=(const Pushed&) = delete;
    ~Pushed() { Set(previous_); }

private:
    Value previous_ = Get();
};

using PushedColor = Pushed<TextAttr, SetTextAttr>;
/// Setting a window moves the cursor; a SavedCursor made before this one brings it back.
using PushedWindow = Pushed<OutputWindow, SetOutputWindow>;
using PushedCursorShape = Pushed<CurrentCursorShape, SetCursorShape>;
using PushedMouseRange = Pushed<MouseRange, SetMouseRange>;
using SavedCursor = Pushed<ScreenCursor, SetScreenCursor>;

}  // namespace v2k
