/*
 * Places a chart on the screen and fits its scales to the points. The two setters compute the
 * corners and cut the captions, but leave scales and origin at their defaults, so ScaleGraph has
 * to run before PixelOf can place points. ScaleGraph collects the ranges, widens them for the
 * texts, then derives scales, origin and tick steps from them. The ranges contain 0 throughout,
 * which keeps both axes inside the frame.
 */
#include "chart/graph_frame.h"

#include <algorithm>
#include <cmath>

namespace v2k {
namespace {

constexpr int kThousand = 1000;
constexpr int kTicksInRange = 6;
/// Pixels above and below the x axis, for the texts along it.
constexpr int kTextRoom = 10;
constexpr int kCaptionGap = 6;
/// Far off any screen, and small enough to compute with.
constexpr int kFarthestPixel = 30000;

/// Always holds 0.
struct Range {
    Extended least = 0;
    Extended most = 0;

    Extended Length() const { return most - least; }
    void Include(Extended x) { *this = {std::min(least, x), std::max(most, x)}; }
};

constexpr Range kRangeOfNothing = {-4, 4};

int Nearest(Extended pixels) {
    return RoundClamped(Real48(pixels).Wide(), -kFarthestPixel, kFarthestPixel);
}

// The given start is dropped if the far edge would pass the screen: 100 pixels from 10 on a screen
// of 80 begin at (80 - 100) / 2 + 1 = -9.
int FittedStart(int start, int length, int screen) {
    return start + length > screen ? (screen - length) / 2 + 1 : start;
}

int CaptionRoom(TextView caption) { return kGraphLetter * std::ssize(caption) + kCaptionGap; }

int LabelRoom(Extended value, const ChartStyle& style) {
    return kGraphLetter * std::ssize(style.tickLabel(RoundToDigits(value, 2)));
}

/// Widens a range that spans `pixels` until so many of them lie before and after the origin. In a
/// frame too small for its texts, the curve keeps half.
Range WithRoom(Range range, int pixels, int before, int after) {
    // Negative, and at least -1. For 100 pixels and a room of 20 it is 20 / -80 = -0.25, so 0 to 4
    // becomes -1 to 4, with the origin 20 pixels in.
    const auto ratio = [=](int room) {
        const Extended granted = std::min<Extended>(room, pixels / 2.0L);
        return granted / (granted - pixels);
    };
    return {std::min(range.least, ratio(before) * range.most),
            std::max(range.most, ratio(after) * range.least)};
}

/// One significant digit, also beyond the six-byte range.
Extended TickStep(Range range) {
    // The length must be positive for the logarithm. A length of 0.5 gives 0.083, a unit of 0.01
    // and a step of 0.08.
    const Extended step = range.Length() / kTicksInRange;
    const Extended unit = std::pow(10.0L, std::floor(std::log10(step)));
    return Nearest(step / unit) * unit;
}

void CoupleScales(GraphFrame& frame) {
    const Extended excess = frame.xScale / (2 * frame.yScale);
    if (excess > 1 && excess < 2) frame.xScale = 2 * frame.yScale;
    if (excess <= 1 && excess > 0.5L) frame.yScale = frame.xScale / 2;
}

}  // namespace

Point GraphFrame::PixelOf(Real48 x, Real48 y) const {
    return origin + Point{Nearest(xScale * x.Wide()), -Nearest(yScale * y.Wide())};
}

GraphFrame SetGraphFrameInPixels(Rect pixels, Size screen, TextView xCaption, TextView yCaption,
                                 const ChartStyle& style) {
    const int x = FittedStart(pixels.x, pixels.width, screen.width);
    const int y = FittedStart(pixels.y, pixels.height, screen.height);
    return {.style = style,
            .xCaption = Text(xCaption.substr(0, style.captionLength)),
            .yCaption = Text(yCaption.substr(0, style.captionLength)),
            .x1 = x,
            .y1 = y,
            .x2 = x + pixels.width,
            .y2 = y + pixels.height};
}

GraphFrame SetGraphFrame(Rect thousandths, Size screen, TextView xCaption, TextView yCaption,
                         const ChartStyle& style) {
    const Rect pixels = {.x = thousandths.x * screen.width / kThousand,
                         .y = thousandths.y * screen.height / kThousand,
                         .width = thousandths.width * screen.width / kThousand,
                         .height = thousandths.height * screen.height / kThousand};
    return SetGraphFrameInPixels(pixels, screen, xCaption, yCaption, style);
}

void ScaleGraph(const GraphPoints& points, GraphFrame& frame) {
    frame.x1 += kGraphMargin.width;
    frame.y1 += kGraphMargin.height;
    // At least one pixel must remain, since WithRoom would divide 0 by 0 for a size of 0.
    frame.x2 = std::max(frame.x2 - kGraphMargin.width, frame.x1 + 1);
    frame.y2 = std::max(frame.y2 - kGraphMargin.height, frame.y1 + 1);
    const Size size = {frame.x2 - frame.x1, frame.y2 - frame.y1};

    Range x;
    Range y;
    for (const GraphPoint& point : points) {
        x.Include(point.x.Wide());
        y.Include(point.y.Wide());
    }
    const int leftRoom = std::max({CaptionRoom(frame.yCaption), LabelRoom(y.least, frame.style),
                                   LabelRoom(y.most, frame.style)});
    // A flat range borrows the other one; without points both become -4 to 4. From here on both
    // lengths are positive, as the divisions and TickStep need.
    if (x.Length() == 0) x = y.Length() == 0 ? kRangeOfNothing : y;
    if (y.Length() == 0) y = x;
    x = WithRoom(x, size.width, leftRoom, CaptionRoom(frame.xCaption));
    y = WithRoom(y, size.height, kTextRoom, kTextRoom);

    frame.xScale = size.width / x.Length();
    frame.yScale = size.height / y.Length();
    frame.origin = {frame.x1 - Nearest(frame.xScale * x.least),
                    frame.y1 + Nearest(frame.yScale * y.most)};
    // Can follow the origin, because smaller scales just draw the points towards it.
    if (frame.equalAspect) CoupleScales(frame);
    frame.xTickStep = TickStep(x);
    frame.yTickStep = TickStep(y);
}

}  // namespace v2k
