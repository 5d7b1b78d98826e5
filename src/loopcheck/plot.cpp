/*
 * Draws two boundary curves over gamma in graphics mode and lets the user switch the vertical axis
 * between C and Ty, print the picture or leave. ShowPlot owns the current PlotKind and the key
 * loop, and every switch redraws the whole picture through DrawPlot. The frame comes first because
 * it clears the screen. The plot data is only read, and all drawing turns values into pixels
 * through the same range and frame constants, so grid labels, curves and the operating point
 * agree.
 */
#include "loopcheck/plot.h"

#include <utility>

#include "base/number_format.h"
#include "toolkit/graphics_mode.h"
#include "toolkit/message_box.h"
#include "toolkit/printer.h"
#include "toolkit/wait_key.h"

namespace v2k::loopcheck {
namespace {

using synthesis::FaithfulText;
using synthesis::Range;

// Horizontal pixels from one point of a curve to the next. The frame is as wide as kGammaSteps
// such steps.
constexpr int kStepWidth = 2;
constexpr int kPlotColumns = kGammaSteps * kStepWidth;
constexpr int kLeft = 70;
constexpr int kRight = kLeft + kPlotColumns;
constexpr int kTop = 10;
constexpr int kBottom = kTop + kPlotRows;
constexpr int kGridStep = 100;
constexpr int kMargin = 10;

/// The quantity of the vertical axis.
enum class PlotKind { C, Ty };

Range RangeOf(const Plot& plot, PlotKind kind) {
    return kind == PlotKind::C ? plot.ranges.C : plot.ranges.Ty;
}

/// From a value within the range to pixels from its start, and back.
int PixelsTo(Real48 value, Range range, int length) {
    // Clamping puts a value outside the range on the nearest edge: with a range of 0 to 10 and a
    // length of 300, 5 gives 150 and 12 gives 300.
    return RoundClamped((value.Wide() - range.from.Wide()) / range.Span() * length, 0, length);
}

Real48 ValueAt(int pixels, Range range, int length) {
    return range.from.Wide() + range.Span() * pixels / length;
}

// Screen rows grow downwards, so the start of the range lies at kBottom and its end at kTop.
int RowOf(Real48 value, Range range) { return kBottom - PixelsTo(value, range, kPlotRows); }

/// A number too long for the margin is written shorter: cut, it would read as another.
Text AxisLabel(Real48 value, int width, int decimals) {
    constexpr int kLongest = 7;
    const Text text = FaithfulText(value, width, decimals);
    return text.size() <= kLongest ? text : FormatReal(value, kLongest);
}

void DrawGammaAxis(ScreenContext& screen, Range gamma) {
    constexpr int kLabelRow = kBottom + kMargin;
    OutTextXY(screen, {550, kLabelRow}, "Gamma"_cp);
    OutTextXY(screen, {kLeft, kLabelRow}, AxisLabel(gamma.from, 4, 2));
    // The grid starts one step in, as the left edge already has its label, and stops short of the
    // right edge, which the frame draws.
    for (int x = kLeft + kGridStep; x < kRight; x += kGridStep) {
        Line(screen, {x, kTop}, {x, kBottom});
        OutTextXY(screen, {x - 15, kLabelRow},
                  AxisLabel(ValueAt(x - kLeft, gamma, kPlotColumns), 4, 2));
    }
}

void DrawVerticalAxis(ScreenContext& screen, Range range, PlotKind kind) {
    const bool stiffness = kind == PlotKind::C;
    // The decimals follow the size of the numbers. For C from 95 to 100 the start label has none,
    // since the end is at least 10, but the grid labels have two, since the span is only 5.
    const int startDecimals = stiffness && range.to >= 10 ? 0 : 2;
    const int gridDecimals = !stiffness ? 3 : range.Span() > 10 ? 0 : 2;
    OutTextXY(screen, {kMargin, 15}, stiffness ? "C,Н*м"_cp : "Ty,c"_cp);
    OutTextXY(screen, {kMargin, kBottom}, AxisLabel(range.from, 5, startDecimals));
    for (int y = kBottom - kGridStep; y > kTop; y -= kGridStep) {
        Line(screen, {kLeft - 5, y}, {kRight, y});
        OutTextXY(screen, {kMargin, y + 2},
                  AxisLabel(ValueAt(kBottom - y, range, kPlotRows), 5, gridDecimals));
    }
}

void DrawPlotFrame(ScreenContext& screen, const Plot& plot, PlotKind kind) {
    ClearDevice(screen);
    SetColor(screen, kWhite);
    SetLineStyle(screen, LineStyle::Solid);
    OutTextXY(screen, {kMargin, 0}, Blanks(20) + plot.title);
    Rectangle(screen, {kLeft, kTop}, {kRight, kBottom});
    DrawGammaAxis(screen, plot.ranges.gamma);
    DrawVerticalAxis(screen, RangeOf(plot, kind), kind);
}

/// A curve that has left the frame comes back from the edge through which it left.
void DrawBoundaryCurve(ScreenContext& screen, const BoundaryCurve& curve, Range range,
                       PlotKind kind, Thickness pen) {
    SetLineStyle(screen, LineStyle::Solid, pen);
    std::optional<Point> previous;
    int x = kLeft;
    for (const BoundaryPoint& point : curve) {
        const Real48 value = kind == PlotKind::C ? point.C : point.Ty;
        // The column comes from the point's place in the curve, not from a gamma of its own, so
        // the points must be evenly spaced over the gamma range. x moves on here, before a point
        // can be skipped, which keeps later points in their columns.
        const Point at = {std::exchange(x, x + kStepWidth), RowOf(value, range)};
        const bool inside = value >= range.from && value <= range.to;
        // The ends of the search lie at the edges of the C plot, but in the middle of the Ty plot,
        // where they would pass for a boundary.
        if (inside && kind == PlotKind::Ty && !point.found) {
            // Forgetting the last point leaves a gap, instead of a line drawn across the skipped
            // stretch.
            previous.reset();
            continue;
        }
        if (inside && previous) Line(screen, *previous, at);
        // A point outside is kept too, clamped to the edge, but no line is drawn to it. For a
        // range of 0 to 10, the values 12, 13, 8 give one line, from the top edge to 8.
        previous = at;
    }
}

void DrawOperatingPoint(ScreenContext& screen, const Plot& plot, PlotKind kind) {
    const auto within = [](Real48 x, Range range) { return range.from < x && x < range.to; };
    const Real48 value = kind == PlotKind::C ? plot.drive.C : plot.drive.T12;
    // The comparisons are strict, so a point exactly on the frame is not drawn. Without this test,
    // clamping would show an outside point on the edge as if it belonged there.
    if (!within(value, RangeOf(plot, kind)) || !within(plot.drive.gamma, plot.ranges.gamma)) return;
    const Point at = {kLeft + PixelsTo(plot.drive.gamma, plot.ranges.gamma, kPlotColumns),
                      RowOf(value, RangeOf(plot, kind))};
    SetLineStyle(screen, LineStyle::Solid, Thickness::Thick);
    Circle(screen, at, 3);
    // The letter goes on the side of the point that faces the middle of the plot, to keep it
    // inside the frame.
    const bool leftHalf = at.x - kLeft < kRight - at.x;
    const bool lowerHalf = kBottom - at.y < at.y - kTop;
    OutTextXY(screen, at + Point{leftHalf ? 5 : -15, lowerHalf ? -5 : 5}, "A"_cp);
}

// The pens of the two samples must match those that DrawPlot gives to the curves, and the letters
// must match the keys that ShowPlot handles. The rows are fixed and do not follow kBottom.
void DrawLegend(ScreenContext& screen) {
    SetLineStyle(screen, LineStyle::Solid, Thickness::Thick);
    Line(screen, {12, 439}, {32, 439});
    SetLineStyle(screen, LineStyle::Solid);
    Line(screen, {212, 439}, {232, 439});
    OutTextXY(screen, {kMargin, 435}, "     Основное условие         дополнительно условие"_cp);
    OutTextXY(screen, {kMargin, 450}, "V - выход     P - печать графика    Q - другой график"_cp);
}

void DrawPlot(ScreenContext& screen, const Plot& plot, PlotKind kind) {
    DrawPlotFrame(screen, plot, kind);
    DrawBoundaryCurve(screen, plot.main, RangeOf(plot, kind), kind, Thickness::Thick);
    DrawOperatingPoint(screen, plot, kind);
    // An empty additional curve draws nothing.
    DrawBoundaryCurve(screen, plot.additional, RangeOf(plot, kind), kind, Thickness::Normal);
    DrawLegend(screen);
}

void PrintPlot(ScreenContext& screen) {
    // A dot row for each row of pixels, or the labels could not be read.
    constexpr Size kPaper = {190, 160};
    Printer printer(screen, [&screen] { return AskToRetryPrinting(screen); });
    // The user is asked only after a failed attempt, and each retry prints the region from its
    // beginning.
    while (!printer.PrintGraphicsRegion(screen, {0, 0, 1000, 1000}, kPaper) &&
           AskToRetryPrinting(screen)) {
    }
}

/// Each command answers to its key in both layouts of the keyboard.
bool IsOneOf(const InputEvent& event, TextView letters) {
    return event.kind == EventKind::Key && letters.find(event.key.Character()) != TextView::npos;
}

}  // namespace

void ShowPlot(ScreenContext& screen, const Plot& plot) {
    const GraphicsMode graphics(screen);
    PlotKind kind = PlotKind::C;
    DrawPlot(screen, plot, kind);
    // The first pass tests a default event before any key has been read, so that event must not
    // match a command letter.
    for (InputEvent event; !IsOneOf(event, "VvМм"_cp); event = WaitEvent(screen)) {
        if (IsOneOf(event, "PpЗз"_cp)) PrintPlot(screen);
        if (IsOneOf(event, "QqЙй"_cp)) {
            kind = kind == PlotKind::C ? PlotKind::Ty : PlotKind::C;
            DrawPlot(screen, plot, kind);
        }
    }
}

}  // namespace v2k::loopcheck
