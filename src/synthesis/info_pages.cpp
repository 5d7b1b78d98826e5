/*
 * Reads the whole text once, splits it into lines and shows a fixed number of them at a time,
 * until the user leaves or the text or the permitted pages run out. A file that cannot be read
 * gives a message instead.
 */
#include "synthesis/info_pages.h"

#include <algorithm>

#include "platform/files.h"
#include "synthesis/info_layout.h"
#include "synthesis/windows.h"

namespace v2k::synthesis {
namespace {

constexpr std::size_t kLargestInfoFile = 1 << 16;

/// True when the user asks for the next one.
bool ShowPage(ScreenContext& screen, const Lines& text, int page) {
    const int end = std::min<int>((page + 1) * kInfoPageLines, std::ssize(text));
    Lines lines;
    for (int i = page * kInfoPageLines; i < end; ++i) lines.push_back(' ' + text[i]);
    DialogWindow dialog(screen, {2, 2, kInfoLineWidth + 1, kInfoPageLines + 1}, "Информация"_cp);
    WriteLines(screen, dialog, lines);
    dialog.WriteDialogText(ToRow(kInfoPageLines + 1) + Item("Следующая страница информации"_cp) +
                           Blanks(3) + Item("Выход в программу"_cp));
    return dialog.RunDialog(1) == 1;
}

}  // namespace

void ShowInfoText(ScreenContext& screen, const Path& fileName, int firstPage) {
    const auto bytes = ReadFile(ProgramDirectory() / fileName, kLargestInfoFile);
    if (!bytes) {
        return ShowMessage(screen, "Не удалось прочитать справку "_cp + TextFromPath(fileName) +
                                       ".\nЭтот файл должен лежать рядом с программой."_cp);
    }
    const Lines text = SplitLines(TextOf(*bytes));
    for (int page = firstPage; page < kInfoPages; ++page) {
        // Tested after the page is shown, so that no empty page follows a text that fills its last
        // one: 42 lines end after page 1.
        if (!ShowPage(screen, text, page) || (page + 1) * kInfoPageLines >= std::ssize(text))
            return;
    }
}

}  // namespace v2k::synthesis
