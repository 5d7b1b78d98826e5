/*
 * Builds two modal boxes on ItemWindow: a message with one button, and a yes-or-no question. Each
 * draws its text first, then adds the buttons as ring items and runs the ring until a key ends it.
 * The window is a local object, so it lives exactly as long as the call.
 */
#include "kit/boxes.h"

#include <algorithm>

#include "kit/item_window.h"

namespace v2k::kit {
namespace {

constexpr int kWidestMessage = 60;
constexpr int kNarrowestMessage = 20;
/// The most that fit on the screen with the button, the frame and the shadow.
constexpr int kMostMessageLines = 18;

enum Answer { kNo, kYes };

Frame BoxFrame(TextView title) { return {kDoubleLines, Colors(kWhite, kBlue), title}; }

/// Of a long text, the start and the end: the end says what to do.
std::vector<Text> MessageLines(TextView text) {
    std::vector<Text> lines = WrapLines(text, kWidestMessage);
    if (std::ssize(lines) > kMostMessageLines) {
        // Nine lines stay at either end: of 25 lines, the 10th to the 16th are dropped.
        lines.erase(lines.begin() + kMostMessageLines / 2, lines.end() - kMostMessageLines / 2);
    }
    return lines;
}

}  // namespace

void ShowMessage(Screen& screen, TextView text) {
    const std::vector<Text> lines = MessageLines(text);
    int width = kNarrowestMessage;
    for (const Text& line : lines) width = std::max<int>(width, std::ssize(line));
    const int height = static_cast<int>(lines.size());
    // The two extra columns are margins, and the two extra rows hold a blank line and the button.
    // At the least width of 20, the window has 22 columns and " OK " takes columns 10 to 13, the
    // exact middle.
    ItemWindow box(screen, Rect{.width = width + 2, .height = height + 2}.MovedTo(kCentered),
                   BoxFrame("Внимание"_cp));
    for (const Text& line : lines) {
        screen.PutString(' ' + line);
        box.WindowNewLine();
    }
    box.WindowGotoXY(width / 2, height + 2);
    box.AddRingItem(" OK "_cp, kYes, [&](RingKeyState& state) {
        // Peeking leaves a hot key unread: the ring ends, the box closes, and the next reader gets
        // the key. Other keys are taken here and passed to the ring.
        state.done = screen.IsHotKey(screen.PeekKey(kNever).value());
        if (!state.done) state.key = screen.GetKey();
    });
    box.RunItemRing(kYes);
}

bool AskToRetryPrinting(Screen& screen) {
    ItemWindow box(screen, {30, 7, 18, 6}, BoxFrame("Ощибка"_cp));
    for (const TextView line :
         {"Принтер не готов к"_cp, " приему информации"_cp, "   Продолжить?"_cp}) {
        box.WindowNewLine();
        screen.PutString(line);
    }
    box.WindowNewLine();
    box.WindowColumn(4);
    box.AddRingItem(" Да "_cp, kYes);
    box.WindowColumn(11);
    box.AddRingItem(" Нет "_cp, kNo);
    // The key that ended the ring is not examined, just the button it ended on.
    return box.RunItemRing(kYes).command == kYes;
}

}  // namespace v2k::kit
