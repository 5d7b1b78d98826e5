// polyfit: fits a polynomial to points that the user places on a chart.
#include "platform/program.h"
#include "polyfit/fit_chart.h"
#include "polyfit/forms.h"
#include "toolkit/events.h"
#include "toolkit/message_box.h"

namespace v2k::polyfit {
namespace {

// What lasts from one menu command to the next. It lives in FitMain, so each run starts afresh.
struct FitState {
    FitWindowLimits limits;
    /// Sorted by x.
    FitPointList points;
    // No power is ticked at first; later the form opens with the choice made for the previous fit.
    PowerFlags powers{};
    /// Empty after a refused fit: those of an earlier one would pass for its result.
    std::optional<FitTerms> terms = FitTerms{};
};

Text RefusalText(Refusal refusal) {
    if (refusal == Refusal::TooFewPoints) {
        return "Для выбранных степеней мало точек с разными X.\n"
               "Добавьте точки или отметьте меньше степеней."_cp;
    }
    return "Система вырождена: на этих точках степени неразличимы.\n"
           "Раздвиньте точки по X или отметьте меньше степеней."_cp;
}

// The old terms go first, so that each early return leaves none behind. Esc in the form does not
// stop the fit: it runs with the powers as they were. With no power ticked the fit succeeds with
// all terms 0.
void FitPolynomial(ScreenContext& screen, FitState& state) {
    state.terms.reset();
    if (state.points.empty())
        return ShowMessage(screen, "Нет точек для расчета.\nВведите точки."_cp);
    ChoosePowers(screen, state.powers);
    const auto terms = FitLeastSquares(state.points, state.powers);
    if (!terms) return ShowMessage(screen, RefusalText(terms.Error()));
    state.terms = *terms;
    PlotFit(screen, state.points, *terms);
}

void ShowResults(ScreenContext& screen, const FitState& state) {
    // Before the first fit the terms are present and all 0, so the list shows zeros; the message
    // is for a fit that was refused or had no points.
    if (state.terms) return ShowCoefficients(screen, *state.terms);
    ShowMessage(screen, "Результатов нет: последний расчет не удался.\nПовторите расчет."_cp);
}

void Perform(ScreenContext& screen, Command command, FitState& state) {
    switch (command) {
        case Command::EnterPoints: return EditPoints(screen, state.points, state.limits);
        case Command::EditWindowSize: return EditWindowSize(screen, state.limits);
        // Only the points go: the limits, the powers and the terms of the last fit stay.
        case Command::RemovePoints: return state.points.clear();
        case Command::ShowPointList: return ShowPointList(screen, state.points);
        case Command::FitPolynomial: return FitPolynomial(screen, state);
        case Command::ShowCoefficients: return ShowResults(screen, state);
        case Command::None:
        case Command::Quit: break;
    }
}

// The command just carried out goes back to ChooseCommand, which opens the menu on it. Esc gives
// None, for which Perform does nothing, and the menu opens again; the loop ends on Quit alone.
void FitMenu(ScreenContext& screen, FitState& state) {
    for (Command command = Command::None; command != Command::Quit;) {
        command = ChooseCommand(screen, command);
        Perform(screen, command, state);
    }
}

int FitMain(ScreenContext& screen, const Arguments& /*unused*/) {
    SetMouseManner(screen, MouseManner::Immediate);
    FitState state;
    FitMenu(screen, state);
    return 0;
}

}  // namespace
}  // namespace v2k::polyfit

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::polyfit::FitMain); }
