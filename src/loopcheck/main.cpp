// V2Kkont: shows how far the drive is from the boundaries of the elasticity conditions.
#include "loopcheck/plot.h"
#include "platform/program.h"
#include "synthesis/data_menu.h"
#include "synthesis/drive_file.h"
#include "synthesis/info_pages.h"
#include "synthesis/windows.h"
#include "synthesis/work_files.h"

namespace v2k::loopcheck {
namespace {

using namespace synthesis;

struct Analysis {
    TextLiteral title;
    ConditionTest main;
    /// May be null.
    ConditionTest additional;
    Orientation orientation;
};

/// In the order of the items of the dialog.
constexpr std::array<Analysis, 5> kAnalyses = {{
    {"Контур тока: 2-ое условие"_cp, CurrentLoopMain2, CurrentLoopAdditional2,
     Orientation::HoldsAbove},
    {"Контур тока: 3-ое условие"_cp, CurrentLoopMain3, CurrentLoopAdditional3,
     Orientation::HoldsBelow},
    {"Контур скорости: 2-ое условие"_cp, SpeedLoopMain2, SpeedLoopAdditional2,
     Orientation::HoldsAbove},
    {"Контур скорости: 3-ое условие"_cp, SpeedLoopMain3, SpeedLoopAdditional3,
     Orientation::HoldsBelow},
    {"Общие условия пренебрежения влиянием упругости"_cp, ElasticityNegligible, nullptr,
     Orientation::HoldsAbove},
}};

struct LoopCheck {
    DriveData drive;
    PlotRanges ranges;
    // The items chosen last.
    int menuItem = 0;
    int analysisItem = 0;
};

OrRefusal<BoundaryCurve> ComputeWithProgress(ScreenContext& screen, const LoopCheck& check,
                                             ConditionTest test, Orientation orientation) {
    constexpr int kStepsPerMark = 15;
    if (test == nullptr) return BoundaryCurve();
    const TextWindow window(screen, {.x = 13, .width = 17, .height = 1}, "Расчет"_cp);
    return ComputeBoundaryCurve(check.drive.params, check.ranges, test, orientation,
                                [&screen](int step) {
                                    if (step % kStepsPerMark == 0)
                                        Write(screen, Text(1, kProgressMark));
                                });
}

OrRefusal<Plot> ComputePlot(ScreenContext& screen, const LoopCheck& check,
                            const Analysis& analysis) {
    const auto model = DeriveDriveModel(check.drive.params);
    if (!model) return model.Error();
    const auto main = ComputeWithProgress(screen, check, analysis.main, analysis.orientation);
    if (!main) return main.Error();
    const auto additional =
        ComputeWithProgress(screen, check, analysis.additional, analysis.orientation);
    if (!additional) return additional.Error();
    return Plot{analysis.title, check.ranges, *model, *main, *additional};
}

Text AnalysisDialogText() {
    const Text conditions =
        Item("2-е условие"_cp) + Blanks(4) + Item("3-е условие"_cp) + Blanks(4) + kNewLine;
    return "Контур тока:\r\n"_cp + conditions + "Контур скорости:\r\n"_cp + conditions + "\n  "_cp +
           Item("Общие условия пренебрежения"_cp) + "\r\n      Влиянием упругости"_cp;
}

/// Asks for the data and the condition until there is something to plot, or the user gives up.
std::optional<Plot> PreparePlot(ScreenContext& screen, LoopCheck& check) {
    while (true) {
        EditDriveData(screen, check.drive, &check.ranges);
        DialogWindow dialog(screen, {15, 4, 50, 8}, "Анализ и графики"_cp);
        dialog.WriteDialogText(AnalysisDialogText());
        check.analysisItem = dialog.RunDialog(check.analysisItem);
        if (check.analysisItem == kCancelled) return std::nullopt;
        const auto plot = ComputePlot(screen, check, kAnalyses.at(check.analysisItem - 1));
        if (Succeeded(screen, plot)) return *plot;
    }
}

/// The data goes back through the file of the command line, whatever was loaded or saved since.
/// When it cannot, the user may still leave without it.
bool HandBack(ScreenContext& screen, const Path& file, const DriveData& drive) {
    return Written(screen, StoreDrive(file, drive)) || ConfirmQuit(screen, /*losesData=*/true);
}

/// True for an analysis, false for the end of the work.
bool MainMenu(ScreenContext& screen, LoopCheck& check, const std::function<bool()>& mayLeave) {
    enum { kAnalyse = 1, kData, kInformation, kQuit };
    Menu menu(
        screen, {10, 7, 17, 4}, "Гл. меню"_cp,
        {"Анализ и графики"_cp, "Ввод/вывод данных"_cp, "   Информация"_cp, "Окончить работу"_cp});
    while (true) {
        switch (menu.Choose(check.menuItem)) {
            case kAnalyse: return true;
            case kData: DriveDataMenu(screen, check.drive, &check.ranges); break;
            case kInformation: ShowInfoText(screen, "V2Kkont.txt", 0); break;
            case kQuit:
                if (mayLeave()) return false;
        }
    }
}

int LoopCheckMain(ScreenContext& screen, const Arguments& arguments) {
    if (arguments.size() != 1) return RefuseCommandLine("V2Kkont");
    ClearDesktop(screen);
    const Path file = arguments[0];
    const auto loaded = LoadStartData(screen, file);
    LoopCheck check = {.drive = loaded.value_or(DriveData())};
    const auto mayLeave = [&] {
        // A file that could not be read is not replaced by mere defaults.
        return (!loaded && check.drive == DriveData()) || HandBack(screen, file, check.drive);
    };
    while (MainMenu(screen, check, mayLeave)) {
        if (const auto plot = PreparePlot(screen, check)) ShowPlot(screen, *plot);
        ClearDesktop(screen);
    }
    return 0;
}

}  // namespace
}  // namespace v2k::loopcheck

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::loopcheck::LoopCheckMain); }
