#include "synthesis/report_menu.h"

#include "platform/files.h"
#include "platform/program.h"
#include "synthesis/windows.h"
#include "toolkit/file_chooser.h"
#include "toolkit/printer.h"
#include "toolkit/wait_key.h"

namespace v2k::synthesis {
namespace {

void ShowReport(const CalculatedDrive& drive) {
    const TextWindow window({2, 2, 78, 22}, "Отчет"_cp);
    WriteLines(window, RegulatorReport(drive));
    TextWindow::WriteWindowText(TheScreen(), ToRow(22) + ToColumn(10) + kPressAnyKey);
    WaitAnyKey();
}

void SaveReport(const CalculatedDrive& drive) {
    if (const auto file = ChooseFile(StartDirectory() / "*.txt")) {
        Written(*file, WriteFile(*file, BytesFromText(FullReport(drive))));
    }
}

}  // namespace

void CalculationReport(const DriveData& drive, int& remembered) {
    enum { kScreen = 1, kFile, kPrinter };
    constexpr int kWidth = 20;
    const auto calculated = CalculateDrive(drive);
    if (!Succeeded(calculated)) return;
    Menu menu({45, 10, kWidth, 3}, "Отчет направить"_cp,
              {Centered("на экран"_cp, kWidth), Centered("в текстовой файл"_cp, kWidth),
               Centered("на принтер"_cp, kWidth)});
    switch (menu.Choose(remembered)) {
        case kScreen: return ShowReport(*calculated);
        case kFile: return SaveReport(*calculated);
        case kPrinter: return Printer(AskToRetryPrinting).PrintText(FullReport(*calculated));
    }
}

}  // namespace v2k::synthesis
