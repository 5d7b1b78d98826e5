#include "toolkit/line_editor.h"

#include <algorithm>

namespace v2k {

bool LineEditor::Edit(Key pressed) {
    if (pressed == key::Backspace) {
        Backspace();
        return true;
    }
    if (pressed == key::Home && !untouched_) {
        cursor_ = scroll_ = 0;
    } else if (pressed == key::End) {
        EditorCursorEnd();
    } else if (pressed == key::Right) {
        EditorCursorRight();
    } else if (pressed == key::Left) {
        EditorCursorLeft();
    } else if (pressed == key::Del) {
        Delete();
    } else {
        return false;
    }
    untouched_ = false;
    return true;
}

void LineEditor::Type(char character) {
    if (AtLimit()) return;
    if (untouched_) field_.text.clear();
    untouched_ = false;
    if (Place() > Length()) EditorCursorEnd();
    field_.text.insert(Place(), 1, character);
    if (Length() > field_.longest) field_.text.pop_back();
    field_.edited = true;
    EditorCursorRight();
}

TextView LineEditor::Visible() const {
    return TextView(field_.text).substr(std::min(scroll_, Length()), field_.layout.width);
}

void LineEditor::EditorCursorLeft() {
    if (cursor_ > 0) {
        --cursor_;
    } else if (scroll_ > 0) {
        --scroll_;
    }
}

void LineEditor::EditorCursorRight() {
    if (AtLimit()) return;
    if (cursor_ + 1 < field_.layout.width) {
        ++cursor_;
    } else if (Length() > scroll_) {
        ++scroll_;
    }
}

void LineEditor::EditorCursorEnd() {
    field_.text.resize(TrimRight(field_.text).size());
    cursor_ = std::min(Length(), field_.layout.width - 1);
    scroll_ = Length() - cursor_;
}

void LineEditor::Delete() {
    if (Place() >= Length()) return;
    field_.text.erase(Place(), 1);
    field_.edited = true;
}

void LineEditor::Backspace() {
    if (Place() == 0 || Length() == 0) return;
    untouched_ = false;
    if (Place() > Length()) return EditorCursorEnd();
    EditorCursorLeft();
    Delete();
}

}  // namespace v2k
