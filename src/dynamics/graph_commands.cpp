// The six graphs. Each stays until a key is pressed; "p" prints it.
#include "chart/chart.h"
#include "dynamics/commands.h"
#include "dynamics/curves.h"
#include "platform/input.h"
#include "toolkit/graphics_mode.h"

namespace v2k::dynamics {
namespace {

// What one set of axes shows. An empty hint means that there is a curve; with a hint, `points` is
// empty and the text stands in the frame instead.
struct Chart {
    TextView xCaption;
    TextView yCaption;
    GraphPoints points;
    /// In place of the curve of a table that has not been run.
    TextView hint;
};

Chart StepChart(const Workspace& work) {
    // This case is reached when the function can be computed but its table has not been run:
    // CanShowStep lets it pass, and the user gets empty axes with the key to press.
    if (!work.stepTable) return {"t c"_cp, "h(t)"_cp, {}, "Сначала выполните расчет (Ф3)"_cp};
    return {"t c"_cp, "h(t)"_cp, StepCurve(*work.stepTable)};
}

// Shared by the graphs over frequency, which differ in captions and in `curveOf`. That function is
// called only once a table exists, so it can take the table by reference.
Chart FrequencyChart(const Workspace& work, TextView xCaption, TextView yCaption,
                     GraphPoints (*curveOf)(const FrequencyTable&)) {
    if (!work.frequencyTable) return {xCaption, yCaption, {}, "Сначала выполните расчет (Ф5)"_cp};
    return {xCaption, yCaption, curveOf(*work.frequencyTable)};
}

Chart AmplitudeChart(const Workspace& work) {
    return FrequencyChart(work, "w 1/c"_cp, "A(w)"_cp, AmplitudeCurve);
}

// An existing table is enough, even if the function has been changed since. Without one,
// RequireStepResponse decides, and it has told the user why whenever this gives false.
bool CanShowStep(Workspace& work) { return work.stepTable || RequireStepResponse(work); }
bool CanShowFrequency(Workspace& work) { return work.frequencyTable || RequireFunction(work); }

void Draw(ScreenContext& cells, const Chart& chart, Rect area, const GraphLook& look) {
    constexpr Point kHintOffset = {20, 14};
    const GraphFrame frame =
        SetGraphFrame(area, ScreenSize(cells), chart.xCaption, chart.yCaption, kDynamicsChart);
    PlotGraph(cells, chart.points, frame, look);
    // The hint goes 20 to the right of and 14 below the frame's corner (x1, y1), over axes already
    // plotted without points.
    if (!chart.hint.empty()) OutTextXY(cells, Point{frame.x1, frame.y1} + kHintOffset, chart.hint);
}

void PrintOnRequest(Workspace& work) {
    // After a printout, good or failed, the loop waits for another key, so "p" can be pressed
    // again while the picture is still there. Any other key ends it.
    for (Key pressed = ReadKey(work.screen.Cells()); pressed == 'p' || pressed == 'P';
         pressed = ReadKey(work.screen.Cells())) {
        if (!work.printer.PrintGraphicsRegion(work.screen.Cells())) {
            kit::ShowMessage(work.screen,
                             "График не напечатан.\nПроверьте принтер и повторите."_cp);
        }
    }
}

void ShowPicture(Workspace& work, const std::function<void()>& draw) {
    {
        // `graphics` must live through both the drawing and the printing, which reads the picture
        // from the screen. The inner braces end its life before Clear runs.
        const GraphicsMode graphics(work.screen.Cells());
        draw();
        PrintOnRequest(work);
    }
    work.screen.Clear();
}

void ShowChart(Workspace& work, const Chart& chart, const GraphLook& look = kThinCurve) {
    // Capturing by reference is enough, since ShowPicture calls `draw` before it returns.
    ShowPicture(work, [&] { Draw(work.screen.Cells(), chart, kWholeGraph, look); });
}

void ShowCharts(Workspace& work, const Chart& upper, const Chart& lower) {
    ShowPicture(work, [&] {
        Draw(work.screen.Cells(), lower, kLowerGraph, kThickCurve);
        Draw(work.screen.Cells(), upper, kUpperGraph, kThinCurve);
    });
}

}  // namespace

void ShowPolesGraph(Workspace& work) {
    // The poles come with the function and need no table, so this graph has no hint.
    if (RequireFunction(work))
        ShowChart(work, {"Re"_cp, "Jm"_cp, RootPlanePoints(work.poles.stored)}, kRootPlane);
}

void ShowStepGraph(Workspace& work) {
    if (CanShowStep(work)) ShowChart(work, StepChart(work));
}

void ShowStepAndAmplitudeGraphs(Workspace& work) {
    // The order matters for messages: when the step response is refused, the frequency side is not
    // asked, so one message appears at most. If both pass, either table may still be missing, and
    // its half then shows the hint.
    if (CanShowStep(work) && CanShowFrequency(work)) {
        ShowCharts(work, StepChart(work), AmplitudeChart(work));
    }
}

void ShowAmplitudeAndPhaseGraphs(Workspace& work) {
    if (!CanShowFrequency(work)) return;
    ShowCharts(work, AmplitudeChart(work), FrequencyChart(work, "w 1/c"_cp, "f(w)"_cp, PhaseCurve));
}

void ShowLocusGraph(Workspace& work) {
    if (CanShowFrequency(work))
        ShowChart(work, FrequencyChart(work, "Re"_cp, "Jm"_cp, LocusPoints));
}

void ShowLogAmplitudeGraph(Workspace& work) {
    if (!CanShowFrequency(work)) return;
    ShowChart(work, FrequencyChart(work, "lg(w)"_cp, "L(w)"_cp, LogAmplitudeCurve));
}

}  // namespace v2k::dynamics
