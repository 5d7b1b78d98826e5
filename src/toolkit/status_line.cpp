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
InputEvent KeyOnRelease(Key key) {
    InputEvent event = PollEvent(kNever).value();
    while (event.IsRawMouse() && !event.EndsClick()) event = PollEvent(kNever).value();
    return event.EndsClick() ? InputEvent::Of(key) : event;
}

}  // namespace

StatusLine::StatusLine(StatusLineText content)
    : content_(std::move(content)), below_(TheToolkit().statusLine) {
    TheToolkit().statusLine = &content_;
    DrawStatusLine();
}

StatusLine::~StatusLine() {
    TheToolkit().statusLine = below_;
    DrawStatusLine();
}

void DrawStatusLine() {
    ToolkitState& toolkit = TheToolkit();
    ShowStatusText({});
    // A graph covers a line that was drawn in text mode, labels and all.
    toolkit.statusLineInGraphics = InGraphicsMode();
    if (toolkit.statusLine == nullptr) return;
    const StatusLineText& line = *toolkit.statusLine;
    Point at = kRow.TopLeft();
    for (const StatusLabel& label : line.labels) {
        WriteAt(TheScreen(), at, ' ' + label.label, kLabel);
        at.x += WidthOf(label);
    }
    if (!line.labels.empty()) --at.x;
    WriteAt(TheScreen(), at, line.text, kPlain);
}

void ShowStatusText(TextView text) {
    WriteAt(TheScreen(), kRow.TopLeft(), PadRight(text, kColumns), kPlain);
}

bool IsOnStatusLine(const InputEvent& event) {
    const ToolkitState& toolkit = TheToolkit();
    return event.IsRawMouse() && kRow.Contains(event.cell) && toolkit.statusLine != nullptr &&
           toolkit.statusLineInGraphics == InGraphicsMode();
}

InputEvent HandleStatusLineMouse(const InputEvent& event) {
    const auto hit = LabelAt(*TheToolkit().statusLine, event.cell);
    if (hit && event.EndsClick()) {
        ForgetPress();
        return InputEvent::Of(hit->key);
    }
    const SavedRect unlit = SaveScreenRect(TheScreen(), kRow);
    if (hit) FillAttribute(TheScreen(), hit->cells.TopLeft(), hit->cells.width, kPressedLabel);
    const bool grabs =
        hit && event.kind == EventKind::Pressed && CurrentMouseManner() == MouseManner::Immediate;
    const InputEvent next = grabs ? KeyOnRelease(hit->key) : PollEvent(kNever).value();
    RestoreScreenRect(TheScreen(), unlit, kRow.TopLeft());
    return next;
}

}  // namespace v2k
