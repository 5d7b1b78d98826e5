/*
 * Tests the menu bar with its boxes, hot keys and help line. RunSampleMenu keeps one menu and runs
 * it again and again, printing the command of each run, so that a remembered position shows in the
 * next one. The tests press keys and compare the commands or the picture.
 */
#include "kit/direct_video_screen.h"
#include "kit/menu_bar.h"
#include "support/running.h"

namespace v2k::test {
namespace {

using namespace kit;

/// Reports the command of each run.
int RunSampleMenu(ScreenContext& cells) {
    DirectVideoScreen screen(cells);
    screen.MoveCursor({1, 25});
    // Stands where the help line appears, to show that the menu gives the row back.
    screen.PutString("bottom"_cp);
    MenuBar menu(screen, {2, 1},
                 {MenuItem("Load"_cp, 1, "Loads"_cp),
                  SubMenu("Calc"_cp, "Calculates"_cp,
                          {MenuItem("Step"_cp, 11, "Steps"_cp, F3, "F3"_cp),
                           MenuItem("Frequency"_cp, 12, "Sweeps"_cp)}),
                  SubMenu("Graph"_cp, "Draws"_cp,
                          {MenuItem("Poles"_cp, 20, "Poles"_cp),
                           SubMenu("More"_cp, "Others"_cp,
                                   {MenuItem("Locus"_cp, 24, "Locus"_cp, F8, "F8"_cp)})})},
                 [](int) {});
    while (true) {
        ReportLine(std::to_string(menu.RunMenuBar()));
        // Takes one key between two runs, which is why the cases have a Space after a command when
        // they go on.
        screen.GetKey();
    }
}

TEST(KitMenu, ChoosesByKeysAndRemembersWhereItWas) {
    // P, K and M are the second bytes of the PC's Down, Left and Right keys; as plain letters they
    // must move nothing, so Enter takes Load. In the second case Enter opens Calc again on
    // Frequency, and 12 comes twice. F8 works while the box of another submenu is open.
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
        Running menu(RunSampleMenu, {.ownProcess = true});
        menu.Press(keys);
        EXPECT_EQ(menu.Screen().Row(1), "");
        EXPECT_EQ(menu.Screen().Row(25), "bottom");
        // The program loops for ever, so its output is complete only once the console is closed.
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
    Running program([](ScreenContext& cells) {
        DirectVideoScreen screen(cells);
        // From column 30, fifty letters and two frame pieces would reach column 81, beyond the
        // screen, so the box has to start further left.
        const Text wide(50, 'x');
        return MenuBar(screen, {30, 1}, {SubMenu("A"_cp, ""_cp, {MenuItem(wide, 1, ""_cp)})}, {})
            .RunMenuBar();
    });
    program.Press(Enter);
    EXPECT_EQ(program.Screen().Locate("┐"), (Point{77, 2}));
}

}  // namespace
}  // namespace v2k::test
