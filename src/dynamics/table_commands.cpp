// The two tables on the screen, each after a form that asks for its range.
#include "dynamics/commands.h"
#include "dynamics/report_lines.h"
#include "kit/column_list.h"
#include "kit/form_window.h"

namespace v2k::dynamics {
namespace {

// Counts steps, not values: 200 gives a table of 201 lines.
constexpr int kMostPoints = 200;
constexpr int kStepColumnWidth = 18;
constexpr int kFrequencyColumnWidth = 26;

// The fields work on the range in `work`, so the next form opens with what was typed last. The
// point count is shared by both tables and passes through a Real48 copy for its field.
void AskRange(Workspace& work, Range& range, TextView startPrompt, TextView endPrompt) {
    constexpr kit::FieldPlace kPlace = {.column = 24, .width = 8};
    Real48 pointCount = work.pointCount;
    kit::FormWindow form(work.screen, {22, 5, 35, 3});
    form.AddInputField(startPrompt, range.start, kPlace);
    form.WindowNewLine();
    form.AddInputField(endPrompt, range.end, kPlace);
    form.WindowNewLine();
    form.AddInputField("Кол-во точек вывода"_cp, pointCount, kPlace);
    form.RunFormDialog();
    // The lower bound of 1 matters, because the tabulation divides by this count.
    work.pointCount = kit::GetIntField(pointCount, 1, kMostPoints);
}

/// Any other key was typed ahead for what comes after the table, and stays unread.
bool TakeEsc(kit::Screen& screen) {
    // The key is only peeked at first; it is taken from the queue once it is known to be Esc.
    if (screen.PeekKey(Now(screen.Cells())) != key::Esc) return false;
    screen.GetKey();
    return true;
}

/// Lists each value, until Esc stops the table.
template <typename Value>
TableListener<Value> Listing(kit::Screen& screen, kit::ColumnList& list,
                             Text (*lineOf)(const Value&)) {
    // The listener holds references to the screen and the list, so it must not outlive them. Here
    // it is used only during the tabulating call.
    return [&screen, &list, lineOf](const Value& value) {
        // Esc is noticed before the line is written, but the line is still listed, because the
        // value has already joined the table. The list and the stored table thus end at the same
        // value.
        const bool stopped = TakeEsc(screen);
        list.PutListLine(lineOf(value));
        return !stopped;
    };
}

}  // namespace

void RunStepResponseTable(Workspace& work) {
    // Asked before the form, so that nobody types a range for a function that has no response.
    const auto response = RequireStepResponse(work);
    if (!response) return;
    AskRange(work, work.times, "Начальное время (с)"_cp, "Длит. процесса (с) "_cp);
    kit::ColumnList list(work.screen, kStepHeading, kStepColumnWidth);
    // The new table replaces the old one when the call returns, also when Esc cut it short. The
    // summary below then describes just the values computed.
    work.stepTable = TabulateStepResponse(*response, work.times, work.pointCount,
                                          Listing(work.screen, list, StepLine));
    for (const Text& line : StepSummary(*work.stepTable)) list.PutListLine(line);
}

void RunFrequencyResponseTable(Workspace& work) {
    if (!RequireFunction(work)) return;
    AskRange(work, work.frequencies, "Начальная  частота "_cp, "Конечная  частота  "_cp);
    kit::ColumnList list(work.screen, kFrequencyHeading, kFrequencyColumnWidth);
    // Read before the old table is replaced. It stays the peak frequency if no amplitude exceeds
    // 0, and is 0 when there was no earlier table.
    const Real48 earlierPeak = work.frequencyTable ? work.frequencyTable->peakFrequency : 0;
    work.frequencyTable =
        TabulateFrequencyResponse(work.Function(), work.frequencies, work.pointCount, earlierPeak,
                                  Listing(work.screen, list, FrequencyLine));
    list.PutListLine(FrequencySummary(*work.frequencyTable));
}

}  // namespace v2k::dynamics
