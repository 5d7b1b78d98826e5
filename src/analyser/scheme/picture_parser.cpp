/*
 * Recovers a grid from characters in two passes, then checks the reading by drawing it again.
 * Lines and junctions are read first, then the elements, recognised by the marks around their
 * letters. The grid must survive encoding and decoding as a drawing file and still show the very
 * same picture.
 */
#include "analyser/scheme/picture_parser.h"

#include <algorithm>

#include "analyser/scheme/scheme_drawing_file.h"
#include "analyser/scheme/scheme_picture.h"

namespace v2k::analyser {
namespace {

using Picture = std::vector<Text>;
constexpr Rect kArea = SchemeGrid::kDrawable;

char CharacterAt(const Picture& picture, Point at, Point offset = {}) {
    const Point cell = ScreenCellOf(at) + offset;
    return picture[cell.y - 1][cell.x - 1];
}

void ReadLineCell(const Picture& picture, Point at, SchemeGrid& grid) {
    const JunctionType shown = {CharacterAt(picture, at, {0, -1}), CharacterAt(picture, at),
                                CharacterAt(picture, at, {0, 1})};
    // A junction is known by its glyph together with the characters above and below it, and its
    // place in the palette gives its code.
    const auto* type = std::ranges::find(kJunctionPalette, shown);
    if (type != kJunctionPalette.end()) {
        grid.Set(at, kFirstJunction + (type - kJunctionPalette.begin()));
    } else if (const std::size_t lines = kLineGlyphs.find(shown.glyph); lines != Text::npos) {
        // The glyph's position in kLineGlyphs is itself the cell's mask of directions.
        grid.Set(at, lines);
    }
    if (grid.At(at) & ~kLineHorizontal) grid.SetKind(at.x, ColumnKind::Line);
}

void AddStub(SchemeGrid& grid, Point at, GridCell direction) {
    // A junction's cell holds a palette code, and a direction bit mixed into it could make it a
    // different one.
    if (!grid.IsJunction(at)) grid.Set(at, grid.At(at) | direction);
}

void ReadElement(const Picture& picture, Point at, SchemeGrid& grid) {
    const bool input = CharacterAt(picture, at, {1, 0}) == '>';
    const bool output = CharacterAt(picture, at, {-1, 0}) == '<';
    // Without an arrow beside it, a character counts as an element only under the top of a box.
    if (!input && !output && CharacterAt(picture, at, {0, -1}) != U'─'_cp) return;
    grid.Set({at.x - 1, at.y}, 0);
    grid.Set(at, CharacterAt(picture, at));
    grid.Set({at.x + 1, at.y}, 0);
    // For a letter in column 10, columns 9 and 11 were cleared and the stubs go into 8 and 12. An
    // input gets none on the left, an output none on the right.
    if (!input) AddStub(grid, {at.x - 2, at.y}, kLineRight);
    if (!output) AddStub(grid, {at.x + 2, at.y}, kLineLeft);
    grid.MakeLetterColumn(at.x);
}

/// The sides of a box look like line cells, so the boxes come second and put that right.
SchemeGrid ReadGrid(const Picture& picture) {
    SchemeGrid grid;
    for (const auto read : {ReadLineCell, ReadElement}) {
        for (Point at = kArea.TopLeft(); at.x <= kArea.Right(); ++at.x) {
            for (at.y = kArea.y; at.y <= kArea.Bottom(); ++at.y) read(picture, at, grid);
        }
    }
    return grid;
}

}  // namespace

std::optional<SchemeGrid> ParseSchemePicture(Picture picture) {
    // CharacterAt does not check its indices and the comparison below is exact, so the blanks left
    // off must be put back first.
    if (picture.size() < kPictureRows) picture.resize(kPictureRows);
    for (Text& row : picture) row = PadRight(row, SchemeGrid::kBounds.width);
    // What crowds the columns of an element does not survive being saved.
    const auto grid = DecodeSchemeDrawing(EncodeSchemeDrawing(ReadGrid(picture)));
    if (!grid || SchemePicture(*grid) != picture) return std::nullopt;
    return grid;
}

}  // namespace v2k::analyser
