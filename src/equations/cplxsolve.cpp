// cplxsolve: up to eight linear equations with complex coefficients.
#include "equations/ansi_screen.h"
#include "equations/number_texts.h"
#include "equations/system_forms.h"
#include "equations/system_texts.h"
#include "kit/boxes.h"
#include "platform/ansi.h"
#include "platform/program.h"
#include "toolkit/printer.h"

namespace v2k::equations {
namespace {

constexpr int kExitDone = 0;

// Up to seven decimals, and only those needed: 0.5 takes one. A nonzero value below 1e-7 would
// read as zero, so it goes to the exponent form.
Text FieldText(Real48 value) { return FormatAsNeeded(value, 7); }

void PrintSystemAndSolution(kit::Screen& screen, const ComplexSystem& system,
                            const std::vector<Unknown>& unknowns) {
    Printer printer(screen.Cells(), [&] { return kit::AskToRetryPrinting(screen); });
    printer.settings.mode = PrintMode::Condensed;
    printer.PrinterSetup();
    printer.PrintText(PrintoutText(system, unknowns));
}

void ShowSolution(kit::Screen& screen, const ComplexSystem& system, bool print) {
    const auto unknowns = SolveComplexSystem(system);
    screen.Clear();
    // A fault replaces the solution on the screen, and the test below then skips the printout even
    // if it was asked for.
    screen.PutString(unknowns ? SolutionText(*unknowns) : SystemFaultText(unknowns.Error()));
    if (unknowns && print) PrintSystemAndSolution(screen, system, *unknowns);
}

bool AskForAnother(kit::Screen& screen) {
    screen.PutString(kNewLine + "Еще раз?  (Y/N)"_cp);
    const Text answer = ReadAnsiLine(screen.Cells());
    // An empty line or another first character ends the program.
    return answer.starts_with('y') || answer.starts_with('Y');
}

int LinearSystemMain(ScreenContext& cells, const Arguments& /*unused*/) {
    AnsiScreen screen(cells, FieldText);
    screen.SetColors(Colors(kLightGray, kRed));
    screen.Clear();
    SizeForm sizeForm;
    ComplexSystem system;
    do {
        const int n = AskSystemSize(screen, sizeForm);
        // Only a new size replaces the system, so another round with the same n starts from the
        // numbers typed before. For n = 3 it becomes three rows of four values, the last being the
        // right-hand side.
        if (n != std::ssize(system)) system.assign(n, std::vector<ComplexValue>(n + 1));
        EditCoefficients(screen, system);
        ShowSolution(screen, system, sizeForm.print);
    } while (AskForAnother(screen));
    return kExitDone;
}

}  // namespace
}  // namespace v2k::equations

int main(int argc, char** argv) {
    return v2k::RunMain(argc, argv, v2k::equations::LinearSystemMain);
}
