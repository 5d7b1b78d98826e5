// polyfit: fits a polynomial to points that the user places on a chart.
#include "platform/program.h"
#include "polyfit/fit_chart.h"
#include "polyfit/forms.h"
#include "toolkit/events.h"
#include "toolkit/message_box.h"

namespace v2k::polyfit {
namespace {

struct FitState {
    FitWindowLimits limits;
    /// Sorted by x.
    FitPointList points;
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

void FitPolynomial(FitState& state) {
    state.terms.reset();
    if (state.points.empty()) return ShowMessage("Нет точек для расчета.\nВведите точки."_cp);
    ChoosePowers(state.powers);
    const auto terms = FitLeastSquares(state.points, state.powers);
    if (!terms) return ShowMessage(RefusalText(terms.Error()));
    state.terms = *terms;
    PlotFit(state.points, *terms);
}

void ShowResults(const FitState& state) {
    if (state.terms) return ShowCoefficients(*state.terms);
    ShowMessage("Результатов нет: последний расчет не удался.\nПовторите расчет."_cp);
}

void Perform(Command command, FitState& state) {
    switch (command) {
        case Command::EnterPoints: return EditPoints(state.points, state.limits);
        case Command::EditWindowSize: return EditWindowSize(state.limits);
        case Command::RemovePoints: return state.points.clear();
        case Command::ShowPointList: return ShowPointList(state.points);
        case Command::FitPolynomial: return FitPolynomial(state);
        case Command::ShowCoefficients: return ShowResults(state);
        case Command::None:
        case Command::Quit: break;
    }
}

void FitMenu(FitState& state) {
    for (Command command = Command::None; command != Command::Quit;) {
        command = ChooseCommand(command);
        Perform(command, state);
    }
}

int FitMain(const Arguments& /*unused*/) {
    SetMouseManner(MouseManner::Immediate);
    FitState state;
    FitMenu(state);
    return 0;
}

}  // namespace
}  // namespace v2k::polyfit

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::polyfit::FitMain); }
