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

void SendEscape(const Text& text) { WriteAnsi("\033[" + text); }

void SendColor(int first, Color color) {
    SendEscape(std::to_string(first + kAnsiColor[color % kAnsiColor.size()]) + 'm');
}

/// Resets the background, which must therefore be set afterwards.
void SetAnsiForeColor(Color color) {
    SendEscape(color >= kDarkGray ? "1m" : "0m");
    SendColor(kFirstForeground, color);
}

void SetAnsiBackColor(Color color) { SendColor(kFirstBackground, color); }

}  // namespace

AnsiScreen::AnsiScreen(Text (*numberText)(Real48))
    : Screen(kit::EquationStyle([=](Real48 value, int /*width*/) { return numberText(value); })) {}

void AnsiScreen::SetColors(Attribute colors) {
    colors_ = colors;
    SetAnsiForeColor(ForeOf(colors));
    SetAnsiBackColor(BackOf(colors));
}

Point AnsiScreen::OutputPosition() const { return ScreenCursor(); }

void AnsiScreen::MoveCursor(Point to) { SetScreenCursor(to); }

void AnsiScreen::Clear() { SendEscape("2J"); }

void AnsiScreen::PutString(TextView text) { WriteAnsi(text); }

void AnsiScreen::HighlightCells(int count, bool on) {
    const kit::KeptPen kept(*this);
    if (on) SetColors(Inverted(colors_));
    for (int i = 0; i < count; ++i) PutString(Text(1, CellAt(OutputPosition()).character));
}

}  // namespace v2k::equations
