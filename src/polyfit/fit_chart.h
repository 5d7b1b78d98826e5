// The program's charts: the whole graphics screen, with a grid and the axes X and Y.
#pragma once

#include "chart/graph_frame.h"
#include "platform/screen_context.h"
#include "polyfit/fit.h"

namespace v2k::polyfit {

/// Scaled to show these points and the origin.
GraphFrame FrameAround(const ScreenContext& screen, const FitPointList& points);

/// Each point in a small circle.
void DrawPoints(ScreenContext& screen, const FitPointList& points, const GraphFrame& frame);

// These two stay until Enter.

void PlotJoinedPoints(ScreenContext& screen, const FitPointList& sorted);
void PlotFit(ScreenContext& screen, const FitPointList& sorted, const FitTerms& terms);

}  // namespace v2k::polyfit
