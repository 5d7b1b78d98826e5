// The texts of a graph as real characters. The graph is stretched over the terminal and they are
// not, so each needs a place found for it.
#pragma once

#include "console/frame.h"
#include "console/tiles.h"

namespace v2k::console {

/// A cell as a tile that stands for the cell's middle.
Tile TileOfCell(const Frame& frame, Point at);

/// Cells that touch move as one, so lines and boxes stay whole.
void WriteCellTexts(const Frame& frame, Tiles& tiles);

/// A label is written whole and apart from other texts, near its place, or else not at all.
void WriteLabels(const Frame& frame, Tiles& tiles);

}  // namespace v2k::console
