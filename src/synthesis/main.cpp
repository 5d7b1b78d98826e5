// V2K: the drive's data, the tuning of its regulators, and the way to the other programs.
#include "platform/program.h"
#include "protocol/protocol.h"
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

Exit Perform(ScreenContext& screen, int item, DriveData& drive, Choices& remembered) {
    switch (item) {
        case kData: DriveDataMenu(screen, drive); break;
        case kReport: CalculationReport(screen, drive, remembered.report); break;
        case kSettings: SettingsMenu(screen, drive, remembered.settings); break;
        case kAnalyser: return AnalyserMenu(screen, drive, remembered.analyser);
        case kDynamics: return TransferFunctionMenu(screen, drive);
        case kLoopCheck: return SaveAndExit(screen, drive, kExitLoopCheck);
        case kInformation: ShowInfoText(screen, kInfoFile, 1); break;
        case kQuit: return ConfirmQuit(screen) ? Exit(kExitQuit) : std::nullopt;
    }
    return std::nullopt;
}

/// Stays open for every item but the system calculation, for which it returns without an exit.
Exit MainMenu(ScreenContext& screen, DriveData& drive, Choices& remembered) {
    Menu menu(
        screen, {10, 7, 30, 9}, "Главное меню"_cp,
        {"Расчет параметров системы"_cp, "Ввод/вывод данных"_cp, "Вывод результатов расчета"_cp,
         "Изменить настройки регуляторов"_cp, "Выход в программу LODVIN"_cp,
         "Выход в программу HOLTAV"_cp, "Выход в программу V2KKONT"_cp, Blanks(8) + "Информация"_cp,
         Blanks(5) + "Окончить работу"_cp});
    while (menu.Choose(remembered.main) != kCalculate) {
        if (const Exit exit = Perform(screen, remembered.main, drive, remembered)) return exit;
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

bool IsBetweenPasses(Mode mode) {
    return mode == Mode::TwoMassReference || mode == Mode::FeedbackReference;
}

Exit Resume(ScreenContext& screen, Mode mode, const DriveData& drive, const Path& dataFile) {
    switch (mode) {
        case Mode::TwoMassReference:
            return StartReferencePass(screen, drive, dataFile, kExitTwoMassReferencePass);
        case Mode::FeedbackReference:
            return StartReferencePass(screen, drive, dataFile, kExitFeedbackReferencePass);
        case Mode::TransferFunctionMenu: return TransferFunctionMenu(screen, drive);
        case Mode::FirstStart: ShowInfoText(screen, kInfoFile, 0); break;
        case Mode::MainMenu: break;
    }
    return std::nullopt;
}

int SynthesisMain(ScreenContext& screen, const Arguments& arguments) {
    const auto mode = StartModeOf(arguments);
    if (!mode) return RefuseCommandLine("V2K");
    ClearDesktop(screen);
    const Path dataFile = arguments[0];
    const auto loaded = ReadStartData(dataFile);
    // Between the passes of the automatic mode nothing is shown. The main menu that the launcher
    // starts after this code reads the file again, and tells why it cannot.
    if (!loaded && IsBetweenPasses(*mode)) return kExitUnreadableData;
    if (!loaded) ReportUnreadable(screen, dataFile, loaded.Error());
    DriveData drive = loaded ? *loaded : DriveData();
    // The defaults are not the drive that the work under way was begun for.
    if (const Exit exit = loaded ? Resume(screen, *mode, drive, dataFile) : std::nullopt)
        return *exit;
    for (Choices remembered;;) {
        if (const Exit exit = MainMenu(screen, drive, remembered)) return *exit;
        SystemCalculation(screen, drive, remembered.settings);
    }
}

}  // namespace
}  // namespace v2k::synthesis

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::synthesis::SynthesisMain); }
