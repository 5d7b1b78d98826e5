#include "support/running.h"
#include "toolkit/menu_bar.h"

namespace v2k::test {
namespace {

/// Writes every result on row 20.
int RunSampleMenu(ScreenContext& screen) {
    MenuBar menu(screen,
                 {{"One"_cp, " first"_cp},
                  {"File"_cp,
                   ""_cp,
                   {{"Read"_cp, " reads"_cp}, {"Write"_cp, ""_cp, {}, "F2"_cp}, {"Text"_cp}}},
                  {"Table"_cp, ""_cp, {{"Main"_cp}, {"More"_cp, ""_cp, {{"Deep"_cp}}}}},
                  {"Exit"_cp}});
    SetCursorPos(screen, {1, 20});
    while (true) Write(screen, IntegerText(menu.RunMainMenu()) + ' ');
}

TEST(Menu, KeysChooseAndTheMenuRemembersWhereItWas) {
    const std::pair<std::vector<Key>, const char*> cases[] = {
        {{Right, Right, Right, Enter, Right, Enter}, "10 1"},
        {{Left, Esc, Enter}, "0 1"},
        {{Up, CtrlEnter, Enter}, "0 10"},
        {{Right, Enter, Down, Down, Enter, Down, Enter}, "5 5"},
        {{Right, Enter, Down, Esc, Esc, Right, Enter, Enter}, "0 3"},
        {{Right, Down, Right, Enter}, "7"},
        {{Right, Down, Right, Right, Enter}, "10"},
        {{Left, Left, Down, Down, Enter, Esc, Enter, Enter}, "9"},
        {{Left, Left, Down, Down, Enter, Left, Enter}, "3"},
    };
    for (const auto& [keys, results] : cases) {
        Running menu(RunSampleMenu);
        menu.Press(keys);
        EXPECT_EQ(menu.Screen().Row(20), results);
    }
}

TEST(Menu, ABoxHangsUnderItsItemWithHelpOnTheStatusLine) {
    Running menu(RunSampleMenu);
    menu.Press({Right, Down});
    EXPECT_EQ('\n' + menu.Screen().Picture({1, 1, 30, 6}), R"(
 One  File  Table  Exit
     ┌──────────┐
     │ Read     │
     │ Write F2 │
     │ Text     │
     └──────────┘
)");
    EXPECT_EQ(menu.Screen().Row(25), " reads");
}

TEST(Menu, TheMouseClicksOrDragsThroughIt) {
    Running menu(RunSampleMenu);
    menu.Click("File");
    menu.Click("Text");
    menu.MouseDown(menu.Screen().Locate("File"));
    menu.MouseDrag(menu.Screen().Locate("Table"));
    menu.MouseDrag(menu.Screen().Locate("Main"));
    menu.MouseUp();
    menu.Click("File");
    menu.DoubleClick(menu.Screen().Locate("Read"));
    menu.Click("File");
    menu.Click("Exit");
    EXPECT_EQ(menu.Screen().Row(20), "5 7 3 10");
}

}  // namespace
}  // namespace v2k::test
