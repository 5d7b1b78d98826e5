/*
 * Lets the user place and remove points on a chart that keeps one scale throughout. EditPoints
 * enters the graphics mode, runs a PointEditor on the caller's list, then sorts the list and shows
 * it joined up. The editor's loop draws, waits for one input and handles it. The mouse pointer
 * serves as the cursor for both devices, since the arrow keys move the pointer itself.
 */
#include "polyfit/point_editor.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/screen_context.h"
#include "polyfit/fit_chart.h"
#include "toolkit/graphics_mode.h"
#include "toolkit/message_box.h"

namespace v2k::polyfit {
namespace {

constexpr int kFirstStep = 3;
constexpr int kLongestStep = 20;
constexpr Point kReadoutPlace = {10, 10};
constexpr int kReadoutWidth = 8;
/// Just under 3 pixels, so that rounding does not decide about a point exactly 3 pixels away.
constexpr Extended kReach = 2.999L;

// The scale is in pixels per unit: at 100, values 0.02 apart are 2 pixels apart and count as near.
// Each axis is tested by itself, so the reach is a square.
bool NearInPixels(Real48 a, Real48 b, Extended scale) {
    return std::abs(a.Wide() - b.Wide()) * scale < kReach;
}

// Works on the caller's list and screen by reference, so both must outlive it. The limits are
// needed only to build the frame.
class PointEditor {
public:
    PointEditor(ScreenContext& screen, FitPointList& points, const FitWindowLimits& limits)
        : screen_(screen),
          points_(points),
          frame_(FrameAround(screen, {{limits.xMin, limits.yMin}, {limits.xMax, limits.yMax}})) {}

    void Run() {
        while (!done_) {
            Draw();
            // Read before the wait, so that a button held down counts once: on the next pass it
            // was already down, and the input is ignored.
            const bool buttonWasDown = ReadMouseState(screen_).buttons != 0;
            ShowMouse(screen_);
            const Input input = ReadInput(screen_).value();
            if (input.key) {
                HandleKey(*input.key);
            } else if (input.mouse.buttons != 0 && !buttonWasDown) {
                HandlePress(input.mouse.buttons);
            }
        }
        HideMouse(screen_);
    }

private:
    FitPoint Cursor() const {
        const Point pointer = ReadMouseState(screen_).position;
        return {frame_.UserX(pointer.x), frame_.UserY(pointer.y)};
    }

    /// Wiping the old readout takes pixels of the chart with it, so the chart is drawn over itself.
    void Draw() {
        // Writing the same text in black erases it, so readout_ must hold exactly what is on the
        // screen. The new readout comes last, on top of the chart.
        SetColor(screen_, kBlack);
        OutTextXY(screen_, kReadoutPlace, readout_);
        SetColor(screen_, kWhite);
        DrawPoints(screen_, points_, frame_);
        ShowCursorXY();
    }

    void ShowCursorXY() {
        const auto [x, y] = Cursor();
        readout_ = FormatReal(x, kReadoutWidth, kFitNumbers) + ':' +
                   FormatReal(y, kReadoutWidth, kFitNumbers);
        OutTextXY(screen_, kReadoutPlace, readout_);
    }

    void HandleKey(Key pressed) {
        if (pressed == key::Space) TogglePoint();
        if (pressed == key::Enter) done_ = true;
        if (pressed == key::PgUp) step_ = std::min(step_ + 1, kLongestStep);
        if (pressed == key::PgDn) step_ = std::max(step_ - 1, 1);
        // Screen rows count downwards, so up is negative.
        if (pressed == key::Up) MoveCursor({0, -step_});
        if (pressed == key::Down) MoveCursor({0, step_});
        if (pressed == key::Left) MoveCursor({-step_, 0});
        if (pressed == key::Right) MoveCursor({step_, 0});
    }

    void HandlePress(std::uint8_t buttons) {
        // Right alone ends the editing; any other combination of buttons toggles a point.
        done_ = buttons == kRightButton;
        if (!done_) TogglePoint();
    }

    void MoveCursor(Point by) { SetMousePos(screen_, ReadMouseState(screen_).position + by); }

    /// Removes the points near the cursor, or adds one when there are none.
    void TogglePoint() {
        const FitPoint cursor = Cursor();
        const auto isNear = [&](FitPoint point) {
            return NearInPixels(point.x, cursor.x, frame_.xScale) &&
                   NearInPixels(point.y, cursor.y, frame_.yScale);
        };
        // Drawing only adds circles, so a removal has to clear the screen; the next Draw brings
        // back the rest. Removal is tried first and so still works when the list is full.
        if (std::erase_if(points_, isNear) > 0) return ClearDevice(screen_);
        if (points_.size() < kMostPoints) return points_.push_back(cursor);
        ShowMessage(screen_, "Точек не может быть больше "_cp + IntegerText(kMostPoints) +
                                 ".\nУдалите ненужные точки."_cp);
        ClearDevice(screen_);
    }

    ScreenContext& screen_;
    FitPointList& points_;
    GraphFrame frame_;
    /// Of the arrow keys, in pixels.
    int step_ = kFirstStep;
    Text readout_;
    bool done_ = false;
};

}  // namespace

void EditPoints(ScreenContext& screen, FitPointList& points, const FitWindowLimits& limits) {
    const GraphicsMode graphics(screen);
    // This is a real point, which takes part in the fit unless the user removes it.
    if (points.empty()) points.push_back({0, 0});
    PointEditor(screen, points, limits).Run();
    // The editor appends points in the order of placing, while PlotJoinedPoints and later
    // CurveOver need them by x.
    SortPointsByX(points);
    if (points.size() > 1) PlotJoinedPoints(screen, points);
}

}  // namespace v2k::polyfit
