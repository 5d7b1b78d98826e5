/*
 * Checks the two files of a scheme, the drawing and the table of file names, against exact bytes,
 * size limits and damaged input. Drawings are built cell by cell with PutElement or read from
 * prepared files, then encoded and decoded again. Damaged copies go on through the compiler and
 * the reduction, so those must also cope with whatever grid the decoder lets through. The prepared
 * drawings are finally compared with their text sources.
 */
#include <gmock/gmock.h>

#include "analyser/reduction/output_functions.h"
#include "analyser/scheme/scheme_drawing_file.h"
#include "analyser/scheme/scheme_picture.h"
#include "analyser/scheme/scheme_table_file.h"
#include "platform/files.h"
#include "support/fuzz.h"

namespace v2k::analyser {
namespace {

Bytes BytesOf(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

Bytes Prepared(const std::string& name) {
    return *ReadFile(test::BinDirectory() / "V2K" / name, kMaxTableFileSize);
}

// An undecodable result makes value() throw, which fails the calling test.
SchemeGrid Reloaded(const SchemeGrid& grid) {
    return DecodeSchemeDrawing(EncodeSchemeDrawing(grid)).value();
}

void PutElement(SchemeGrid& grid, Point at, char letter) {
    grid.MakeLetterColumn(at.x);
    grid.Set(at, letter);
    // The line ends are added to what the cell already holds, since a neighbour may have drawn
    // there. With letters at 73 and 77, column 75 ends up with both a left and a right part.
    grid.Set({at.x - 2, at.y}, grid.At({at.x - 2, at.y}) | kLineRight);
    grid.Set({at.x + 2, at.y}, grid.At({at.x + 2, at.y}) | kLineLeft);
}

TEST(DrawingFile, HasTheseBytes) {
    // Both directions are compared with fixed bytes, because a round trip alone would miss an
    // encoder and a decoder that are wrong in the same way.
    const auto expectBytes = [](const SchemeGrid& grid, const Bytes& bytes) {
        EXPECT_EQ(EncodeSchemeDrawing(grid), bytes);
        EXPECT_EQ(DecodeSchemeDrawing(bytes), grid);
    };
    SchemeGrid grid;
    expectBytes(grid, BytesOf({2, 100, 95, 0, 0}));
    PutElement(grid, {4, 3}, 'A');
    expectBytes(grid, BytesOf({2, 0, 91, 19, 8, 19, 'A', 19, 4, 0}));

    // Neighbours share a line column, and the last element takes in column 79.
    grid = SchemeGrid();
    // This line column stays blank, and the decoded grid must still equal this one.
    grid.SetKind(70, ColumnKind::Line);
    PutElement(grid, {73, 1}, 'A');
    PutElement(grid, {77, 1}, 'B');
    PutElement(grid, {77, 3}, 'C');
    expectBytes(grid, BytesOf({4,  100, 86, 100, 1,   0, 0,   17, 8, 17, 'A', 49,
                               12, 0,   8,  49,  'B', 0, 'C', 49, 4, 0,  4}));
}

TEST(DrawingFile, HoldsTheFullestDrawings) {
    SchemeGrid elements;
    // Nineteen letters, four columns apart, is the tightest packing: each pair of neighbours
    // shares the line column between them.
    for (int column = 4; column <= 76; column += 4) PutElement(elements, {column, 8}, 'A');
    EXPECT_EQ(Reloaded(elements), elements);

    SchemeGrid lines;
    // 78 line columns with all 8 rows filled make 624 cells, which must fit within
    // kMaxDrawingFileSize.
    for (int column = 2; column <= 79; ++column) {
        lines.SetKind(column, ColumnKind::Line);
        for (int row = 1; row <= 8; ++row) lines.Set({column, row}, kLineVertical);
    }
    EXPECT_EQ(Reloaded(lines), lines);
    EXPECT_LE(EncodeSchemeDrawing(lines).size(), kMaxDrawingFileSize);
}

TEST(DrawingFile, KeepsUnfinishedLinesAndJoinsNothing) {
    SchemeGrid grid;
    for (const int column : {2, 10, 20, 79}) {
        grid.SetKind(column, ColumnKind::Line);
        grid.Set({column, 2}, kFirstJunction);
        grid.Set({column - 1, 2}, kLineRight);
        grid.Set({column + 1, 2}, kLineLeft);
    }
    grid.Set({30, 5}, kLineRight);
    // This run crosses columns that were never made line columns. Its cells must come back, yet
    // column 35 must still count as empty.
    for (int column = 31; column < 40; ++column) grid.Set({column, 5}, kLineHorizontal);
    grid.Set({40, 5}, kLineLeft);

    const SchemeGrid loaded = Reloaded(grid);
    for (int column = 1; column <= 80; ++column) {
        for (const int row : {2, 5}) {
            EXPECT_EQ(loaded.At({column, row}), grid.At({column, row})) << column << ' ' << row;
        }
    }
    EXPECT_EQ(loaded.Kind(35), ColumnKind::Empty);
}

TEST(DrawingFile, RefusesWhatAGridCannotHold) {
    EXPECT_EQ(DecodeSchemeDrawing(BytesOf({3, 100, 200, 95, 0, 0})), SchemeGrid());
    // The first is an empty file, the second a blank drawing without its last byte.
    for (const Bytes& damaged : {
             Bytes(),
             BytesOf({2, 100, 95, 0}),
             BytesOf({2, 100, 95, 0, 33, 3}),
             BytesOf({3, 100, 95, 101, 0, 0, 0}),
             BytesOf({2, 100, 96, 0, 0}),
             BytesOf({2, 100, 95, 40, 3, 3, 0}),
             BytesOf({2, 100, 95, 16, 3, 0}),
             BytesOf({2, 100, 95, 17, 24, 0}),
         }) {
        EXPECT_FALSE(DecodeSchemeDrawing(damaged)) << testing::PrintToString(damaged);
    }
}

TEST(DrawingFile, SurvivesDamagedCtcFiles) {
    LetterFunctions lags;
    for (int code = 0; code < 256; ++code) {
        // Every character code gets a function, so no letter in a damaged drawing is missing one.
        // Code 65 gives 65 / (1 + 2s), since 65 % 3 is 2; a multiple of 3 leaves a zero leading
        // coefficient.
        lags[static_cast<char>(code)] = TransferFunction::Of({code}, {1, code % 3});
    }
    test::ForDamagedCopies({Prepared("n2k-1m.ctc"), Prepared("v2k-oc.ctc")},
                           [&](const Bytes& bytes) {
                               const std::optional<SchemeGrid> grid = DecodeSchemeDrawing(bytes);
                               // Refusing a damaged file is a good outcome; the checks below are
                               // for grids that were accepted.
                               if (!grid) return;
                               EXPECT_EQ(SchemePicture(Reloaded(*grid)), SchemePicture(*grid));
                               const CompiledScheme scheme = CompileScheme(*grid);
                               const auto outputs = ReduceOutputs(scheme, lags);
                               // The reduction is called even after a failed compilation and must
                               // then give no outputs.
                               EXPECT_TRUE(!outputs || scheme.error == CompileError::None);
                           });
}

TEST(TableFile, HasTheseBytesAndComesBackReversed) {
    const SchemeTable table = {.functions = {{'A', "a.p"_cp}, {'B', ""_cp}},
                               .outputs = {{'Y', "y"_cp}}};
    const Bytes bytes = BytesOf({'A', 0, 3, 'a', '.', 'p', 'B', 0, 0, 'Y', 1, 1, 'y'});
    EXPECT_EQ(EncodeSchemeTable(table), bytes);
    // Decoding lists the records of each table last first, so B comes before A.
    const SchemeTable reversed = {.functions = {{'B', ""_cp}, {'A', "a.p"_cp}},
                                  .outputs = {{'Y', "y"_cp}}};
    EXPECT_EQ(DecodeSchemeTable(bytes), reversed);
    // The four bytes put in front change nothing in the result.
    EXPECT_EQ(DecodeSchemeTable(BytesOf({'R', 2, 9, 9}) + bytes), reversed);
    EXPECT_FALSE(DecodeSchemeTable(bytes.substr(0, bytes.size() - 1)));
}

TEST(TableFile, RefusesNamesThatAreTooLong) {
    // The longest names allowed are 75 characters for a function and 80 for an output; one more is
    // refused in writing and in reading alike.
    EXPECT_TRUE(EncodeSchemeTable({{{'A', Text(75, 'a')}}, {{'Y', Text(80, 'y')}}}));
    EXPECT_FALSE(EncodeSchemeTable({.functions = {{'A', Text(76, 'a')}}}));
    EXPECT_FALSE(EncodeSchemeTable({.outputs = {{'Y', Text(81, 'y')}}}));
    EXPECT_FALSE(DecodeSchemeTable(BytesOf({'A', 0, 76}) + Bytes(76, 'a')));
    EXPECT_FALSE(DecodeSchemeTable(BytesOf({'Y', 1, 81}) + Bytes(81, 'y')));
}

TEST(TableFile, SurvivesDamagedOttFiles) {
    test::ForDamagedCopies({Prepared("v2k-2m.ott")}, [](const Bytes& bytes) {
        if (const auto table = DecodeSchemeTable(bytes)) {
            // value() relies on the decoder refusing names that the encoder would refuse. The new
            // file may be shorter, because skipped records are not written back.
            EXPECT_LE(EncodeSchemeTable(*table).value().size(), bytes.size());
        }
    });
}

TEST(PreparedSchemes, ShowExactlyAsTheirSources) {
    for (const std::string name : {"1m", "2m", "oc"}) {
        const Path path = Path(V2K_SCHEME_SOURCES) / (name + ".txt");
        std::vector<Text> source = SplitLines(FromUtf8(Utf8Of(*ReadFile(path, kMaxTableFileSize))));
        // The picture always has kPictureRows rows of 80 characters, while a text source may leave
        // out blank rows and trailing spaces.
        source.resize(kPictureRows);
        for (Text& row : source) row = PadRight(row, 80);
        EXPECT_EQ(SchemePicture(DecodeSchemeDrawing(Prepared("v2k-" + name + ".ctc")).value()),
                  source);
    }
}

}  // namespace
}  // namespace v2k::analyser
