/*
 * Keeps a cursor as a scroll offset plus a column, while the caller owns the text and passes it to
 * the steps that need it. Right may carry the cursor past the end of the text; Backspace and Type
 * then call End to bring it back before they change anything.
 */
#include "toolkit/line_cursor.h"

#include <algorithm>

namespace v2k {

TextView LineCursor::Visible(TextView text) const {
    return text.substr(std::min(scroll_, Length(text)));
}

void LineCursor::End(Text& text) {
    const int width = geometry_.width;
    if (geometry_.end == LineEnd::AfterText) {
        text.resize(TrimRight(text).size());
        // For 25 characters in a width of 10 this gives column 9 and scroll 16, so index 25; the
        // other branch gives scroll 15 and index 24.
        column_ = std::min(Length(text), width - 1);
        scroll_ = Length(text) - column_;
    } else {
        scroll_ = std::max(Length(text) - width, 0);
        column_ = std::max(Length(text) - scroll_ - 1, 0);
    }
}

void LineCursor::Left() {
    if (column_ > 0) {
        --column_;
    } else if (scroll_ > 0) {
        --scroll_;
    }
}

void LineCursor::Right(TextView text) {
    if (AtLimit()) return;
    if (column_ + 1 < geometry_.width) {
        ++column_;
    } else if (Length(text) > scroll_) {
        ++scroll_;
    }
}

bool LineCursor::Delete(Text& text) {
    if (Index() >= Length(text)) return false;
    text.erase(Index(), 1);
    return true;
}

bool LineCursor::Backspace(Text& text) {
    if (Index() == 0 || text.empty()) return false;
    typingReplaces = false;
    // Past the end of the text, it takes away the character that End leaves the cursor on.
    if (Index() > Length(text)) {
        End(text);
    } else {
        Left();
    }
    return Delete(text);
}

bool LineCursor::Type(Text& text, char character) {
    if (AtLimit()) return false;
    // If the cursor stood beyond 0, it is now past the empty text, and the End below returns it to
    // the start.
    if (typingReplaces) text.clear();
    typingReplaces = false;
    if (Index() > Length(text)) {
        End(text);
        // End stopped on the last character, so one step right is needed to append after it.
        if (geometry_.end == LineEnd::OnLastCharacter && !text.empty()) Right(text);
    }
    text.insert(std::min(Index(), Length(text)), 1, character);
    // Typing into a full text pushes its last character out: with a limit of 5, X at index 1 of
    // abcde gives aXbcd.
    text.resize(std::min(Length(text), geometry_.longest));
    Right(text);
    return true;
}

}  // namespace v2k
