/*
 * Runs the menus in which the user picks a tuning, and the guided calculation that puts them
 * beside an analysis. A choice passes through TryTuning, which has it admitted and computed before
 * it replaces the drive. The drive is shared by reference through all the menus, so each tuning
 * starts from what the one before left. The remembered choices belong to the caller and outlive
 * the menus.
 */
#include "synthesis/settings_menu.h"

#include "synthesis/data_menu.h"
#include "synthesis/element_dialog.h"
#include "synthesis/warnings.h"
#include "toolkit/wait_key.h"

namespace v2k::synthesis {
namespace {

// The tunings without an extra feedback, which come first in kAllTunings. Menu items 1 to 5 stand
// for entries 0 to 4, and the feedbacks follow from entry 5. A new plain tuning has to change this
// count, the menu and the table together.
constexpr int kPlainTunings = 5;

// Purely for the eye: the new settings are already stored when this runs. It takes about a second,
// half before the marks appear and half after.
void ShowTuningProgress(ScreenContext& screen) {
    constexpr Duration kGlance = std::chrono::milliseconds(500);
    const TextWindow window(screen, {.x = 20, .width = 20, .height = 1}, "Настраиваем..."_cp);
    Pause(screen, kGlance);
    Write(screen, Text(19, kProgressMark));
    Pause(screen, kGlance);
}

// The drive is assigned last, so a failed model, a declined warning or a refused tuning leaves the
// earlier settings in place. The model is tested first in the condition because Assess
// dereferences it.
void TryTuning(ScreenContext& screen, DriveData& drive, Tuning tuning) {
    const auto model = DeriveDriveModel(drive.params);
    if (!Succeeded(screen, model) || !AdmitTuning(screen, Assess(tuning, *model))) return;
    const auto tuned = Tune(drive, tuning);
    if (!Succeeded(screen, tuned)) return;
    drive = *tuned;
    ShowTuningProgress(screen);
}

void FeedbackMenu(ScreenContext& screen, DriveData& drive, int& remembered) {
    // The title has the word that all the names begin with.
    const auto name = [](FeedbackKind kind) { return Text(FeedbackName(kind).substr(2)); };
    Menu menu(screen, {20, 17, 42, 3}, "Обратная связь по..."_cp,
              {name(FeedbackKind::MotorSpeed), name(FeedbackKind::OutputSpeed),
               name(FeedbackKind::OutputSpeedTwice)});
    while (const int item = menu.Choose(remembered)) {
        // Item 1 gives entry 5, Feedback1, and item 3 gives entry 7, Feedback3.
        TryTuning(screen, drive, kAllTunings.at(kPlainTunings + item - 1));
    }
}

void ElementMenu(ScreenContext& screen, DriveData& drive, int& remembered) {
    Menu menu(screen, {58, 10, 20, 3}, "Исследуем..."_cp,
              {"Звено обратной связи"_cp, "Регулятор тока"_cp, "Регулятор скорости"_cp});
    while (const int item = menu.Choose(remembered)) {
        // The item number is cast directly to Circuit, so the order of the captions has to follow
        // that enumeration.
        ExamineElement(screen, drive, static_cast<Circuit>(item));
    }
}

void WritePrompt(ScreenContext& screen, const TextWindow& window, TextView prompt) {
    WriteAt(screen, window.ToScreen({1, window.Interior().height}), prompt,
            Colors(ForeOf(TextAttr(screen)), kBlue));
}

}  // namespace

void SettingsMenu(ScreenContext& screen, DriveData& drive, SettingsChoices& remembered) {
    enum { kFeedbacks = kPlainTunings + 1, kElements };
    const auto calculated = CalculateDrive(drive);
    if (!Succeeded(screen, calculated)) return;
    // Stores the sensor resistors and optimum gains at once, even if the user then leaves without
    // choosing a tuning.
    drive = calculated->data;
    Menu menu(screen, {58, 2, 21, 7}, "Меню настроек"_cp,
              {"Настройки по оптимуму"_cp, "Настройки по пункту 1"_cp, "Настройки по пункту 2"_cp,
               "Настройки по пункту 3"_cp, "Настройки по пункту 4"_cp, "Обратные связи"_cp,
               "Реальные элементы"_cp});
    while (const int item = menu.Choose(remembered.tuning)) {
        switch (item) {
            case kFeedbacks: FeedbackMenu(screen, drive, remembered.feedback); break;
            case kElements: ElementMenu(screen, drive, remembered.circuit); break;
            default: TryTuning(screen, drive, kAllTunings.at(item - 1));
        }
    }
}

void SystemCalculation(ScreenContext& screen, DriveData& drive, SettingsChoices& remembered) {
    EditDriveData(screen, drive);
    // Derived after the form has been edited, so that the analysis describes the new parameters.
    const auto model = DeriveDriveModel(drive.params);
    if (!Succeeded(screen, model)) return;

    Lines findings = AnalysisParams(*model);
    Append(findings, ConditionTable(*model));
    const TextWindow analysis(screen, FittedTo({2, 2, 39, 19}, findings), "Анализ системы"_cp);
    WriteLines(screen, analysis, findings);

    const Lines advice = Recommendation(model->gamma);
    // The extra 1 makes room under the advice for the prompt, which WritePrompt puts on the
    // window's last inner row.
    const TextWindow recommendation(screen, FittedTo({28, 18, 50, 6}, advice, 1),
                                    "Рекомендация"_cp);
    WriteLines(screen, recommendation, advice);
    WritePrompt(screen, recommendation, "Выберите в \"Меню Настроек\" соответствующий пункт."_cp);
    // Both windows are locals and stay open around the menu, so the user can choose with the
    // analysis in view.
    SettingsMenu(screen, drive, remembered);
    // The blanks cover the ends of the prompt written on this row before.
    WritePrompt(screen, recommendation, Blanks(11) + kPressAnyKey + Blanks(11));
    WaitAnyKey(screen);
}

}  // namespace v2k::synthesis
