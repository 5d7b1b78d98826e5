/*
 * Draws on a fresh screen through Drawn, then checks the screenshot it returns: characters,
 * colours, cursor, labels and single pixels. The drawing calls share the state of one
 * ScreenContext, such as window, colours, video mode and line style, so their order within a test
 * matters. Many coordinates lie partly or wholly off the screen on purpose, to show that the
 * visible part is still right.
 */
#include <climits>

#include "platform/ansi.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "support/drawing.h"

namespace v2k::test {
namespace {

using namespace std::string_literals;

TEST(TextScreen, RunningTextWrapsAndScrollsInsideItsWindow) {
    const Screenshot screen = Drawn([](ScreenContext& cells) {
        WriteAt(cells, {79, 25}, "clipped"_cp);
        // Columns 2 to 4 of rows 2 and 3. The "t" of "lost" wraps, "\r" returns to the start of
        // that row and "abc" covers it. "d" wraps again and scrolls "los" away; "\b" then lets "e"
        // replace "X". That leaves the cursor after "de", at column 4 of row 3.
        SetOutputWindow(cells, {2, 2, 3, 2});
        Write(cells, "lost\rabcdX\be"_cp);
    });
    EXPECT_EQ(screen.Picture({1, 1, 5, 4}), "\n abc\n de\n\n");
    EXPECT_EQ(screen.Cursor(), (Point{4, 3}));
    EXPECT_EQ(screen.Locate("cl"), (Point{79, 25}));
}

TEST(TextScreen, RowsAreClippedToTheScreenAndKeepWhatTheyDoNotSet) {
    constexpr Attribute kFirst = Colors(kRed, kBlack);
    constexpr Attribute kSecond = Colors(kGreen, kBlue);
    const Screenshot screen = Drawn([](ScreenContext& cells) {
        // Covers columns -2 to 3 and rows -3 to 2, of which columns 1 to 3 of rows 1 and 2 are
        // visible.
        FillCells(cells, {-2, -3, 6, 6}, {'#', kFirst});
        // "a" and "b" fall on columns -1 and 0, so "c" is the first letter seen.
        WriteAt(cells, {-1, 3}, "abcdef"_cp, kSecond);
        FillCells(cells, {77, 24, 9, 9}, {'.', kFirst});
        // Given no colours, the text keeps those of the fill beneath it; "z" would be in column 81
        // and is dropped.
        WriteAt(cells, {78, 24}, "wxyz"_cp);
        // Five cells are asked for but two remain in the row; the characters there stay as they
        // are.
        FillAttribute(cells, {79, 25}, 5, kSecond);
        WriteAt(cells, {1, 0}, "above"_cp, kSecond);
        WriteAt(cells, {1, kRows + 1}, "below"_cp);
        const SavedRect corner = SaveScreenRect(cells, {1, 1, 4, 3});
        // Two columns are cut off on the left, so saved columns 3 and 4 land in columns 1 and 2.
        RestoreScreenRect(cells, corner, {-1, 10});
        RestoreScreenRect(cells, corner, {79, 20});
    });
    EXPECT_EQ(screen.Picture({1, 1, 4, 4}), "###\n###\ncdef\n\n");
    EXPECT_EQ(screen.ColorsAt({3, 2}), kFirst);
    EXPECT_EQ(screen.ColorsAt({4, 3}), kSecond);
    EXPECT_EQ(screen.Picture({77, 24, 4, 2}), ".wxy\n....\n");
    EXPECT_EQ(screen.ColorsAt({80, 24}), kFirst);
    EXPECT_EQ(screen.ColorsAt({78, 25}), kFirst);
    EXPECT_EQ(screen.ColorsAt({79, 25}), kSecond);
    EXPECT_EQ(screen.Picture({1, 10, 3, 3}), "#\n#\nef\n");
    EXPECT_EQ(screen.Picture({78, 20, 3, 3}), " ##\n ##\n cd\n");
    EXPECT_EQ(screen.ColorsAt({80, 22}), kSecond);
}

TEST(Graphics, CellsAreDrawnIntoThePixelsWhereTheyAreOnTheScreen) {
    const Screenshot screen = Drawn([](ScreenContext& cells) {
        // A cell is 8 by 14 pixels in this mode. One of the three blocks on each row is on the
        // screen, hence 8 * 14 lit pixels; column 80 starts at pixel 632.
        SetVideoMode(cells, VideoMode::Vga640x350);
        WriteAt(cells, {-1, 1}, "███"_cp, Colors(kWhite, kBlack));
        FillCells(cells, {80, 2, 3, 1}, {U'█'_cp, Colors(kWhite, kBlack)});
    });
    EXPECT_EQ(screen.LitPixels({0, 0, 640, 14}), 8 * 14);
    EXPECT_EQ(screen.LitPixels({0, 14, 640, 14}), 8 * 14);
    EXPECT_EQ(screen.LitPixels({632, 14, 8, 14}), 8 * 14);
}

TEST(TextScreen, AnsiSequencesSetColoursAndMoveTheCursor) {
    const Screenshot screen = Drawn([](ScreenContext& cells) {
        // The clear takes the red background with it, so the far corner is 0x47. Bold yellow on
        // blue gives 0x1E. "cc" is written from the saved position over "XY", and after one step
        // back "d" replaces the second "c".
        WriteAnsi(cells,
                  "gone\033[41m\033[2J\033[1m\033[33m\033[44mab\033[sXY\033[u\033[0mcc\033[Dd"_cp);
    });
    EXPECT_EQ(screen.Row(1), "abcd");
    EXPECT_EQ(screen.ColorsOf("ab"), 0x1E);
    EXPECT_EQ(screen.ColorsOf("cd"), 0x07);
    EXPECT_EQ(screen.ColorsAt({80, 25}), 0x47);
}

TEST(Graphics, LinesHaveTheirStyleAndAreClipped) {
    const Screenshot screen = Drawn([](ScreenContext& cells) {
        SetVideoMode(cells, VideoMode::Vga640x350);
        // The distance between the ends does not fit in an int, yet the whole row must be lit.
        Line(cells, {INT_MIN, 5}, {INT_MAX, 5});
        SetLineStyle(cells, LineStyle::Dotted);
        Line(cells, {0, 20}, {159, 20});
        SetLineStyle(cells, LineStyle::Solid, Thickness::Thick);
        // Three pixels wide, and cut to rows 340 to 349 by the height of 350.
        Line(cells, {100, 340}, {100, 1000});
    });
    EXPECT_EQ(screen.LitPixels({0, 5, 640, 1}), 640);
    EXPECT_EQ(screen.LitPixels({0, 20, 640, 1}), 80);
    EXPECT_EQ(screen.LitPixels({0, 300, 640, 180}), 3 * 10);
}

TEST(Graphics, TextInBlackErasesItsLabel) {
    const Screenshot screen = Drawn([](ScreenContext& cells) {
        SetVideoMode(cells, VideoMode::Vga640x480);
        OutTextXY(cells, {10, 10}, "old"_cp);
        OutTextXY(cells, {10, 100}, "Ось"_cp);
        SetColor(cells, kBlack);
        // Black text over the same words must remove both their pixels and their label, while the
        // label elsewhere stays.
        OutTextXY(cells, {10, 10}, "old"_cp);
    });
    EXPECT_THAT(screen.Labels(), testing::ElementsAre("Ось"));
    EXPECT_EQ(screen.LitPixels({0, 0, 640, 100}), 0);
    EXPECT_GT(screen.LitPixels({10, 100, 24, 8}), 30);
}

TEST(Graphics, AnImageIsFourPlanesARow) {
    // Two pixels in one row, of colours 1100 and 0101.
    const Bytes image = "\x01\0\0\0\x80\xC0\x00\x40"_bytes;
    const Screenshot screen = Drawn([&](ScreenContext& cells) {
        SetVideoMode(cells, VideoMode::Vga640x480);
        // The plane bytes run from the highest colour bit to the lowest: the first pixel takes the
        // top bits 1, 1, 0, 0 and the second the next bits 0, 1, 0, 1.
        PutImage(cells, {300, 7}, image);
        // The sizes at its start ask for far more data than follows, so nothing may be drawn; the
        // count of 2 below proves it.
        PutImage(cells, {0, 0}, "\xFF\xFF\xFF\xFFtoo short"_bytes);
    });
    EXPECT_EQ(screen.Pixel({300, 7}), kLightRed);
    EXPECT_EQ(screen.Pixel({301, 7}), kMagenta);
    EXPECT_EQ(screen.LitPixels({0, 0, 640, 480}), 2);
}

}  // namespace
}  // namespace v2k::test
