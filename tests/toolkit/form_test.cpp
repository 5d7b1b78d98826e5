#include "base/number_text.h"
#include "support/running.h"
#include "toolkit/input_form.h"

namespace v2k::test {
namespace {

/// Reports the variables as "real count name flag kind".
int RunSampleForm(ScreenContext& screen) {
    Real48 real = 12.3456789;
    int count = 99;
    Text name = "abcdefghijklmno"_cp;
    bool flag = false;
    int kind = 5;
    InputForm form(screen, {.x = 2, .y = 2, .width = 24, .height = 5});
    form.AddRealFields({&real}, {.column = 7, .width = 5});
    form.AddIntegerFields({&count}, {.column = 7, .width = 5}, {1, 10});
    form.AddStringFields({&name}, {.column = 7, .width = 10});
    form.BindChoices({&flag, &kind});
    form.WriteFormText(RealField("Real"_cp) + kNextRow + IntegerField("Count"_cp) + kNextRow +
                       StringField("Name"_cp) + kNextRow + CheckBox("Flag"_cp) + kNextRow +
                       Radio("P"_cp) + ' ' + LastRadio("PI"_cp));
    const int result = form.RunForm(21);
    ReportLine(ToUtf8(FormatReal(real, 12) + ' ' + IntegerText(count) + ' ' + name +
                      (flag ? " on "_cp : " off "_cp) + IntegerText(kind)));
    return result;
}

TEST(Form, ShowsItsVariablesBroughtIntoRange) {
    const Running form(RunSampleForm);
    EXPECT_EQ('\n' + form.Screen().Picture({2, 2, 24, 5}), R"(
Real   12.35
Count  1
Name   abcdefghij▶
[ ] Flag
(*) P ( ) PI
)");
    EXPECT_EQ(form.Screen().ColorsOf("12.35"), 0x2F);
    EXPECT_EQ(form.Screen().ColorsOf("abc"), 0x1F);
}

TEST(Form, EditsCopiesAndStoresThemUnlessCancelled) {
    const std::tuple<std::vector<Key>, int, const char*> cases[] = {
        {{Enter, Enter}, 22, "12.3456789 1 abcdefghijklmno off 1"},
        {{End, Left, CtrlEnter}, 21, "12.3456789 1 abcdefghijklmno off 1"},
        {{'7', Enter, '8', Tab, 'x', Esc}, 0, "12.3456789 1 abcdefghijklmno off 5"},
        {{'1', 'e', '3', Enter, '8', Tab, 'x', Enter}, 23, "1000 8 x off 1"},
        {{End, '7', Home, Del, CtrlEnter}, 21, "2.357 1 abcdefghijklmno off 1"},
        {{Down, Down, End, Backspace, '!', Tab, Space, Down, Tab, Space, Enter},
         2,
         "12.3456789 1 abcdefghijklmn! on 2"},
    };
    for (const auto& [keys, result, variables] : cases) {
        Running form(RunSampleForm, {.ownProcess = true});
        form.Press(keys);
        EXPECT_EQ(form.ExitCode(), result) << variables;
        EXPECT_EQ(form.Output(), std::string(variables) + '\n');
    }
}

TEST(Form, KeepsTheUserInAFieldUntilItIsValid) {
    const std::pair<const char*, const char*> cases[] = {
        {"1e39\n", "         Ощибка преобразования строки в число"},
        {"1\b\t", "         Необходимо ввести число"},
        {",", "     Клавиша не используется"},
        {"\n0\n", "         Число не может быть меньше 1"},
        {"\n11\t", "         Число не может быть больше 10"},
    };
    for (const auto& [typed, message] : cases) {
        Running form(RunSampleForm);
        form.Type(typed);
        EXPECT_EQ(form.Screen().Row(25), message);
        form.Press(Left);
        EXPECT_THAT(form.Screen(), Shows("Esc Выход"));
    }
}

TEST(Form, ALongTextScrollsAndStopsAtItsLimit) {
    Running form(RunSampleForm, {.ownProcess = true});
    form.Press({Down, Down, End});
    EXPECT_THAT(form.Screen(), Shows("◀ghijklmno "));
    form.Type(std::string(100, 'z') + '\n');
    EXPECT_THAT(form.Output(), testing::HasSubstr(" abcdefghijklmno" + std::string(64, 'z') + ' '));
}

TEST(Form, TakesClicksOnMarksInputAreasAndPrompts) {
    Running form(RunSampleForm, {.ownProcess = true});
    form.Click("[ ]");
    form.Click("PI");
    form.Click("abc");
    form.Press('x');
    form.Click("Count");
    EXPECT_EQ(form.ExitCode(), 22);
    EXPECT_EQ(form.Output(), "12.3456789 1 x on 2\n");
}

TEST(Form, AsAMenuItEndsOnAClickButNotOnSpace) {
    for (const char* place : {"Two", "( )"}) {
        Running form([](ScreenContext& screen) {
            int choice = 0;
            InputForm menu(screen, {.width = 20, .height = 2}, {}, {.radioClickChooses = true});
            menu.BindChoices({&choice});
            menu.WriteFormText(Radio("One"_cp) + kNextRow + LastRadio("Two"_cp));
            const int result = menu.RunForm(1);
            return 10 * result + choice;
        });
        form.Press(Space);
        form.Click(place);
        EXPECT_EQ(form.ExitCode(), 22) << place;
    }
}

TEST(Form, WalksTheOrderOfItsTextWhereAskedButKeepsItsRows) {
    const auto form = [](ScreenContext& screen) {
        InputForm form(screen, {.width = 30, .height = 3}, {}, {.walksInOrderWritten = true});
        form.WriteFormText(ToRow(3) + Item("1"_cp) + ToColumn(10) + Item("2"_cp) + ToRow(1) +
                           ToColumn(1) + Item("3"_cp) + ToColumn(10) + Item("4"_cp));
        return form.RunForm(1);
    };
    const std::pair<std::vector<Key>, int> cases[] = {
        {{Tab, Enter}, 2},      {{Tab, Tab, Enter}, 3}, {{Tab, Tab, Tab, Tab, Enter}, 1},
        {{ShiftTab, Enter}, 4}, {{Up, Enter}, 3},       {{Tab, Down, Enter}, 4},
    };
    for (const auto& [keys, expected] : cases) {
        Running running(form);
        running.Press(keys);
        EXPECT_EQ(running.ExitCode(), expected) << "after " << keys.size() << " keys";
    }
}

TEST(Form, AReferenceIsStoredBelowThePlainNumbers) {
    Running form([](ScreenContext& screen) {
        int value = 500;
        InputForm input(screen, {.width = 20, .height = 1});
        input.AddIntegerFields({&value}, {.column = 3, .width = 5}, {1, 10});
        input.WriteFormText(markup::Enclosed(markup::kReferenceField, "N"_cp));
        input.RunForm(21);
        return value + 16384;
    });
    EXPECT_THAT(form.Screen(), Shows("N  * "));
    form.Type("*11\n");
    EXPECT_THAT(form.Screen(), Shows("Конструкция выходит"));
    form.Type("\b\b3\n");
    EXPECT_EQ(form.ExitCode(), 3);
}

}  // namespace
}  // namespace v2k::test
