/*
 * Runs small programs in a harness that types, pastes and moves the clock for them, and checks
 * what they read by their output or exit code.
 */
#include "platform/input.h"

#include "platform/ansi.h"
#include "support/running.h"

namespace v2k::test {
namespace {

TEST(Input, ABurstLongerThanTheQueueArrivesWholeAndInOrder) {
    Running reader(
        [](ScreenContext& screen) {
            std::string typed;
            for (Key key = ReadKey(screen); key != Enter; key = ReadKey(screen))
                typed += key.Character();
            ReportLine(typed);
            return 0;
        },
        {.ownProcess = true});
    std::string text;
    // The numbers 0 to 999 make 10 + 180 + 2700 = 2890 characters.
    for (int i = 0; i < 1000; ++i) text += std::to_string(i);
    reader.Paste({text.begin(), text.end()});
    reader.Press(Enter);
    EXPECT_EQ(reader.Output(), text + '\n');
}

TEST(Input, FifteenPushedKeysComeBeforeTypedOnes) {
    Running reader(
        [](ScreenContext& screen) {
            PeekInput(screen);
            // Fifteen pushed letters, a to o, are kept and p to z are dropped; then come the typed
            // keys, where Backspace erases the 2.
            for (char letter = 'a'; letter <= 'z'; ++letter) PushKey(screen, letter);
            ReportLine(ToUtf8(ReadAnsiLine(screen)));
            return 0;
        },
        {.ownProcess = true});
    reader.Paste({'1', '2', Backspace, Enter});
    EXPECT_EQ(reader.Output(), "abcdefghijklmno1\n");
}

TEST(Input, APauseEndsOnTimeOrWithAKeyThatStaysUnread) {
    const auto pausing = [](ScreenContext& screen) {
        Pause(screen, 10 * kTick);
        // The minus stands for no key, so the exit code tells a full pause from one cut short.
        return static_cast<int>(PollKey(screen).value_or('-').Code());
    };
    Running patient(pausing, {.stopAtPauses = true});
    patient.Advance(9 * kTick);
    EXPECT_FALSE(patient.ExitCode());
    patient.Advance(kTick);
    EXPECT_EQ(patient.ExitCode(), '-');
    Running hasty(pausing, {.stopAtPauses = true});
    hasty.Press('k');
    EXPECT_EQ(hasty.ExitCode(), 'k');
}

}  // namespace
}  // namespace v2k::test
