// What a program's screen holds of its own, beside the cells and pixels that it shares with the
// console: where text goes and in what colours, the pen of the graphics, the colours and saved
// cursor of the ANSI driver, and the range of the mouse. RunMain gives every program a fresh one.
#pragma once

#include <optional>

#include "platform/display.h"
#include "platform/graphics.h"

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

/// The one of this process. Only the platform's screen functions change it.
ScreenContext& TheScreen();

}  // namespace v2k
