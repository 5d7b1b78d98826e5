// The arithmetic of a one-line editor that scrolls sideways: where the cursor stands in the text
// and in the visible part, and what each editing step does to both. Both window kits draw their
// fields around it and give it their own keys.
#pragma once

#include "base/text.h"

namespace v2k {

/// Where End leaves the cursor, and so where typing past the text goes on.
enum class LineEnd {
    /// After the text, whose trailing blanks go.
    AfterText,
    /// On the last character.
    OnLastCharacter,
};

struct LineGeometry {
    /// Visible characters.
    int width = 1;
    /// The cursor stays short of this index, and the text no longer than it.
    int longest = 1;
    LineEnd end = LineEnd::AfterText;
};

class LineCursor {
public:
    explicit LineCursor(LineGeometry geometry) : geometry_(geometry) {}

    /// Of the character under the cursor; it may lie well past the end of the text.
    int Index() const { return scroll_ + column_; }
    /// Within the visible characters, from 0.
    int Column() const { return column_; }
    bool MoreToTheLeft() const { return scroll_ > 0; }
    bool MoreToTheRight(TextView text) const { return Length(text) - scroll_ > geometry_.width; }
    /// From the first visible character on, as far as the text goes.
    TextView Visible(TextView text) const;

    void Home() { scroll_ = column_ = 0; }
    void End(Text& text);
    void Left();
    void Right(TextView text);
    /// These three tell whether they changed the text.
    bool Delete(Text& text);
    bool Backspace(Text& text);
    /// The first character typed while `typingReplaces` replaces the whole text.
    bool Type(Text& text, char character);

    bool typingReplaces = true;

private:
    static int Length(TextView text) { return static_cast<int>(text.size()); }
    bool AtLimit() const { return Index() + 1 >= geometry_.longest; }

    LineGeometry geometry_;
    /// Characters hidden at the left.
    int scroll_ = 0;
    int column_ = 0;
};

}  // namespace v2k
