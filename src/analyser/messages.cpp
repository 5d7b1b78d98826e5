/*
 * Puts the analyser's short messages on the screen: a sign-on, refusals in a box or on the top
 * row, and a question with two buttons. Both failure functions empty the keyboard buffer before
 * they draw, so a key pressed earlier cannot close them. Windows and cursor shapes are held by
 * locals and last as long as the call.
 */
#include "analyser/messages.h"

#include <algorithm>

#include "analyser/stored_names.h"
#include "toolkit/dialog_window.h"
#include "toolkit/message_box.h"
#include "toolkit/wait_key.h"

namespace v2k::analyser {

void ShowSignOn(ScreenContext& screen) {
    const TextWindow window(screen, {.width = 32, .height = 8}, "Ё"_cp);
    const PushedCursorShape shape(screen, CursorShape::Hidden);
    Write(screen,
          "\n      LODVIN  Version  2.0\r\n\n"
          " Комплексный анализ структурных\r\n"
          "  схем в передаточных функциях."_cp);
    WaitAnyKey(screen);
}

void ShowFailure(ScreenContext& screen, TextView text) {
    ClearKeyboardBuffer(screen);
    ShowMessage(screen, text);
}

void ShowTopRowFailure(ScreenContext& screen, TextView text) {
    ClearKeyboardBuffer(screen);
    const PushedCursorShape shape(screen, CursorShape::Hidden);
    // Saved before the text is written; afterwards the copy would hold the message itself.
    const SavedRect covered = SaveScreenRect(screen, {1, 1, kColumns, 1});
    WriteAt(screen, {1, 1}, text);
    WaitAnyKey(screen);
    RestoreScreenRect(screen, covered, {1, 1});
}

std::optional<Text> StoredNameOrRefusal(ScreenContext& screen, const Path& file, const Path& home,
                                        std::size_t longest) {
    auto name = StoredName(file, home, longest);
    if (!name) {
        ShowFailure(screen,
                    "Такое имя нельзя записать в таблицу схемы: оно длиннее "_cp +
                        IntegerText(longest) +
                        " знаков или содержит недопустимые знаки.\nВыберите другое имя."_cp);
    }
    return name;
}

Answer AskYesOrNo(ScreenContext& screen, TextView question, Answer proposed) {
    int width = 25;
    // A longest row of 18 characters leaves the width at 25; one of 30 widens it to 30.
    for (const Text& line : SplitLines(question)) width = std::max<int>(width, std::ssize(line));
    DialogWindow dialog(screen, {.width = width, .height = 7}, " Внимание! "_cp);
    dialog.WriteDialogText(Text(question) + ToRow(6) + ToColumn(6) + Button(" Да "_cp) +
                           ToColumn(14) + Button(" Нет "_cp));
    // The casts tie Answer's values to the button order: 1 is the first button, 2 the second.
    // Reordering either alone would swap the answers.
    return static_cast<Answer>(dialog.RunDialog(static_cast<int>(proposed)));
}

}  // namespace v2k::analyser
