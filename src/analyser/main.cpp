// Lodvin, the scheme analyser: Lodvin [scheme name without extension [graphics mode 1 or 2]]
#include <algorithm>
#include <array>

#include "analyser/file_commands.h"
#include "analyser/graphs.h"
#include "analyser/messages.h"
#include "analyser/results_form.h"
#include "analyser/scheme_editor.h"
#include "analyser/scheme_tables.h"
#include "platform/program.h"
#include "toolkit/graphics_mode.h"
#include "toolkit/menu_bar.h"
#include "toolkit/message_box.h"

namespace v2k::analyser {
namespace {

/// The numbers of the items of MainMenu(). The launcher's queued keys count on their order.
enum Command {
    // Cancelling the menu gives this same number, which is how Esc leads back to the editor.
    // MainMenu has no item for it, so its first item is kSignOn.
    kEdit = kCancelled,
    kSignOn,
    kFileMenu,
    kLoad,
    kSave,
    kExportText,
    kPrint,
    kClear,
    kLoadFont,
    kTableMenu,
    kMainTable,
    kTypesTable,
    kAnalyse,
    kGraphs,
    kExit,
};

// A heading takes a number of its own before the items under it: Файл is kFileMenu, Чтение is
// kLoad, and Таблица follows Шрифт. An item added here needs its enumerator at the same place in
// Command.
std::vector<MenuNode> MainMenu() {
    return {{"Ё"_cp, " Сообщение о программе Lodvin"_cp},
            {"Файл"_cp,
             " Файловые  операции  со  структурной  схемой"_cp,
             {{"Чтение"_cp, " Загрузка  схемы  в  программу"_cp},
              {"Запись"_cp, " Запись  схемы  на  диск"_cp},
              {"Текст"_cp, " Получение  текстового  файла  содержащего  схему"_cp},
              {"Печать"_cp, " Печать  схемы "_cp},
              {"Очистка"_cp, " Сброс  редактируемой  схемы "_cp},
              {"Шрифт"_cp, " Загрузка шрифта изображения сумматоров "_cp}}},
            {"Таблица"_cp,
             " Просмотр  таблиц"_cp,
             {{"Расчета"_cp, " Просмотр  основной  таблицы  расчета"_cp},
              {"Типов"_cp, " Редактирование  исходных  данных"_cp}}},
            {"Анализ"_cp, " Анализ  структурной  схемы"_cp},
            {"График"_cp, " Просмотр  расчитанных  графиков"_cp},
            {"Выход"_cp, " Выход  из  программы  в  систему"_cp}};
}

/// The commands after which the screen still shows the drawing and the editor's status line:
/// those that end in the editor, and "Анализ", whose windows give back what they covered.
constexpr std::array kLeavingTheEditorScreen = {kEdit, kLoad, kAnalyse};

void ShowEditorScreenAfter(ScreenContext& screen, int command, const SchemeDocument& scheme) {
    if (std::ranges::find(kLeavingTheEditorScreen, command) == kLeavingTheEditorScreen.end()) {
        ShowEditorScreen(screen, scheme);
    }
}

// The first argument is the scheme's name, so the mode is the second. Only its first character
// counts: 1 and 2 choose their modes, and anything else, an empty argument included, gets the best
// one.
VideoMode GraphicsModeOf(const Arguments& arguments) {
    if (arguments.size() < 2) return kBestGraphics;
    if (arguments[1].starts_with('1')) return VideoMode::Cga640x200;
    return arguments[1].starts_with('2') ? VideoMode::Vga640x350 : kBestGraphics;
}

// What lasts from one command to the next. The printer's callback keeps a reference to the screen,
// so the screen must outlive this object.
struct Analyser {
    explicit Analyser(ScreenContext& screen, VideoMode graphicsMode)
        : graphs{graphicsMode}, printer(screen, [&screen] { return AskToRetryPrinting(screen); }) {}

    SchemeDocument scheme;
    GraphSettings graphs;
    Printer printer;
};

/// False when the program is to end.
bool ExecuteCommand(ScreenContext& screen, int command, Analyser& analyser) {
    // The names are bound by position, so they must follow the order in which Analyser declares
    // its members, and a new member needs a name here too.
    auto& [scheme, graphs, printer] = analyser;
    switch (command) {
        case kEdit: RunSchemeEditor(screen, scheme); break;
        case kSignOn: ShowSignOn(screen); break;
        case kLoad:
            // The question comes before the chooser, so a refusal leaves the scheme alone and does
            // not enter the editor. Once past it, the editor opens even if the user then picks no
            // file or the file cannot be read.
            if (!ConfirmDiscard(screen, scheme)) break;
            LoadScheme(screen, scheme);
            RunSchemeEditor(screen, scheme);
            break;
        case kSave: SaveScheme(screen, scheme); break;
        case kExportText: ExportSchemeText(screen, scheme); break;
        case kPrint: PrintScheme(scheme, printer); break;
        case kClear:
            if (ConfirmDiscard(screen, scheme)) ClearScheme(scheme);
            break;
        case kLoadFont: LoadJunctionGlyphs(screen); break;
        case kMainTable: ShowMainTable(screen, scheme.compiled.elements); break;
        case kTypesTable: EditTypeTable(screen, scheme); break;
        case kAnalyse: RunCalculation(screen, scheme, printer); break;
        case kGraphs: ShowGraphs(screen, scheme, graphs, printer); break;
        // The confirmation is turned round: consent to leave gives false, which ends the loop in
        // AnalyserMain, and a refusal keeps the program running.
        case kExit: return !ConfirmExit(screen, scheme);
        // The headings kFileMenu and kTableMenu arrive here and do nothing.
        default: break;
    }
    return true;
}

int AnalyserMain(ScreenContext& screen, const Arguments& arguments) {
    Analyser analyser(screen, GraphicsModeOf(arguments));
    // Kept as a local for the whole run, so the line of keys lasts as long as the menu loop.
    const StatusLine keys(screen, EditorStatusLine());
    ShowEditorScreen(screen, analyser.scheme);
    if (arguments.empty()) {
        ShowSignOn(screen);
    } else {
        // The argument comes without an extension. LoadScheme hands this path to the chooser as
        // its proposal, so the name must be set before the call.
        analyser.scheme.file = arguments.front() + ".ctc";
        LoadScheme(screen, analyser.scheme);
    }
    MenuBar menu(screen, MainMenu());
    // The first command is kEdit, so the program starts in the editor and the menu opens only when
    // the user leaves it. The screen is put right after each command and before the next menu,
    // except after the one that ends the loop.
    for (int command = kEdit; ExecuteCommand(screen, command, analyser);
         command = menu.RunMainMenu()) {
        ShowEditorScreenAfter(screen, command, analyser.scheme);
    }
    return 0;
}

}  // namespace
}  // namespace v2k::analyser

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::analyser::AnalyserMain); }
