// The printouts, and the dialog that sets the printer up.
#include "dynamics/commands.h"
#include "dynamics/report_lines.h"
#include "kit/form_window.h"
#include "numeric/analytic_text.h"

namespace v2k::dynamics {
namespace {

constexpr int kTallestLine = 30;
constexpr std::size_t kLongestSample = 31;

/// The lines are made beforehand: a hot key in the retry box may replace the table.
void Print(Workspace& work, const Lines& lines) {
    // The lines come without line ends, and each gets its own here.
    for (const Text& line : lines) work.printer.PrintText(line + kNewLine);
}

/// Gives the sample line.
Text AskPrinterSettings(kit::Screen& screen, PrinterSettings& settings) {
    // The mode and the line height are edited in copies, since the form works on an int and a
    // Real48, and are written back after the dialog. The two check boxes work on the settings
    // directly.
    int mode = static_cast<int>(settings.mode);
    Real48 lineHeight = settings.lineHeight;
    Text sample;
    kit::FormWindow form(screen, {20, 7, 40, 7}, "Режим печати"_cp);
    form.WindowGotoXY(1, 2);
    form.AddRadioGroup({"Нормальный"_cp, "Сжатый"_cp, "Выделенный"_cp}, mode);
    form.AddCheckBox("За два прохода"_cp, settings.doubleStrike);
    form.WindowGotoXY(16, 3);
    form.AddCheckBox("Пропорциональная"_cp, settings.proportional);
    form.WindowGotoXY(21, 4);
    form.AddInputField("Высота строки"_cp, lineHeight, {.column = -4, .width = 3});
    form.WindowGotoXY(1, 6);
    form.AddInputField("Проба"_cp, sample, {.column = 7, .width = 10});
    form.RunFormDialog();
    settings.mode = static_cast<PrintMode>(mode);
    // The typed height is taken back as a whole number, with 1 and 30 as its bounds.
    settings.lineHeight = kit::GetIntField(lineHeight, 1, kTallestLine);
    // A shorter sample is kept whole, and an empty one stays empty.
    return sample.substr(0, kLongestSample);
}

}  // namespace

void PrintFunction(Workspace& work) {
    if (RequireFunction(work)) Print(work, FunctionPrintout(work.Function()));
}

void PrintPoles(Workspace& work) {
    if (RequireFunction(work)) Print(work, PolesPrintout(work.poles));
}

void PrintStepTable(Workspace& work) {
    if (RequireStepTable(work)) Print(work, StepPrintout(*work.stepTable));
}

void PrintAnalyticStepResponse(Workspace& work) {
    // An existing table is enough. The text is made from the response stored in it, not from the
    // current function, so it agrees with the printed h(t).
    if (!RequireStepTable(work)) return;
    auto [lines, seriesEnd] = AnalyticPrintoutLines(work.stepTable->response);
    // The closing line is added only when the analytic text reports a series end.
    if (seriesEnd) lines.push_back(SeriesEndText(*seriesEnd));
    Print(work, lines);
}

void PrintFrequencyTable(Workspace& work) {
    if (RequireFrequencyTable(work)) Print(work, FrequencyPrintout(*work.frequencyTable));
}

void PrintSetupDialog(Workspace& work) {
    const Text sample = AskPrinterSettings(work.screen, work.printer.settings);
    // The sample is sent only if the setup went through, and 0 from Send means success. An empty
    // sample still sends a line end. If either step fails the message appears, but the new
    // settings stay in force, as the dialog has already stored them.
    if (work.printer.PrinterSetup() && work.printer.Send(BytesOf(sample + kNewLine)) == 0) return;
    kit::ShowMessage(work.screen, "Принтер не принял настройку.\nПроверьте его и повторите."_cp);
}

}  // namespace v2k::dynamics
