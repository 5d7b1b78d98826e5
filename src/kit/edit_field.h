// The one-line editor of a form's field: a text that scrolls between two marker cells.
#pragma once

#include "kit/screen.h"

namespace v2k::kit {

class EditField {
public:
    /// `at` is the cell of the first visible character.
    EditField(Text text, Point at, int width, int longest)
        : text_(std::move(text)), at_(at), width_(width), longest_(longest) {}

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
    void RestoreMarkers() const;
    Point Cursor() const { return at_ + Point{column_, 0}; }

private:
    int Length() const { return static_cast<int>(text_.size()); }
    /// Of the character under the cursor; it may lie well past the end.
    int Index() const { return scroll_ + column_; }
    char LeftMarker() const { return scroll_ > 0 ? U'◀'_cp : ' '; }
    char RightMarker() const { return Length() - scroll_ > width_ ? U'▶'_cp : ' '; }

    void Home();
    void End();
    void Left();
    void Right();
    void Delete();
    void Backspace();
    void Type(char character);

    Text text_;
    Point at_;
    int width_;
    int longest_;
    /// Characters hidden at the left.
    int scroll_ = 0;
    /// The cursor within the visible characters, from 0.
    int column_ = 0;
    bool typingReplaces_ = true;
    bool edited_ = false;
};

}  // namespace v2k::kit
