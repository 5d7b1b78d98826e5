// The real console in a window.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

#include "console/desktop.h"

namespace v2k::test {
namespace {

using testing::HasSubstr;

// Three of the sixteen palette colours as 0xRRGGBB. The text screen has blue and the graph has
// none, so the tests tell the two apart by it.
constexpr unsigned long kWhite = 0xFFFFFF;
constexpr unsigned long kYellow = 0xFFFF55;
constexpr unsigned long kBlue = 0x0000AA;

/// The window is as large as a graph, pixel for pixel.
class InWindow : public testing::Test {
protected:
    bool Appears(unsigned long color, Rect area) const {
        return Eventually([&] { return desktop_.Count(color, area) > 0; });
    }
    bool Vanishes(unsigned long color, Rect area) const {
        return Eventually([&] { return desktop_.Count(color, area) == 0; });
    }
    // Ends the program, so it comes last in a test; the keys and clicks received are in the output
    // it returns.
    std::string Finish() {
        desktop_.Do("key F10");
        EXPECT_EQ(desktop_.Demo().ExitCode(), 0) << desktop_.Output();
        return desktop_.Output();
    }
    bool AllEnd() {
        return Eventually([&] { return ProcessesIn(desktop_.Demo().Pid()).empty(); });
    }

    Desktop desktop_{{640, 480}};
};

TEST_F(InWindow, ShowsTextAndTakesKeysAndClicks) {
    EXPECT_TRUE(Appears(kWhite, {40, 20, 128, 18})) << "the title";
    EXPECT_TRUE(Appears(kYellow, {560, 59, 8, 16})) << "a bright background";
    desktop_.Do("type 'aZ Ёж'");
    // Alt with a key, typing or not, gives nothing.
    desktop_.Do("key alt+f alt+Return");
    desktop_.Do("key F1 F9 shift+Tab ctrl+Return Escape BackSpace KP_Enter KP_Home KP_7");
    // In the text screen a mere move is not reported. A cell is 8 pixels wide and 480 / 25 = 19.2
    // high, so (636, 476) is column 80, row 25, and (4, 4) is column 1, row 1.
    desktop_.Do("mousemove 100 100 mousemove 636 476 click 1 mousemove 4 4 click 3");
    EXPECT_EQ(Finish(),
              "Получено: aZ Ёж<s59><s67><s15><10><27><8><13><s71>7"
              "<1@80,25><0@80,25><2@1,1><0@1,1>\n");
}

TEST_F(InWindow, ShowsAGraphWithAPointerThatTheProgramMoves) {
    desktop_.Do("key F2");
    ASSERT_TRUE(Vanishes(kBlue, {0, 0, 640, 480}));
    // The whole line of 420 pixels must be white, without a gap.
    EXPECT_TRUE(Eventually([&] { return desktop_.Count(kWhite, {50, 40, 1, 420}) == 420; }));
    desktop_.Do("mousemove 404 300");
    EXPECT_TRUE(Appears(kYellow, {404, 291, 1, 7}));
    desktop_.Do("key Right");
    EXPECT_TRUE(Appears(kYellow, {420, 291, 1, 7}));
    // The mouse was last put at x = 404, column 51, but the key moved the pointer to 420. The
    // click must count there, in column 420 / 8 + 1 = 53.
    desktop_.Do("click 1");
    EXPECT_THAT(Finish(), HasSubstr("<0@51,16><s77><1@53,16><0@53,16>"));
}

TEST_F(InWindow, KeepsThePictureInShapeWhenResized) {
    desktop_.Do("windowsize %w 1040 480");
    EXPECT_TRUE(Vanishes(kBlue, {0, 0, 200, 480}));
    EXPECT_TRUE(Appears(kBlue, {200, 0, 1, 1}));
    // The picture keeps its 640 pixels between margins of (1040 - 640) / 2 = 200, so this is its
    // point (12, 30): column 2, row 2.
    desktop_.Do("mousemove 212 30 click 1");
    EXPECT_THAT(Finish(), HasSubstr("<1@2,2>"));
}

TEST_F(InWindow, NamesAPrintoutUntilTheNextKey) {
    constexpr Rect kBottomLine = {0, 470, 640, 1};
    desktop_.Do("key F5");
    EXPECT_TRUE(Appears(kYellow, kBottomLine));
    EXPECT_TRUE(desktop_.Directory().Has("v2k-print-001.pdf"));
    desktop_.Do("key a");
    EXPECT_TRUE(Vanishes(kYellow, kBottomLine));
    EXPECT_THAT(Finish(), HasSubstr("/v2k-print-001.pdf\nПолучено: <s63>a\n"));
}

TEST_F(InWindow, ClosingItEndsEveryProgram) {
    desktop_.Do("key F6");
    const pid_t first = desktop_.Demo().Pid();
    // F6 adds a second program, yet both share the one console counted below.
    ASSERT_TRUE(Eventually([&] { return ProcessesIn(first, "console_demo").size() == 2; }));
    EXPECT_EQ(ProcessesIn(first, "v2k-console").size(), 1);
    desktop_.CloseWindow();
    EXPECT_EQ(desktop_.Demo().ExitCode(), 0) << desktop_.Output();
    EXPECT_TRUE(AllEnd());
}

TEST_F(InWindow, ASignalToItEndsEveryProgramWithoutASuccess) {
    kill(ProcessesIn(desktop_.Demo().Pid(), "v2k-console").at(0), SIGTERM);
    // The code of a run whose console could not finish.
    EXPECT_EQ(desktop_.Demo().ExitCode(), 3) << desktop_.Output();
    EXPECT_TRUE(AllEnd());
}

TEST_F(InWindow, ClosesWhenTheProgramIsKilled) {
    kill(desktop_.Demo().Pid(), SIGKILL);
    EXPECT_TRUE(AllEnd());
}

TEST(InAWindowOfAnySize, ShowsOnlyThePalettesColours) {
    const std::set<unsigned long> palette = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    const auto onlyPalette = [&](const std::set<unsigned long>& colors) {
        // Both ranges have to be sorted, which a set is.
        return std::ranges::includes(palette, colors);
    };
    Desktop desktop({1400, 1050});
    // Three to one would need 1920x1440, more than this desktop has.
    EXPECT_EQ(desktop.WindowSize(), (Size{1280, 960})) << "two window pixels to a screen pixel";
    // First the size the window opens with, then one that is no whole multiple of 640x480, where
    // plain scaling would blend neighbouring colours.
    for (const char* size : {"", "1001 777"}) {
        if (*size != '\0') {
            desktop.Do(std::string("windowsize %w ") + size);
            ASSERT_TRUE(Eventually([&] { return desktop.WindowSize() == Size{1001, 777}; }));
        }
        desktop.Do("key F4");
        EXPECT_TRUE(Eventually([&] { return desktop.Colors() == palette; }))
            << "the text screen shows each colour once, and no mixture: " << size;
        desktop.Do("key F2");
        EXPECT_TRUE(Eventually([&] {
            const std::set<unsigned long> colors = desktop.Colors();
            // Blue must be gone first: the text screen left from before also has only palette
            // colours and would pass as the graph.
            return !colors.contains(kBlue) && colors.contains(kWhite) && onlyPalette(colors);
        })) << "the graph: "
            << size;
    }
}

TEST(WithoutScreen, SaysSoInOneLine) {
    for (const char* settings :
         {"", "DISPLAY=none", "V2K_CONSOLE=window", "V2K_CONSOLE=terminal"}) {
        // The order of the redirections matters: errors are sent to the captured output before the
        // program's own output is closed.
        const std::string output =
            OutputOf(BareEnvironment() + settings + ' ' + Quoted(DemoProgram()) +
                     " </dev/null 2>&1 >&-; echo $?");
        // The pattern must match the whole output, so a second line of message would fail it; 3 is
        // the exit code.
        EXPECT_THAT(output, testing::MatchesRegex("Нет [^\n]*\n3\n")) << settings;
    }
}

}  // namespace
}  // namespace v2k::test
