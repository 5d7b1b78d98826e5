/*
 * Checks what a command needs before it runs. The checks build on one another, from the function
 * to the response to the table, and the first that fails shows its message and makes the others
 * fail silently.
 */
#include "dynamics/workspace.h"

namespace v2k::dynamics {

bool RequireFunction(Workspace& work) {
    if (work.Function().HasDenominator()) return true;
    kit::ShowMessage(work.screen,
                     "Передаточная функция не задана: знаменатель равен нулю.\n"
                     "Загрузите ее (Чтение) или введите (Данные)."_cp);
    return false;
}

std::optional<StepResponse> RequireStepResponse(Workspace& work) {
    if (!RequireFunction(work)) return std::nullopt;
    if (work.stepResponse) {
        // Finishes the response held in the workspace; the caller gets a copy of it.
        CompleteStepResponse(*work.stepResponse);
        return work.stepResponse;
    }
    // Tried anew from the stored poles, which also yields the reason to show. A success is
    // returned but not stored.
    const auto response = PrepareStepResponse(work.Function(), work.poles);
    if (response) return *response;
    kit::ShowMessage(work.screen,
                     NoStepResponseText(response.Error()) + "\nИзмените функцию (Данные)."_cp);
    return std::nullopt;
}

bool RequireStepTable(Workspace& work) {
    if (work.stepTable) return true;
    // The advice to run the table is given only if that is possible; otherwise RequireStepResponse
    // has already spoken.
    if (RequireStepResponse(work)) {
        kit::ShowMessage(work.screen, "Сначала рассчитайте переходный процесс (Ф3)."_cp);
    }
    return false;
}

bool RequireFrequencyTable(Workspace& work) {
    if (work.frequencyTable) return true;
    if (RequireFunction(work)) {
        kit::ShowMessage(work.screen, "Сначала рассчитайте частотные характеристики (Ф5)."_cp);
    }
    return false;
}

}  // namespace v2k::dynamics
