/*
 * Tests the form window: how fields are drawn, edited and stored, and how numbers are rounded to
 * integers. RunSampleForm ties five local variables to a form of six rows, runs the dialog and
 * prints the variables afterwards, so a test sees both the exit code and what was stored. Most
 * tests press keys in that form and compare the printed line or the screen.
 */
#include "base/number_format.h"
#include "kit/direct_video_screen.h"
#include "kit/form_window.h"
#include "support/running.h"

namespace v2k::test {
namespace {

using namespace kit;

/// Reports the variables as "mode small long flag name".
int RunSampleForm(ScreenContext& cells) {
    int mode = 2;
    Real48 small = 0.01;
    Real48 precise = 3.14159265;
    bool flag = false;
    Text name = "abcdefghij"_cp;
    DirectVideoScreen screen(cells);
    FormWindow form(screen, {2, 2, 20, 6});
    form.AddRadioGroup({"P"_cp, "PID"_cp}, mode);
    // The radio group takes rows 1 and 2, one for each choice.
    form.WindowGotoXY(1, 3);
    form.AddInputField("Small"_cp, small, {.column = 7, .width = 5});
    form.WindowNewLine();
    form.AddInputField("Pi"_cp, precise, {.column = 7, .width = 5});
    form.WindowNewLine();
    form.AddCheckBox("Flag"_cp, flag);
    form.WindowNewLine();
    // The field shows 6 characters and holds up to 12, so the ten letters do not fit in view and
    // have to scroll.
    form.AddInputField("Name"_cp, name, {.column = 7, .width = 6, .longest = 12});
    const int result = form.RunFormDialog();
    ReportLine(ToUtf8(IntegerText(mode) + ' ' + FormatReal(small, 12) + ' ' +
                      FormatReal(precise, 12) + (flag ? " on "_cp : " off "_cp) + name));
    return result;
}

TEST(KitForm, ShowsItsVariablesAndThatATextGoesOn) {
    Running form(RunSampleForm);
    EXPECT_EQ('\n' + form.Screen().Picture({2, 2, 20, 6}), R"(
( ) P
(*) PID
Small  1E-2
Pi     3.142
[ ] Flag
Name   abcdef▶
)");
    EXPECT_EQ(form.Screen().ColorsOf("PID"), 0x71);
    EXPECT_EQ(form.Screen().ColorsOf("P "), 0x17);
    // Left from the first field wraps to the last. End stands on the j, and six steps left lead to
    // the d, which scrolls the view until text is hidden on both sides.
    form.Press({Up, Left, End, Left, Left, Left, Left, Left, Left});
    EXPECT_EQ(form.Screen().Picture({2, 2, 20, 2}), "(*) P\n( ) PID\n");
    EXPECT_THAT(form.Screen(), Shows("Name  ◀defghi▶"));
    EXPECT_EQ(form.Screen().Cursor(), form.Screen().Locate("def"));
}

TEST(KitForm, EditsAndStoresAllOrNothing) {
    // Typing first replaces a whole field; after End it inserts before the last character, so
    // 3.142 becomes 3.1452. Editing starts from the shown text: an untouched Pi keeps 3.14159265,
    // an edited one loses the digits that were not shown. Three letters before the ten push out
    // the j at the limit of 12. In the last case the x is no number, and after Esc not even the
    // valid 5 is stored.
    const std::tuple<std::vector<Key>, int, const char*> cases[] = {
        {{Enter}, 1, "2 0.01 3.14159265 off abcdefghij"},
        {{Up, Tab, '5', Enter, End, Enter}, 22, "1 5 3.14159265 off abcdefghij"},
        {{Down, Down, End, '5', CtrlEnter}, 22, "2 0.01 3.1452 off abcdefghij"},
        {{Tab, Tab, End, Right, '5', Home, Del, Enter}, 22, "2 0.01 0.1425 off abcdefghij"},
        {{Left, Up, Space, Down, End, Right, Backspace, Enter},
         23,
         "2 0.01 3.14159265 on abcdefghi"},
        {{Left, Home, Backspace, 'x', 'y', 'z', Enter}, 23, "2 0.01 3.14159265 off xyzabcdefghi"},
        {{Left, 'x', Right, Right, Right, 'y', Enter}, 23, "2 0.01 3.14159265 off xy"},
        {{Up, Tab, '5', Tab, 'x', Tab, Space, Enter, Esc}, 0, "2 0.01 3.14159265 off abcdefghij"},
    };
    for (const auto& [keys, result, variables] : cases) {
        Running form(RunSampleForm, {.ownProcess = true});
        form.Press(keys);
        EXPECT_EQ(form.ExitCode(), result) << variables;
        EXPECT_EQ(form.Output(), std::string(variables) + '\n');
    }
}

TEST(KitForm, ReturnsToAFieldThatHoldsNoNumber) {
    // A comma, a number too large for the type, a trailing blank and a field left empty by
    // Backspace are all refused.
    for (const char* typed : {"1,5", "1e39", "1 ", "1\b"}) {
        Running form(RunSampleForm, {.ownProcess = true});
        form.Press(Tab);
        form.Type(typed);
        form.Press({Enter, Enter});
        EXPECT_EQ(form.Screen().ColorsOf("Small"), 0x71) << typed;
        EXPECT_EQ(form.Screen().ColorsOf("Pi"), 0x17);
        // The field is highlighted again, so typing replaces the refused text instead of adding to
        // it.
        form.Type("1.5\n\n");
        EXPECT_EQ(form.Output(), "2 1.5 3.14159265 off abcdefghij\n");
    }
}

TEST(KitForm, KeepsTheMarkerThatTwoFieldsShare) {
    Running form([](ScreenContext& cells) {
        Text left = "12345"_cp;
        Text right = "6"_cp;
        DirectVideoScreen screen(cells);
        FormWindow window(screen, {2, 2, 20, 2});
        window.AddInputField("Left"_cp, left, {.column = 1, .row = 1, .width = 3});
        window.AddInputField("Right"_cp, right, {.column = 1, .row = 1, .width = 3});
        return window.RunFormDialog();
    });
    // The cell between the fields serves both. Drawing the right one, which hides nothing, must
    // not wipe the marker of the left one.
    form.Press({Tab, '7'});
    EXPECT_THAT(form.Screen(), Shows("123▶7"));
}

TEST(KitForm, RoundsFieldsToIntegers) {
    // The halves show two roundings: 2.5 becomes 3 in GetIntField but 2, the even neighbour, in
    // GetIntFieldUnclamped. 65600 would wrap to 64 in 16 bits and pass as a value within 1 to 200,
    // so it has to stop at the limit instead.
    const std::tuple<Real48, int, int> cases[] = {
        {0, 1, 0},         {2.5, 3, 2},         {7.5, 8, 8},       {-2.5, 1, -2},
        {200.4, 200, 200}, {65600, 200, 32767}, {1e20, 200, 32767}};
    for (const auto& [value, clamped, unclamped] : cases) {
        EXPECT_EQ(GetIntField(value, 1, 200), clamped) << value;
        EXPECT_EQ(GetIntFieldUnclamped(value), unclamped) << value;
    }
}

}  // namespace
}  // namespace v2k::test
