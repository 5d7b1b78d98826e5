// What the terminal and the window make of a frame.
#include <gmock/gmock.h>

#include "console/terminal_picture.h"
#include "console/window_picture.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/text_screen.h"
#include "support/running.h"

namespace v2k::console {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Size kSmallest = {kColumns, kRows};

// Waiting for a key at the end holds the program at its finished picture while the frame is
// captured.
Frame Drawn(VideoMode mode, const std::function<void(ScreenContext& screen)>& draw) {
    const test::Running program([&](ScreenContext& screen) {
        SetVideoMode(screen, mode);
        draw(screen);
        return ReadKey(screen).Code();
    });
    return CaptureFrame(program.State());
}

std::string Picture(const Tiles& tiles, Rect area) {
    std::string picture;
    // Relies on the points coming row by row, from left to right: the rightmost one ends the line.
    ForEachPoint(area, [&](Point at) {
        picture += ToUtf8(tiles[at].character) + (at.x == area.Right() ? "\n" : "");
    });
    return picture;
}

TEST(TerminalPicture, AGridGivesWayToCurvesAndPoints) {
    const Frame frame = Drawn(VideoMode::Cga640x200, [](ScreenContext& screen) {
        SetLineStyle(screen, LineStyle::Dotted);
        Line(screen, {0, 0}, {39, 0});
        Line(screen, {0, 0}, {0, 23});
        SetLineStyle(screen, LineStyle::Solid);
        Line(screen, {8, 6}, {23, 6});
        OutTextXY(screen, {17, 11}, "."_cp);  // The pixels from (20, 16) to (21, 17).
    });
    // A tile covers 8 by 8 pixels and its character has 2 by 4 dots, so a dot stands for 4 by 2
    // pixels. The solid line at y = 6 fills the lowest dots of tiles 1 and 2, where the dotted
    // line at the top disappears. The point at (20, 16) is the upper right dot of tile (2, 2).
    const Tiles tiles = LayOutFrame(frame, kSmallest);
    EXPECT_EQ(Picture(tiles, {0, 0, 6, 3}), "⠁⣀⣀⠁⠁ \n⠁     \n⠁ ⠈   \n");
    EXPECT_EQ(ForeOf(tiles[{0, 0}].colors), kLightGray);
    EXPECT_EQ(ForeOf(tiles[{1, 0}].colors), kWhite);
}

TEST(TerminalPicture, AFilledAreaIsTheBackgroundOfWhatIsDrawnOnIt) {
    const Frame frame = Drawn(VideoMode::Vga640x480, [](ScreenContext& screen) {
        SetColor(screen, kBlue);
        for (int y = 0; y < 100; ++y) Line(screen, {0, y}, {100, y});
        SetColor(screen, kYellow);
        Line(screen, {16, 0}, {16, 99});
    });
    const Tiles tiles = LayOutFrame(frame, kSmallest);
    // Tile row 1 lies wholly in the blue area, yet shows no dots for it: blue becomes the
    // background, and only the yellow line at x = 16 is drawn, in the left half of tile 2.
    EXPECT_EQ(Picture(tiles, {1, 1, 3, 1}), " ⡇ \n");
    EXPECT_EQ((tiles[{2, 1}].colors), Colors(kYellow, kBlue));
}

TEST(TerminalPicture, LabelsStayWholeAndApartOrAreLeftOut) {
    const Frame frame = Drawn(VideoMode::Vga640x480, [](ScreenContext& screen) {
        // At 8 pixels a column the labels start in columns 0, 5, 6 and 7. The second moves one
        // column right to keep a blank after the first, the third moves to the next row, and the
        // last finds no place and is dropped.
        for (const auto& [x, text] :
             {std::pair{0, "0.125"_cp}, {40, "0.25"_cp}, {48, "375"_cp}, {56, "99"_cp}}) {
            OutTextXY(screen, {x, 0}, text);
        }
        // A terminal row is 19.2 pixels high, so the lines at 40 and 49 both fall into row 2. They
        // still come out as separate rows, in their order.
        for (int line = 0; line < 3; ++line)
            OutTextXY(screen, {0, 40 + 9 * line}, Text(3, 'a' + line));
        OutTextXY(screen, {620, 476}, "-1234.5"_cp);
    });
    const Tiles tiles = LayOutFrame(frame, kSmallest);
    EXPECT_EQ(Picture(tiles, {0, 0, 12, 5}),
              "0.125 0.25  \n"
              "      375   \n"
              "aaa         \n"
              "bbb         \n"
              "ccc         \n");
    // From x = 620 the text would run past column 79, so it is shifted left until it ends there.
    EXPECT_EQ(Picture(tiles, {72, 24, 8, 1}), " -1234.5\n");
}

TEST(TerminalPicture, ANumberUnderAnAxisHidesNoPointOnIt) {
    const Frame frame = Drawn(VideoMode::Vga640x480, [](ScreenContext& screen) {
        Line(screen, {0, 1}, {47, 1});
        Circle(screen, {20, 4}, 2);
        OutTextXY(screen, {8, 7}, "-10"_cp);
    });
    // The number at y = 7 falls into row 0 like the axis, whose dots it would cover, and so moves
    // to row 1. In tile 2 the small circle adds dots to those of the line.
    EXPECT_EQ(Picture(LayOutFrame(frame, kSmallest), {0, 0, 6, 2}), "⠉⠉⠛⠉⠉⠉\n -10  \n");
}

TEST(TerminalPicture, ALabelThatMustMoveJoinsNoLineOfText) {
    // Each text is drawn into the terminal row that its comment names.
    const Frame frame = Drawn(VideoMode::Vga640x480, [](ScreenContext& screen) {
        Line(screen, {0, 200}, {639, 200});                     // 10
        OutTextXY(screen, {320, 198}, "16.20"_cp);              // 10, columns 40-44
        OutTextXY(screen, {160, 219}, "Основное условие"_cp);   // 11, columns 20-35
        OutTextXY(screen, {240, 236}, "Q - другой график"_cp);  // 12, columns 30-46
        OutTextXY(screen, {304, 236}, "gone"_cp);               // 12, where it cannot stay
        OutTextXY(screen, {360, 250}, "V - выход"_cp);          // 13, columns 45-53
    });
    const Tiles tiles = LayOutFrame(frame, kSmallest);
    const auto row = [&](int y) { return Picture(tiles, {0, y, 80, 1}); };
    // Columns 40 to 44 of row 11 are free, but there the number would read as part of the text
    // that ends in column 35, so it stays on the axis. The label "gone" collides with the text in
    // its own row and is left out.
    EXPECT_THAT(row(10), HasSubstr("16.20"));
    EXPECT_THAT(row(11), Not(HasSubstr("16.20")));
    EXPECT_THAT(Picture(tiles, tiles.Area()), Not(HasSubstr("gone")));
}

TEST(TerminalPicture, CellTextOnAGraphStaysContiguousAtAnySize) {
    const Frame frame = Drawn(VideoMode::Cga640x200, [](ScreenContext& screen) {
        OutTextXY(screen, {330, 88}, "77"_cp);
        WriteAt(screen, {1, 24}, "Ф2-Изменить данные   Ф10-Выход"_cp);
        WriteAt(screen, {41, 11}, "╔════╗"_cp);
        WriteAt(screen, {41, 12}, "║ Да ║"_cp);
    });
    for (const Size size : {kSmallest, Size{81, 26}, Size{211, 57}}) {
        const Tiles tiles = LayOutFrame(frame, size);
        // The box starts at cell (40, 10), counted from 0. Column 40 of 80 is half the width, and
        // the middle of row 10 is 10.5 / 25 = 21 / 50 of the height: row 10 of 25, row 23 of 57.
        const Point box = {size.width / 2, size.height * 21 / 50};
        EXPECT_EQ(Picture(tiles, {box.x, box.y, 6, 2}), "╔════╗\n║ Да ║\n");
        // The third tile of the lower row shows cell (42, 11) and must give the middle of that
        // cell, however far the text lies from where plain scaling would put it.
        EXPECT_EQ((tiles[box + Point{2, 1}].pixel), (Point{42 * 8 + 4, 11 * 8 + 4}));
        EXPECT_THAT(Picture(tiles, tiles.Area()), HasSubstr("Ф2-Изменить данные   Ф10-Выход"));
        EXPECT_THAT(Picture(tiles, tiles.Area()), Not(HasSubstr("77"))) << "it is under the box";
    }
}

TEST(WindowPicture, ShowsTheCursorInItsShape) {
    Frame frame = {.cursor = {2, 1}};
    for (const auto& [shape, rows] : {std::pair{CursorShape::Hidden, 0},
                                      {CursorShape::Underline, 2},
                                      {CursorShape::Block, 16}}) {
        frame.cursorShape = shape;
        // Cells count from 1, so column 2 begins at pixel 8. Counting the lit rows there gives the
        // height of the cursor.
        const auto lit = [](const BitmapRow& row) { return row[8] == kLightGray; };
        EXPECT_EQ(std::ranges::count_if(PaintFrame(frame), lit), rows);
    }
}

/// The lengths of the runs of equal pixels along a line.
std::vector<int> Runs(const std::vector<Rgb>& line) {
    // The first pixel opens the first run, so the line must not be empty. Two equal pixels and a
    // different one give {2, 1}.
    std::vector<int> runs = {1};
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == line[i - 1]) {
            ++runs.back();
        } else {
            runs.push_back(1);
        }
    }
    return runs;
}

TEST(WindowPicture, ScalesEveryPixelToAWholeBlockOfItsOwnColour) {
    for (const int height : {400, 350, 200}) {
        // Every neighbour of a pixel has another colour.
        Bitmap bitmap(height);
        // With a chequered picture a run ends exactly where a source pixel does. A pixel lost or
        // doubled up with its neighbour changes the number of runs, and blending brings in a third
        // colour.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < kLargestScreen.width; ++x)
                bitmap[y][x] = (x + y) % 2 ? kWhite : kBlue;
        }
        for (const Size size : {Size{640, 480}, {960, 720}, {1001, 751}, {1280, 960}}) {
            Scaler scaler(bitmap, size);
            const std::span<const Rgb> top = scaler.Row(0);
            // Row returns a view, so the top row is copied before Row is called again.
            const std::vector<Rgb> across(top.begin(), top.end());
            std::vector<Rgb> down(size.height);
            for (int y = 0; y < size.height; ++y) down[y] = scaler.Row(y)[0];
            for (const auto& [line, from] :
                 {std::pair{across, kLargestScreen.width}, {down, height}}) {
                const std::vector<int> runs = Runs(line);
                EXPECT_EQ(std::ssize(runs), from) << height << " to " << size.width;
                const int to = std::ssize(line);
                // The quotient is rounded down and up: 640 pixels on 1001 make runs of 1 or 2, and
                // 200 on 751 make runs of 3 or 4.
                EXPECT_GE(std::ranges::min(runs), to / from);
                EXPECT_LE(std::ranges::max(runs), (to + from - 1) / from);
                EXPECT_TRUE(std::ranges::all_of(
                    line, [](Rgb p) { return p == 0xFFFFFF || p == 0x0000AA; }));
            }
        }
    }
}

}  // namespace
}  // namespace v2k::console
