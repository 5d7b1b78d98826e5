// What a drawing looks like on the text screen.
#pragma once

#include <vector>

#include "analyser/scheme/scheme_grid.h"

namespace v2k::analyser {

inline constexpr int kPictureRows = 24;

/// The character of a line cell, by its direction bits. A line's loose end is not shown.
inline constexpr TextLiteral kLineGlyphs = "   │ ┘┐┤ └┌├─┴┬┼"_cp;

/// The screen cell that shows a grid cell; a grid row is three screen rows tall.
constexpr Point ScreenCellOf(Point at) { return {at.x, 3 * at.y - 1}; }

/// kPictureRows rows of 80 characters.
std::vector<Text> SchemePicture(const SchemeGrid& grid);

}  // namespace v2k::analyser
