#include "toolkit/line_cursor.h"

#include <gtest/gtest.h>

namespace v2k::test {
namespace {

/// Steps: E End, H Home, L Left, R Right, D Delete, B Backspace, '.' a key that ends replacing;
/// a small letter is typed.
Text Edited(LineCursor& cursor, Text text, std::string_view steps) {
    for (const char step : steps) {
        switch (step) {
            case 'E': cursor.End(text); break;
            case 'H': cursor.Home(); break;
            case 'L': cursor.Left(); break;
            case 'R': cursor.Right(text); break;
            case 'D': cursor.Delete(text); break;
            case 'B': cursor.Backspace(text); break;
            case '.': cursor.typingReplaces = false; break;
            default: cursor.Type(text, step);
        }
    }
    return text;
}

TEST(LineCursor, EndsAfterTheTextOrOnItsLastCharacter) {
    constexpr LineEnd after = LineEnd::AfterText;
    constexpr LineEnd on = LineEnd::OnLastCharacter;
    const struct {
        LineEnd end;
        int longest;
        TextView text;
        const char* steps;
        TextView edited;
        int index;
        int column;
    } cases[] = {
        {after, 10, "ab  "_cp, "E", "ab"_cp, 2, 2},
        {after, 10, "abcdefgh"_cp, "E", "abcdefgh"_cp, 8, 4},
        {on, 10, "abcdefgh"_cp, "E", "abcdefgh"_cp, 7, 4},
        {on, 10, "ab  "_cp, "E", "ab  "_cp, 3, 3},
        // Past the end of the text, typing goes on after it and Backspace takes what End leaves
        // the cursor on: nothing, or the last character.
        {after, 10, "ab"_cp, ".RRRRx", "abx"_cp, 3, 3},
        {on, 10, "ab"_cp, ".RRRRx", "abx"_cp, 3, 3},
        {after, 10, "ab"_cp, ".RRRRB", "ab"_cp, 2, 2},
        {on, 10, "ab"_cp, ".RRRRB", "a"_cp, 1, 1},
        {after, 10, "abc"_cp, ".RBD", "c"_cp, 0, 0},
        {after, 10, "old"_cp, "new", "new"_cp, 3, 3},
        {after, 10, "old"_cp, ".xy", "xyold"_cp, 2, 2},
        // The cursor stays short of the longest text, and scrolls at the right edge.
        {after, 3, "ab"_cp, ".RRx", "ab"_cp, 2, 2},
        {after, 10, ""_cp, "abcdefg", "abcdefg"_cp, 7, 4},
        {after, 10, "abcdefg"_cp, ".ELLLLLH", "abcdefg"_cp, 0, 0},
    };
    for (const auto& [end, longest, text, steps, edited, index, column] : cases) {
        LineCursor cursor({.width = 5, .longest = longest, .end = end});
        EXPECT_EQ(Edited(cursor, Text(text), steps), edited) << ToUtf8(text) << ' ' << steps;
        EXPECT_EQ(cursor.Index(), index) << ToUtf8(text) << ' ' << steps;
        EXPECT_EQ(cursor.Column(), column) << ToUtf8(text) << ' ' << steps;
    }
}

}  // namespace
}  // namespace v2k::test
