#include "toolkit/line_editor.h"

namespace v2k {

bool LineEditor::Edit(Key pressed) {
    Text& text = field_.text;
    if (pressed == key::Backspace) {
        field_.edited |= cursor_.Backspace(text);
        return true;
    }
    // Home in an untouched text does not touch it: typing still replaces it.
    if (pressed == key::Home && !Untouched()) {
        cursor_.Home();
    } else if (pressed == key::End) {
        cursor_.End(text);
    } else if (pressed == key::Right) {
        cursor_.Right(text);
    } else if (pressed == key::Left) {
        cursor_.Left();
    } else if (pressed == key::Del) {
        field_.edited |= cursor_.Delete(text);
    } else {
        return false;
    }
    cursor_.typingReplaces = false;
    return true;
}

}  // namespace v2k
