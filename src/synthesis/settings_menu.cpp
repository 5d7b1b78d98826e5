#include "synthesis/settings_menu.h"

#include "synthesis/data_menu.h"
#include "synthesis/element_dialog.h"
#include "synthesis/warnings.h"
#include "toolkit/wait_key.h"

namespace v2k::synthesis {
namespace {

constexpr int kPlainTunings = 5;

void ShowTuningProgress() {
    constexpr Duration kGlance = std::chrono::milliseconds(500);
    const TextWindow window({.x = 20, .width = 20, .height = 1}, "Настраиваем..."_cp);
    Pause(kGlance);
    Write(TheScreen(), Text(19, kProgressMark));
    Pause(kGlance);
}

void TryTuning(DriveData& drive, Tuning tuning) {
    const auto model = DeriveDriveModel(drive.params);
    if (!Succeeded(model) || !AdmitTuning(Assess(tuning, *model))) return;
    const auto tuned = Tune(drive, tuning);
    if (!Succeeded(tuned)) return;
    drive = *tuned;
    ShowTuningProgress();
}

void FeedbackMenu(DriveData& drive, int& remembered) {
    // The title has the word that all the names begin with.
    const auto name = [](FeedbackKind kind) { return Text(FeedbackName(kind).substr(2)); };
    Menu menu({20, 17, 42, 3}, "Обратная связь по..."_cp,
              {name(FeedbackKind::MotorSpeed), name(FeedbackKind::OutputSpeed),
               name(FeedbackKind::OutputSpeedTwice)});
    while (const int item = menu.Choose(remembered)) {
        TryTuning(drive, kAllTunings.at(kPlainTunings + item - 1));
    }
}

void ElementMenu(DriveData& drive, int& remembered) {
    Menu menu({58, 10, 20, 3}, "Исследуем..."_cp,
              {"Звено обратной связи"_cp, "Регулятор тока"_cp, "Регулятор скорости"_cp});
    while (const int item = menu.Choose(remembered)) {
        ExamineElement(drive, static_cast<Circuit>(item));
    }
}

void WritePrompt(const TextWindow& window, TextView prompt) {
    WriteAt(TheScreen(), window.ToScreen({1, window.Interior().height}), prompt,
            Colors(ForeOf(TextAttr(TheScreen())), kBlue));
}

}  // namespace

void SettingsMenu(DriveData& drive, SettingsChoices& remembered) {
    enum { kFeedbacks = kPlainTunings + 1, kElements };
    const auto calculated = CalculateDrive(drive);
    if (!Succeeded(calculated)) return;
    drive = calculated->data;
    Menu menu({58, 2, 21, 7}, "Меню настроек"_cp,
              {"Настройки по оптимуму"_cp, "Настройки по пункту 1"_cp, "Настройки по пункту 2"_cp,
               "Настройки по пункту 3"_cp, "Настройки по пункту 4"_cp, "Обратные связи"_cp,
               "Реальные элементы"_cp});
    while (const int item = menu.Choose(remembered.tuning)) {
        switch (item) {
            case kFeedbacks: FeedbackMenu(drive, remembered.feedback); break;
            case kElements: ElementMenu(drive, remembered.circuit); break;
            default: TryTuning(drive, kAllTunings.at(item - 1));
        }
    }
}

void SystemCalculation(DriveData& drive, SettingsChoices& remembered) {
    EditDriveData(drive);
    const auto model = DeriveDriveModel(drive.params);
    if (!Succeeded(model)) return;

    Lines findings = AnalysisParams(*model);
    Append(findings, ConditionTable(*model));
    const TextWindow analysis(FittedTo({2, 2, 39, 19}, findings), "Анализ системы"_cp);
    WriteLines(analysis, findings);

    const Lines advice = Recommendation(model->gamma);
    const TextWindow recommendation(FittedTo({28, 18, 50, 6}, advice, 1), "Рекомендация"_cp);
    WriteLines(recommendation, advice);
    WritePrompt(recommendation, "Выберите в \"Меню Настроек\" соответствующий пункт."_cp);
    SettingsMenu(drive, remembered);
    WritePrompt(recommendation, Blanks(11) + kPressAnyKey + Blanks(11));
    WaitAnyKey();
}

}  // namespace v2k::synthesis
