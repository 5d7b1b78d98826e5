// The program's charts: the whole graphics screen, with a grid and the axes X and Y.
#pragma once

#include "chart/graph_frame.h"
#include "polyfit/fit.h"

namespace v2k::polyfit {

/// Scaled to show these points and the origin.
GraphFrame FrameAround(const FitPointList& points);

/// Each point in a small circle.
void DrawPoints(const FitPointList& points, const GraphFrame& frame);

// These two stay until Enter.

void PlotJoinedPoints(const FitPointList& sorted);
void PlotFit(const FitPointList& sorted, const FitTerms& terms);

}  // namespace v2k::polyfit
