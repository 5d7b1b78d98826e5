/*
 * Writes text with embedded escape sequences to the screen, and echoes typed lines by the same
 * path. The text is cut at each introducer: the run before it is written in the current colours,
 * then the command letter and its number are obeyed. Colours and saved cursor live in the
 * ScreenContext, so they last from one call to the next.
 */
#include "platform/ansi.h"

#include <array>

#include "base/number_text.h"
#include "platform/input.h"
#include "platform/text_screen.h"

namespace v2k {
namespace {

constexpr TextView kIntroducer = "\033["_cp;
constexpr Attribute kBright = 0x08;
// Indexed by the last digit of the colour code: 31 gives kRed, 44 gives kBlue.
constexpr std::array kAnsiColors = {kBlack, kRed,     kGreen, kBrown,
                                    kBlue,  kMagenta, kCyan,  kLightGray};
// Further printable keys are neither stored nor echoed, so the screen still matches the line.
constexpr std::size_t kLongestLine = 127;

void SelectRendition(Attribute& colors, int code) {
    if (code == 0) colors = kPlainText;
    if (code == 1) colors |= kBright;
    if (code >= 30 && code <= 37) {
        // The bright bit is put back, so that 1 followed by 31 stays bright.
        colors = Colors(kAnsiColors[code - 30], BackOf(colors)) | (colors & kBright);
    }
    if (code >= 40 && code <= 47) colors = Colors(ForeOf(colors), kAnsiColors[code - 40]);
}

void Obey(ScreenContext& screen, char command, std::optional<int> parameter) {
    switch (command) {
        case 'm': SelectRendition(screen.ansiColors, parameter.value_or(0)); break;
        case 'J':
            FillCells(screen, kWholeScreen, {' ', screen.ansiColors});
            SetScreenCursor(screen, {1, 1});
            break;
        case 's': screen.ansiSavedCursor = ScreenCursor(screen); break;
        case 'u': SetScreenCursor(screen, screen.ansiSavedCursor); break;
        case 'D':
            SetScreenCursor(screen, ScreenCursor(screen) - Point{parameter.value_or(1), 0});
            break;
        default: break;
    }
}

}  // namespace

void WriteAnsi(ScreenContext& screen, TextView text) {
    while (true) {
        const auto start = text.find(kIntroducer);
        // Without an introducer start is npos, and substr yields the whole rest.
        WriteInto(screen, kWholeScreen, screen.ansiColors, text.substr(0, start));
        if (start == TextView::npos) return;
        text.remove_prefix(start + kIntroducer.size());
        // For "31mX" this is 2: the number is 31, the command m, and X remains.
        const auto command = text.find_first_not_of("0123456789"_cp);
        if (command == TextView::npos) return;
        Obey(screen, text[command], ParseInteger(text.substr(0, command)));
        text.remove_prefix(command + 1);
    }
}

Text ReadAnsiLine(ScreenContext& screen) {
    Text line;
    for (Key key = ReadKey(screen); key != key::Enter; key = ReadKey(screen)) {
        if (key == key::Backspace && !line.empty()) {
            line.pop_back();
            // Steps back, overwrites the character with a blank and steps back again.
            WriteAnsi(screen, "\b \b"_cp);
        } else if (key.IsPrintable() && line.size() < kLongestLine) {
            line += key.Character();
            WriteAnsi(screen, Text(1, key.Character()));
        }
    }
    WriteAnsi(screen, kNewLine);
    return line;
}

}  // namespace v2k
