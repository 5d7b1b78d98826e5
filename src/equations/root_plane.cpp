/*
 * Draws the roots found so far as a graph beside a list of the latest step's roots, then waits for
 * keys that print or leave. The sweep is only read: its roots become chart points, its latest
 * polynomial the heading. The number of heading rows fixes the top of the graph, the room for the
 * list and the first row of the printed picture. Printing returns to the key loop, while the other
 * outcomes go back to the caller as the next action.
 */
#include "equations/root_plane.h"

#include "chart/chart.h"
#include "equations/number_texts.h"
#include "equations/sweep_texts.h"
#include "kit/boxes.h"
#include "toolkit/graphics_mode.h"

namespace v2k::equations {
namespace {

constexpr VideoMode kMode = VideoMode::Cga640x200;
constexpr Size kScreen = ScreenSize(kMode);
constexpr int kRowHeight = CellSize(kMode).height;
// The root list and the printed picture both end one row above this one.
constexpr int kKeysRow = 24;
/// In pixels; the list of roots has the room to the left.
constexpr int kGraphLeft = 170;
constexpr int kGraphBottom = 185;
constexpr ChartStyle kChart = {
    .captionLength = 10, .markerRadius = 3, .yLabelShift = -2, .tickLabel = FormatSignedMaxMin};

/// Every root has a marker; each pair of the latest step also has rays from the origin.
GraphPoints PointsOf(const Sweep& sweep) {
    const auto roots = sweep.AllRoots();
    // The latest step's roots stand at the end of all roots, so this is the index of its first
    // one.
    const std::size_t earlier = roots.size() - sweep.LatestRoots().size();
    GraphPoints points;
    // A pair stands for two roots and gives two markers, so steps times degree covers them all.
    // The latest step adds an origin for each of at most nine pairs, and the closing point is one
    // more.
    points.reserve(sweep.StepsDone() * sweep.Input().degree + kHighestDegree);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const auto [re, im] = roots[i].root;
        const bool rays = im != 0 && i >= earlier;
        points.push_back({re, im, rays, true});
        // The origin goes between the two members, so -1+2j gives (-1, 2), (0, 0), (-1, -2) in
        // this order.
        if (rays) points.push_back({.joined = true});
        if (im != 0) points.push_back({re, -im, false, true});
    }
    points.emplace_back();
    return points;
}

/// Returns how many rows the polynomial takes.
int DrawRootPlane(kit::Screen& screen, const Sweep& sweep) {
    const std::vector<Text> polynomial = WritePolynomial(sweep.LatestPolynomial());
    const int rows = static_cast<int>(polynomial.size());
    for (const Text& line : polynomial) screen.PutString(line + kNewLine);
    // With a polynomial of two rows the list gets 24 - 1 - 2 = 21 rows, from row 3 to row 23.
    for (const Text& line : RootListLines(sweep.LatestRoots(), kKeysRow - 1 - rows)) {
        screen.PutString(line + kNewLine);
    }
    const int top = rows * kRowHeight;
    const Rect area = {kGraphLeft, top, kScreen.width - kGraphLeft, kGraphBottom - top};
    PlotGraph(screen.Cells(), PointsOf(sweep),
              SetGraphFrameInPixels(area, kScreen, "Re"_cp, "Zm"_cp, kChart), kRootPlane);
    screen.MoveCursor({1, kKeysRow});
    screen.PutString(" Ф2-Изменить данные  Ф5-Печать корней  Ф6-Печать графика  Ф10-Выход "_cp);
    return rows;
}

/// False when the printer has failed and the user has not been told.
bool PrintRoots(Printer& printer, const Sweep& sweep) {
    const bool cancelledBefore = printer.settings.cancelled;
    if (!sweep.Input().DependsOnX()) {
        printer.Send(kLineEnd);
        for (const Text& line : WritePolynomial(sweep.LatestPolynomial())) {
            printer.PrintText(line + kNewLine);
        }
    }
    // A changed flag means that the user has already been asked about the printer. A failure below
    // then returns true, which keeps RunGraph from showing a second message.
    const bool told = printer.settings.cancelled != cancelledBefore;
    for (int step = 0; step < sweep.StepsDone(); ++step) {
        if (printer.Send(BytesOf(PrintoutText(sweep, step))) != 0) return told;
    }
    return true;
}

/// The pixels of one text row as a double-density bit image: a byte a column, the top in bit 7.
Bytes CgaBand(const ScreenContext& cells, int row) {
    Bytes band(BytesView("\033Y"_bytes));
    AppendWord(band, kScreen.width);
    for (int x = 0; x < kScreen.width; ++x) {
        int pins = 0;
        for (int y = (row - 1) * kRowHeight; y < row * kRowHeight; ++y) {
            // The first pixel ends up highest: with eight rows, only the top two lit give
            // 11000000, or 192.
            pins = pins << 1 | (GetPixel(cells, {x, y}) != kBlack ? 1 : 0);
        }
        AppendByte(band, pins);
    }
    return band;
}

/// The rows between the polynomial and the keys. False when the printer has failed.
bool PrintGraph(const ScreenContext& cells, const Printer& printer, int polynomialRows) {
    // The spacing of one band lets the strips join without gaps; the usual line height is put back
    // after the last one.
    Bytes picture = LineSpacing(kBandHeight);
    for (int row = polynomialRows + 1; row < kKeysRow; ++row)
        picture.append(kLineEnd).append(CgaBand(cells, row));
    picture.append(LineSpacing(printer.settings.lineHeight)).append(kLineEnd);
    return printer.Send(picture) == 0;
}

AfterGraph RunGraph(kit::Screen& screen, Printer& printer, const Sweep& sweep) {
    const GraphicsMode graphics(screen.Cells(), kMode);
    const int polynomialRows = DrawRootPlane(screen, sweep);
    while (true) {
        bool printed = false;
        switch (screen.GetKeyDispatched().Code()) {
            case key::F2.Code(): return AfterGraph::ChangeData;
            case key::F5.Code(): printed = PrintRoots(printer, sweep); break;
            case key::F6.Code():
                printed = PrintGraph(screen.Cells(), printer, polynomialRows);
                break;
            case key::F10.Code(): return AfterGraph::Quit;
            // During a sweep this resumes the steps; after the last step it leads back to the
            // forms.
            default: return AfterGraph::GoOn;
        }
        if (!printed) kit::ShowMessage(screen, "Принтер не готов. Проверьте его и повторите."_cp);
    }
}

}  // namespace

AfterGraph ShowRootPlane(kit::Screen& screen, Printer& printer, const Sweep& sweep) {
    const AfterGraph next = RunGraph(screen, printer, sweep);
    // The GraphicsMode object of RunGraph is gone by now, so this clears the screen that follows
    // the graph.
    screen.Clear();
    return next;
}

}  // namespace v2k::equations
