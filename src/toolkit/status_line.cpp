/*
 * Keeps a row of key labels at the bottom of the screen and lets the mouse press them as keys. The
 * toolkit state points to the content of the current line, and each StatusLine remembers the one
 * it covered, so they must end in the reverse order of their making. Drawing and hit testing share
 * WidthOf, which keeps what is clicked in step with what is seen.
 */
#include "toolkit/status_line.h"

#include "platform/text_screen.h"
#include "toolkit/graphics_mode.h"
#include "toolkit/toolkit_state.h"

namespace v2k {
namespace {

constexpr Rect kRow = {1, kRows, kColumns, 1};
constexpr Attribute kPlain = Colors(kBlack, kLightGray);
constexpr Attribute kLabel = Colors(kRed, kLightGray);
constexpr Attribute kPressedLabel = Colors(kLightGreen, kMagenta);

struct Hit {
    Key key;
    Rect cells;
};

/// A label takes a blank, its characters and the blank that parts it from the next.
int WidthOf(const StatusLabel& label) { return std::ssize(label.label) + 2; }

// Labels "F1" and "Esc" take columns 1 to 4 and 5 to 9. The last one also answers for the text
// after it: four more characters stretch it to column 13.
std::optional<Hit> LabelAt(const StatusLineText& line, Point cell) {
    Rect cells = kRow;
    for (const StatusLabel& label : line.labels) {
        cells.width = WidthOf(label);
        if (&label == &line.labels.back()) cells.width += std::ssize(line.text);
        if (cells.Contains(cell)) return Hit{label.key, cells};
        cells.x += cells.width;
    }
    return std::nullopt;
}

/// A key that is typed meanwhile comes first.
InputEvent KeyOnRelease(ScreenContext& screen, Key key) {
    // Waiting without a time limit is what allows value() here. Where the button is let go does
    // not matter.
    InputEvent event = PollEvent(screen, kNever).value();
    while (event.IsRawMouse() && !event.EndsClick()) event = PollEvent(screen, kNever).value();
    return event.EndsClick() ? InputEvent::Of(key) : event;
}

}  // namespace

StatusLine::StatusLine(ScreenContext& screen, StatusLineText content)
    : screen_(screen), content_(std::move(content)), below_(ToolkitOf(screen_).statusLine) {
    // The toolkit holds the address of content_, so this object must stay in place while its line
    // is shown.
    ToolkitOf(screen_).statusLine = &content_;
    DrawStatusLine(screen_);
}

StatusLine::~StatusLine() {
    ToolkitOf(screen_).statusLine = below_;
    DrawStatusLine(screen_);
}

void DrawStatusLine(ScreenContext& screen) {
    ToolkitState& toolkit = ToolkitOf(screen);
    ShowStatusText(screen, {});
    // A graph covers a line that was drawn in text mode, labels and all.
    toolkit.statusLineInGraphics = InGraphicsMode(screen);
    if (toolkit.statusLine == nullptr) return;
    const StatusLineText& line = *toolkit.statusLine;
    Point at = kRow.TopLeft();
    for (const StatusLabel& label : line.labels) {
        WriteAt(screen, at, ' ' + label.label, kLabel);
        at.x += WidthOf(label);
    }
    // The text begins in the blank that would part the last label from another.
    if (!line.labels.empty()) --at.x;
    WriteAt(screen, at, line.text, kPlain);
}

void ShowStatusText(ScreenContext& screen, TextView text) {
    WriteAt(screen, kRow.TopLeft(), PadRight(text, kColumns), kPlain);
}

// A line drawn before a switch between text and graphics does not count, since it is no longer on
// the screen.
bool IsOnStatusLine(ScreenContext& screen, const InputEvent& event) {
    const ToolkitState& toolkit = ToolkitOf(screen);
    return event.IsRawMouse() && kRow.Contains(event.cell) && toolkit.statusLine != nullptr &&
           toolkit.statusLineInGraphics == InGraphicsMode(screen);
}

// Needs a current status line, which IsOnStatusLine checks. A click that ends on a label gives its
// key; otherwise the label is lit until the next event, and that event is returned.
InputEvent HandleStatusLineMouse(ScreenContext& screen, const InputEvent& event) {
    const auto hit = LabelAt(*ToolkitOf(screen).statusLine, event.cell);
    if (hit && event.EndsClick()) {
        ForgetPress(screen);
        return InputEvent::Of(hit->key);
    }
    // Saved before the label is lit, so that the row can be put back after the wait.
    const SavedRect unlit = SaveScreenRect(screen, kRow);
    if (hit) FillAttribute(screen, hit->cells.TopLeft(), hit->cells.width, kPressedLabel);
    // In the immediate manner the press already settles the key, and only its release is awaited.
    const bool grabs = hit && event.kind == EventKind::Pressed &&
                       CurrentMouseManner(screen) == MouseManner::Immediate;
    const InputEvent next =
        grabs ? KeyOnRelease(screen, hit->key) : PollEvent(screen, kNever).value();
    RestoreScreenRect(screen, unlit, kRow.TopLeft());
    return next;
}

}  // namespace v2k
