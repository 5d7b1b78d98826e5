/*
 * Writes the files that the next program reads and turns the user's choice into an exit code. Each
 * way out passes through HandOver, and a failed write gives an empty Exit instead of a code.
 * AnalyserMenu writes the full set of links with the inputs of the first pass; StartReferencePass
 * later replaces the input links alone.
 */
#include "synthesis/exits.h"

#include <algorithm>

#include "numeric/transfer_function_file.h"
#include "protocol/protocol.h"
#include "synthesis/link_files.h"
#include "synthesis/windows.h"
#include "synthesis/work_files.h"

namespace v2k::synthesis {
namespace {

using namespace protocol;

// With the default empty set only the drive is stored. Otherwise the writing stops at the first
// link file that fails, and those already written stay.
bool HandOver(ScreenContext& screen, const DriveData& drive, const LinkFileSet& links = {},
              const Path& dataFile = WorkDataFile()) {
    // The drive goes first: that removes the closed current loop of the one before.
    if (!Written(screen, StoreDrive(dataFile, drive))) return false;
    // The schemes name the link files as this program spells them, so none is looked for in
    // another case.
    return std::ranges::all_of(links, [&screen](const auto& link) {
        const auto& [name, function] = link;
        const auto file = FileName::Spelled(name);
        return Written(screen, name,
                       WriteTransferFunctionFile(file, function, Durability::Scratch));
    });
}

int ChooseScheme(ScreenContext& screen) {
    return Menu(screen, {40, 10, 29, 5}, "Рассчитать схему"_cp,
                {"Одномассовую в абсолютных ед."_cp, "Одномассовую нормированную"_cp,
                 "Двухмассовую в абсолютных ед."_cp, "Двухмассовую нормированную"_cp,
                 "Двухмассовую с ОС."_cp})
        .RunDialog(0);
}

// A row has four cells: both inputs in absolute units, then both in normalised units. ResultOfCell
// relies on this number.
Text OutputRow(TextView caption) {
    const Text inputs = Item(" по Uz "_cp) + Item(" по Mc "_cp);
    return PadRight(caption, 26) + inputs + inputs + kNewLine;
}

// The rows must agree with the counts in ResultOfCell: two rows of four cells make the 8 of the
// one-mass system, four rows make the 16 of the elastic one. Two cells for the current loop and
// one for leaving without a transfer function follow.
Text TransferFunctionTable(bool withFeedback) {
    const Text outputSpeed = OutputRow("Выходная скорость"_cp);
    const Text motorTorque = OutputRow("Момент двигателя"_cp);
    Text text = "\r\nОдномассовая система          абс. ед.     норм. ед.\r\n"_cp;
    text += outputSpeed + motorTorque + kNewLine;
    text += withFeedback ? "Система с обратной связью      абс. ед.     норм. ед.\r\n"_cp
                         : "Двухмассовая система          абс. ед.     норм. ед.\r\n"_cp;
    text += outputSpeed + OutputRow("Скорость двигателя"_cp) + motorTorque +
            OutputRow("Момент  упруг. диф. М12"_cp) + kNewLine;
    text += "Идеализированный контур тока"_cp + Item("   абс. ед.   "_cp) +
            Item("   норм. ед.  "_cp) + kNewLine + kNewLine;
    return text + Item(Blanks(12) + "Выход в HOLTAV без передаточной"_cp);
}

/// The launcher's table has the results of both elastic systems; the menu shows one of the two.
int ResultOfCell(int cell, bool withFeedback) {
    constexpr int kOneMassCells = 8;
    constexpr int kElasticCells = 16;
    // Without feedback, cells up to 24 keep their number and cell 25, the current loop, becomes
    // 41. With feedback only the first 8 keep theirs: cell 9 becomes 25, and cell 25 again becomes
    // 41.
    const int lastUnshifted = withFeedback ? kOneMassCells : kOneMassCells + kElasticCells;
    return cell <= lastUnshifted ? cell : cell + kElasticCells;
}

}  // namespace

Exit SaveAndExit(ScreenContext& screen, const DriveData& drive, int code) {
    return HandOver(screen, drive) ? Exit(code) : std::nullopt;
}

Exit StartReferencePass(ScreenContext& screen, const DriveData& drive, const Path& dataFile,
                        int code) {
    // Between the passes only the weights of the inputs change, so the other links are not written
    // again.
    const bool handedOver =
        HandOver(screen, drive, InputLinks(drive.params, Pass::Reference), dataFile);
    return handedOver ? Exit(code) : std::nullopt;
}

Exit AnalyserMenu(ScreenContext& screen, DriveData& drive, int& remembered) {
    enum { kAutomatic = 1, kDialog };
    // Built before the menu opens, so a drive that is not tuned or leaves the range is refused
    // before anything is chosen or written. This success is also why the result of CalculateDrive
    // can be used below without a test: the drive has not changed in between.
    auto links = AllLinks(drive);
    if (!Succeeded(screen, links)) return std::nullopt;
    const int item = Menu(screen, {45, 13, 20, 3}, "Выход в LODVIN"_cp,
                          {"Автоматический режим"_cp, "Режим диалога"_cp, "Печать ПУТЕВОДИТЕЛЯ"_cp})
                         .Choose(remembered);
    if (item != kAutomatic && item != kDialog) return std::nullopt;
    // Handed over as the links describe it, with the optimum gains of its present parameters.
    drive = CalculateDrive(drive)->data;
    // The automatic mode begins with the load pass, the dialog mode with a step of the reference.
    links->merge(InputLinks(drive.params, item == kAutomatic ? Pass::Load : Pass::Reference));
    if (!HandOver(screen, drive, *links)) return std::nullopt;
    if (item == kDialog) return kExitScheme + ChooseScheme(screen);
    return drive.HasFeedback() ? kExitFeedbackLoadPass : kExitTwoMassLoadPass;
}

Exit TransferFunctionMenu(ScreenContext& screen, const DriveData& drive) {
    DialogWindow dialog(screen, {12, 6, 60, 14}, "Передаточные"_cp);
    dialog.WriteDialogText(TransferFunctionTable(drive.HasFeedback()));
    const int cell = dialog.RunDialog(1);
    if (cell == kCancelled) return std::nullopt;
    const int result = ResultOfCell(cell, drive.HasFeedback());
    // Both the test and the exit code take the launcher's number, not the cell of the menu, since
    // the two differ past the shift.
    if (!IsStaleResult(result, drive)) return SaveAndExit(screen, drive, kExitResult + result);
    ShowMessage(screen,
                "Данные или настройки изменились после расчета.\n"
                "Повторите его: пункт \"Выход в программу LODVIN\"."_cp);
    return std::nullopt;
}

}  // namespace v2k::synthesis
