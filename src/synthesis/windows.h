// What the screens of the synthesis program and of the loop check are put together from.
#pragma once

#include <string_view>

#include "platform/paths.h"
#include "platform/screen_context.h"
#include "synthesis/report.h"
#include "synthesis/work_files.h"
#include "toolkit/dialog_window.h"
#include "toolkit/message_box.h"

namespace v2k::synthesis {

inline constexpr TextLiteral kPressAnyKey = "Продолжение - любая клавиша"_cp;
inline constexpr char kProgressMark = U'▓'_cp;

void ClearDesktop(ScreenContext& screen);

/// Tells the standard output that the program is not to be started by hand; gives the exit code.
int RefuseCommandLine(std::string_view program);

/// The window, grown where the lines, and so many rows below them, would not fit.
WindowDef FittedTo(WindowDef def, const Lines& lines, int rowsBelow = 0);

/// From the top of the window. A line is cut at the frame: nothing wraps and nothing scrolls.
void WriteLines(ScreenContext& screen, const TextWindow& window, const Lines& lines);

/// One item a row, each as wide as the window.
class Menu : public DialogWindow {
public:
    Menu(ScreenContext& screen, const WindowDef& def, TextView title, const Lines& items);

    /// Starts on the remembered item, and remembers the answer.
    int Choose(int& remembered) { return remembered = RunDialog(remembered); }
};

/// The question "Выход?". Where leaving loses data, Enter stays.
bool ConfirmQuit(ScreenContext& screen, bool losesData = false);

/// Whether there is a value; if not, the user has been told why.
template <typename Value>
bool Succeeded(ScreenContext& screen, const OrRefusal<Value>& outcome) {
    if (!outcome) ShowMessage(screen, outcome.Error().message);
    return static_cast<bool>(outcome);
}

/// Whether writing the file succeeded; if not, the user has been told why.
bool Written(ScreenContext& screen, const Path& path, std::error_code error);
bool Written(ScreenContext& screen, const std::optional<FileFailure>& failure);

}  // namespace v2k::synthesis
