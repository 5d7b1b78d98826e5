/*
 * Builds lists of graph points and draws them over the whole graphics screen. FrameAround and
 * DrawPoints are separate, so that a caller can draw a changing list in one unchanged scale; the
 * two Plot functions scale a frame to what they show and wait for Enter. PlotJoinedPoints expects
 * the graphics mode to be on already, while PlotFit sets up its own.
 */
#include "polyfit/fit_chart.h"

#include "chart/chart.h"
#include "platform/input.h"
#include "platform/screen_context.h"
#include "toolkit/graphics_mode.h"

namespace v2k::polyfit {
namespace {

/// Each of the points, in the manner of `like`.
void AddGraphPoints(const FitPointList& points, const GraphPoint& like, GraphPoints& graph) {
    for (const auto& [x, y] : points) graph.push_back({x, y, like.joined, like.marker});
}

GraphFrame ScaledFrame(const ScreenContext& screen, const GraphPoints& graph) {
    GraphFrame frame = SetGraphFrame(kWholeGraph, ScreenSize(screen), "X"_cp, "Y"_cp, kFitChart);
    ScaleGraph(graph, frame);
    return frame;
}

GraphPoints Marked(const FitPointList& points) {
    GraphPoints graph;
    AddGraphPoints(points, {.marker = true}, graph);
    return graph;
}

void ShowUntilEnter(ScreenContext& screen, const GraphPoints& graph) {
    ClearDevice(screen);
    DrawGraph(screen, graph, ScaledFrame(screen, graph), kThinCurve);
    while (ReadKey(screen) != key::Enter) {
    }
}

}  // namespace

GraphFrame FrameAround(const ScreenContext& screen, const FitPointList& points) {
    return ScaledFrame(screen, Marked(points));
}

void DrawPoints(ScreenContext& screen, const FitPointList& points, const GraphFrame& frame) {
    DrawGraph(screen, Marked(points), frame, kThinCurve);
}

void PlotJoinedPoints(ScreenContext& screen, const FitPointList& sorted) {
    GraphPoints graph;
    AddGraphPoints(sorted, {.joined = true, .marker = true}, graph);
    ShowMouse(screen);
    ShowUntilEnter(screen, graph);
    HideMouse(screen);
}

void PlotFit(ScreenContext& screen, const FitPointList& sorted, const FitTerms& terms) {
    const GraphicsMode graphics(screen);
    GraphPoints graph = Marked(sorted);
    AddGraphPoints(CurveOver(sorted, terms), {.joined = true}, graph);
    // back() is the curve's last point. If all points share one x, CurveOver gives nothing and
    // back() is a marker, which was not joined anyway. The list must not be empty; FitPolynomial
    // turns that case away beforehand.
    graph.back().joined = false;
    ShowUntilEnter(screen, graph);
}

}  // namespace v2k::polyfit
