/*
 * Recalculates the drive, asks for a destination and sends the report there. The screen gets the
 * regulator part in a window, while a file and the printer get the full text with the parameters.
 */
#include "synthesis/report_menu.h"

#include "platform/files.h"
#include "platform/program.h"
#include "platform/start_directory.h"
#include "synthesis/windows.h"
#include "toolkit/file_chooser.h"
#include "toolkit/printer.h"
#include "toolkit/wait_key.h"

namespace v2k::synthesis {
namespace {

void ShowReport(ScreenContext& screen, const CalculatedDrive& drive) {
    const TextWindow window(screen, {2, 2, 78, 22}, "Отчет"_cp);
    WriteLines(screen, window, RegulatorReport(drive));
    TextWindow::WriteWindowText(screen, ToRow(22) + ToColumn(10) + kPressAnyKey);
    WaitAnyKey(screen);
}

void SaveReport(ScreenContext& screen, const CalculatedDrive& drive) {
    // When no file is chosen, nothing is written. Written receives the outcome of the write
    // together with the file's name.
    if (const auto file = ChooseFile(screen, StartDirectory() / "*.txt")) {
        Written(screen, *file, WriteFile(*file, BytesFromText(FullReport(drive))));
    }
}

}  // namespace

void CalculationReport(ScreenContext& screen, const DriveData& drive, int& remembered) {
    enum { kScreen = 1, kFile, kPrinter };
    constexpr int kWidth = 20;
    // The optimum gains are computed anew for the report, in a copy, so the caller's drive stays
    // as it was. A drive that cannot be calculated ends here, before the menu opens.
    const auto calculated = CalculateDrive(drive);
    if (!Succeeded(screen, calculated)) return;
    Menu menu(screen, {45, 10, kWidth, 3}, "Отчет направить"_cp,
              {Centered("на экран"_cp, kWidth), Centered("в текстовой файл"_cp, kWidth),
               Centered("на принтер"_cp, kWidth)});
    // Leaving the menu without a choice matches no case and simply returns.
    switch (menu.Choose(remembered)) {
        case kScreen: return ShowReport(screen, *calculated);
        case kFile: return SaveReport(screen, *calculated);
        case kPrinter:
            return Printer(screen, [&screen] { return AskToRetryPrinting(screen); })
                .PrintText(FullReport(*calculated));
    }
}

}  // namespace v2k::synthesis
