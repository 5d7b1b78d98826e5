// Changes to the screen's state that last for a scope.
#pragma once

#include <utility>

#include "platform/input.h"
#include "platform/text_screen.h"

namespace v2k {

/// Puts a setting of a screen back as it was when the scope began.
template <auto Get, auto Set>
class PushedOnScreen {
public:
    using Value = decltype(Get(std::declval<ScreenContext&>()));

    explicit PushedOnScreen(ScreenContext& screen) : screen_(screen) {}
    PushedOnScreen(ScreenContext& screen, Value value) : screen_(screen) { Set(screen_, value); }
    PushedOnScreen(const PushedOnScreen&) = delete;
    PushedOnScreen& operator=(const PushedOnScreen&) = delete;
    ~PushedOnScreen() { Set(screen_, previous_); }

private:
    ScreenContext& screen_;
    Value previous_ = Get(screen_);
};

using PushedColor = PushedOnScreen<TextAttr, SetTextAttr>;
/// Setting a window moves the cursor; a SavedCursor made before this one brings it back.
using PushedWindow = PushedOnScreen<OutputWindow, SetOutputWindow>;
using PushedCursorShape = PushedOnScreen<CurrentCursorShape, SetCursorShape>;
using PushedMouseRange = PushedOnScreen<MouseRange, SetMouseRange>;
using SavedCursor = PushedOnScreen<ScreenCursor, SetScreenCursor>;

}  // namespace v2k
