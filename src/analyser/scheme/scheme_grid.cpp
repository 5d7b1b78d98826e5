/*
 * Holds cells and column kinds in two separate arrays, and a cell has no meaning without its
 * column's kind: the same byte is a letter in a Letter column and a junction or direction bits in
 * a Line column. Opens() is the test for a connection on which the side queries and RestoreLines()
 * rest. Set the kinds and the letter and line cells before RestoreLines(), which overwrites what
 * lies between them.
 */
#include "analyser/scheme/scheme_grid.h"

namespace v2k::analyser {

SchemeGrid::SchemeGrid() {
    for (const int column : {kBounds.x, kDrawable.x, kDrawable.Right(), kBounds.Right()}) {
        SetKind(column, ColumnKind::Line);
    }
}

GridCell SchemeGrid::At(Point at) const {
    return kBounds.Contains(at) ? cells_[at.x - 1][at.y - 1] : 0;
}

void SchemeGrid::Set(Point at, GridCell cell) {
    if (kBounds.Contains(at)) cells_[at.x - 1][at.y - 1] = cell;
}

ColumnKind SchemeGrid::Kind(int column) const {
    return kBounds.Contains({column, 1}) ? kinds_[column - 1] : ColumnKind::Empty;
}

void SchemeGrid::SetKind(int column, ColumnKind kind) {
    if (kBounds.Contains({column, 1})) kinds_[column - 1] = kind;
}

void SchemeGrid::MakeLetterColumn(int column) {
    SetKind(column, ColumnKind::Letter);
    // Neighbours may share a line column: letters at 4 and 8 both claim column 6, so elements
    // repeat every four columns.
    for (const int side : {-1, 1}) {
        SetKind(column + side, ColumnKind::Frame);
        SetKind(column + 2 * side, ColumnKind::Line);
    }
}

bool SchemeGrid::IsElement(Point at) const {
    return Kind(at.x) == ColumnKind::Letter && CanBeLetter(static_cast<char>(At(at)));
}

bool SchemeGrid::IsJunction(Point at) const {
    return Kind(at.x) == ColumnKind::Line && At(at) >= kFirstJunction;
}

JunctionType SchemeGrid::JunctionAt(Point at) const {
    return kJunctionPalette.at(At(at) - kFirstJunction);
}

bool SchemeGrid::Opens(Point at, GridCell direction) const {
    return IsJunction(at) || (!IsElement(at) && (At(at) & direction) != 0);
}

bool SchemeGrid::IsFedFromLeft(Point element) const {
    // Looks past the frame, because RestoreRow() leaves the frame cells beside a letter at 0.
    return Opens({element.x - 2, element.y}, kLineRight);
}

bool SchemeGrid::IsJoinedOnRight(Point element) const {
    return Opens({element.x + 2, element.y}, kLineLeft);
}

void SchemeGrid::RestoreLines() {
    for (int row = kBounds.y; row <= kBounds.Bottom(); ++row) RestoreRow(row);
}

void SchemeGrid::RestoreRow(int row) {
    Point left = {kDrawable.x, row};
    Set({kBounds.x, row}, IsJunction(left) ? kLineRight : 0);
    for (Point right = {left.x + 1, row}; right.x <= kDrawable.Right(); ++right.x) {
        if (Kind(right.x) == ColumnKind::Empty || Kind(right.x) == ColumnKind::Frame) continue;
        // Here left and right are neighbouring Letter or Line columns; a line joins them only if
        // both open towards each other.
        const bool joined = Opens(left, kLineRight) && Opens(right, kLineLeft);
        for (int x = left.x + 1; x < right.x; ++x) Set({x, row}, joined ? kLineHorizontal : 0);
        // No line can be drawn onto a junction, only onto the stubs beside it.
        if (!joined && Kind(left.x + 1) == ColumnKind::Empty) {
            // With a junction in column 10 and a blank line cell in column 15, column 11 gets the
            // stub and 12 to 14 stay 0. Two facing junctions never get here, as they are joined.
            if (IsJunction(left)) Set({left.x + 1, row}, kLineLeft);
            if (IsJunction(right)) Set({right.x - 1, row}, kLineRight);
        }
        left = right;
    }
    Set({kBounds.Right(), row}, IsJunction(left) ? kLineLeft : 0);
}

}  // namespace v2k::analyser
