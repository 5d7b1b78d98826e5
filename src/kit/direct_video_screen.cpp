/*
 * Draws text by writing characters and colours into the cell buffer. Output advances a private
 * position that wraps at the right edge and stays on the last row at the bottom.
 */
#include "kit/direct_video_screen.h"

#include <algorithm>

#include "base/number_format.h"
#include "platform/text_screen.h"

namespace v2k::kit {
namespace {

Text NumberText(Real48 value, int width) { return FormatReal(value, width, kDynamicsNumbers); }

}  // namespace

DirectVideoScreen::DirectVideoScreen(ScreenContext& cells)
    : Screen({.numberText = NumberText}, cells) {}

void DirectVideoScreen::Clear() {
    // The cells take the current colours, so these must be set before clearing.
    FillCells(Cells(), kWholeScreen, {' ', colors_});
    position_ = {1, 1};
}

void DirectVideoScreen::PutString(TextView text) {
    for (const char character : text.substr(0, kColumns)) {
        PutCell(Cells(), position_, {character, colors_});
        AdvanceCursor();
    }
}

void DirectVideoScreen::HighlightCells(int count, bool on) {
    // Switching off applies the current colours, not those the cells had before; the output
    // position does not move.
    FillAttribute(Cells(), position_, count, on ? Inverted(colors_) : colors_);
}

void DirectVideoScreen::AdvanceCursor() {
    // Past the end of the last row, output goes on at column 1 of that same row and overwrites it.
    if (++position_.x > kColumns) position_ = {1, std::min(position_.y + 1, kRows)};
}

}  // namespace v2k::kit
