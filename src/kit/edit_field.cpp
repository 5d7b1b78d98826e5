/*
 * Applies keys to a field's text through a LineCursor, and draws the visible part between its two
 * marker cells. The edited flag, once set, stays set; the form uses it to tell a typed number from
 * the one it was given.
 */
#include "kit/edit_field.h"

#include "platform/text_screen.h"

namespace v2k::kit {

void EditField::Replace(Text text) {
    text_ = std::move(text);
    // New text counts as an edit, so a number shown earlier no longer speaks for the field.
    edited_ = true;
    cursor_.Home();
}

void EditField::Enter() {
    cursor_.Home();
    cursor_.typingReplaces = true;
}

void EditField::Edit(Key pressed) {
    // Moving within the text first means the user wants to keep it, so typing then no longer
    // replaces it.
    if (pressed.IsExtended()) cursor_.typingReplaces = false;
    if (pressed == key::Home) cursor_.Home();
    if (pressed == key::End) cursor_.End(text_);
    if (pressed == key::Left) cursor_.Left();
    if (pressed == key::Right) cursor_.Right(text_);
    if (pressed == key::Del) edited_ |= cursor_.Delete(text_);
    if (pressed == key::Backspace) edited_ |= cursor_.Backspace(text_);
    if (pressed.IsPrintable()) edited_ |= cursor_.Type(text_, pressed.Character());
}

void EditField::Draw(Screen& screen) const {
    screen.MoveCursor(at_ - Point{1, 0});
    screen.PutString(LeftMarker() + FitToWidth(cursor_.Visible(text_), width_) + RightMarker());
}

void EditField::RestoreMarkers(ScreenContext& cells) const {
    const auto restore = [&](Point cell, char marker) {
        // Only blank cells are filled, so a neighbour's arrow survives. A field of width 11
        // starting at column 2 has its right marker at 13, which is also the left marker of a
        // field starting at 14.
        if (CellAt(cells, cell).character == ' ') WriteAt(cells, cell, Text(1, marker));
    };
    restore(at_ - Point{1, 0}, LeftMarker());
    restore(at_ + Point{width_, 0}, RightMarker());
}

}  // namespace v2k::kit
