// Editing the text of a field through an input area that scrolls sideways.
#pragma once

#include "platform/keys.h"
#include "toolkit/form_field.h"
#include "toolkit/line_cursor.h"

namespace v2k {

class LineEditor {
public:
    explicit LineEditor(FormField& field)
        : field_(field), cursor_({.width = field.layout.width, .longest = field.longest}) {}

    /// False for a key that does not edit.
    bool Edit(Key pressed);
    /// The first character typed into an untouched text replaces it.
    void Type(char character) { field_.edited |= cursor_.Type(field_.text, character); }

    bool Untouched() const { return cursor_.typingReplaces; }
    TextView Visible() const { return cursor_.Visible(field_.text).substr(0, field_.layout.width); }
    bool MoreToTheLeft() const { return cursor_.MoreToTheLeft(); }
    bool MoreToTheRight() const { return cursor_.MoreToTheRight(field_.text); }
    /// From 0, within the input area.
    int Cursor() const { return cursor_.Column(); }

private:
    FormField& field_;
    LineCursor cursor_;
};

}  // namespace v2k
