// V2K: the drive's data, the tuning of its regulators, and the way to the other programs.
#include "launcher/protocol.h"
#include "platform/program.h"
#include "synthesis/data_menu.h"
#include "synthesis/exits.h"
#include "synthesis/info_pages.h"
#include "synthesis/report_menu.h"
#include "synthesis/settings_menu.h"
#include "synthesis/windows.h"

namespace v2k::synthesis {
namespace {

using namespace protocol;
using Mode = SynthesisStartMode;

constexpr const char* kInfoFile = "V2K.txt";

enum MainItem {
    kCalculate = 1,
    kData,
    kReport,
    kSettings,
    kAnalyser,
    kDynamics,
    kLoopCheck,
    kInformation,
    kQuit,
};

/// The item chosen last in each menu.
struct Choices {
    int main = 0;
    int report = 0;
    int analyser = 0;
    SettingsChoices settings;
};

Exit Perform(int item, DriveData& drive, Choices& remembered) {
    switch (item) {
        case kData: DriveDataMenu(drive); break;
        case kReport: CalculationReport(drive, remembered.report); break;
        case kSettings: SettingsMenu(drive, remembered.settings); break;
        case kAnalyser: return AnalyserMenu(drive, remembered.analyser);
        case kDynamics: return TransferFunctionMenu(drive);
        case kLoopCheck: return SaveAndExit(drive, kExitLoopCheck);
        case kInformation: ShowInfoText(kInfoFile, 1); break;
        case kQuit: return ConfirmQuit() ? Exit(kExitQuit) : std::nullopt;
    }
    return std::nullopt;
}

/// Stays open for every item but the system calculation, for which it returns without an exit.
Exit MainMenu(DriveData& drive, Choices& remembered) {
    Menu menu(
        {10, 7, 30, 9}, "Главное меню"_cp,
        {"Расчет параметров системы"_cp, "Ввод/вывод данных"_cp, "Вывод результатов расчета"_cp,
         "Изменить настройки регуляторов"_cp, "Выход в программу LODVIN"_cp,
         "Выход в программу HOLTAV"_cp, "Выход в программу V2KKONT"_cp, Blanks(8) + "Информация"_cp,
         Blanks(5) + "Окончить работу"_cp});
    while (menu.Choose(remembered.main) != kCalculate) {
        if (const Exit exit = Perform(remembered.main, drive, remembered)) return exit;
    }
    return std::nullopt;
}

std::optional<Mode> StartModeOf(const Arguments& arguments) {
    if (arguments.size() != 2) return std::nullopt;
    for (const Mode mode : {Mode::FirstStart, Mode::MainMenu, Mode::TransferFunctionMenu,
                            Mode::TwoMassReference, Mode::FeedbackReference}) {
        if (arguments[1].starts_with(static_cast<char>(mode))) return mode;
    }
    return std::nullopt;
}

Exit Resume(Mode mode, const DriveData& drive, const Path& dataFile) {
    switch (mode) {
        case Mode::TwoMassReference:
            return StartReferencePass(drive, dataFile, kExitTwoMassReferencePass);
        case Mode::FeedbackReference:
            return StartReferencePass(drive, dataFile, kExitFeedbackReferencePass);
        case Mode::TransferFunctionMenu: return TransferFunctionMenu(drive);
        case Mode::FirstStart: ShowInfoText(kInfoFile, 0); break;
        case Mode::MainMenu: break;
    }
    return std::nullopt;
}

int SynthesisMain(const Arguments& arguments) {
    const auto mode = StartModeOf(arguments);
    if (!mode) return RefuseCommandLine("V2K");
    ClearDesktop();
    const auto loaded = LoadStartData(arguments[0]);
    DriveData drive = loaded.value_or(DriveData());
    // The defaults are not the drive that the work under way was begun for.
    if (const Exit exit = loaded ? Resume(*mode, drive, arguments[0]) : std::nullopt) return *exit;
    for (Choices remembered;;) {
        if (const Exit exit = MainMenu(drive, remembered)) return *exit;
        SystemCalculation(drive, remembered.settings);
    }
}

}  // namespace
}  // namespace v2k::synthesis

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::synthesis::SynthesisMain); }
