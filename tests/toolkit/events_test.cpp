#include "toolkit/events.h"

#include "platform/text_screen.h"
#include "support/drawing.h"
#include "support/running.h"
#include "toolkit/status_line.h"
#include "toolkit/wait_key.h"

namespace v2k::test {
namespace {

int ListEventKinds(ScreenContext& screen) {
    while (true) Write(screen, IntegerText(static_cast<int>(WaitEvent(screen).kind)) + ' ');
}

TEST(ProgramContext, EachProgramStartsWithTheToolkitAndTheScreenAfresh) {
    {
        Drawing first;
        SetMouseManner(first.Cells(), MouseManner::Immediate);
        SetMoveTime(first.Cells(), kTick);
        SetOutputWindow(first.Cells(), {2, 2, 5, 5});
        SetTextAttr(first.Cells(), Colors(kYellow, kBlue));
    }
    Drawing second;
    EXPECT_EQ(CurrentMouseManner(second.Cells()), MouseManner::Timed);
    EXPECT_EQ(MoveTime(second.Cells()), 4 * kTick);
    EXPECT_EQ(&TheProcess().screen, &second.Cells());
    EXPECT_EQ(OutputWindow(second.Cells()), kWholeScreen);
    EXPECT_EQ(TextAttr(second.Cells()), Colors(kLightGray, kBlack));
}

TEST(Events, AHeldButtonIsPressedHeldMovedAndReleased) {
    Running events(ListEventKinds);
    events.Mouse({kLeftButton, {100, 100}});
    events.Advance(2 * kTick);
    EXPECT_EQ(events.Screen().Row(1), "");
    events.Advance(9 * kTick);
    events.MouseDrag({40, 3});
    events.Mouse({kLeftButton | kRightButton, {312, 16}});
    events.MouseUp();
    EXPECT_EQ(events.Screen().Row(1), "130 132 132 131 133");
}

TEST(Events, NoQuickClickIsLostAndOnlyTwoOnOneCellAreDouble) {
    Running events(ListEventKinds);
    events.DoubleClick({5, 5});
    events.Mouse({kLeftButton, {0, 0}});
    events.MouseUp();
    events.Mouse({kLeftButton, {80, 0}});
    events.MouseUp();
    events.Press('k');
    EXPECT_EQ(events.Screen().Row(1), "134 133 130 133 130 133 1");
}

TEST(Events, APressThatAnotherReaderTookIsNotHeardAgainWhenItMoves) {
    Running events([](ScreenContext& screen) {
        ReadKey(screen);
        return ListEventKinds(screen);
    });
    events.MouseDown({5, 5});
    events.Press('k');
    events.MouseDrag({6, 5});
    events.MouseUp();
    events.Click({7, 5});
    EXPECT_EQ(events.Screen().Row(1), "130 133");
}

TEST(Events, AnImmediateMouseActsOnThePressAndHoldsOnToALabel) {
    Running events([](ScreenContext& screen) {
        SetMouseManner(screen, MouseManner::Immediate);
        const StatusLine line(screen, {{{Esc, "Esc"_cp}}});
        return ListEventKinds(screen);
    });
    events.Mouse({kLeftButton, {0, 0}});
    EXPECT_EQ(events.Screen().Row(1), "130");
    events.MouseUp();
    events.DoubleClick({5, 5});
    events.MouseDown({3, 25});
    events.MouseDrag({40, 10});
    EXPECT_EQ(events.Screen().ColorsOf("Esc"), 0x5A);
    events.MouseUp();
    EXPECT_EQ(events.Screen().Row(1), "130 133 130 133 130 133 1");
}

TEST(StatusLine, ALabelLightsUpWhilePressedAndGivesItsKeyOnce) {
    Running program([](ScreenContext& screen) -> int {
        const StatusLine line(screen, {{{F3, "Ф3 Раз"_cp}, {Esc, "Esc"_cp}}, " Выход"_cp});
        while (true) Write(screen, IntegerText(WaitKey(screen)) + ' ');
    });
    EXPECT_EQ(program.Screen().Row(25), " Ф3 Раз  Esc Выход");
    EXPECT_EQ(program.Screen().ColorsOf("Esc"), 0x74);
    EXPECT_EQ(program.Screen().ColorsOf("Выход"), 0x70);
    program.MouseDown({3, 25});
    EXPECT_EQ(program.Screen().ColorsOf("Раз"), 0x5A);
    program.MouseUp();
    program.DoubleClick(program.Screen().Locate("Выход"));
    program.Click({70, 25});
    EXPECT_EQ(program.Screen().Row(1), "61 27");
    EXPECT_EQ(program.Screen().ColorsOf("Раз"), 0x74);
}

}  // namespace
}  // namespace v2k::test
