// The bottom row: key labels that a click turns into their keys, or a message.
#pragma once

#include <vector>

#include "base/text.h"
#include "toolkit/events.h"

namespace v2k {

struct StatusLabel {
    Key key;
    Text label;
};

struct StatusLineText {
    std::vector<StatusLabel> labels;
    /// Follows the labels; a click on it counts for the last of them.
    Text text;
};

/// Shown for its lifetime, over the status line that was there before.
class StatusLine {
public:
    StatusLine(ScreenContext& screen, StatusLineText content);
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;
    ~StatusLine();

private:
    ScreenContext& screen_;
    StatusLineText content_;
    const StatusLineText* below_;
};

/// Draws the current status line again, or a blank row when there is none.
void DrawStatusLine(ScreenContext& screen);

/// Covers the row until it is next drawn.
void ShowStatusText(ScreenContext& screen, TextView text);

bool IsOnStatusLine(ScreenContext& screen, const InputEvent& event);

/// For an event on the status line: the key of the label that it clicks, or else the next event,
/// with the label lit meanwhile.
InputEvent HandleStatusLineMouse(ScreenContext& screen, const InputEvent& event);

}  // namespace v2k
