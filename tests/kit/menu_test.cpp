#include "kit/direct_video_screen.h"
#include "kit/menu_bar.h"
#include "support/running.h"

namespace v2k::test {
namespace {

using namespace kit;

/// Reports the command of each run.
int RunSampleMenu() {
    DirectVideoScreen screen(TheScreen());
    screen.MoveCursor({1, 25});
    screen.PutString("bottom");
    MenuBar menu(
        screen, {2, 1},
        {MenuItem("Load", 1, "Loads"),
         SubMenu("Calc", "Calculates",
                 {MenuItem("Step", 11, "Steps", F3, "F3"), MenuItem("Frequency", 12, "Sweeps")}),
         SubMenu("Graph", "Draws",
                 {MenuItem("Poles", 20, "Poles"),
                  SubMenu("More", "Others", {MenuItem("Locus", 24, "Locus", F8, "F8")})})},
        [](int) {});
    while (true) {
        ReportLine(std::to_string(menu.RunMenuBar()));
        screen.GetKey();
    }
}

TEST(KitMenu, ChoosesByKeysAndRemembersWhereItWas) {
    const std::pair<std::vector<Key>, const char*> cases[] = {
        {{'P', 'K', 'M', Enter}, "1\n"},
        {{Right, Down, Down, Enter, Space, Enter, CtrlEnter}, "12\n12\n"},
        {{Enter, Space, Right, Enter, Esc, Esc}, "1\n0\n"},
        {{Right, Enter, Esc, F3}, "11\n"},
        {{Right, Enter, Right, Enter}, "20\n"},
        {{Right, Enter, Left, Enter}, "1\n"},
        {{Left, Enter, Up, Enter, Enter}, "24\n"},
        {{Left, Enter, Up, Enter, Esc, Up, Enter}, "20\n"},
        {{Left, Enter, Up, Enter, Left, Enter}, "11\n"},
        {{Right, Enter, F8}, "24\n"},
    };
    for (const auto& [keys, commands] : cases) {
        Running menu(RunSampleMenu);
        menu.Press(keys);
        EXPECT_EQ(menu.Screen().Row(1), "");
        EXPECT_EQ(menu.Screen().Row(25), "bottom");
        menu.CloseConsole();
        EXPECT_EQ(menu.Output(), commands);
    }
}

TEST(KitMenu, ShowsBoxesWithKeyLabelsAndHelp) {
    Running menu(RunSampleMenu);
    menu.Press({Right, Down, Down});
    EXPECT_EQ('\n' + menu.Screen().Picture({1, 1, 22, 6}), R"(
  Load Calc Graph
      ┌────────────┐
      │Step      F3│█
      │Frequency   │█
      └────────────┘█
        ▀▀▀▀▀▀▀▀▀▀▀▀▀
)");
    EXPECT_EQ(menu.Screen().ColorsOf("Frequency"), 0x70);
    EXPECT_EQ(menu.Screen().Row(25), "Sweeps");
}

TEST(KitMenu, MovesABoxInFromTheRightEdge) {
    Running program([] {
        DirectVideoScreen screen(TheScreen());
        const Text wide(50, 'x');
        return MenuBar(screen, {30, 1}, {SubMenu("A", "", {MenuItem(wide, 1, "")})}, {})
            .RunMenuBar();
    });
    program.Press(Enter);
    EXPECT_EQ(program.Screen().Locate("┐"), (Point{77, 2}));
}

}  // namespace
}  // namespace v2k::test
