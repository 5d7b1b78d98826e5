/*
 * Checks how programs end and what they leave behind: exit codes, signals, a closed console,
 * exhausted memory and an unwritable printer path. Each body is handed to Running, mostly as a
 * process of its own, and the test judges it from outside by exit code, output, screen or printed
 * bytes. A body therefore folds its own findings into the code it returns.
 */
#include <csignal>

#include "platform/input.h"
#include "platform/printer_port.h"
#include "platform/started_program.h"
#include "support/running.h"

namespace v2k::test {
namespace {

TEST(Program, TellsHowAnotherEnded) {
    const Running parent(
        [] {
            const auto exited = ExecuteProgram("/bin/sh", {"-c", "exit 86"});
            // The shell kills itself, so there is no exit code to report and the optional stays
            // empty.
            const auto killed = ExecuteProgram("/bin/sh", {"-c", "kill -9 $$"});
            const auto missing = ExecuteProgram("/no/such", {});
            const bool right = exited->code == 86 && !killed->code &&
                               missing.Error() == std::errc::no_such_file_or_directory;
            return right ? 0 : 1;
        },
        {.ownProcess = true});
    EXPECT_EQ(parent.ExitCode(), 0);
}

int WaitWithCleanUp(ScreenContext& screen) {
    // The line is written by a destructor, so it reaches the output only if the stack is unwound;
    // a process that simply died would leave the output empty.
    struct CleanUp {
        ~CleanUp() { ReportLine("убрано"); }
    } const cleanUp;
    return ReadKey(screen).Code();
}

TEST(Program, UnwindsWhenItsConsoleClosesOrASignalComes) {
    Running closed(WaitWithCleanUp, {.ownProcess = true});
    closed.CloseConsole();
    EXPECT_EQ(closed.Output(), "убрано\n");
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        Running signalled(WaitWithCleanUp, {.ownProcess = true});
        signalled.Signal(signal);
        // SIGINT, which is 2, gives 130, and SIGTERM, which is 15, gives 143.
        EXPECT_EQ(signalled.ExitCode(), 128 + signal);
        EXPECT_EQ(signalled.Output(), "убрано\n");
    }
}

// Were it not to wait for its turn, the analyser would show its sign-on and wait for a key, and
// the end of its preparation would wait for the analyser's end.
TEST(Program, OnePreparedThatNeverHasItsTurnEndsUnseen) {
    const Running parent(
        [] {
            // Destroyed at the return without having been given its turn.
            const PreparedProgram analyser(BinDirectory() / "Lodvin", {});
            return 0;
        },
        {.ownProcess = true});
    EXPECT_EQ(parent.ExitCode(), 0);
    EXPECT_FALSE(parent.Screen().Find("Lodvin"));
    EXPECT_EQ(parent.Output(), "");
}

TEST(Program, ExhaustedMemoryEndsItWithAMessage) {
    const Running greedy([]() -> int { throw std::bad_alloc(); }, {.ownProcess = true});
    EXPECT_EQ(greedy.ExitCode(), 203);
    EXPECT_EQ(greedy.Output(), "\aНет ПАМЯТИ !!!\n");
}

TEST(Program, APrinterPathThatCannotBeWrittenIsNotReady) {
    const auto print = [](ScreenContext& screen) {
        // The result travels as the exit code, which is how the second run below is seen to give
        // 3.
        return static_cast<int>(PrinterSend(screen, "abc"_bytes));
    };
    EXPECT_EQ(Running(print, {.ownProcess = true}).Printed(), "abc"_bytes);
    EXPECT_EQ(Running(print, {.environment = {{"V2K_PRINTER", "/no/such/port"}}}).ExitCode(), 3);
}

}  // namespace
}  // namespace v2k::test
