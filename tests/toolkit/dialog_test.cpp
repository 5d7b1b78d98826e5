/*
 * Runs small pieces of screen code under simulated keys and mouse and checks what they draw and
 * return. The code runs until it waits for input; a test then reads the screen, sends the next
 * input, and finds the function's return value in the exit code once it has ended. AskYesNo is the
 * subject of several tests.
 */
#include "support/running.h"
#include "toolkit/dialog_window.h"
#include "toolkit/status_line.h"
#include "toolkit/wait_key.h"

namespace v2k::test {
namespace {

// Returns 1 for "Да", 2 for "Нет" and 0 when closed by Esc or its box. The dots show what the
// dialog covers and whether it is restored. The argument 0 names no item, and the last one, "Нет",
// is then offered.
int AskYesNo(ScreenContext& screen) {
    FillCells(screen, kWholeScreen, {'.'});
    DialogWindow dialog(screen, {.x = 5, .y = 3, .width = 18, .height = 3}, "Вопрос"_cp);
    dialog.WriteDialogText("Точно?\r\n "_cp + Button(" Да "_cp) + "  "_cp + Button(" Нет "_cp));
    return dialog.RunDialog(0);
}

TEST(Dialog, ShowsFrameButtonsAndHint) {
    const Running dialog(AskYesNo);
    EXPECT_EQ('\n' + dialog.Screen().Picture({3, 2, 22, 5}), R"(
.╔═[■]══Вопрос══════╗.
.║Точно?            ║.
.║  Да ▄   Нет ▄    ║.
.║  ▀▀▀▀   ▀▀▀▀▀    ║.
.╚══════════════════╝.
)");
    EXPECT_EQ(dialog.Screen().Row(25), " ─→  ←─  ↑  ↓  Tab  Shift+Tab  Esc Выход");
    EXPECT_EQ(dialog.Screen().ColorsOf("Точно"), 0x2F);
    EXPECT_EQ(dialog.Screen().ColorsOf("Да"), 0x30);
    EXPECT_EQ(dialog.Screen().ColorsOf("Нет"), 0x6F);
}

TEST(Dialog, KeysMoveByRowsAndAimAtAColumn) {
    // Items 1, 2 and 3 share the top row, 4 stands alone at column 15, and 5 and 6 are below. 99
    // names no item, so the start is 6. Down from there wraps to the top and takes 2, at column
    // 10, not the nearer 3, at column 20: an item to the right of the aim is passed over.
    const auto grid = [](ScreenContext& screen) {
        DialogWindow dialog(screen, {.width = 30, .height = 3});
        dialog.WriteDialogText(Item("1"_cp) + ToColumn(10) + Item("2"_cp) + ToColumn(20) +
                               Item("3"_cp) + kNewLine + ToColumn(15) + Item("4"_cp) + kNewLine +
                               Item("5"_cp) + ToColumn(18) + Item("6"_cp));
        return dialog.RunDialog(99);
    };
    const std::pair<std::vector<Key>, int> cases[] = {
        {{Enter}, 6},
        {{Esc}, 0},
        {{Tab, CtrlEnter}, 1},
        {{Home, ShiftTab, Enter}, 6},
        {{Up, Enter}, 4},
        {{Up, Up, Enter}, 2},
        {{Down, Enter}, 2},
        {{Right, Down, Down, Enter}, 5},
        {{Right, Up, Enter}, 5},
    };
    for (const auto& [keys, expected] : cases) {
        Running dialog(grid);
        dialog.Press(keys);
        EXPECT_EQ(dialog.ExitCode(), expected) << "after " << keys.size() << " keys";
    }
}

TEST(Dialog, AButtonSinksUnderTheMouseAndIsChosenByTheRelease) {
    Running dialog(AskYesNo);
    const Point yes = dialog.Screen().Locate("Да");
    dialog.MouseDown(yes);
    EXPECT_EQ(dialog.Screen().Locate("Да"), (yes + Point{1, 0}));
    // Released away from the button, the press chooses nothing: the button rises again and the
    // dialog goes on.
    dialog.MouseDrag({60, 20});
    dialog.MouseUp();
    EXPECT_EQ(dialog.Screen().Locate("Да"), yes);
    dialog.Click("Нет");
    EXPECT_EQ(dialog.ExitCode(), 2);
}

TEST(Dialog, TheReleaseOfADoubleClickDoesNotAnswerTheNextDialog) {
    Running dialogs([](ScreenContext& screen) { return AskYesNo(screen) * 10 + AskYesNo(screen); });
    // The second dialog opens in the same place, with "Да" right under the mouse, while the button
    // is still down. 10 stands for "Да" in the first dialog and Esc in the second; a release that
    // leaked through would make it 11.
    dialogs.DoubleClick(dialogs.Screen().Locate("Да"));
    dialogs.Press(Esc);
    EXPECT_EQ(dialogs.ExitCode(), 10);
}

// Screen code reaches its screen, its input, its clock and its windows only through the context
// that it is given: two programs in one process, side by side, never meet.
TEST(Dialog, TwoInOneProcessKeepTheirScreensKeysAndWindowsApart) {
    Running first(AskYesNo);
    Running second([](ScreenContext& screen) { return AskYesNo(screen) * 10 + AskYesNo(screen); });
    const Screenshot before = second.Screen();
    first.MouseDown(first.Screen().Locate("Вопрос"));
    first.MouseDrag({40, 12});
    first.MouseUp();
    // From the answer that is offered, "Нет", to the other.
    first.Press({Right, Enter});
    EXPECT_EQ(first.ExitCode(), 1);
    EXPECT_EQ(second.ExitCode(), std::nullopt);
    EXPECT_EQ(second.Screen().Picture(kWholeScreen), before.Picture(kWholeScreen));
    second.Press(Enter);
    second.Click("Да");
    // 2 is the offered "Нет", taken by Enter, and 1 the clicked "Да".
    EXPECT_EQ(second.ExitCode(), 21);
}

TEST(Window, IsDraggedWithinTheScreenAndClosedByItsBox) {
    Running dialog(AskYesNo);
    dialog.MouseDown(dialog.Screen().Locate("Вопрос"));
    dialog.MouseDrag({80, 24});
    dialog.MouseUp();
    // The frame stops at the last column and row, however far the mouse pulls.
    EXPECT_EQ(dialog.Screen().Locate("╝"), (Point{80, 25}));
    dialog.MouseDown(dialog.Screen().Locate("■"));
    EXPECT_THAT(dialog.Screen(), Shows("[☼]"));
    // Leaving the box before the release cancels the closing, as with a button.
    dialog.MouseDrag({1, 1});
    dialog.MouseUp();
    dialog.Click("■");
    EXPECT_EQ(dialog.ExitCode(), 0);
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(dialog.Screen().Row(row), std::string(80, '.'));
}

TEST(Window, LeavesNoScrapOfAnotherStatusLineAfterADrag) {
    Running dialog([](ScreenContext& screen) {
        const StatusLine outer(screen, {.text = Text(80, '#')});
        {
            // The bottom frame falls on row 25, the status row. The hint is drawn over it at
            // first, but after a drag back to row 22 the frame covers the hint. At row 10 the hint
            // must be whole again, in the second round as in the first.
            DialogWindow low(screen, {.x = 5, .y = 23, .width = 18, .height = 2}, "Low"_cp);
            low.WriteDialogText(Item("1"_cp));
            low.RunDialog(1);
        }
        // Waiting here keeps the outer status line alive, so that its return can be seen after the
        // dialog has closed.
        return static_cast<int>(WaitKey(screen));
    });
    const std::string hint = dialog.Screen().Row(25);
    for (const int row : {10, 22, 10, 22}) {
        dialog.MouseDown(dialog.Screen().Locate("Low"));
        dialog.MouseDrag({20, row});
        dialog.MouseUp();
        EXPECT_EQ(dialog.Screen().Row(25) == hint, row == 10) << dialog.Screen().Row(25);
    }
    dialog.Press(Esc);
    EXPECT_EQ(dialog.Screen().Row(25), std::string(80, '#'));
}

TEST(Window, IsCentredAndInactiveUnderAnother) {
    Running windows([](ScreenContext& screen) {
        const TextWindow below(screen, {.width = 30, .height = 5}, "A"_cp);
        Write(screen, "one"_cp);
        {
            const TextWindow above(screen, {.x = 2, .y = 2, .width = 3, .height = 1},
                                   "Long title"_cp);
            WaitAnyKey(screen);
        }
        Write(screen, " two"_cp);
        return static_cast<int>(WaitKey(screen));
    });
    // The title is longer than the width of 3, so the frame grows to hold it.
    EXPECT_EQ(windows.Screen().Row(1), "╔Long title╗");
    // A single frame marks the inactive window. With its frame it is 32 columns wide, which leaves
    // 24 on either side of 80, so it starts at column 25.
    EXPECT_EQ(windows.Screen().Locate("┌──"), (Point{25, 9}));
    windows.Click({40, 20});
    EXPECT_EQ(windows.Screen().Locate("╔═[■]"), (Point{25, 9}));
    // The second text continues where the first ended: the window opened in between has not moved
    // the writing position of the one below.
    EXPECT_EQ(windows.Screen().Locate("one two"), (Point{26, 10}));
}

}  // namespace
}  // namespace v2k::test
