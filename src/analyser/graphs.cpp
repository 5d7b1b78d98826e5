/*
 * Lets the user pick computed curves by number and draws one or two of them to a screen.
 * ShowGraphs numbers the curves, turns away stale or too many ones, and gets a list of pairs from
 * ListResultCurves; an empty list ends the command. It then enters graphics mode and steps through
 * the pairs until LookAtGraph says to stop. Curve numbers count from 1 throughout, and a second
 * number of 0 stands for no second curve.
 */
#include "analyser/graphs.h"

#include <algorithm>

#include "analyser/messages.h"
#include "analyser/output_views.h"
#include "chart/chart.h"
#include "toolkit/graphics_mode.h"
#include "toolkit/input_form.h"
#include "toolkit/wait_key.h"

namespace v2k::analyser {
namespace {

constexpr int kMostCurves = 20;
// What RunForm returns for the second button in AskForScreens. Check it again whenever fields or
// buttons are added or moved there.
constexpr int kSequenceButton = 4;

// Curves are matched by address, so the argument must be the very object inside the output record
// and not a copy. The first curve in the table prints as 1 in a field of three; a curve that was
// not computed gives three blanks, which keeps the columns in line.
Text CurveNumber(const CurveTable& curves, const CurveArray& curve) {
    const auto found = std::ranges::find(curves, &curve);
    return found == curves.end() ? Blanks(3) : FormatRealRight(found - curves.begin() + 1, 3);
}

/// Empty when the user cancels.
std::vector<CurvePair> AskForScreens(ScreenContext& screen, const CurveTable& curves,
                                     CurvePair& chosen) {
    constexpr FieldLayout kLayout = {.column = 18, .width = 4};
    const int count = static_cast<int>(curves.size());
    InputForm form(screen, {.x = 20, .y = 5, .width = 30, .height = 4}, "График"_cp);
    // These limits are what keep the lookups in PlotCurves within the table. The form writes
    // through the pointers, so the numbers stay in the settings for the next time. The caller
    // ensures that there is at least one curve, otherwise the range from 1 to count would be
    // empty.
    form.AddIntegerFields({&chosen.first}, kLayout, {1, count});
    form.AddIntegerFields({&chosen.second}, kLayout, {0, count});
    form.WriteFormText(IntegerField(" Первый "_cp) + kNewLine + IntegerField(" Второй "_cp) +
                       kNewLine + Button(" Просмотр "_cp) + Button(" Последовательно "_cp));
    switch (form.RunForm(kFieldNumberBase + 1)) {
        case kCancelled: return {};
        case kSequenceButton: return CurveSequence(curves, chosen);
        default: return {chosen};
    }
}

std::vector<CurvePair> ListResultCurves(ScreenContext& screen,
                                        const std::vector<OutputRecord>& outputs,
                                        const CurveTable& curves, CurvePair& chosen) {
    const int height = static_cast<int>(outputs.size()) + 1;
    const TextWindow window(screen, {.x = 55, .y = 3, .width = 22, .height = height},
                            "Результат"_cp);
    Write(screen, "Выход h(t) A(w) f(w)"_cp);
    int row = 1;
    for (const OutputRecord& output : outputs) {
        const OutputResult& result = output.result;
        // Rows start at 2, below the heading. With the heading counted from column 1, the three
        // numbers begin in columns 7, 12 and 17, right under h(t), A(w) and f(w); a change to the
        // heading has to change the blanks too.
        WriteAt(screen, window.ToScreen({2, ++row}),
                output.letter + Blanks(4) + CurveNumber(curves, result.step) + Blanks(2) +
                    CurveNumber(curves, result.amplitude) + Blanks(2) +
                    CurveNumber(curves, result.phase));
    }
    return curves.empty() ? std::vector<CurvePair>() : AskForScreens(screen, curves, chosen);
}

void PlotCurveIn(ScreenContext& screen, Rect area, const CurveArray& curve) {
    const bool overTime = curve.kind == CurveKind::StepResponse;
    const TextView yCaption = overTime                             ? "h(t) "_cp
                              : curve.kind == CurveKind::Amplitude ? "А "_cp
                                                                   : "f "_cp;
    PlotCurve(screen, curve,
              SetGraphFrame(area, ScreenSize(screen), overTime ? "t c"_cp : "w 1/c"_cp, yCaption));
}

// The pair 3, 0 draws the curve at index 2 over the whole screen. The pair 1, 2 puts index 0 in
// the upper half and index 1 in the lower.
void PlotCurves(ScreenContext& screen, const CurveTable& curves, CurvePair pair) {
    ClearScreen(screen);
    if (pair.second != 0) PlotCurveIn(screen, kLowerGraph, *curves.at(pair.second - 1));
    PlotCurveIn(screen, pair.second != 0 ? kUpperGraph : kWholeGraph, *curves.at(pair.first - 1));
}

/// False when the user has seen enough.
bool LookAtGraph(ScreenContext& screen, Printer& printer) {
    // Printing returns to waiting, so a graph can be printed and looked at further. Esc ends the
    // viewing, while another key or a double click goes on to the next pair.
    while (true) {
        const InputEvent event = WaitEvent(screen);
        if (event.kind == EventKind::DoubleClick) {
            // The press behind the double click must not carry over to the next graph.
            ForgetPress(screen);
            return true;
        }
        if (event.kind != EventKind::Key) continue;
        if (!IsPrintKey(event.key)) return !event.Is(key::Esc);
        printer.PrintGraphicsRegion(screen);
    }
}

}  // namespace

void ShowGraphs(ScreenContext& screen, const SchemeDocument& scheme, GraphSettings& settings,
                Printer& printer) {
    const CurveTable curves = NumberCurves(scheme.outputs);
    // Without curves there is nothing stale to show, so the list of outputs may still appear after
    // a change to the scheme.
    if (scheme.recalculationNeeded && !curves.empty()) {
        return ShowFailure(screen, "Кривые рассчитаны для прежней схемы.\nПовторите анализ."_cp);
    }
    if (curves.size() > kMostCurves) {
        return ShowFailure(screen,
                           "Кривых больше "_cp + IntegerText(kMostCurves) +
                               ". Откройте любую связь в таблице типов и повторите анализ с "
                               "меньшим числом таблиц."_cp);
    }
    const std::vector<CurvePair> screens =
        ListResultCurves(screen, scheme.outputs, curves, settings.chosen);
    if (screens.empty()) return;
    // Created only after the forms, which need the text screen, have been answered. It lives to
    // the end of the function, so the early return in the loop leaves graphics mode as well.
    const GraphicsMode graphics(screen, settings.mode);
    for (const CurvePair& pair : screens) {
        PlotCurves(screen, curves, pair);
        if (!LookAtGraph(screen, printer)) return;
    }
}

}  // namespace v2k::analyser
