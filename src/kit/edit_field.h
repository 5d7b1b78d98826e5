// The one-line editor of a form's field: a text that scrolls between two marker cells.
#pragma once

#include "kit/screen.h"
#include "toolkit/line_cursor.h"

namespace v2k::kit {

class EditField {
public:
    /// `at` is the cell of the first visible character.
    EditField(Text text, Point at, int width, int longest)
        : text_(std::move(text)),
          at_(at),
          width_(width),
          cursor_({.width = width, .longest = longest, .end = LineEnd::OnLastCharacter}) {}

    const Text& EditText() const { return text_; }
    bool Edited() const { return edited_; }

    void Replace(Text text);
    /// Puts the cursor at the start; typing now replaces the whole text.
    void Enter();
    /// Any key but those that leave the field.
    void Edit(Key pressed);

    /// In the current colours.
    void Draw(Screen& screen) const;
    /// Fields side by side share a marker cell: this puts back the markers that were blanked.
    void RestoreMarkers(ScreenContext& cells) const;
    Point Cursor() const { return at_ + Point{cursor_.Column(), 0}; }

private:
    char LeftMarker() const { return cursor_.MoreToTheLeft() ? U'◀'_cp : ' '; }
    char RightMarker() const { return cursor_.MoreToTheRight(text_) ? U'▶'_cp : ' '; }

    Text text_;
    Point at_;
    int width_;
    LineCursor cursor_;
    bool edited_ = false;
};

}  // namespace v2k::kit
