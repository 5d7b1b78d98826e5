// What the programs that share the window kit do differently.
#pragma once

#include <functional>

#include "base/real48.h"
#include "base/text.h"
#include "platform/display.h"

namespace v2k::kit {

struct ColorScheme {
    Attribute window = 0;
    Attribute items = 0;
};

enum class Shadow {
    /// Block characters in the colours of the cells that they cover.
    Blocks,
    /// Blanks, two cells wide, on the foreground colour that was current before the window.
    Blanks,
};

/// The defaults are those of the dynamics program.
struct KitStyle {
    /// A window is centred along an axis on which its position plus its size exceeds this.
    Point fitLimit = {79, 25};
    Shadow shadow = Shadow::Blocks;
    ColorScheme itemWindowColors = {Colors(kLightGray, kBlue), Colors(kLightGray, kBlack)};
    ColorScheme formColors = {Colors(kCyan, kBrown), Colors(kLightGray, kBlue)};
    /// Up and Down aim at an item's last column, not at the one after it.
    bool aimsAtLastColumn = false;
    /// Enter in a field goes on to any item of a later row, not only to another field.
    bool enterReachesAnyLaterRow = false;
    bool hotKeysInFields = false;
    /// The item on which a form was refused stays highlighted.
    bool keepsHighlight = false;
    /// A field that is left shows the start of its text again: the sign and the leading digits.
    bool rewindsFields = false;
    /// The text of a number in a field of this width.
    std::function<Text(Real48 value, int width)> numberText;
};

/// The style of the equation tools, each of which writes numbers in its own way.
inline KitStyle EquationStyle(std::function<Text(Real48 value, int width)> numberText) {
    constexpr ColorScheme kColors = {Colors(kBlack, kCyan), Colors(kWhite, kBrown)};
    return {.fitLimit = {76, 26},
            .shadow = Shadow::Blanks,
            .itemWindowColors = kColors,
            .formColors = kColors,
            .aimsAtLastColumn = true,
            .enterReachesAnyLaterRow = true,
            .hotKeysInFields = true,
            .keepsHighlight = true,
            .rewindsFields = true,
            .numberText = std::move(numberText)};
}

}  // namespace v2k::kit
