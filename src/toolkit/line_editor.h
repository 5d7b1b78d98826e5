// Editing the text of a field through an input area that scrolls sideways.
#pragma once

#include "platform/keys.h"
#include "toolkit/form_field.h"

namespace v2k {

class LineEditor {
public:
    explicit LineEditor(FormField& field) : field_(field) {}

    /// False for a key that does not edit.
    bool Edit(Key pressed);
    /// The first character typed into an untouched text replaces it.
    void Type(char character);

    bool Untouched() const { return untouched_; }
    TextView Visible() const;
    bool MoreToTheLeft() const { return scroll_ > 0; }
    bool MoreToTheRight() const { return Length() > scroll_ + field_.layout.width; }
    /// From 0, within the input area.
    int Cursor() const { return cursor_; }

private:
    int Length() const { return static_cast<int>(field_.text.size()); }
    /// The cursor's index in the text; it may lie beyond the end.
    int Place() const { return scroll_ + cursor_; }
    bool AtLimit() const { return Place() + 1 >= field_.longest; }

    void EditorCursorLeft();
    void EditorCursorRight();
    void EditorCursorEnd();
    void Delete();
    void Backspace();

    FormField& field_;
    int cursor_ = 0;
    int scroll_ = 0;
    bool untouched_ = true;
};

}  // namespace v2k
