// The drawing of a block diagram: 80 columns of 8 cells, each column of one kind.
#pragma once

#include <array>
#include <cstdint>

#include "base/geometry.h"
#include "base/text.h"

namespace v2k::analyser {

/// An element takes five columns: Line, Frame, Letter, Frame, Line.
enum class ColumnKind : std::uint8_t { Empty, Frame, Letter, Line };

/// The directions in which lines leave a cell; or, in a letter column, an element's letter; or, in
/// a line column, a junction. Horizontal lines cross columns of every kind.
using GridCell = std::uint8_t;

inline constexpr GridCell kLineUp = 1;
inline constexpr GridCell kLineDown = 2;
inline constexpr GridCell kLineLeft = 4;
inline constexpr GridCell kLineRight = 8;
inline constexpr GridCell kLineVertical = kLineUp | kLineDown;
inline constexpr GridCell kLineHorizontal = kLineLeft | kLineRight;

constexpr Point NextCell(Point at, GridCell direction) {
    if (direction & kLineVertical) return {at.x, at.y + (direction == kLineUp ? -1 : 1)};
    return {at.x + (direction == kLineLeft ? -1 : 1), at.y};
}

constexpr GridCell Opposite(GridCell direction) {
    return direction ^ (direction & kLineVertical ? kLineVertical : kLineHorizontal);
}

/// A summing junction as it is shown. Its left input is always '+' and its output is on the right.
struct JunctionType {
    /// '+', '-', or a blank where there is no input.
    char top;
    char glyph;
    char bottom;

    constexpr bool HasTop() const { return top != ' '; }
    constexpr bool HasBottom() const { return bottom != ' '; }
    friend constexpr bool operator==(JunctionType, JunctionType) = default;
};

/// The cell of a junction is kFirstJunction plus its index in the palette.
inline constexpr GridCell kFirstJunction = 16;
inline constexpr std::array<JunctionType, 8> kJunctionPalette = {{
    {'+', U'╨'_cp, ' '},
    {'-', U'╨'_cp, ' '},
    {' ', U'╥'_cp, '+'},
    {' ', U'╥'_cp, '-'},
    {'+', U'╫'_cp, '+'},
    {'+', U'╫'_cp, '-'},
    {'-', U'╫'_cp, '+'},
    {'-', U'╫'_cp, '-'},
}};

/// False for the four characters that a cell could not tell from a crossing line.
constexpr bool CanBeLetter(char character) { return (character & ~kLineHorizontal) != 0; }

/// Columns (x) and rows (y) count from 1.
class SchemeGrid {
public:
    static constexpr Rect kBounds = {.x = 1, .y = 1, .width = 80, .height = 8};
    /// Where one can draw. Its first and last columns, and the two outside, are always Line.
    static constexpr Rect kDrawable = {.x = 2, .y = 1, .width = 78, .height = 8};

    /// The cleared drawing.
    SchemeGrid();

    /// Outside the grid cells read as 0 and columns as Empty, and neither can be set.
    GridCell At(Point at) const;
    void Set(Point at, GridCell cell);
    ColumnKind Kind(int column) const;
    void SetKind(int column, ColumnKind kind);
    /// Gives the five columns around this one the kinds that an element needs.
    void MakeLetterColumn(int column);

    bool IsElement(Point at) const;
    bool IsJunction(Point at) const;
    /// Only where IsJunction().
    JunctionType JunctionAt(Point at) const;
    /// Whether a line leaves the cell that way. A junction is open on every side, a letter on none.
    bool Opens(Point at, GridCell direction) const;
    /// Whether the element at this cell is connected on that side. One that is not connected on
    /// the left is an input; any other that is not connected on the right is an output.
    bool IsFedFromLeft(Point element) const;
    bool IsJoinedOnRight(Point element) const;

    /// Works out the cells that a drawing file leaves out from those of the letter and line
    /// columns: the lines through empty and frame columns, and the stubs beside junctions.
    void RestoreLines();

    friend bool operator==(const SchemeGrid&, const SchemeGrid&) = default;

private:
    void RestoreRow(int row);

    std::array<std::array<GridCell, kBounds.height>, kBounds.width> cells_{};
    std::array<ColumnKind, kBounds.width> kinds_{};
};

}  // namespace v2k::analyser
