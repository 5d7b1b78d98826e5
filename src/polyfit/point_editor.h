// Placing and removing points on a chart, with the mouse or the arrow keys.
#pragma once

#include "platform/screen_context.h"
#include "polyfit/fit.h"

namespace v2k::polyfit {

/// What the editor's chart shows, besides the origin. The limits may come in any order.
struct FitWindowLimits {
    Real48 xMin = -1;
    Real48 xMax = 1;
    Real48 yMin = -1;
    Real48 yMax = 1;
};

/// An empty list starts with the origin. The points are left sorted by x.
void EditPoints(ScreenContext& screen, FitPointList& points, const FitWindowLimits& limits);

}  // namespace v2k::polyfit
