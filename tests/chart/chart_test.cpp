/*
 * Pins the chart's geometry to exact pixels, first in the numbers of the frame and then on a drawn
 * screen. SetGraphFrame places a frame and ScaleGraph fits it to the points; DrawGraph is given a
 * frame that has been through both, while PlotCurve and PlotGraph get one that is not yet scaled.
 * Scaled and Charted wrap these steps, so that a test states little more than points, style and
 * expected pixels.
 */
#include "chart/chart.h"

#include "support/drawing.h"

namespace v2k::test {
namespace {

using testing::UnorderedElementsAre;

constexpr Size kCga = ScreenSize(VideoMode::Cga640x200);

GraphFrame WholeFrame(const ChartStyle& style = {}) {
    return SetGraphFrame(kWholeGraph, kCga, "X"_cp, "Y"_cp, style);
}

// The frame comes by value, so scaling changes a copy and the caller can use its own again, as the
// aspect test does for four heights.
GraphFrame Scaled(const GraphPoints& points, GraphFrame frame = WholeFrame()) {
    ScaleGraph(points, frame);
    return frame;
}

Screenshot Charted(const std::function<void(ScreenContext& cells)>& draw,
                   VideoMode mode = VideoMode::Cga640x200) {
    return Drawn([&](ScreenContext& cells) {
        SetVideoMode(cells, mode);
        draw(cells);
    });
}

/// In the frame of an empty chart: the origin at (320, 100), and 78.5 and 24 pixels a unit.
Screenshot DrawnInEmptyFrame(const GraphPoints& points, const GraphLook& look,
                             const ChartStyle& style = {}) {
    return Charted([&](ScreenContext& cells) {
        DrawGraph(cells, points, Scaled({}, WholeFrame(style)), look);
    });
}

TEST(GraphFrame, IsPlacedInThousandthsAndCentredWhenItDoesNotFit) {
    // 800 thousandths of 640 are 512 pixels, too many to start at 320, so the frame is centred
    // from (640 - 512) / 2 + 1 = 65. The height, 175, fits below 175 and stays there.
    const GraphFrame frame = SetGraphFrame({500, 500, 800, 500}, {640, 350}, "a long caption"_cp,
                                           "y"_cp, kDynamicsChart);
    EXPECT_EQ((Point{frame.x1, frame.y1}), (Point{65, 175}));
    EXPECT_EQ((Point{frame.x2, frame.y2}), (Point{577, 350}));
    EXPECT_EQ(frame.xCaption, "a long cap"_cp);
}

TEST(GraphFrame, ConvertsBothWays) {
    const GraphFrame frame = Scaled({});
    EXPECT_EQ(frame.origin, (Point{320, 100}));
    // The offset of 78.5 rounds to 79 on either side of the origin, hence 399 and 241.
    EXPECT_EQ(frame.PixelOf(1, 2), (Point{399, 52}));
    EXPECT_EQ(frame.PixelOf(-1, -2), (Point{241, 148}));
    EXPECT_EQ(frame.UserX(477), 2);
    EXPECT_EQ(frame.UserY(112), -0.5);
    // This offset is far beyond the range of an int and must still land right of the screen
    // instead of wrapping round.
    EXPECT_GT(frame.PixelOf(1e38, 0).x, kCga.width);
}

TEST(GraphFrame, LeavesRoomAroundTheOriginForTheTexts) {
    // "1200" takes 32 pixels left of the axis.
    const GraphFrame rising = Scaled({{10, 1234}});
    EXPECT_EQ(rising.origin, (Point{6 + 32, 196 - 10}));
    EXPECT_EQ(rising.PixelOf(10, 1234), (Point{634, 4}));
    EXPECT_EQ(rising.xTickStep, 2);
    EXPECT_EQ(rising.yTickStep, 200);
    EXPECT_EQ(Scaled({{-3, -3}}).origin, (Point{634 - 14, 4 + 10}));
    // Heights that are all zero give no range of their own; the vertical axis then reaches 5, as
    // far as the horizontal one.
    EXPECT_EQ(Scaled({{5, 0}}).PixelOf(5, 5), (Point{634, 4}));
}

TEST(GraphFrame, CouplesScalesThatAreNearTwoToOne) {
    GraphFrame frame = WholeFrame();
    frame.equalAspect = true;
    const auto ratio = [&](Real48 height) {
        // Left alone, the ratio is height * 628 / 192. Heights 1 and 0.5 give 3.27 and 1.64, which
        // are pulled to 2; heights 2 and 0.25 give 6.54 and 0.82, which are too far off and stay.
        const GraphFrame scaled = Scaled({{-1, -height}, {1, height}}, frame);
        return static_cast<double>(scaled.xScale / scaled.yScale);
    };
    EXPECT_DOUBLE_EQ(ratio(1), 2);
    EXPECT_DOUBLE_EQ(ratio(0.5), 2);
    EXPECT_DOUBLE_EQ(ratio(2), 2 * 628.0 / 192);
    EXPECT_DOUBLE_EQ(ratio(0.25), 0.25 * 628.0 / 192);
}

TEST(Chart, LabelsTheTicksShortOfTheCaptions) {
    const Screenshot screen = DrawnInEmptyFrame({}, kThinCurve);
    // One 0 serves both axes. On each axis the labels go down to -3 but only up to 2, because the
    // caption stands at the positive end.
    EXPECT_THAT(screen.Labels(), UnorderedElementsAre("0", "X", "Y", "1", "2", "-1", "-2", "-3",
                                                      "1", "2", "-1", "-2", "-3"));
    EXPECT_EQ(screen.LabelPosition("0"), (Point{310, 102}));
    EXPECT_EQ(screen.LabelPosition("X"), (Point{623, 103}));
    EXPECT_EQ(screen.LabelPosition("Y"), (Point{308, 6}));
    EXPECT_EQ(screen.LabelPosition("2"), (Point{467, 102}));
}

TEST(Chart, HasAGridOrElseArrowsAndTickMarks) {
    // Column 477 is the tick at x = 2, and rows 30 to 45 lie between the horizontal grid lines at
    // 28 and 52, so just the dotted vertical line can light pixels here: 8 of 16.
    const Rect gridLine = {477, 30, 1, 16};
    const Rect arrowSide = {620, 98, 1, 1};
    const Screenshot grid = DrawnInEmptyFrame({}, kThinCurve);
    EXPECT_EQ(grid.LitPixels(gridLine), 8);
    EXPECT_EQ(grid.LitPixels(arrowSide), 0);
    const Screenshot plane = DrawnInEmptyFrame({}, kRootPlane);
    EXPECT_EQ(plane.LitPixels(gridLine), 0);
    EXPECT_EQ(plane.LitPixels(arrowSide), 1);
    EXPECT_EQ(plane.LitPixels({477, 90, 1, 11}), 3);
}

TEST(Chart, JoinsAPointToTheNextAndDotsTheOthers) {
    // The points fall on columns 45, 124 and 202 of row 40. Column 60 thus crosses the thick line
    // from the first to the second, and column 140 the gap after the second, which is not joined
    // on.
    const GraphPoints points = {{-3.5, 2.5, true}, {-2.5, 2.5}, {-1.5, 2.5, false, true}};
    const Screenshot screen = DrawnInEmptyFrame(points, kThickCurve, kDynamicsChart);
    EXPECT_EQ(screen.LitPixels({60, 30, 1, 20}), 3);
    EXPECT_EQ(screen.LitPixels({140, 30, 1, 20}), 0);
    EXPECT_EQ(screen.Pixel({202, 40}), kWhite);
    EXPECT_EQ(screen.Pixel({205, 40}), kWhite);
    EXPECT_EQ(screen.Pixel({200, 40}), kBlack);
}

TEST(Chart, PlotsACurveUnderItsLetter) {
    // A curve holds no x values: they follow from start and step as 1, 3 and 5. Both sevens lie on
    // the top row of the frame, 4, where the thick line fills rows 3 to 5.
    const CurveArray curve = {.letter = 'Z', .xStart = 1, .xStep = 2, .values = {0, 7, 7}};
    const Screenshot screen =
        Charted([&](ScreenContext& cells) { PlotCurve(cells, curve, WholeFrame()); });
    EXPECT_THAT(screen, Shows("Z Y"));
    // x = 3 to 5 is the last two fifths of the 598 pixels right of the axis.
    EXPECT_EQ(screen.LitPixels({396, 3, 239, 3}), 239 * 3);
}

TEST(Chart, StaysInsideItsFrameWithAnyData) {
    const Real48 most = Real48::Max();
    const Real48 least = Real48::Smallest();
    // Extremes for the arithmetic and the labels: a span of twice the largest Real48, the smallest
    // values, a constant height, and numbers whose texts are long for a frame of 100 by 24 pixels.
    const std::vector<GraphPoints> cases = {
        {{0, 0, true}, {1e30, 1e-30, true}}, {{-most, -most, true}, {most, most, false, true}},
        {{least, -least, false, true}},      {{0, 5, true}, {1, 5, true}},
        {{-1.234e-7, 0, false, true}},       {{0, 123456, false, true}},
    };
    for (const Rect area : {Rect{100, 100, 400, 150}, Rect{100, 100, 100, 24}}) {
        for (const GraphPoints& points : cases) {
            const GraphFrame frame =
                SetGraphFrameInPixels(area, kLargestScreen, "t c"_cp, "h(t)"_cp);
            const Screenshot screen =
                Charted([&](ScreenContext& cells) { PlotGraph(cells, points, frame, kThickCurve); },
                        VideoMode::Vga640x480);
            // Equal counts mean that nothing is lit outside the area.
            EXPECT_EQ(screen.LitPixels({0, 0, 640, 480}), screen.LitPixels(area));
            // PlotGraph cannot change the const frame, so the scaling is repeated here to learn
            // where the first point must lie.
            EXPECT_EQ(screen.Pixel(Scaled(points, frame).PixelOf(points[0].x, points[0].y)),
                      kWhite);
        }
    }
}

}  // namespace
}  // namespace v2k::test
