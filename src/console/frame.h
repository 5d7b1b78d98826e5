// A copy of what the console shows. It holds still while it is drawn, whatever the program does.
#pragma once

#include <optional>
#include <vector>

#include "platform/console_state.h"

namespace v2k::console {

inline constexpr Attribute kNoticeColors = Colors(kBlack, kYellow);

struct Frame {
    VideoMode mode = VideoMode::Cells;
    decltype(ConsoleState::cells) cells{};
    Point cursor = {1, 1};
    CursorShape cursorShape = CursorShape::Hidden;
    bool junctionGlyphs = false;

    // In a graphics mode only.
    std::vector<std::uint8_t> pixels;
    std::vector<GraphLabel> labels;
    std::optional<Point> pointer;
    std::uint32_t pointerMoves = 0;

    /// The console's own words, laid over the bottom of the picture; each line is kColumns long.
    std::vector<Text> notice;

    bool IsGraph() const { return mode != VideoMode::Cells; }
    Cell CellAt(Point at) const { return cells[at.y - 1][at.x - 1]; }
    std::uint8_t PixelAt(Point at) const { return pixels[at.y * kLargestScreen.width + at.x]; }
};

Frame CaptureFrame(const ConsoleState& state);

/// A text as the lines of Frame::notice.
std::vector<Text> NoticeLines(TextView text);

}  // namespace v2k::console
