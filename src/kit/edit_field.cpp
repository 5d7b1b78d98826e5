#include "kit/edit_field.h"

#include <algorithm>

#include "platform/text_screen.h"

namespace v2k::kit {

void EditField::Replace(Text text) {
    text_ = std::move(text);
    edited_ = true;
    Home();
}

void EditField::Enter() {
    Home();
    typingReplaces_ = true;
}

void EditField::Edit(Key pressed) {
    if (pressed.IsExtended()) typingReplaces_ = false;
    if (pressed == key::Home) Home();
    if (pressed == key::End) End();
    if (pressed == key::Left) Left();
    if (pressed == key::Right) Right();
    if (pressed == key::Del) Delete();
    if (pressed == key::Backspace) Backspace();
    if (pressed.IsPrintable()) Type(pressed.Character());
}

void EditField::Draw(Screen& screen) const {
    const TextView visible = TextView(text_).substr(std::min(scroll_, Length()));
    screen.MoveCursor(at_ - Point{1, 0});
    screen.PutString(LeftMarker() + FitToWidth(visible, width_) + RightMarker());
}

void EditField::RestoreMarkers() const {
    const auto restore = [](Point cell, char marker) {
        if (CellAt(cell).character == ' ') WriteAt(cell, Text(1, marker));
    };
    restore(at_ - Point{1, 0}, LeftMarker());
    restore(at_ + Point{width_, 0}, RightMarker());
}

void EditField::Home() { scroll_ = column_ = 0; }

/// Onto the last character, not after it.
void EditField::End() {
    scroll_ = std::max(Length() - width_, 0);
    column_ = std::max(Length() - scroll_ - 1, 0);
}

void EditField::Left() {
    if (column_ > 0) {
        --column_;
    } else if (scroll_ > 0) {
        --scroll_;
    }
}

void EditField::Right() {
    if (Index() + 1 >= longest_) return;
    if (column_ + 1 < width_) {
        ++column_;
    } else if (Length() > scroll_) {
        ++scroll_;
    }
}

void EditField::Delete() {
    if (Index() >= Length()) return;
    text_.erase(Index(), 1);
    edited_ = true;
}

void EditField::Backspace() {
    if (Index() == 0 || text_.empty()) return;
    typingReplaces_ = false;
    if (Index() > Length()) {
        End();
    } else {
        Left();
    }
    Delete();
}

void EditField::Type(char character) {
    if (Index() + 1 >= longest_) return;
    if (typingReplaces_) text_.clear();
    typingReplaces_ = false;
    if (Index() > Length()) {
        End();
        if (!text_.empty()) Right();
    }
    text_.insert(std::min(Index(), Length()), 1, character);
    text_.resize(std::min(Length(), longest_));
    edited_ = true;
    Right();
}

}  // namespace v2k::kit
