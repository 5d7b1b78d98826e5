// Holtav: the poles, the responses and the graphs of one transfer function.
#include "dynamics/commands.h"
#include "kit/menu_bar.h"
#include "platform/program.h"
#include "toolkit/file_messages.h"

namespace v2k::dynamics {
namespace {

using kit::MenuItem;
using kit::SubMenu;

constexpr int kExitCode = 1;
constexpr Attribute kDesktop = Colors(kYellow, kBlue);
constexpr Point kMenuBar = {16, 1};
constexpr Point kSignOn = {18, 1};

// These numbers tie the items of Menu to the cases of ExecuteMenuCommand. A new command needs
// both: an item whose number has no case does nothing when it is chosen.
enum Command {
    kLoad = 1,
    kEdit = 2,
    kQuit = 10,
    kStepTable = 11,
    kFrequencyTable = 12,
    kPolesGraph = 20,
    kStepGraph = 21,
    kStepAndAmplitudeGraphs = 22,
    kAmplitudeAndPhaseGraphs = 23,
    kLocusGraph = 24,
    kLogAmplitudeGraph = 25,
    kPrintFunction = 31,
    kPrintStepTable = 32,
    kPrintFrequencyTable = 33,
    kPrintSetup = 34,
    kPrintPoles = 35,
    kPrintAnalytic = 36,
};

// The number in each item is what RunMenuBar gives back or what the hot key callback receives. The
// hints and messages elsewhere name Ф3 and Ф5 in their text, so moving those two keys means
// changing these texts as well.
std::vector<MenuNode> Menu() {
    return {
        MenuItem("Чтение "_cp, kLoad, "Загрузка передаточной с диска"_cp),
        MenuItem("Данные "_cp, kEdit, "Изменение передаточной функции"_cp),
        SubMenu("Расчет "_cp, "Расчет h(t),A(w),f(w),L(w)"_cp,
                {
                    MenuItem("Переходную"_cp, kStepTable, "Pасчет переходного процесса h(t)"_cp,
                             key::F3, "Ф3"_cp),
                    MenuItem("Частотные"_cp, kFrequencyTable,
                             "Расчет частотных характеристик A(w),f(w)"_cp, key::F5, "Ф5"_cp),
                }),
        SubMenu(
            "График "_cp, "Вывод графиков расчeта"_cp,
            {
                MenuItem("Корней"_cp, kPolesGraph,
                         "Расположение корней передаточной на комплексной плоскости"_cp, key::F2,
                         "Ф2"_cp),
                MenuItem("h(t)"_cp, kStepGraph, "График переходного процесса"_cp, key::F4, "Ф4"_cp),
                MenuItem("h(t) и A(w)"_cp, kStepAndAmplitudeGraphs, "Графики переходной и АЧХ"_cp),
                MenuItem("A(w) и f(w)"_cp, kAmplitudeAndPhaseGraphs, "Графики АЧХ и ФЧХ"_cp,
                         key::F6, "Ф6"_cp),
                MenuItem("AФХ"_cp, kLocusGraph,
                         "График амплитудно фазовой частотной характеристики"_cp, key::F8, "Ф8"_cp),
                MenuItem("L(w)"_cp, kLogAmplitudeGraph, "График ЛАЧХ"_cp, key::F7, "Ф7"_cp),
            }),
        SubMenu(
            "Печать "_cp, "Печать результатов работы"_cp,
            {
                MenuItem("Данные"_cp, kPrintFunction, "Печать исходных данных"_cp),
                MenuItem("Корни"_cp, kPrintPoles, "Печать корней передаточной"_cp),
                MenuItem("h(t)"_cp, kPrintStepTable, "Печать переходного процесса"_cp),
                MenuItem("f(t)"_cp, kPrintAnalytic, "Печать функции переходного процесса"_cp),
                MenuItem("A(w),f(w)"_cp, kPrintFrequencyTable, "Печать частотных характеристик"_cp),
                MenuItem("Настройка"_cp, kPrintSetup, "Выбор характеристик печати"_cp),
            }),
        MenuItem("Выход "_cp, kQuit, "Выход из программы в систему"_cp),
    };
}

// Both ways to a command end here: the menu loop in DynamicsMain and, for a hot key, ExecuteAside.
// The commands check for themselves whether they have what they need, so any of them may be called
// at any time.
void ExecuteMenuCommand(Workspace& work, int command) {
    switch (command) {
        case kLoad: ChooseTransferFunction(work); break;
        case kEdit: EditTransferFunction(work); break;
        case kStepTable: RunStepResponseTable(work); break;
        case kFrequencyTable: RunFrequencyResponseTable(work); break;
        case kPolesGraph: ShowPolesGraph(work); break;
        case kStepGraph: ShowStepGraph(work); break;
        case kStepAndAmplitudeGraphs: ShowStepAndAmplitudeGraphs(work); break;
        case kAmplitudeAndPhaseGraphs: ShowAmplitudeAndPhaseGraphs(work); break;
        case kLocusGraph: ShowLocusGraph(work); break;
        case kLogAmplitudeGraph: ShowLogAmplitudeGraph(work); break;
        case kPrintFunction: PrintFunction(work); break;
        case kPrintStepTable: PrintStepTable(work); break;
        case kPrintFrequencyTable: PrintFrequencyTable(work); break;
        case kPrintSetup: PrintSetupDialog(work); break;
        case kPrintPoles: PrintPoles(work); break;
        case kPrintAnalytic: PrintAnalyticStepResponse(work); break;
        // kQuit has no case, because the menu loop tests for it first. Should it arrive through
        // ExecuteAside, it is ignored and the program goes on.
        default: break;
    }
    // A cancelled printout counts for one command. Without this reset the flag would still be set
    // when the next command prints.
    work.printer.settings.cancelled = false;
}

/// A missing file is no news: the launcher names a file that does not exist to ask for no
/// function. Any other failure is told, so that what is wrong with the file is not left to guess.
void LoadNamedTransferFunction(Workspace& work, const Path& path) {
    const std::error_code error = LoadTransferFunction(work, path);
    // Comparing with std::errc matches the general condition, so a system's own code for a missing
    // file is recognised too.
    if (error && error != std::errc::no_such_file_or_directory) {
        kit::ShowMessage(work.screen, ReadFailureText(path, error));
    }
}

/// A hot key pressed inside a dialog: the command gets a screen of its own, and a table stays on it
/// until the user has read it.
void ExecuteAside(Workspace& work, int command) {
    // Two pictures of the whole screen are taken: this one is put back at the end, and `blank`
    // serves to tell whether the command has left anything to read.
    const SavedRect dialog = SaveScreenRect(work.screen.Cells(), kWholeScreen);
    work.screen.SetColors(kDesktop);
    work.screen.Clear();
    // Taken after the clearing, in the desktop colours, so it is what the screen looks like if the
    // command writes nothing or tidies up after itself.
    const SavedRect blank = SaveScreenRect(work.screen.Cells(), kWholeScreen);
    ExecuteMenuCommand(work, command);
    // A listed table makes the cells differ, and the user is asked for a key. A graph has had its
    // own key and ends with a cleared screen, so it normally brings no second wait.
    if (SaveScreenRect(work.screen.Cells(), kWholeScreen).cells != blank.cells) {
        kit::ShowHelpLine(work.screen, "Нажмите любую клавишу"_cp);
        // The key serves only to go on; its value is dropped and does not reach the dialog.
        work.screen.GetKey();
    }
    // This must come last, after the key, or the dialog would cover the table before it was read.
    RestoreScreenRect(work.screen.Cells(), dialog, kWholeScreen.TopLeft());
}

int DynamicsMain(ScreenContext& screen, const Arguments& arguments) {
    // Declared before the menu because the menu's screen and its callback both refer to it. Locals
    // are destroyed in reverse order, so `work` outlives them.
    Workspace work(screen);
    kit::MenuBar menu(work.screen, kMenuBar, Menu(),
                      [&](int command) { ExecuteAside(work, command); });
    work.screen.SetColors(kDesktop);
    work.screen.Clear();
    work.screen.MoveCursor(kSignOn);
    work.screen.PutString("Holtav: динамика передаточной функции"_cp);
    // Only the first argument counts. It is loaded after the sign-on is drawn, so that a message
    // about a failure appears over a finished screen, and before the menu runs, so that the first
    // command already finds the function.
    if (!arguments.empty()) LoadNamedTransferFunction(work, arguments.front());
    // The menu is run anew after each command. Choosing kQuit ends the loop before anything is
    // executed.
    for (int command = menu.RunMenuBar(); command != kQuit; command = menu.RunMenuBar()) {
        ExecuteMenuCommand(work, command);
    }
    return kExitCode;
}

}  // namespace
}  // namespace v2k::dynamics

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::dynamics::DynamicsMain); }
