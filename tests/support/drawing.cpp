#include "support/drawing.h"

#include "platform/clock.h"

namespace v2k::test {

Drawing::Drawing(std::pair<ConsoleLink, ConsoleLink> ends)
    : port_(std::move(ends.second)), program_(std::move(ends.first)), installed_(program_) {
    // The clock stands still, as it does for a program that a test runs.
    port_.SetClock(1000 * kTick);
}

Screenshot Drawn(const std::function<void(ScreenContext& cells)>& draw) {
    Drawing drawing;
    draw(drawing.Cells());
    return drawing.Screen();
}

}  // namespace v2k::test
