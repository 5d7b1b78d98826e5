/*
 * Tests the windows and what is built on them: placing, framing and restoring, the ring of items,
 * hot keys, the list in columns and the retry box. Each test runs a small program on a text
 * screen, sends it keys and checks the picture, the colours or the exit code. The exit code often
 * carries the value of interest, such as the chosen item or the current colours.
 */
#include "kit/boxes.h"
#include "kit/column_list.h"
#include "kit/direct_video_screen.h"
#include "kit/item_window.h"
#include "support/running.h"

namespace v2k::test {
namespace {

using namespace kit;

TEST(KitWindow, IsCentredWhereItDoesNotFit) {
    const KitStyle dynamics;
    const KitStyle equations = EquationStyle({});
    // Each axis is treated alone. The window of 42 by 14 at the corner fits neither way and goes
    // to (80 - 42) / 2 + 1 = 20 and (25 - 14) / 2 + 1 = 6. The one of 30 columns at 50 moves in x
    // to 26 and keeps its row 3. The equation style centres the same width at 25.
    const std::tuple<const KitStyle*, Rect, Point> cases[] = {
        {&dynamics, {80, 25, 42, 14}, {20, 6}}, {&dynamics, {22, 5, 35, 3}, {22, 5}},
        {&dynamics, {50, 3, 30, 1}, {26, 3}},   {&equations, {1, 25, 79, 1}, {1, 25}},
        {&equations, {50, 3, 30, 5}, {25, 3}},  {&equations, {10, 22, 20, 6}, {10, 10}},
    };
    for (const auto& [style, wanted, position] : cases) {
        EXPECT_EQ(FitWindowGeometry(wanted, *style), wanted.MovedTo(position));
    }
}

TEST(KitWindow, DrawsFrameTitleAndShadowAndLeavesNoTrace) {
    Running program([](ScreenContext& cells) {
        DirectVideoScreen screen(cells);
        screen.SetColors(Colors(kYellow, kBlue));
        screen.Clear();
        // Only three letters fit in the row; the rest wraps to the start of row 4, where the
        // window will partly cover it. That gives the window something to restore.
        screen.MoveCursor({78, 3});
        screen.PutString("under it"_cp);
        screen.GetKey();
        {
            // The rectangle is the inside: the frame lies around it, from column 2 to 13. The end
            // of the block destroys the window, which must bring back the cells, the cursor and
            // the colours.
            const FrameWindow window(screen, {3, 3, 10, 2}, Colors(kCyan, kBrown),
                                     Frame{.pieces = kSingleLines, .title = "Title"_cp});
            screen.PutString("text"_cp);
            screen.GetKey();
        }
        screen.GetKey();
        // The exit code carries the colours, yellow on blue or 0x1E, to show that the window's own
        // do not outlive it.
        return screen.CurrentColors();
    });
    const Screenshot before = program.Screen();
    EXPECT_EQ(before.Row(4), "er it");
    program.Press(Space);
    EXPECT_EQ('\n' + program.Screen().Picture({1, 2, 16, 5}), R"(
 ┌───Title──┐
 │text      │█
e│          │█
 └──────────┘█
   ▀▀▀▀▀▀▀▀▀▀▀
)");
    EXPECT_EQ(program.Screen().ColorsOf("Title"), 0x07);
    EXPECT_EQ(program.Screen().ColorsOf("text"), 0x63);
    EXPECT_EQ(program.Screen().ColorsOf("▀"), 0x1E);
    program.Press(Space);
    EXPECT_EQ(program.Screen(), before);
    EXPECT_EQ(program.Screen().Cursor(), before.Cursor());
    program.Press(Space);
    EXPECT_EQ(program.ExitCode(), 0x1E);
}

/// Row 3 has the items 1 and 2, row 4 the items 3, 4 and 5; they are added out of order.
int RunSampleRing(ScreenContext& cells) {
    DirectVideoScreen screen(cells);
    ItemWindow window(screen, {2, 2, 40, 5}, std::nullopt);
    const std::pair<Point, int> items[] = {
        {{15, 4}, 4}, {{20, 3}, 2}, {{5, 3}, 1}, {{28, 4}, 5}, {{3, 4}, 3}};
    for (const auto& [at, command] : items) {
        screen.MoveCursor(at);
        window.AddRingItem("0123456789"_cp, command);
    }
    return window.RunItemRing(99).command;
}

TEST(ItemRing, MovesInReadingOrderAndKeepsItsColumn) {
    // Down from item 1, in column 5, passes item 3, which starts further left, and reaches item 4.
    // A second Down wraps to row 3 and returns to 1, not to 2, because column 5 is kept rather
    // than the column of item 4.
    const std::pair<std::vector<Key>, int> cases[] = {
        {{Esc}, 1},         {{Tab, Right, Enter}, 3},      {{Left, CtrlEnter}, 5},
        {{Down, Enter}, 4}, {{Down, Down, Enter}, 1},      {{Left, Tab, 'P', Enter}, 1},
        {{Up, Enter}, 4},   {{Right, Down, Up, Enter}, 2},
    };
    for (const auto& [keys, command] : cases) {
        Running ring(RunSampleRing);
        ring.Press(keys);
        EXPECT_EQ(ring.ExitCode(), command);
    }
}

TEST(HotKeys, TheNewestRunsAndNoneNests) {
    Running program(
        [](ScreenContext& cells) {
            DirectVideoScreen screen(cells);
            screen.RegisterHotKey(F2, [] { ReportLine("old"); });
            screen.RegisterHotKey(
                F2, [&] { ReportLine(screen.GetKeyDispatched() == F2 ? "new" : "?"); });
            screen.GetKeyDispatched();
            screen.UnregisterHotKeys(1);
            return screen.GetKeyDispatched().ascii;
        },
        {.ownProcess = true});
    // The first two F2 go to the new handler and its inner read, and "<" ends the first wait. With
    // the newest handler removed, the third F2 runs the old one, and x becomes the exit code.
    program.Press({F2, F2, '<', F2, 'x'});
    EXPECT_EQ(program.Output(), "new\nold\n");
    EXPECT_EQ(program.ExitCode(), 'x');
}

TEST(ColumnList, NeverCoversOrCutsALine) {
    Running program([](ScreenContext& cells) {
        DirectVideoScreen screen(cells);
        ColumnList list(screen, "head"_cp, 25);
        // One letter more than the column width of 25, so the next column has to start further
        // right, at 28 instead of 26.
        list.PutListLine(Text(26, 'w'));
        for (int line = 2; line <= 47; ++line) list.PutListLine(IntegerText(line));
        list.PutListLine("Amax=1.23E-10 at Wo=1234567.8"_cp);
        for (int line = 50; line <= 70; ++line) list.PutListLine(IntegerText(line));
        return screen.GetKey().ascii;
    });
    EXPECT_EQ(program.Screen().Row(2), std::string(26, 'w') + " 24" + std::string(23, ' ') + "47");
    EXPECT_EQ(program.Screen().Picture({53, 3, 28, 3}), "Amax=1.23E-10 at\nWo=1234567.8\n50\n");
    program.Press(Space);
    EXPECT_EQ(program.Screen().Picture({1, 1, 80, 3}), "head\n70\n\n");
}

TEST(RetryBox, AnswersWithTheHighlightedButton) {
    const auto ask = [](ScreenContext& cells) {
        DirectVideoScreen screen(cells);
        return AskToRetryPrinting(screen) ? 1 : 0;
    };
    Running retried(ask);
    EXPECT_EQ('\n' + retried.Screen().Picture({29, 6, 20, 8}), R"(
╔══════Ощибка══════╗
║                  ║
║Принтер не готов к║
║ приему информации║
║   Продолжить?    ║
║    Да     Нет    ║
║                  ║
╚══════════════════╝
)");
    // Esc does not mean no: it answers with the highlighted button, which is the first one until
    // Tab moves on.
    retried.Press(Esc);
    EXPECT_EQ(retried.ExitCode(), 1);
    Running refused(ask);
    refused.Press({Tab, Esc});
    EXPECT_EQ(refused.ExitCode(), 0);
}

}  // namespace
}  // namespace v2k::test
