/*
 * Checks the edits of a scheme grid directly, without running the program. Fixed cases compare a
 * sample loop with its expected drawing, with the places that must refuse an edit and with what
 * deleting leaves behind. A random test then applies long runs of edits and, after each one, saves
 * and loads the grid to compare pictures and compiled schemes. Its seeds are fixed, so a failure
 * can be repeated from the seed that it prints.
 */
#include <random>

#include "analyser/sample_scheme.h"
#include "analyser/scheme/scheme_compiler.h"
#include "analyser/scheme/scheme_picture.h"
#include "analyser/scheme_text.h"

namespace v2k::analyser {
namespace {

// The leading line break matches the one after the opening of the raw strings, and the carriage
// returns go because those strings have none.
std::string Drawn(const SchemeGrid& grid) {
    std::string text = '\n' + ToUtf8(SchemeText(SchemePicture(grid)));
    std::erase(text, '\r');
    return text;
}

TEST(GridEditing, DrawsALoop) {
    EXPECT_EQ(Drawn(LoopGrid()), R"(
            ┌─┐
         U>╥┤A├┬<Y
           -└─┘│
           │   │
           └───┘
)");
}

TEST(GridEditing, RefusesWhatHasNoRoom) {
    const SchemeGrid loop = LoopGrid();
    // Columns are shared by all rows: 21 is three from the output's column 18 and is refused even
    // in the empty row 1, while 22 is four away and fits. Column 14 fits in row 1 because it is
    // the column of A.
    for (const Point at : {Point{3, 1}, {78, 1}, {12, 1}, {13, 1}, {21, 1}, {14, 4}, {14, 5}}) {
        EXPECT_FALSE(CanPlaceElement(loop, at)) << testing::PrintToString(at);
    }
    for (const Point at : {Point{4, 1}, {77, 1}, {14, 1}, {22, 4}}) {
        EXPECT_TRUE(CanPlaceElement(loop, at)) << testing::PrintToString(at);
    }
    for (const Point at : {Point{13, 1}, {14, 1}, {12, 4}, {12, 5}, {16, 4}}) {
        EXPECT_FALSE(CanPlaceJunction(loop, at)) << testing::PrintToString(at);
    }

    SchemeGrid grid = loop;
    // A junction of this type finds no room in the top or the bottom row. Refused edits change
    // nothing, which the comparison with the loop at the end proves.
    PlaceJunction(grid, {30, 1}, 4);
    PlaceJunction(grid, {30, 8}, 4);
    // A line that cannot go on returns the point where it started.
    EXPECT_EQ(ExtendLine(grid, {16, 4}, kLineLeft), (Point{16, 4}));
    EXPECT_EQ(ExtendLine(grid, {12, 3}, kLineDown), (Point{12, 3}));
    EXPECT_EQ(ExtendLine(grid, {30, 1}, kLineUp), (Point{30, 1}));
    EXPECT_EQ(ExtendLine(grid, {79, 1}, kLineRight), (Point{79, 1}));
    EXPECT_EQ(grid, loop);
}

TEST(GridEditing, DeletingKeepsStubsAndFreesColumns) {
    SchemeGrid grid = LoopGrid();
    DeleteAt(grid, {16, 4});
    DeleteAt(grid, {12, 5});
    EXPECT_EQ(grid.At({16, 4}), kLineHorizontal);
    EXPECT_EQ(grid.At({12, 5}), kLineUp);
    for (const Point at : {Point{14, 5}, {12, 4}, {10, 4}, {14, 4}, {18, 4}}) DeleteAt(grid, at);
    // Equality with a fresh grid shows that the columns are free again, not just that the cells
    // are blank.
    EXPECT_EQ(grid, SchemeGrid());
}

TEST(GridEditing, DeletingBesideAJunctionKeepsItsSigns) {
    for (int type = 0; type < std::ssize(kJunctionPalette); ++type) {
        SchemeGrid grid;
        // The lines lead away from row 4, so the cell between them stays free for the junction.
        ExtendLine(grid, {30, 5}, kLineDown);
        ExtendLine(grid, {30, 3}, kLineUp);
        PlaceJunction(grid, {30, 4}, type);
        for (const Point at : {Point{29, 4}, {31, 4}, {30, 3}, {30, 5}}) DeleteAt(grid, at);
        EXPECT_EQ(grid.JunctionAt({30, 4}), kJunctionPalette.at(type));
    }
}

void EditAtRandom(SchemeGrid& grid, Point at, std::mt19937& dice) {
    constexpr ElementKind kKinds[] = {ElementKind::Plain, ElementKind::Input, ElementKind::Output};
    // Many random bytes are no letters, so CanBeLetter turns a share of the element edits into
    // nothing.
    const auto letter = static_cast<char>(dice());
    switch (dice() % 6) {
        case 0:
        case 1:
            if (!CanPlaceElement(grid, at) || !CanBeLetter(letter)) break;
            return PlaceElement(grid, at, kKinds[dice() % 3], letter);
        case 2:
            if (!CanPlaceJunction(grid, at)) break;
            return PlaceJunction(grid, at, static_cast<int>(dice() % kJunctionPalette.size()));
        case 3:
            for (int steps = 0; steps < 6 && CanStartLine(grid, at); ++steps) {
                // Half of the steps go right for certain and the others take one of four direction
                // bits, so lines tend to run along the row. The end of one step is the start of
                // the next.
                at = ExtendLine(grid, at, dice() % 2 == 0 ? kLineRight : 1 << dice() % 4);
            }
            break;
        default: DeleteAt(grid, at);
    }
}

TEST(GridEditing, AnyDrawingSurvivesSavingAndLoading) {
    for (int seed = 0; seed < 120; ++seed) {
        std::mt19937 dice(seed);
        // A narrow strip crowds the edits together; the strips reach both edges of the grid.
        const int left = 2 + 32 * (seed % 3);
        SchemeGrid grid;
        for (int edit = 0; edit < 100; ++edit) {
            // The left edge is 2, 34 or 66, so the columns run from 2 to 15, 34 to 47 or 66 to 79.
            const int column = left + static_cast<int>(dice() % 14);
            // Odd seeds use rows 1 to 3 and even ones rows 1 to 8.
            EditAtRandom(grid, {column, 1 + static_cast<int>(dice() % (seed % 2 ? 3 : 8))}, dice);
            const auto loaded = DecodeSchemeDrawing(EncodeSchemeDrawing(grid));
            ASSERT_TRUE(loaded) << "seed " << seed << Drawn(grid);
            ASSERT_EQ(SchemePicture(*loaded), SchemePicture(grid))
                << "seed " << seed << Drawn(grid);
            const CompiledScheme before = CompileScheme(grid);
            const CompiledScheme after = CompileScheme(*loaded);
            ASSERT_TRUE(after.elements == before.elements && after.error == before.error)
                << "seed " << seed << Drawn(grid);
            // After edits 39 and 79 the work goes on from the loaded copy, so later edits also
            // meet grids that have been through a file.
            if (edit % 40 == 39) grid = *loaded;
        }
    }
}

}  // namespace
}  // namespace v2k::analyser
