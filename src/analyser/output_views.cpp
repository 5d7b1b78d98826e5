/*
 * Shows one output's tables, formula and coefficients in windows that wait for keys. A table is
 * computed whole into the output's curves, shown row by row, and then cut to the rows the user
 * saw. The step table and the formula both get their response from StepResponseOf, which reports a
 * failure itself, so its callers just return. The coefficient window stays open while P prints
 * from it.
 */
#include "analyser/output_views.h"

#include "analyser/coefficient_form.h"
#include "analyser/messages.h"
#include "analyser/scheme_text.h"
#include "base/number_text.h"
#include "numeric/analytic_text.h"
#include "numeric/transfer_function_file.h"
#include "toolkit/wait_key.h"

namespace v2k::analyser {
namespace {

Text StepTitle(const OutputRecord& output) { return output.letter + " Переходная"_cp; }

bool IsGain(const OutputRecord& output) { return output.result.function.Order() == 0; }

// Prefers the response kept with the output, and otherwise prepares one from the poles already
// found. A gain gives nothing and no message; a failed preparation is explained to the user first.
std::optional<StepResponse> StepResponseOf(ScreenContext& screen, const OutputRecord& output) {
    if (IsGain(output)) return std::nullopt;
    // A copy, because the output is const here. Completing it leaves the kept response as it was.
    if (std::optional<StepResponse> kept = output.result.stepResponse) {
        CompleteStepResponse(*kept);
        return kept;
    }
    const auto response = PrepareStepResponse(output.result.function, output.result.poles);
    if (response) return *response;
    ShowFailure(screen, "Выход "_cp + output.letter + " не имеет переходной характеристики.\n"_cp +
                            NoStepResponseText(response.Error()));
    return std::nullopt;
}

Text CurveRow(const CurveArray& curve, int row) {
    return FormatRealRight(curve.X(row), 8) + ' ' + FormatRealRight(curve.values[row], 8);
}

/// The window has no room for an exponent, and "-5.3E-" at its edge would read as -5.3.
Text PhaseText(Real48 phase) {
    const Text text = FormatRealRight(phase, 4);
    // Up to five characters fit. A phase of -0.053 whose first text is longer is written with two
    // decimals instead, as -0.05.
    return text.size() <= 5 ? text : PadLeft(TrimFraction(FixedText(phase, 2)), 4);
}

/// Returns the count of rows shown before Esc.
int ShowRowByRow(ScreenContext& screen, TextView heading, int rows,
                 const std::function<Text(int)>& rowText) {
    WriteLine(screen, heading);
    for (int row = 0; row < rows; ++row) {
        WriteLine(screen, rowText(row));
        // The row on which Esc is pressed has been seen, so it counts: Esc at the third row, where
        // `row` is 2, returns 3.
        if (WaitAnyKey(screen) == key::Esc) return row + 1;
    }
    return rows;
}

/// Returns the key that closed it.
std::optional<Key> ShowFormulaPage(ScreenContext& screen, TextView title,
                                   const std::vector<Text>& lines, int width) {
    const int height = static_cast<int>(lines.size());
    // One row higher than the text, so that the cursor can wait on a free row below the last line.
    const TextWindow window(screen, {.x = 2, .y = 14, .width = width, .height = height + 1}, title);
    for (int row = 0; row < height; ++row)
        WriteAt(screen, window.ToScreen({1, row + 1}), lines[row]);
    SetCursorPos(screen, {1, height + 1});
    return WaitAnyKey(screen);
}

void PrintCoefficients(const OutputRecord& output, Printer& printer) {
    printer.PrinterSetup();
    printer.PrintText(CoefficientsPrintout(output.letter, output.result.function));
    // The printer belongs to the caller and outlives this call. Clearing the flag keeps a
    // cancelled printout from marking the next one as cancelled.
    printer.settings.cancelled = false;
}

}  // namespace

void ComputeStepResponseTable(ScreenContext& screen, OutputRecord& output) {
    // Completed where it is kept, for the tables and formulas asked after this one.
    if (auto& kept = output.result.stepResponse) CompleteStepResponse(*kept);
    const auto response = StepResponseOf(screen, output);
    if (!response) return;
    ComputeStepCurve(output, *response);
    CurveArray& step = output.result.step;
    const TextWindow window(screen, {.x = 60, .y = 3, .width = 19, .height = 20},
                            StepTitle(output));
    // The rows are shown before the curve is cut. Of 81 computed rows, Esc at the tenth leaves 10;
    // the start and step stay, so X still fits them.
    step.values.resize(ShowRowByRow(screen, "  t c      h(t)"_cp, std::ssize(step.values),
                                    [&](int row) { return CurveRow(step, row); }));
}

void ComputeFrequencyResponseTable(ScreenContext& screen, OutputRecord& output) {
    if (IsGain(output)) return;
    ComputeFrequencyCurves(output);
    CurveArray& amplitude = output.result.amplitude;
    CurveArray& phase = output.result.phase;
    const TextWindow window(screen, {.x = 54, .y = 3, .width = 24, .height = 20},
                            output.letter + " Частотные"_cp);
    const int shown = ShowRowByRow(
        screen, "w  1/c    A(w)    f(w)"_cp, std::ssize(phase.values),
        [&](int row) { return CurveRow(amplitude, row) + ' ' + PhaseText(phase.values[row]); });
    // Both curves are cut to one length, since a row takes its amplitude and its phase by the same
    // index.
    amplitude.values.resize(shown);
    phase.values.resize(shown);
}

// Emptiness is the sign that a table is still to be made. A table that was shown keeps at least
// its first row, so it is not computed again; an output without a step response stays empty and is
// tried again at the next call.
void ComputeMissingTables(ScreenContext& screen, OutputRecord& output) {
    const OutputResult& result = output.result;
    if (output.wantsStepTable && result.step.values.empty())
        ComputeStepResponseTable(screen, output);
    if (output.wantsFrequencyTable && result.amplitude.values.empty()) {
        ComputeFrequencyResponseTable(screen, output);
    }
}

void ShowAnalyticResponse(ScreenContext& screen, const OutputRecord& output) {
    constexpr int kWidth = 55;
    constexpr std::size_t kLinesPerPage = 21;
    const auto response = StepResponseOf(screen, output);
    if (!response) return;
    const auto [terms, seriesEnd] = AnalyticWindowLines(*response);
    // A series holds over a range of times only, which every page says on its last line.
    const std::size_t termsPerPage = kLinesPerPage - (seriesEnd ? 1 : 0);
    std::vector<std::vector<Text>> pages;
    for (const Text& term : terms) {
        for (const Text& line : WrapLines(term, kWidth)) {
            // A page is opened only when a line needs it, so none is empty. A long term may run on
            // to the next page.
            if (pages.empty() || pages.back().size() == termsPerPage) pages.emplace_back();
            pages.back().push_back(line);
        }
    }
    if (seriesEnd) {
        for (auto& page : pages) page.push_back(SeriesEndText(*seriesEnd));
    }
    for (const auto& page : pages) {
        if (ShowFormulaPage(screen, StepTitle(output), page, kWidth) == key::Esc) return;
    }
}

void ShowCoefficients(ScreenContext& screen, const OutputRecord& output, Printer& printer) {
    // Checked before the form is built, so an order above the limit gets a message in place of the
    // form.
    if (output.result.function.Order() > kMaxFileOrder) {
        return ShowFailure(screen,
                           OrderTooHighText(output) + "\nТакую функцию нельзя показать."_cp);
    }
    const CoefficientForm form(screen, output.result.function);
    // P prints and waits again; another key, or no key at all, ends the loop and closes the form.
    const PushedCursorShape shape(screen, CursorShape::Hidden);
    while (IsPrintKey(WaitAnyKey(screen))) PrintCoefficients(output, printer);
}

Text OrderTooHighText(const OutputRecord& output) {
    return "Порядок функции выхода "_cp + output.letter + " равен "_cp +
           IntegerText(output.result.function.Order()) + ", а наибольший - "_cp +
           IntegerText(kMaxFileOrder) + '.';
}

bool IsPrintKey(std::optional<Key> pressed) {
    return pressed && (pressed->ascii == 'p' || pressed->ascii == 'P');
}

}  // namespace v2k::analyser
