#include "synthesis/windows.h"

#include <algorithm>

#include "platform/program.h"
#include "protocol/protocol.h"
#include "toolkit/file_messages.h"

namespace v2k::synthesis {

void ClearDesktop(ScreenContext& screen) {
    SetTextAttr(screen, Colors(kLightGray, kBlue));
    ClearWindow(screen);
}

int RefuseCommandLine(std::string_view program) {
    ReportLine("Внимание программа " + std::string(program) + " запускается файлом V2KRUN.EXE");
    return protocol::kExitUsage;
}

WindowDef FittedTo(WindowDef def, const Lines& lines, int rowsBelow) {
    for (const Text& line : lines) def.width = std::max<int>(def.width, std::ssize(line));
    def.height = std::max<int>(def.height, std::ssize(lines) + rowsBelow);
    // The frame stays above the status line.
    def.y = std::min(def.y, kRows - 1 - def.height);
    return def;
}

void WriteLines(ScreenContext& screen, const TextWindow& window, const Lines& lines) {
    int row = 0;
    for (const Text& line : lines) {
        WriteAt(screen, window.ToScreen({1, ++row}), line.substr(0, window.Interior().width));
    }
}

Menu::Menu(ScreenContext& screen, const WindowDef& def, TextView title, const Lines& items)
    : DialogWindow(screen, def, title) {
    int row = 0;
    for (const Text& item : items) {
        WriteDialogText(ToRow(++row) + ToColumn(1) + Item(PadRight(item, def.width)));
    }
}

bool ConfirmQuit(ScreenContext& screen, bool losesData) {
    constexpr int kWidth = 14;
    Menu question(screen, {45, 13, kWidth, 2}, "Выход?"_cp,
                  {Centered("ДА"_cp, kWidth), Centered("Остаться"_cp, kWidth)});
    return question.RunDialog(losesData ? 2 : 1) == 1;
}

bool Written(ScreenContext& screen, const Path& path, std::error_code error) {
    if (error) ShowMessage(screen, WriteFailureText(path, error));
    return !error;
}

bool Written(ScreenContext& screen, const std::optional<FileFailure>& failure) {
    return !failure || Written(screen, failure->file, failure->error);
}

}  // namespace v2k::synthesis
