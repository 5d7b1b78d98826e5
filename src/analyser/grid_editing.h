// The changes that the editor makes to a drawing. Each leaves a grid that a drawing file holds
// without loss. A direction is one of the four line bits.
#pragma once

#include "analyser/scheme/scheme_grid.h"

namespace v2k::analyser {

/// One step, passing over element frames and stopping at the edges.
Point MovedCursor(const SchemeGrid& grid, Point at, GridCell direction);

/// The value is the set of sides on which the element is connected.
enum class ElementKind : GridCell {
    Plain = kLineHorizontal,
    Input = kLineRight,
    Output = kLineLeft,
};

bool CanPlaceElement(const SchemeGrid& grid, Point at);
/// Only where CanPlaceElement(), with a letter that CanBeLetter().
void PlaceElement(SchemeGrid& grid, Point at, ElementKind kind, char letter);

bool CanStartLine(const SchemeGrid& grid, Point at);
/// Draws one step from a cell where CanStartLine(), and returns the line's new end. A step onto an
/// element or a junction is not made.
Point ExtendLine(SchemeGrid& grid, Point from, GridCell direction);

bool CanPlaceJunction(const SchemeGrid& grid, Point at);
/// Only where CanPlaceJunction(), by its index in the palette. A junction with an input that would
/// come from outside the grid is not placed.
void PlaceJunction(SchemeGrid& grid, Point at, int type);

/// The stubs that elements and junctions need stay.
void DeleteAt(SchemeGrid& grid, Point at);

}  // namespace v2k::analyser
