#include "toolkit/printer.h"

#include "platform/input.h"
#include "support/running.h"
#include "toolkit/graphics_mode.h"
#include "toolkit/message_box.h"

namespace v2k::test {
namespace {

const Bytes kDefaultSetup = "\r\n\x12\033F\033H\033R\x0F\033A\x0A"_bytes;

TEST(Printer, TheSetUpFollowsTheSettings) {
    const Running program(
        [](ScreenContext& screen) {
            Printer printer(screen, [&screen] { return AskToRetryPrinting(screen); });
            printer.PrinterSetup();
            printer.settings = {
                .proportional = true, .doubleStrike = true, .mode = PrintMode::Condensed};
            printer.PrinterSetup();
            printer.PrinterSetup();
            return 0;
        },
        {.ownProcess = true});
    EXPECT_EQ(program.Printed(), kDefaultSetup + "\r\n\033F\x0F\033G\033P\033R\x0F\033A\x0A"_bytes +
                                     "\r\n\033F\x0F\033G\033R\x0F\033A\x0A"_bytes);
}

TEST(Printer, RetriesTheUnsentRestUntilTheUserGivesUp) {
    Running program(
        [](ScreenContext& screen) {
            Printer printer(screen, [&screen] { return AskToRetryPrinting(screen); });
            ReadKey(screen);
            for (const TextView text : {"abc"_cp, "defg"_cp, "never"_cp}) printer.PrintText(text);
            return 0;
        },
        {.ownProcess = true});
    program.LimitFileSize(1);
    program.Press(Space);
    EXPECT_THAT(program.Screen(), Shows("Принтер не готов к"));
    program.LimitFileSize(5);
    program.Press(Enter);
    program.LimitFileSize(99);
    program.Press(Esc);
    EXPECT_EQ(program.Printed(), "abcde"_bytes);
    EXPECT_EQ(program.ExitCode(), 0);
}

TEST(Printer, AHardcopyIsBandsOfDoubledColumns) {
    // The tallest screen is printed two pixel rows to a pin.
    const std::tuple<VideoMode, int, char> cases[] = {{VideoMode::Cga640x200, 25, 0x20},
                                                      {VideoMode::Vga640x350, 44, 0x20},
                                                      {VideoMode::Vga640x480, 30, 0x40}};
    for (const auto& [mode, bands, pin] : cases) {
        const Running program(
            [mode = mode](ScreenContext& screen) {
                const GraphicsMode graphics(screen, mode);
                Line(screen, {3, 2}, {3, 2});
                return Printer(screen, [&screen] { return AskToRetryPrinting(screen); })
                               .PrintGraphicsRegion(screen)
                           ? 0
                           : 1;
            },
            {.ownProcess = true});
        Bytes expected = "\033A\x08"_bytes;
        for (int band = 0; band < bands; ++band) {
            Bytes columns(1280, '\0');
            if (band == 0) columns[6] = columns[7] = pin;
            expected += Bytes{'\033', 'Z', 0, 5} + columns + "\r\n"_bytes;
        }
        EXPECT_TRUE(program.Printed() == expected + kDefaultSetup) << bands;
    }
}

}  // namespace
}  // namespace v2k::test
