// rootsweep: the roots of a polynomial, and how they move with a parameter of its coefficients.
#include "equations/ansi_screen.h"
#include "equations/number_texts.h"
#include "equations/root_plane.h"
#include "equations/sweep_forms.h"
#include "equations/sweep_texts.h"
#include "kit/boxes.h"
#include "platform/input.h"
#include "platform/program.h"

namespace v2k::equations {
namespace {

constexpr int kExitDone = 0;
/// This many steps pass before anyone can react to them.
constexpr int kUnwatchedSteps = 200;

Text FieldText(Real48 value) { return FormatRealCompact(value, 11); }

/// Keys typed ahead stay for the graph and the forms, an Esc among them too. A sweep long enough to
/// be watched reads them: Esc gets past the keys before it, and another key is dropped, so that it
/// cannot close the final graph before anyone has seen it.
bool Interrupted(kit::Screen& screen, const Sweep& sweep) {
    const auto next = screen.PeekKey(Now(screen.Cells()));
    if (next == key::Esc) return DropInputThrough(screen.Cells(), key::Esc);
    if (!next || sweep.StepsDone() <= kUnwatchedSteps) return false;
    if (DropInputThrough(screen.Cells(), key::Esc)) return true;
    PollKey(screen.Cells());
    return false;
}

AfterGraph SweepParameter(kit::Screen& screen, Printer& printer, Sweep sweep) {
    while (!sweep.Finished()) {
        sweep.ComputeRoots();
        screen.PutString(EchoText(sweep));
        if (!sweep.Input().DependsOnX() || !Interrupted(screen, sweep)) continue;
        const AfterGraph next = ShowRootPlane(screen, printer, sweep);
        if (next != AfterGraph::GoOn) return next;
    }
    return ShowRootPlane(screen, printer, sweep);
}

int SweepMain(ScreenContext& cells, const Arguments& /*unused*/) {
    AnsiScreen screen(cells, FieldText);
    Printer printer(screen.Cells(), [&] { return kit::AskToRetryPrinting(screen); });
    screen.SetColors(Colors(kBrown, kGreen));
    screen.Clear();
    screen.PutString("rootsweep: корни многочлена с параметром"_cp + kNewLine);
    ParametricPolynomial input;
    do {
        EditPolynomial(screen, input);
    } while (SweepParameter(screen, printer, Sweep(input)) != AfterGraph::Quit);
    return kExitDone;
}

}  // namespace
}  // namespace v2k::equations

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::equations::SweepMain); }
