// A program for the console's tests. It names each key and click that it gets, and obeys:
// F2 a graph, F3 a graph among lines of text, F4 the text screen, F5 print, F6 start itself again,
// F10 end.
#include <cmath>
#include <utility>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/printer_port.h"
#include "platform/started_program.h"
#include "platform/text_screen.h"
#include "toolkit/printer.h"

namespace v2k {
namespace {

void ShowText(ScreenContext& screen) {
    SetVideoMode(screen, VideoMode::Cells);
    FillCells(screen, kWholeScreen, {' ', Colors(kWhite, kBlue)});
    WriteAt(screen, {3, 2}, "╔═ Проверка консоли ═╗ ─╨─╥─╫─ ≈"_cp);
    // Sixteen swatches of five cells fill a row of 80. Each has its colour as background and the
    // complement as foreground, so colour 1 gives the attribute 0x1E.
    for (int color = 0; color < 16; ++color) {
        WriteAt(screen, {1 + 5 * color, 4}, " Яя  "_cp, color << 4 | (15 - color));
    }
    WriteAt(screen, {kColumns - 3, kRows}, "угол"_cp);
    LoadJunctionGlyphs(screen);
    // Set last, so that the names of keys which DemoMain writes later start here, below the
    // samples.
    SetScreenCursor(screen, {1, 6});
    SetTextAttr(screen, Colors(kYellow, kBlue));
}

/// A step response over a grid.
void DrawChart(ScreenContext& screen, Rect box) {
    Line(screen, {box.x, box.y}, {box.x, box.Bottom()});
    Line(screen, {box.x, box.Bottom()}, {box.Right(), box.Bottom()});
    OutTextXY(screen, {box.x - 36, box.y}, "h(t)"_cp);
    SetLineStyle(screen, LineStyle::Dotted);
    for (int i = 1; i < 6; ++i) {
        // One point serves two grid lines, as x moves right while y moves up. In the box of
        // ShowGraph, i = 1 gives x = 50 + 580 / 6 = 146 and y = 459 - 70 = 389.
        const Point tick = {box.x + box.width * i / 6, box.Bottom() - box.height * i / 6};
        Line(screen, {tick.x, box.y}, {tick.x, box.Bottom()});
        Line(screen, {box.x, tick.y}, {box.Right(), tick.y});
        OutTextXY(screen, {tick.x - 10, box.Bottom() + 2}, "0.0"_cp + IntegerText(i));
        OutTextXY(screen, {box.x - 22, tick.y - 2}, IntegerText(100 * i));
    }
    SetLineStyle(screen, LineStyle::Solid, Thickness::Thick);
    Point last = {box.x, box.Bottom()};
    for (int t = 0; t < box.width; ++t) {
        // Starts at 0, peaks near 1.54 and settles at 1. With the factor 0.6 below, the peak takes
        // about 0.93 of the box's height, so the curve stays inside.
        const double h = 1 - std::exp(-t / 150.0) * std::cos(t / 30.0);
        const Point next = {box.x + t, box.Bottom() - static_cast<int>(h * box.height * 0.6)};
        // exchange hands over the old end as the start of this piece and stores the new one for
        // the next.
        Line(screen, std::exchange(last, next), next);
    }
}

void ShowGraph(ScreenContext& screen) {
    SetVideoMode(screen, VideoMode::Vga640x480);
    DrawChart(screen, {50, 40, 580, 420});
    ShowMouse(screen);
}

void ShowGraphAmongText(ScreenContext& screen) {
    SetVideoMode(screen, VideoMode::Cga640x200);
    WriteLine(screen, "1.5 s^2 + 2 s + 10 = 0\r\n-0.67+-j2.49"_cp);
    // The box ends at pixel row 169 and its labels start at 171, which keeps them above text row
    // 24, whose pixels start at 23 * 8 = 184.
    DrawChart(screen, {200, 20, 430, 150});
    WriteAt(screen, {1, 24}, " Ф2-Изменить данные  Ф5-Печать корней  Ф10-Выход "_cp);
}

void PrintPage(ScreenContext& screen) {
    Printer printer(screen, [] { return false; });
    for (const PrintMode mode : {PrintMode::Condensed, PrintMode::Emphasised, PrintMode::Normal}) {
        printer.settings.mode = mode;
        printer.PrinterSetup();
        printer.PrintText("┌──────────┐ Постоянная времени Tmu = 0.0125\r\n└──────────┘"_cp);
    }
    printer.PrintText(kNewLine);
    // The text screen has no picture to print, so there the page ends with the text.
    if (CurrentVideoMode(screen) != VideoMode::Cells) printer.PrintGraphicsRegion(screen);
}

// A click reads as "<1@10,5>", that is buttons, column and row; a printable key is the character
// itself; another key is its code in brackets, with an s in front if it is extended.
Text Describe(const ScreenContext& screen, const Input& input) {
    if (!input.key) {
        const Point cell = CellUnder(screen, input.mouse.position);
        return "<"_cp + IntegerText(input.mouse.buttons) + '@' + IntegerText(cell.x) + ',' +
               IntegerText(cell.y) + '>';
    }
    if (input.key->IsPrintable()) return {input.key->Character()};
    return (input.key->IsExtended() ? "<s"_cp : "<"_cp) + IntegerText(input.key->Code()) + '>';
}

void Obey(ScreenContext& screen, Key key) {
    if (key == key::F2) ShowGraph(screen);
    if (key == key::F3) ShowGraphAmongText(screen);
    if (key == key::F4) ShowText(screen);
    if (key == key::F5) PrintPage(screen);
    // The screen is drawn afresh only after a successful run, and then as the text screen, even if
    // a graph was shown before.
    if (key == key::F6 && ExecuteProgram(ProgramDirectory() / "console_demo", {})) ShowText(screen);
    if (key == key::Right) SetMousePos(screen, ReadMouseState(screen).position + Point{16, 0});
}

/// What it got is written on the screen, and at the end to the standard output.
int DemoMain(ScreenContext& screen, const Arguments& /*unused*/) {
    ShowText(screen);
    Text log;
    // A click has no key and so compares unequal to F10, which keeps the loop going. F10 itself
    // ends the loop before it is logged.
    for (Input input; (input = ReadInput(screen).value()).key != key::F10;) {
        log += Describe(screen, input);
        if (CurrentVideoMode(screen) == VideoMode::Cells) {
            Write(screen, Describe(screen, input));
        } else {
            // The fixed field is padded to 12 characters so that a short name wipes out a longer
            // one before it.
            WriteAt(screen, {60, 1}, PadRight(Describe(screen, input), 12));
        }
        // Obeyed after the name is written, so F5 on a graph prints a picture that already shows
        // the key.
        if (input.key) Obey(screen, *input.key);
    }
    ReportLine("Получено: " + ToUtf8(log));
    return 0;
}

}  // namespace
}  // namespace v2k

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::DemoMain); }
