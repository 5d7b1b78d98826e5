// The geometry of a chart: where it lies on the screen, and its scales. Nothing here draws.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/number_format.h"

namespace v2k {

struct GraphPoint {
    Real48 x;
    Real48 y;
    /// A line runs to the next point of the list. A point that is not joined is shown as a dot.
    bool joined = false;
    /// A small circle is drawn around the point.
    bool marker = false;
};

/// In the order of adding.
using GraphPoints = std::vector<GraphPoint>;

/// What the programs do differently in a chart; the defaults are the analyser's.
struct ChartStyle {
    int captionLength = 15;
    int markerRadius = 2;
    /// How many pixels right of the y axis its labels end.
    int yLabelShift = 2;
    Text (*tickLabel)(Real48) = [](Real48 x) { return FormatSigned(x); };
};

inline constexpr ChartStyle kDynamicsChart = {
    .captionLength = 10, .markerRadius = 3, .tickLabel = [](Real48 x) {
        return FormatSigned(x, kDynamicsNumbers);
    }};

inline constexpr ChartStyle kFitChart = {
    .captionLength = 10, .tickLabel = [](Real48 x) { return FormatSigned(x, kFitNumbers); }};

/// Areas in thousandths of the screen.
inline constexpr Rect kWholeGraph = {0, 0, 1000, 1000};
inline constexpr Rect kUpperGraph = {0, 0, 1000, 500};
inline constexpr Rect kLowerGraph = {0, 500, 1000, 500};

/// What ScaleGraph leaves free inside a frame, on each side.
inline constexpr Size kGraphMargin = {6, 4};
/// A character of a chart's texts is so many pixels wide and high.
inline constexpr int kGraphLetter = 8;

struct GraphFrame {
    ChartStyle style;
    Text xCaption;
    Text yCaption;
    /// The corners, in pixels.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    /// Couples the scales 2:1, where they are near that anyway.
    bool equalAspect = false;

    /// The rest is set by ScaleGraph. Pixels per user unit:
    Extended xScale = 1;
    Extended yScale = 1;
    /// User units between ticks:
    Extended xTickStep = 1;
    Extended yTickStep = 1;
    /// The pixel of the user's (0, 0).
    Point origin;

    /// A point far outside the frame stays outside, on its side.
    Point PixelOf(Real48 x, Real48 y) const;
    Real48 UserX(int pixelX) const { return (pixelX - origin.x) / xScale; }
    Real48 UserY(int pixelY) const { return (origin.y - pixelY) / yScale; }
};

/// A frame that does not fit the screen is centred on it.
GraphFrame SetGraphFrameInPixels(Rect pixels, Size screen, TextView xCaption, TextView yCaption,
                                 const ChartStyle& style = {});

GraphFrame SetGraphFrame(Rect thousandths, Size screen, TextView xCaption, TextView yCaption,
                         const ChartStyle& style = {});

/// Chooses scales that show every point and the origin, with room for the texts. Each call moves
/// the corners inward by the margins.
void ScaleGraph(const GraphPoints& points, GraphFrame& frame);

}  // namespace v2k
