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

GraphFrame ScaledFrame(const GraphPoints& graph) {
    GraphFrame frame =
        SetGraphFrame(kWholeGraph, ScreenSize(TheScreen()), "X"_cp, "Y"_cp, kFitChart);
    ScaleGraph(graph, frame);
    return frame;
}

GraphPoints Marked(const FitPointList& points) {
    GraphPoints graph;
    AddGraphPoints(points, {.marker = true}, graph);
    return graph;
}

void ShowUntilEnter(const GraphPoints& graph) {
    ClearDevice(TheScreen());
    DrawGraph(TheScreen(), graph, ScaledFrame(graph), kThinCurve);
    while (ReadKey() != key::Enter) {
    }
}

}  // namespace

GraphFrame FrameAround(const FitPointList& points) { return ScaledFrame(Marked(points)); }

void DrawPoints(const FitPointList& points, const GraphFrame& frame) {
    DrawGraph(TheScreen(), Marked(points), frame, kThinCurve);
}

void PlotJoinedPoints(const FitPointList& sorted) {
    GraphPoints graph;
    AddGraphPoints(sorted, {.joined = true, .marker = true}, graph);
    ShowMouse();
    ShowUntilEnter(graph);
    HideMouse();
}

void PlotFit(const FitPointList& sorted, const FitTerms& terms) {
    const GraphicsMode graphics;
    GraphPoints graph = Marked(sorted);
    AddGraphPoints(CurveOver(sorted, terms), {.joined = true}, graph);
    graph.back().joined = false;
    ShowUntilEnter(graph);
}

}  // namespace v2k::polyfit
