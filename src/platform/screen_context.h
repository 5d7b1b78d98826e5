// What a program's screen holds of its own, beside the cells and pixels that it shares with the
// console: where text goes and in what colours, the pen of the graphics, the colours and saved
// cursor of the ANSI driver, and the range of the mouse. Each program's context has a fresh one,
// which RunMain hands to the program's main; the code that draws receives it from there.
#pragma once

#include <optional>

#include "platform/console_state.h"
#include "platform/display.h"

namespace v2k {

struct Pen {
    Color color = kWhite;
    LineStyle style = LineStyle::Solid;
    Thickness thickness = Thickness::Normal;

    /// How far the stroke reaches to each side of its middle.
    int Reach() const { return static_cast<int>(thickness) / 2; }
};

inline constexpr Attribute kPlainText = Colors(kLightGray, kBlack);

struct ScreenContext {
    explicit ScreenContext(ConsoleState& shared) : console(&shared) {}
    /// One per program: a copy would draw with settings that the program no longer has.
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;

    /// The cells and pixels that this screen draws on.
    ConsoleState* console;
    /// Where Write puts text, and in what colours.
    Rect outputWindow = kWholeScreen;
    Attribute textAttribute = kPlainText;
    Pen pen;
    /// What the escape sequences of WriteAnsi have set.
    Attribute ansiColors = kPlainText;
    Point ansiSavedCursor = {1, 1};
    /// Empty for the whole screen.
    std::optional<Rect> mouseRange;
};

}  // namespace v2k
