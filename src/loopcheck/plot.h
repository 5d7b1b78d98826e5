// The plot of the boundary curves over gamma, with the drive's own point among them.
#pragma once

#include "loopcheck/boundary.h"
#include "platform/screen_context.h"

namespace v2k::loopcheck {

struct Plot {
    Text title;
    PlotRanges ranges;
    synthesis::DriveModel drive;
    BoundaryCurve main;
    /// Empty for an analysis of one condition.
    BoundaryCurve additional;
};

/// In graphics, until the user leaves; the text screen is black afterwards.
void ShowPlot(ScreenContext& screen, const Plot& plot);

}  // namespace v2k::loopcheck
