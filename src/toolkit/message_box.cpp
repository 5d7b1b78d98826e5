/*
 * Builds a dialog for one call, runs it from its first button and lets it go on return. The
 * message box grows with its text, while the printer question has a fixed size.
 */
#include "toolkit/message_box.h"

#include <algorithm>

#include "toolkit/dialog_window.h"

namespace v2k {

void ShowMessage(ScreenContext& screen, TextView text) {
    const std::vector<Text> lines = WrapLines(text, 60);
    int width = 20;
    for (const Text& line : lines) width = std::max<int>(width, std::ssize(line));
    const int height = static_cast<int>(lines.size());
    DialogWindow box(screen, {.width = width + 2, .height = height + 3}, "Внимание"_cp);
    for (int row = 0; row < height; ++row) WriteAt(screen, box.ToScreen({2, row + 1}), lines[row]);
    // Three lines of text fill rows 1 to 3, row 4 stays blank and the button goes on row 5.
    box.WriteDialogText(ToRow(height + 2) + ToColumn(width / 2) + Button(" OK "_cp));
    box.RunDialog(1);
}

bool AskToRetryPrinting(ScreenContext& screen) {
    DialogWindow box(screen, {.x = 30, .y = 7, .width = 18, .height = 7}, "Ошибка"_cp);
    box.WriteDialogText("\nПринтер не готов к\r\n приему информации\r\n   Продолжить?\r\n  "_cp +
                        Button(" Да "_cp) + "  "_cp + Button(" Нет "_cp));
    // The buttons count from 1 in the order written, so anything but the first, leaving the box
    // included, means no.
    return box.RunDialog(1) == 1;
}

}  // namespace v2k
