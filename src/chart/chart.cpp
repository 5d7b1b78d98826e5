#include "chart/chart.h"

#include <algorithm>
#include <cmath>

namespace v2k {
namespace {

/// From the top left corner of the character "." to its dot.
constexpr Point kDotInCharacter = {3, 6};
constexpr int kTickReach = 2;

struct Tick {
    Real48 value;
    /// Pixels from the origin, along the axis.
    int offset = 0;
    bool labelled = false;
};

/// The ticks of an axis that runs so many pixels to each side of the origin. The last step of the
/// positive side is left to the caption.
std::vector<Tick> Ticks(int before, int after, Extended scale, Extended step) {
    const Extended spacing = scale * step;
    // Rounded to six bytes, so that a tick on the very end of the axis is exactly there.
    const Real48 first = -before / spacing;
    const Real48 last = after / spacing;
    std::vector<Tick> ticks;
    for (auto k = std::lround(first.Wide() + 0.5L); k <= std::lround(last.Wide() - 0.5L); ++k) {
        const Real48 value = k * step;
        const int offset = std::lround(Real48(k * spacing).Wide());
        ticks.push_back({value, offset, value != 0 && k > first && (k < 0 || k + 1 < last)});
    }
    return ticks;
}

std::vector<Tick> XTicks(const GraphFrame& f) {
    return Ticks(f.origin.x - f.x1, f.x2 - f.origin.x, f.xScale, f.xTickStep);
}

std::vector<Tick> YTicks(const GraphFrame& f) {
    return Ticks(f.y2 - f.origin.y, f.origin.y - f.y1, f.yScale, f.yTickStep);
}

int WidthOf(TextView text) { return kGraphLetter * std::ssize(text); }

/// A text that would stick out of the margins is moved in: cut off, it would read as another
/// number.
void WriteInside(ScreenContext& screen, const GraphFrame& f, Point at, TextView text) {
    const int x = std::min(at.x, f.x2 + kGraphMargin.width - WidthOf(text));
    const int y = std::min(at.y, f.y2 + kGraphMargin.height - kGraphLetter);
    OutTextXY(screen,
              {std::max(x, f.x1 - kGraphMargin.width), std::max(y, f.y1 - kGraphMargin.height)},
              text);
}

void DrawAxes(ScreenContext& screen, const GraphFrame& f) {
    const auto [x0, y0] = f.origin;
    Line(screen, {f.x1, y0}, {f.x2, y0});
    Line(screen, {x0, f.y1}, {x0, f.y2});
    WriteInside(screen, f, {x0 - 10, y0 + 2}, "0"_cp);
    WriteInside(screen, f, {x0 - WidthOf(f.yCaption) - 4, f.y1 + 2}, f.yCaption);
    WriteInside(screen, f, {f.x2 - WidthOf(f.xCaption) - 3, y0 + 3}, f.xCaption);
}

void DrawTickLabels(ScreenContext& screen, const GraphFrame& f) {
    for (const Tick& tick : XTicks(f)) {
        if (!tick.labelled) continue;
        WriteInside(screen, f, f.origin + Point{tick.offset - 10, 2},
                    f.style.tickLabel(tick.value));
    }
    for (const Tick& tick : YTicks(f)) {
        if (!tick.labelled) continue;
        const Text label = f.style.tickLabel(tick.value);
        const Point shift = {f.style.yLabelShift - WidthOf(label), -tick.offset - 2};
        WriteInside(screen, f, f.origin + shift, label);
    }
}

/// The lines of the x ticks run from `from.y` to `to.y`, those of the y ticks from `from.x` to
/// `to.x`.
void DrawTickLines(ScreenContext& screen, const GraphFrame& f, Point from, Point to) {
    for (const Tick& tick : XTicks(f)) {
        Line(screen, {f.origin.x + tick.offset, from.y}, {f.origin.x + tick.offset, to.y});
    }
    for (const Tick& tick : YTicks(f)) {
        Line(screen, {from.x, f.origin.y - tick.offset}, {to.x, f.origin.y - tick.offset});
    }
}

void DrawGrid(ScreenContext& screen, const GraphFrame& f) {
    SetLineStyle(screen, LineStyle::Dotted);
    DrawTickLines(screen, f, {f.x1, f.y1}, {f.x2, f.y2});
}

void DrawArrowsAndMarks(ScreenContext& screen, const GraphFrame& f) {
    const auto [x0, y0] = f.origin;
    for (const int side : {-1, 1}) {
        Line(screen, {f.x2 - 14, y0 + 2 * side}, {f.x2, y0});
        Line(screen, {x0, f.y1}, {x0 + 3 * side, f.y1 + 7});
    }
    DrawTickLines(screen, f, {x0 - kTickReach, y0 - kTickReach},
                  {x0 + kTickReach, y0 + kTickReach});
}

void DrawCurve(ScreenContext& screen, const GraphPoints& points, const GraphFrame& f) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point pixel = f.PixelOf(points[i].x, points[i].y);
        if (!points[i].joined) {
            OutTextXY(screen, pixel - kDotInCharacter, "."_cp);
        } else if (i + 1 < points.size()) {
            Line(screen, pixel, f.PixelOf(points[i + 1].x, points[i + 1].y));
        }
    }
}

}  // namespace

void DrawGraph(ScreenContext& screen, const GraphPoints& points, const GraphFrame& frame,
               const GraphLook& look) {
    DrawAxes(screen, frame);
    DrawTickLabels(screen, frame);
    look.grid ? DrawGrid(screen, frame) : DrawArrowsAndMarks(screen, frame);
    SetLineStyle(screen, look.line, look.thickness);
    DrawCurve(screen, points, frame);
    SetLineStyle(screen, LineStyle::Solid);
    for (const GraphPoint& point : points) {
        if (point.marker) Circle(screen, frame.PixelOf(point.x, point.y), frame.style.markerRadius);
    }
}

void PlotGraph(ScreenContext& screen, const GraphPoints& points, GraphFrame frame,
               const GraphLook& look) {
    ScaleGraph(points, frame);
    DrawGraph(screen, points, frame, look);
}

void PlotCurve(ScreenContext& screen, const CurveArray& curve, GraphFrame frame) {
    GraphPoints points;
    points.reserve(curve.values.size());
    for (const Real48 y : curve.values) {
        const Real48 x = curve.xStart.Wide() + curve.xStep.Wide() * std::ssize(points);
        points.push_back({x, y, true});
    }
    frame.yCaption =
        (Text{curve.letter, ' '} + frame.yCaption).substr(0, frame.style.captionLength);
    PlotGraph(screen, points, std::move(frame), kThickCurve);
}

}  // namespace v2k
