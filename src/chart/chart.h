// Drawing x-y charts on the graphics screen, in the current colour.
#pragma once

#include <vector>

#include "chart/graph_frame.h"
#include "numeric/curve_array.h"
#include "platform/graphics.h"

namespace v2k {

struct GraphLook {
    /// A dotted grid, or else arrow heads and tick marks.
    bool grid = true;
    LineStyle line = LineStyle::Solid;
    Thickness thickness = Thickness::Normal;
};

inline constexpr GraphLook kThinCurve = {};
inline constexpr GraphLook kThickCurve = {.thickness = Thickness::Thick};
inline constexpr GraphLook kRootPlane = {.grid = false, .line = LineStyle::Dotted};

/// Axes, texts, grid and points, in a frame that has been scaled. Leaves a thin solid pen.
void DrawGraph(ScreenContext& screen, const GraphPoints& points, const GraphFrame& frame,
               const GraphLook& look);

/// ScaleGraph and DrawGraph in one.
void PlotGraph(ScreenContext& screen, const GraphPoints& points, GraphFrame frame,
               const GraphLook& look);

/// The whole chart of one curve, with its letter in front of the y caption.
void PlotCurve(ScreenContext& screen, const CurveArray& curve, GraphFrame frame);

}  // namespace v2k
