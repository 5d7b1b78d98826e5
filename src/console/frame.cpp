/*
 * Copies the console's state into a Frame, taking just the fields that matter in its mode, and
 * lays out notices as centred lines.
 */
#include "console/frame.h"

namespace v2k::console {

Frame CaptureFrame(const ConsoleState& state) {
    Frame frame = {.mode = state.mode, .cells = state.cells, .cursor = state.cursor};
    if (!frame.IsGraph()) {
        frame.cursorShape = state.cursorShape;
        frame.junctionGlyphs = state.junctionGlyphs;
        return frame;
    }
    const Size screen = ScreenSize(frame.mode);
    frame.pixels.reserve(screen.width * screen.height);
    for (int y = 0; y < screen.height; ++y) {
        // Rows are copied whole, not cut to screen.width, because PixelAt steps by
        // kLargestScreen.width from one row to the next.
        frame.pixels.insert(frame.pixels.end(), state.pixels[y].begin(), state.pixels[y].end());
    }
    frame.labels.assign(state.labels.begin(), state.labels.begin() + state.labelCount);
    if (state.pointerVisible) frame.pointer = state.mouse.position;
    frame.pointerMoves = state.pointerMoves;
    return frame;
}

std::vector<Text> NoticeLines(TextView text) {
    std::vector<Text> lines = WrapLines(text, kColumns - 2);
    for (Text& line : lines) line = Centered(line, kColumns);
    return lines;
}

}  // namespace v2k::console
