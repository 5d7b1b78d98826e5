// The lines and areas of a graph in Braille dots, two by four to a tile.
#pragma once

#include "console/frame.h"
#include "console/tiles.h"

namespace v2k::console {

/// Leaves out the pixels of texts. Dotted lines, which would run together at this size, are thinned
/// and dimmed, and give way to the solid ones.
void DrawBraille(const Frame& frame, Tiles& tiles);

}  // namespace v2k::console
