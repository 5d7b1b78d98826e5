/*
 * Draws by sending ANSI escape sequences and plain text to the console, while the cursor is set
 * and read directly. The screen remembers its colours itself, since the sequences only set them.
 */
#include "equations/ansi_screen.h"

#include <array>

#include "platform/ansi.h"
#include "platform/text_screen.h"

namespace v2k::equations {
namespace {

/// The ANSI number of each of the eight dark colours.
constexpr std::array kAnsiColor = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kFirstForeground = 30;
constexpr int kFirstBackground = 40;

void SendEscape(ScreenContext& cells, const Text& text) { WriteAnsi(cells, "\033["_cp + text); }

void SendColor(ScreenContext& cells, int first, Color color) {
    // The remainder drops the brightness: colour 14 gives 14 % 8 = 6, whose ANSI number is 3, so a
    // foreground is sent as 33.
    SendEscape(cells, IntegerText(first + kAnsiColor[color % kAnsiColor.size()]) + 'm');
}

/// Resets the background, which must therefore be set afterwards.
void SetAnsiForeColor(ScreenContext& cells, Color color) {
    // Brightness is a separate attribute, and the reset is what turns it off again. It clears the
    // colours too, so the colour follows it.
    SendEscape(cells, color >= kDarkGray ? "1m"_cp : "0m"_cp);
    SendColor(cells, kFirstForeground, color);
}

void SetAnsiBackColor(ScreenContext& cells, Color color) {
    SendColor(cells, kFirstBackground, color);
}

}  // namespace

AnsiScreen::AnsiScreen(ScreenContext& cells, Text (*numberText)(Real48))
    : Screen(kit::EquationStyle([=](Real48 value, int /*width*/) { return numberText(value); }),
             cells) {}

void AnsiScreen::SetColors(Attribute colors) {
    colors_ = colors;
    // The foreground goes first, because its reset would wipe out a background already set.
    SetAnsiForeColor(Cells(), ForeOf(colors));
    SetAnsiBackColor(Cells(), BackOf(colors));
}

Point AnsiScreen::OutputPosition() const { return ScreenCursor(Cells()); }

void AnsiScreen::MoveCursor(Point to) { SetScreenCursor(Cells(), to); }

void AnsiScreen::Clear() { SendEscape(Cells(), "2J"_cp); }

void AnsiScreen::PutString(TextView text) { WriteAnsi(Cells(), text); }

void AnsiScreen::HighlightCells(int count, bool on) {
    const kit::KeptPen kept(*this);
    if (on) SetColors(Inverted(colors_));
    // Writes the character under the cursor over itself in the current colours. Each write moves
    // the output position on, so the next round reads the next cell.
    for (int i = 0; i < count; ++i) PutString(Text(1, CellAt(Cells(), OutputPosition()).character));
}

}  // namespace v2k::equations
