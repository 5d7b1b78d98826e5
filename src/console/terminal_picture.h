// A frame as a terminal shows it.
#pragma once

#include "console/frame.h"
#include "console/tiles.h"

namespace v2k::console {

constexpr bool HoldsScreen(Size terminal) {
    return terminal.width >= kColumns && terminal.height >= kRows;
}

/// The text screen stands in the middle and a graph fills it all. A terminal that is too small
/// shows only the request to enlarge it.
Tiles LayOutFrame(const Frame& frame, Size terminal);

}  // namespace v2k::console
