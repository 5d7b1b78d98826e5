/*
 * Paints the grid onto rows of blanks, giving each grid row three screen rows: the middle one
 * shows the cell, the outer two its vertical connectors or signs. SchemePicture() walks each row
 * from left to right and picks one of three painters by what the cell holds. The painters write in
 * place and never change a row's length.
 */
#include "analyser/scheme/scheme_picture.h"

namespace v2k::analyser {
namespace {

using Picture = std::vector<Text>;

void Put(Picture& picture, Point at, TextView text) {
    picture[at.y - 1].replace(at.x - 1, text.size(), text);
}

void PutColumn(Picture& picture, Point middle, char above, char character, char below) {
    // Screen cells count from 1 and the vector from 0, so middle.y - 2 is the row above. Grid row
    // 8 has its middle at 23 and fills indexes 21 to 23.
    picture[middle.y - 2][middle.x - 1] = above;
    picture[middle.y - 1][middle.x - 1] = character;
    picture[middle.y][middle.x - 1] = below;
}

void DrawLineCell(Picture& picture, Point at, GridCell lines) {
    const auto connector = [&](GridCell direction) { return lines & direction ? U'│'_cp : ' '; };
    // Needs direction bits alone, a value below 16. Up and left make 5, which shows '┘' with a
    // connector above and a blank below.
    PutColumn(picture, ScreenCellOf(at), connector(kLineUp), kLineGlyphs.at(lines),
              connector(kLineDown));
}

void DrawJunction(Picture& picture, Point at, JunctionType type) {
    PutColumn(picture, ScreenCellOf(at), type.top, type.glyph, type.bottom);
}

void DrawElement(Picture& picture, const SchemeGrid& grid, Point at) {
    const auto letter = static_cast<char>(grid.At(at));
    const Point left = ScreenCellOf({at.x - 1, at.y});
    // The left side is asked first, so an element joined on neither side is shown as an input.
    if (!grid.IsFedFromLeft(at)) {
        Put(picture, left, Text{' ', letter, '>'});
    } else if (!grid.IsJoinedOnRight(at)) {
        Put(picture, left, Text{'<', letter, ' '});
    } else {
        Put(picture, left - Point{0, 1}, "┌─┐"_cp);
        Put(picture, left, Text{U'┤'_cp, letter, U'├'_cp});
        Put(picture, left + Point{0, 1}, "└─┘"_cp);
    }
}

}  // namespace

std::vector<Text> SchemePicture(const SchemeGrid& grid) {
    constexpr Rect kBounds = SchemeGrid::kBounds;
    Picture picture(kPictureRows, Blanks(kBounds.width));
    for (int row = kBounds.y; row <= kBounds.Bottom(); ++row) {
        for (Point at = {kBounds.x, row}; at.x <= kBounds.Right(); ++at.x) {
            if (grid.IsElement(at)) {
                DrawElement(picture, grid, at);
                ++at.x;  // The right frame is part of the element.
            } else if (grid.IsJunction(at)) {
                DrawJunction(picture, at, grid.JunctionAt(at));
            } else {
                DrawLineCell(picture, at, grid.At(at));
            }
        }
    }
    return picture;
}

}  // namespace v2k::analyser
