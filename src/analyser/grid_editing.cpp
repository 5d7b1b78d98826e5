/*
 * Changes the scheme grid in place. An element stands in a letter column between two frame
 * columns, while vertical lines and junctions stand in line columns. A connection is held as a bit
 * in both cells it joins, so drawing and deleting work on the neighbours too. The Can functions
 * state what the matching changes require, and placing or deleting ends with SettleFrames, which
 * derives the frame columns anew.
 */
#include "analyser/grid_editing.h"

namespace v2k::analyser {
namespace {

constexpr Rect kArea = SchemeGrid::kDrawable;
constexpr GridCell kSides[] = {kLineLeft, kLineRight};
constexpr GridCell kDirections[] = {kLineLeft, kLineRight, kLineUp, kLineDown};

// From an element's letter the first step lands on its frame and the second on the column where
// its line begins.
Point TwoCellsOn(Point at, GridCell direction) {
    return NextCell(NextCell(at, direction), direction);
}

bool TakesLineEnds(const SchemeGrid& grid, int column) {
    return grid.Kind(column) == ColumnKind::Empty || grid.Kind(column) == ColumnKind::Line;
}

// The value of a junction's cell is its type, not a set of bits, so these two leave it alone.

void SetCellBits(SchemeGrid& grid, Point at, GridCell bits) {
    if (!grid.IsJunction(at)) grid.Set(at, grid.At(at) | bits);
}

void ClearCellBits(SchemeGrid& grid, Point at, GridCell bits) {
    if (!grid.IsJunction(at)) grid.Set(at, grid.At(at) & ~bits);
}

/// A file stores no frame columns, so they hold just what their neighbours imply.
void SettleFrames(SchemeGrid& grid) {
    // The lines are restored in a copy, and only the frame columns are taken over from it.
    // Restoring in the grid itself could also alter line columns that the user has drawn.
    SchemeGrid implied = grid;
    implied.RestoreLines();
    for (Point at = kArea.TopLeft(); at.x <= kArea.Right(); ++at.x) {
        if (grid.Kind(at.x) != ColumnKind::Frame) continue;
        for (at.y = kArea.y; at.y <= kArea.Bottom(); ++at.y) grid.Set(at, implied.At(at));
    }
}

// Up and down depend on the type of junction; left and right always count as connected.
bool HasInput(JunctionType type, GridCell side) {
    return side == kLineUp ? type.HasTop() : side != kLineDown || type.HasBottom();
}

// True for a blank column as well. It relies on letters, junctions and vertical lines each having
// some bit beyond the horizontal ones.
bool HoldsOnlyCrossingLines(const SchemeGrid& grid, int column) {
    for (Point at = {column, kArea.y}; at.y <= kArea.Bottom(); ++at.y) {
        if ((grid.At(at) & ~kLineHorizontal) != 0) return false;
    }
    return true;
}

// A column at the edge or next to a frame keeps its kind even when blank; others become free for
// elements again.
void ReleaseLineColumn(SchemeGrid& grid, int column) {
    const bool atEdge = column == kArea.x || column == kArea.Right();
    const bool besideFrame =
        grid.Kind(column - 1) == ColumnKind::Frame || grid.Kind(column + 1) == ColumnKind::Frame;
    if (!atEdge && !besideFrame && HoldsOnlyCrossingLines(grid, column)) {
        grid.SetKind(column, ColumnKind::Empty);
    }
}

/// An element, or a line that crosses the column.
void DeleteInLetterColumn(SchemeGrid& grid, Point at) {
    // The letter, both frame cells and the line ends that point at them go together, so that no
    // line is left leading to an element that is gone.
    grid.Set(at, 0);
    for (const GridCell side : kSides) {
        grid.Set(NextCell(at, side), 0);
        ClearCellBits(grid, TwoCellsOn(at, side), Opposite(side));
    }
    if (!HoldsOnlyCrossingLines(grid, at.x)) return;
    // Reached only when no other element is left in the column; until then all three columns keep
    // their kinds.
    for (int column = at.x - 1; column <= at.x + 1; ++column) {
        grid.SetKind(column, ColumnKind::Empty);
    }
    // Must follow the loop above, because a column beside a frame is never released. For a letter
    // in column 5, columns 4 to 6 are emptied first; then 3 and 7 are tried, and 3 still stays if
    // column 2 is the frame of another element.
    for (const GridCell side : kSides) ReleaseLineColumn(grid, TwoCellsOn(at, side).x);
}

bool IsNeededStub(const SchemeGrid& grid, Point at, GridCell direction) {
    if ((direction & kLineHorizontal) != 0) {
        return grid.IsElement(TwoCellsOn(at, direction)) && grid.Opens(at, direction);
    }
    const Point next = NextCell(at, direction);
    return grid.IsJunction(next) && HasInput(grid.JunctionAt(next), Opposite(direction));
}

// Deletes a cell but keeps the ends that its neighbours depend on. If a line runs left, right and
// up with an element on its left only, the left bit stays, and the cells to the right and above
// lose the bits that face this one.
void DeleteLineOrJunction(SchemeGrid& grid, Point at) {
    GridCell stubs = 0;
    for (const GridCell direction : kDirections) {
        if (IsNeededStub(grid, at, direction)) {
            stubs |= direction;
        } else {
            ClearCellBits(grid, NextCell(at, direction), Opposite(direction));
        }
    }
    // Written after the loop, since IsNeededStub still reads the old contents of this cell.
    grid.Set(at, stubs);
    ReleaseLineColumn(grid, at.x);
}

}  // namespace

Point MovedCursor(const SchemeGrid& grid, Point at, GridCell direction) {
    Point next = NextCell(at, direction);
    if (next.x != at.x && grid.Kind(next.x) == ColumnKind::Frame) next = NextCell(next, direction);
    return kArea.Contains(next) ? next : at;
}

// The columns on either side will become the frames, so neither may already carry lines. An
// element in column 5 needs 4 and 6 free of them.
bool CanPlaceElement(const SchemeGrid& grid, Point at) {
    const ColumnKind kind = grid.Kind(at.x);
    return (kind == ColumnKind::Empty || kind == ColumnKind::Letter) && grid.At(at) == 0 &&
           grid.Kind(at.x - 1) != ColumnKind::Line && grid.Kind(at.x + 1) != ColumnKind::Line;
}

void PlaceElement(SchemeGrid& grid, Point at, ElementKind kind, char letter) {
    grid.MakeLetterColumn(at.x);
    grid.Set(at, static_cast<GridCell>(letter));
    for (const GridCell side : kSides) {
        // The kind's value doubles as a set of line bits. An Input has only the right bit, so just
        // the cell two to the right gets a stub, and that stub points left.
        const bool connected = (static_cast<GridCell>(kind) & side) != 0;
        if (connected) SetCellBits(grid, TwoCellsOn(at, side), Opposite(side));
    }
    SettleFrames(grid);
}

bool CanStartLine(const SchemeGrid& grid, Point at) {
    return TakesLineEnds(grid, at.x) && !grid.IsJunction(at);
}

Point ExtendLine(SchemeGrid& grid, Point from, GridCell direction) {
    // One step may cross a whole element column. From column 3, with frames at 4 and 6 and no
    // element in this row, the line ends at 7 and the cells between are filled below. An element
    // in the way stops the search, and CanStartLine then refuses its cell.
    Point to = NextCell(from, direction);
    while (!TakesLineEnds(grid, to.x) && !grid.IsElement(to)) to = NextCell(to, direction);
    if (!kArea.Contains(to) || !CanStartLine(grid, to)) return from;
    // Only a vertical step claims the column for lines. A horizontal one leaves an empty column as
    // it is, so an element can still be placed there in another row.
    if (to.x == from.x) grid.SetKind(to.x, ColumnKind::Line);
    for (Point at = from; at != to; at = NextCell(at, direction)) {
        SetCellBits(grid, at, direction);
        SetCellBits(grid, NextCell(at, direction), Opposite(direction));
    }
    return to;
}

bool CanPlaceJunction(const SchemeGrid& grid, Point at) {
    // A horizontal line is no obstacle, since the junction takes its place and connects on both
    // sides anyway.
    return TakesLineEnds(grid, at.x) && !grid.Opens(at, kLineVertical);
}

void PlaceJunction(SchemeGrid& grid, Point at, int type) {
    const JunctionType junction = kJunctionPalette.at(type);
    if (junction.HasTop() && at.y == kArea.y) return;
    if (junction.HasBottom() && at.y == kArea.Bottom()) return;
    grid.SetKind(at.x, ColumnKind::Line);
    // Replaces any line bits in the cell: from here on its value is a type, counted from
    // kFirstJunction.
    grid.Set(at, kFirstJunction + type);
    for (const GridCell side : kDirections) {
        if (HasInput(junction, side)) SetCellBits(grid, NextCell(at, side), Opposite(side));
    }
    SettleFrames(grid);
}

void DeleteAt(SchemeGrid& grid, Point at) {
    if (grid.At(at) == 0 || grid.Kind(at.x) == ColumnKind::Frame) return;
    if (grid.Kind(at.x) == ColumnKind::Letter) {
        DeleteInLetterColumn(grid, at);
    } else {
        DeleteLineOrJunction(grid, at);
    }
    SettleFrames(grid);
}

}  // namespace v2k::analyser
